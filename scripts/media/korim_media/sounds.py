"""The short interface sounds: page turn, the two search beeps, closing the notes and the book."""

import math
import random
from array import array

from . import synth

RATE = 44100


def page_flip():
    """About 0.3 s: a rising rustle of paper and the soft flap as the page settles."""
    seconds = 0.32
    count = int(seconds * RATE)
    noise = synth.white_noise(count, 101)
    swoosh = synth.band_pass(noise, RATE, lambda i: 900 + 3800 * (i / count) ** 0.7, q=0.9)
    out = array("d", bytes(8 * count))
    for i in range(count):
        t = i / RATE
        # Rises quickly, swells in the middle of the turn and dies as the page lands.
        envelope = min(1.0, t / 0.03) * math.exp(-((t - 0.12) / 0.09) ** 2) * 0.9 + min(1.0, t / 0.01) * 0.08 * math.exp(-t / 0.2)
        out[i] = swoosh[i] * envelope
    rng = random.Random(102)
    crackle = synth.band_pass(synth.white_noise(count, 103), RATE, lambda i: 5200, q=2.5)
    for _ in range(14):
        start = int(rng.uniform(0.02, 0.2) * RATE)
        length = int(rng.uniform(0.002, 0.006) * RATE)
        gain = rng.uniform(0.25, 0.6)
        for i in range(start, min(count, start + length)):
            out[i] += gain * crackle[i] * math.sin(math.pi * (i - start) / length)
    flap_start = int(0.205 * RATE)
    flap = synth.low_pass(synth.white_noise(count - flap_start, 104), RATE, 700)
    for i in range(len(flap)):
        t = i / RATE
        out[flap_start + i] += 2.2 * flap[i] * min(1.0, t / 0.004) * math.exp(-t / 0.03)
    return synth.fade(synth.normalise(out, 0.5), RATE, 0.003, 0.03)


def two_notes(first, second, gap, peak):
    """Two soft bell-like notes, the second starting after the gap."""
    harmonics = (1.0, 0.18, 0.06)
    a = synth.tone(first, 0.22, RATE, harmonics, attack=0.006, decay=0.09)
    b = synth.tone(second, 0.3, RATE, harmonics, attack=0.006, decay=0.12)
    out = synth.silence(gap + 0.3, RATE)
    synth.mix_into(out, a, 0)
    synth.mix_into(out, b, int(gap * RATE))
    return synth.fade(synth.normalise(out, peak), RATE, 0.002, 0.02)


def search_empty():
    # A falling step: nothing found.
    return two_notes(659.26, 493.88, 0.11, 0.35)


def search_found():
    # A rising fifth: results are ready.
    return two_notes(523.25, 783.99, 0.09, 0.35)


def close_notes():
    """A soft wooden tock, as of a small box lid closing."""
    seconds = 0.16
    count = int(seconds * RATE)
    out = array("d", bytes(8 * count))
    phase = 0.0
    for i in range(count):
        t = i / RATE
        frequency = 520 - 180 * min(1.0, t / 0.04)
        phase += 2 * math.pi * frequency / RATE
        out[i] = math.sin(phase) * min(1.0, t / 0.0015) * math.exp(-t / 0.028)
    click = synth.band_pass(synth.white_noise(count, 201), RATE, lambda i: 2500, q=1.2)
    for i in range(int(0.006 * RATE)):
        out[i] += 0.5 * click[i] * (1.0 - i / (0.006 * RATE))
    return synth.fade(synth.normalise(out, 0.45), RATE, 0.001, 0.02)


def close_book():
    """About 0.6 s: the air of the closing cover, then a soft thump of the boards."""
    seconds = 0.62
    count = int(seconds * RATE)
    out = array("d", bytes(8 * count))
    air = synth.band_pass(synth.white_noise(count, 301), RATE, lambda i: 600 + 1400 * (1 - i / count), q=0.8)
    for i in range(count):
        t = i / RATE
        out[i] = 0.35 * air[i] * min(1.0, t / 0.05) * math.exp(-((t - 0.1) / 0.07) ** 2)
    thump_start = int(0.16 * RATE)
    body = synth.low_pass(synth.white_noise(count - thump_start, 302), RATE, 350)
    phase = 0.0
    for i in range(count - thump_start):
        t = i / RATE
        phase += 2 * math.pi * (95 - 30 * min(1.0, t / 0.1)) / RATE
        envelope = min(1.0, t / 0.003) * math.exp(-t / 0.09)
        out[thump_start + i] += envelope * (0.9 * math.sin(phase) + 2.5 * body[i])
    return synth.fade(synth.normalise(out, 0.6), RATE, 0.003, 0.05)


SOUNDS = (
    ("flip1.wav", page_flip),
    ("bip1.wav", search_empty),
    ("bip2.wav", search_found),
    ("fechar1.wav", close_notes),
    ("fechar_capa.wav", close_book),
)
