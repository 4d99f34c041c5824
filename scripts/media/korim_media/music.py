"""Three short pieces of our own: one rendered to WAV, one to MP3 (through lame), one as MIDI.

A piece is a list of notes (start and length in beats, MIDI note number, velocity, part); the same
list feeds the synthesiser and the MIDI writer.
"""

import os
import struct
import subprocess
import tempfile
from dataclasses import dataclass

from . import common, synth

RATE = 22050


@dataclass(frozen=True)
class Note:
    start: float
    length: float
    pitch: int
    velocity: int
    part: str


@dataclass(frozen=True)
class Piece:
    title: str
    tempo: int  # beats per minute
    beats_per_bar: int
    key_sharps: int  # key signature: sharps (positive) or flats (negative)
    notes: tuple


def melody(part, bars, velocity, start_bar=0, beats_per_bar=4):
    """bars: one list per bar of (pitch or None for a rest, length in beats)."""
    notes = []
    for index, bar in enumerate(bars):
        beat = (start_bar + index) * beats_per_bar
        for pitch, length in bar:
            if pitch is not None:
                notes.append(Note(beat, length * 0.96, pitch, velocity, part))
            beat += length
    return notes


def arpeggios(part, chords, pattern, velocity, beats_per_bar=4, step=0.5):
    """One chord (list of pitches, low to high) per bar, broken in the given index pattern."""
    notes = []
    for index, chord in enumerate(chords):
        for position, tone in enumerate(pattern):
            accent = 1.0 if position % len(pattern) == 0 else 0.8
            notes.append(Note(index * beats_per_bar + position * step, step * 3, chord[tone],
                              int(velocity * accent), part))
    return notes


def held_chords(part, chords, velocity, beats_per_bar):
    """chords: (start bar, length in bars, pitches)."""
    return [Note(bar * beats_per_bar, bars * beats_per_bar * 0.98, pitch, velocity, part)
            for bar, bars, pitches in chords for pitch in pitches]


def serene_morning():
    """G major, 4/4: harp arpeggios under a flute line."""
    g, em, c, d, bm = ([43, 50, 55, 59, 62], [40, 47, 52, 55, 59], [36, 48, 55, 60, 64],
                       [38, 50, 57, 62, 66], [35, 47, 54, 59, 62])
    pattern = [0, 1, 2, 3, 4, 3, 2, 1]
    notes = arpeggios("harpa", [g, em, c, d, g, bm], pattern, 70)
    # Bar 7 turns from C to D halfway; the last bar is one rolled G chord left to ring.
    notes += [Note(24 + i * 0.5, 1.5, c[tone], 64, "harpa") for i, tone in enumerate([0, 1, 2, 3])]
    notes += [Note(26 + i * 0.5, 1.5, d[tone], 64, "harpa") for i, tone in enumerate([0, 1, 2, 3])]
    notes += [Note(28 + i * 0.25, 6.0, pitch, 60, "harpa") for i, pitch in enumerate(g)]
    notes += melody("flauta", [
        [(71, 2), (69, 1), (67, 1)],
        [(67, 1.5), (69, 0.5), (71, 2)],
        [(72, 2), (76, 1), (74, 1)],
        [(74, 3), (69, 1)],
        [(71, 1), (74, 1), (79, 2)],
        [(78, 1.5), (76, 0.5), (74, 2)],
        [(76, 1), (72, 1), (69, 1), (66, 1)],
        [(67, 4)],
    ], 64)
    return Piece("Manhã Serena", 76, 4, 1, tuple(notes))


def still_waters():
    """F major, 3/4: a slow piano line over soft strings."""
    f, dm, bb, c, am = [53, 57, 60], [50, 53, 57], [46, 50, 53], [48, 52, 55], [45, 48, 52]
    bass = {"f": 41, "dm": 38, "bb": 34, "c": 36, "am": 33}
    layout = [(0, 1, f, "f"), (1, 1, dm, "dm"), (2, 1, bb, "bb"), (3, 1, c, "c"), (4, 1, f, "f"),
              (5, 1, am, "am"), (6, 0.5, bb, "bb"), (6.5, 0.5, c, "c"), (7, 2, f, "f")]
    notes = held_chords("cordas", [(bar, length, pitches) for bar, length, pitches, _ in layout], 52, 3)
    notes += held_chords("cordas", [(bar, length, [bass[name]]) for bar, length, _, name in layout], 58, 3)
    notes += melody("piano", [
        [(69, 2), (72, 1)],
        [(74, 2), (69, 1)],
        [(70, 1), (69, 1), (67, 1)],
        [(67, 3)],
        [(69, 1), (72, 1), (77, 1)],
        [(76, 2), (72, 1)],
        [(74, 1.5), (72, 0.5), (67, 1)],
        [(65, 3)],
        [(None, 1), (60, 0.5), (65, 1.5)],
    ], 76, beats_per_bar=3)
    return Piece("Águas Tranquilas", 60, 3, -1, tuple(notes))


def green_pastures():
    """D major, 4/4: a four-part hymn tune for flute, strings and bass (written as MIDI)."""
    chords = {"D": [50, 54, 57], "G": [47, 50, 55], "Em": [47, 52, 55], "A": [49, 52, 57],
              "A7": [49, 55, 57], "Bm": [47, 50, 54]}
    roots = {"D": 38, "G": 43, "Em": 40, "A": 45, "A7": 45, "Bm": 35}
    harmony = [("D", 4), ("G", 2), ("D", 2), ("Em", 2), ("A", 2), ("D", 4),
               ("Bm", 4), ("G", 4), ("Em", 2), ("A", 2), ("D", 4),
               ("G", 4), ("D", 4), ("Em", 4), ("A", 4),
               ("D", 4), ("G", 4), ("D", 2), ("A7", 2), ("D", 4)]
    notes = []
    beat = 0.0
    for name, length in harmony:
        notes += [Note(beat, length * 0.97, pitch, 60, "cordas") for pitch in chords[name]]
        notes.append(Note(beat, length * 0.97, roots[name], 70, "baixo"))
        beat += length
    notes += melody("flauta", [
        [(66, 1), (66, 1), (67, 1), (69, 1)],
        [(71, 1), (69, 1), (66, 2)],
        [(67, 1), (71, 1), (69, 1), (64, 1)],
        [(66, 2), (62, 2)],
        [(74, 1), (73, 1), (71, 2)],
        [(71, 1), (69, 1), (67, 1), (71, 1)],
        [(69, 1.5), (67, 0.5), (64, 1), (67, 1)],
        [(66, 4)],
        [(67, 1), (71, 1), (74, 1), (71, 1)],
        [(69, 2), (66, 2)],
        [(67, 1), (64, 1), (71, 1), (67, 1)],
        [(69, 2), (73, 1), (76, 1)],
        [(74, 2), (69, 2)],
        [(71, 1), (74, 1), (76, 1), (74, 1)],
        [(66, 1), (69, 1), (67, 1), (64, 1)],
        [(62, 4)],
    ], 84)
    return Piece("Pastos Verdes", 80, 4, 2, tuple(notes))


# --- rendering to sound ---------------------------------------------------------------------

def render_audio(piece, part_gains):
    seconds_per_beat = 60.0 / piece.tempo
    end = max(n.start + n.length for n in piece.notes) * seconds_per_beat + 1.0
    out = synth.silence(end, RATE)
    cache = {}
    for note in piece.notes:
        key = (note.part, note.pitch, round(note.length, 4))
        if key not in cache:
            voice = synth.VOICES[note.part]
            cache[key] = voice.render(synth.midi_frequency(note.pitch), note.length * seconds_per_beat, 1.0, RATE)
        gain = part_gains[note.part] * note.velocity / 127.0
        synth.mix_into(out, cache[key], int(round(note.start * seconds_per_beat * RATE)), gain)
    out = synth.reverb(out, RATE, wet=0.3)
    return synth.fade(synth.normalise(out, 0.8), RATE, 0.01, 1.5)


def save_wav(output, rel, piece, part_gains):
    output.save_wav(rel, render_audio(piece, part_gains), RATE)


def save_mp3(output, rel, piece, part_gains):
    """Render, then encode with lame: mono, 64 kbit/s, no tags beyond lame's own header."""
    with tempfile.TemporaryDirectory() as folder:
        scratch = common.Output(folder)
        scratch.save_wav("piece.wav", render_audio(piece, part_gains), RATE)
        target = os.path.join(folder, "piece.mp3")
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "64",
                        os.path.join(folder, "piece.wav"), target], check=True)
        with open(target, "rb") as handle:
            output.write_bytes(rel, handle.read())


# --- MIDI ------------------------------------------------------------------------------------

TICKS = 480  # per quarter note
GM_PROGRAMS = {"flauta": 73, "cordas": 48, "baixo": 42, "harpa": 46, "piano": 0}


def variable_length(value):
    data = [value & 0x7F]
    value >>= 7
    while value:
        data.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(data))


def chunk(kind, payload):
    return kind + struct.pack(">I", len(payload)) + payload


def track(events):
    """events: (tick, order, bytes); order puts note-offs before note-ons at the same tick."""
    payload = b""
    last = 0
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        payload += variable_length(tick - last) + data
        last = tick
    payload += variable_length(0) + b"\xff\x2f\x00"
    return chunk(b"MTrk", payload)


def meta_text(kind, text):
    data = text.encode("latin-1")
    return b"\xff" + bytes([kind]) + variable_length(len(data)) + data


def midi_file(piece):
    tempo = int(round(60_000_000 / piece.tempo))
    conductor = [
        (0, 0, meta_text(0x03, piece.title)),
        (0, 1, b"\xff\x58\x04" + bytes([piece.beats_per_bar, 2, 24, 8])),
        (0, 2, b"\xff\x59\x02" + struct.pack("bB", piece.key_sharps, 0)),
        (0, 3, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
    ]
    tracks = [track(conductor)]
    parts = sorted({n.part for n in piece.notes}, key=list(GM_PROGRAMS).index)
    for channel, part in enumerate(parts):
        events = [
            (0, 0, meta_text(0x03, part)),
            (0, 1, bytes([0xC0 | channel, GM_PROGRAMS[part]])),
            (0, 2, bytes([0xB0 | channel, 7, 100])),
            (0, 3, bytes([0xB0 | channel, 10, (32, 96, 64)[channel % 3]])),
            (0, 4, bytes([0xB0 | channel, 91, 48])),
        ]
        for note in (n for n in piece.notes if n.part == part):
            on = int(round(note.start * TICKS))
            off = int(round((note.start + note.length) * TICKS))
            events.append((on, 6, bytes([0x90 | channel, note.pitch, note.velocity])))
            events.append((off, 5, bytes([0x80 | channel, note.pitch, 0])))
        tracks.append(track(events))
    header = chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), TICKS))
    return header + b"".join(tracks)


def save_midi(output, rel, piece):
    output.write_bytes(rel, midi_file(piece))


PIECES = (
    ("manha_serena.wav", serene_morning, {"harpa": 0.55, "flauta": 0.75}),
    ("aguas_tranquilas.mp3", still_waters, {"cordas": 0.35, "piano": 0.9}),
    ("pastos_verdes.mid", green_pastures, None),
)
