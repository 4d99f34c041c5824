#!/usr/bin/env python3
"""Check that every shipped picture, sound, music file and default data file is in place and of
the right kind. Standard library only, so any Python 3 can run it.

Usage:
    check_media.py                        the repository: kinds, sizes and exact default contents
    check_media.py --program-folder DIR   a laid-out program folder: kinds and presence only (the
                                          reader may have changed the settings files there)

Prints one line per problem and exits with status 1 when there is any.
"""

import argparse
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

TOOLBAR_ICONS = ["dicas_rapidas", "dica_do_dia", "idioma", "backup", "cor_do_fundo", "imagem_de_fundo",
                 "fundo_musical", "capa", "bloco_de_notas", "historico", "porta_versiculos",
                 "pag_aleatoria", "indice_digital", "plugins"]
KIT_ICONS = ["clip", "lapis", "lapis_vermelho", "lapis_verde", "lapis_azul", "borracha", "ponteiro",
             "pesquisa_online"]
MESSAGE_ICONS = ["mensagem_informacao", "mensagem_erro", "mensagem_pergunta"]

CRLF = b"\r\n"


def lines(*texts):
    return b"".join(text.encode("cp1252") + CRLF for text in texts)


DEFAULT_FILES = {
    "dados/cfg/showdesktop_flag.bbl": lines("sim"),
    "dados/cfg/showtips.flag": lines("1"),
    "dados/help_flag.bbl": lines(""),
    "dados/periodico.bbl": lines("0"),
    "dados/cfg/limite_historico_versiculos.var": lines("100"),
    "dados/ultimos_versiculos_acessados.bbl": lines("date_time;idlivro;idcapitulo.idversiculo;ferramenta utilizada;"),
    "dados/marcador.bbl": lines("0", "0", "0", ""),
    "dados/marcador2.bbl": lines("0", "0", "0", ""),
    "dados/fontes.bbl": lines("Liberation Serif", "clBlack", "11", "", "", "", ""),
    "dados/fonte_pertence_a.bbl": lines("Liberation Serif", "clNavy", "20", "", "fsItalic", "", ""),
    "dados/corcols.bbl": lines("$00ECF6FA"),
    "dados/fundo.bbl": lines("$00808040"),
    "dados/cfg/imgfundo.var": lines(""),
    "dados/cfg/idximgfundo.var": lines("4"),
    "dados/musicas/cfgmusica.bbl": lines("", "repetir=não", "tocar na inicializacao=não"),
    "dados/cfgnotas.bbl": struct.pack("<4xi", 11925497),
    "dados/portavers.bbl": bytes(8),
}
BINARY_RECORDS = {"dados/cfgnotas.bbl", "dados/portavers.bbl"}
FOLDERS = ["dados/notas", "dados/plugins"]


def media_table():
    """(path, kind, expected) for every media file the program names."""
    table = [
        ("dados/img/aberta.png", "png", (1000, 700)),
        ("dados/img/aberta_703x532.png", "png", (703, 532)),
        ("dados/img/korim.png", "png", (256, 256)),
        ("dados/img/fundo_lista_notas.jpg", "jpeg", (600, 450)),
    ]
    for base, size in (("marcador", (19, 360)), ("marcador2", (19, 360)),
                       ("mini_marcador", (16, 40)), ("mini_marcador2", (16, 40)),
                       ("dica_do_dia_1", (64, 64)), ("dica_do_dia_2", (64, 64)), ("sobre", (128, 128))):
        table.append(("dados/img/%s.png" % base, "png", size))
        table.append(("dados/img/%s@2x.png" % base, "png", (size[0] * 2, size[1] * 2)))
    icons = [(name, 24) for name in TOOLBAR_ICONS + KIT_ICONS] + [(name, 48) for name in MESSAGE_ICONS + ["korim"]]
    for name, size in icons:
        table.append(("dados/img/icones/%s.png" % name, "png", (size, size)))
        table.append(("dados/img/icones/%s@2x.png" % name, "png", (size * 2, size * 2)))
    for cover in ("original", "marinho", "vinho", "pergaminho"):
        table.append(("dados/capas/%s.jpg" % cover, "jpeg", (450, 640)))
    for wallpaper in ("amanhecer", "colinas", "linho", "noite_estrelada"):
        table.append(("dados/wallpaper/%s.jpg" % wallpaper, "jpeg", (1920, 1080)))
    table.append(("dados/wallpaper/papel_100x100.jpg", "jpeg", (100, 100)))
    for sound, longest in (("flip1", 0.5), ("bip1", 0.6), ("bip2", 0.6), ("fechar1", 0.5), ("fechar_capa", 1.0)):
        table.append(("dados/snd/%s.wav" % sound, "wav", longest))
    table += [
        ("dados/musicas/manha_serena.wav", "wav", 60.0),
        ("dados/musicas/aguas_tranquilas.mp3", "mp3", None),
        ("dados/musicas/pastos_verdes.mid", "midi", None),
    ]
    return table


def resource_table():
    table = [("app/resources/cursors/marca_texto.png", "png", (32, 32)),
             ("app/resources/cursors/borracha.png", "png", (32, 32))]
    table += [("app/resources/icons/korim_%d.png" % s, "png", (s, s)) for s in (16, 32, 48, 64, 128, 256)]
    table += [
        ("app/resources/korim.qrc", "qrc", None),
        ("app/resources/cursors/hotspots.txt", "hotspots", None),
        ("app/resources/korim.desktop.in", "desktop", None),
    ]
    for sheet in ("capa_original", "livro_aberto", "icones_1x", "icones_2x"):
        table.append(("docs/media/%s.png" % sheet, "png", None))
    return table


# --- kinds ------------------------------------------------------------------------------------

def check_png(data, expected):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return "not a PNG picture"
    width, height = struct.unpack(">II", data[16:24])
    if expected and (width, height) != tuple(expected):
        return "PNG is %dx%d, expected %dx%d" % (width, height, expected[0], expected[1])
    return None


def jpeg_size(data):
    position = 2
    while position + 9 < len(data):
        if data[position] != 0xFF:
            return None
        marker = data[position + 1]
        length = struct.unpack(">H", data[position + 2:position + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", data[position + 5:position + 9])
            return width, height
        position += 2 + length
    return None


def check_jpeg(data, expected):
    if data[:3] != b"\xff\xd8\xff" or data[-2:] != b"\xff\xd9":
        return "not a JPEG picture"
    size = jpeg_size(data)
    if size is None:
        return "JPEG without a frame header"
    if expected and size != tuple(expected):
        return "JPEG is %dx%d, expected %dx%d" % (size[0], size[1], expected[0], expected[1])
    return None


def riff_chunks(data):
    position = 12
    while position + 8 <= len(data):
        kind, size = data[position:position + 4], struct.unpack("<I", data[position + 4:position + 8])[0]
        payload = data[position + 8:position + 8 + size]
        if len(payload) < size:
            return  # a truncated chunk counts as absent
        yield kind, payload
        position += 8 + size + (size & 1)


def check_wav(data, longest):
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        return "not a RIFF WAVE file"
    chunks = dict(riff_chunks(data))
    fmt, samples = chunks.get(b"fmt "), chunks.get(b"data")
    if fmt is None or samples is None:
        return "WAVE file without fmt or data chunk"
    audio_format, channels, rate, _, block_align, bits = struct.unpack("<HHIIHH", fmt[:16])
    if audio_format != 1 or bits != 16:
        return "not 16-bit PCM (format %d, %d bits)" % (audio_format, bits)
    if not samples or len(samples) % block_align:
        return "empty or truncated sample data"
    seconds = len(samples) / float(block_align * rate)
    if longest and seconds > longest:
        return "lasts %.2f s, more than %.2f s" % (seconds, longest)
    return None


MP3_BITRATES = {1: [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320],
                2: [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160]}
MP3_RATES = {3: (44100, 48000, 32000), 2: (22050, 24000, 16000), 0: (11025, 12000, 8000)}


def mp3_frame_length(header):
    if len(header) < 4 or header[0] != 0xFF or header[1] & 0xE0 != 0xE0:
        return None
    version = (header[1] >> 3) & 3
    layer = (header[1] >> 1) & 3
    bitrate_index, rate_index, padding = header[2] >> 4, (header[2] >> 2) & 3, (header[2] >> 1) & 1
    if version == 1 or layer != 1 or bitrate_index in (0, 15) or rate_index == 3:
        return None
    bitrate = MP3_BITRATES[1 if version == 3 else 2][bitrate_index] * 1000
    rate = MP3_RATES[version][rate_index]
    return (144 if version == 3 else 72) * bitrate // rate + padding


def check_mp3(data, _):
    position = 0
    if data[:3] == b"ID3":
        size = data[6:10]
        position = 10 + ((size[0] << 21) | (size[1] << 14) | (size[2] << 7) | size[3])
    for _ in range(3):
        length = mp3_frame_length(data[position:position + 4])
        if not length:
            return "no MPEG layer III frame at offset %d" % position
        position += length
    return None


def variable_length(data, position):
    value = 0
    while True:
        byte = data[position]
        position += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, position


def track_note_ons(track):
    """Walks one track's events; returns the number of note-ons, or None when malformed."""
    position, status, notes = 0, None, 0
    try:
        while position < len(track):
            _, position = variable_length(track, position)
            if track[position] & 0x80:
                status = track[position]
                position += 1
            if status is None:
                return None
            if status == 0xFF:
                kind = track[position]
                length, position = variable_length(track, position + 1)
                position += length
                if kind == 0x2F:
                    return notes if position == len(track) else None
            elif status in (0xF0, 0xF7):
                length, position = variable_length(track, position)
                position += length
            else:
                size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
                if status & 0xF0 == 0x90 and track[position + 1] > 0:
                    notes += 1
                position += size
    except IndexError:
        return None
    return None


def check_midi(data, _):
    if data[:4] != b"MThd" or struct.unpack(">I", data[4:8])[0] != 6:
        return "not a standard MIDI file"
    _, tracks, _ = struct.unpack(">HHH", data[8:14])
    position, notes = 14, 0
    for index in range(tracks):
        if data[position:position + 4] != b"MTrk":
            return "MIDI track %d missing" % (index + 1)
        length = struct.unpack(">I", data[position + 4:position + 8])[0]
        found = track_note_ons(data[position + 8:position + 8 + length])
        if found is None:
            return "MIDI track %d is malformed or has no end" % (index + 1)
        notes += found
        position += 8 + length
    return None if notes else "MIDI file plays no note"


def check_qrc(data, _, path):
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        return "resource file is not XML: %s" % error
    folder = os.path.dirname(path)
    aliases = set()
    for entry in root.iter("file"):
        if not os.path.isfile(os.path.join(folder, entry.text)):
            return "resource file names a missing file: %s" % entry.text
        aliases.add(entry.get("alias", entry.text))
    for needed in ("cursors/marca_texto.png", "cursors/borracha.png", "icons/korim_256.png"):
        if needed not in aliases:
            return "resource file lacks %s" % needed
    return None


def check_hotspots(data, _):
    names = set()
    for line in data.decode("ascii").splitlines():
        fields = line.split()
        if len(fields) != 4 or not all(0 <= int(v) < 32 for v in fields[2:]):
            return "bad hot-spot line: %r" % line
        names.add(fields[0])
    return None if names == {"MARCA_TEXTO", "BORRACHA"} else "hot spots must name MARCA_TEXTO and BORRACHA"


def check_desktop(data, _):
    text = data.decode("utf-8")
    if not text.startswith("[Desktop Entry]\n"):
        return "desktop entry does not start with its group"
    keys = dict(line.split("=", 1) for line in text.splitlines()[1:] if "=" in line)
    for key in ("Type", "Name", "Exec", "Icon"):
        if key not in keys:
            return "desktop entry lacks %s" % key
    return None if "@KORIM_DIR@" in keys["Exec"] else "desktop entry Exec lacks the @KORIM_DIR@ placeholder"


CHECKS = {"png": check_png, "jpeg": check_jpeg, "wav": check_wav, "mp3": check_mp3, "midi": check_midi,
          "hotspots": check_hotspots, "desktop": check_desktop}


def check_file(root, rel, kind, expected):
    path = os.path.join(root, rel)
    if not os.path.isfile(path):
        return "%s: missing" % rel
    with open(path, "rb") as handle:
        data = handle.read()
    try:
        problem = check_qrc(data, expected, path) if kind == "qrc" else CHECKS[kind](data, expected)
    except (struct.error, IndexError, ValueError) as error:
        problem = "unreadable as %s (%s)" % (kind, error)
    return "%s: %s" % (rel, problem) if problem else None


def check_defaults(root, exact):
    problems = []
    for rel, content in DEFAULT_FILES.items():
        path = os.path.join(root, rel)
        if not os.path.isfile(path):
            problems.append("%s: missing" % rel)
            continue
        with open(path, "rb") as handle:
            data = handle.read()
        if rel in BINARY_RECORDS and len(data) < 8:
            problems.append("%s: shorter than its 8-byte record" % rel)
        elif exact and data != content:
            problems.append("%s: holds %r, expected %r" % (rel, data, content))
        elif rel not in BINARY_RECORDS and data and not data.endswith(CRLF):
            problems.append("%s: last line does not end with CR LF" % rel)
    for folder in FOLDERS:
        if not os.path.isdir(os.path.join(root, folder)):
            problems.append("%s: folder missing" % folder)
        elif exact and not os.path.isfile(os.path.join(root, folder, ".keep")):
            problems.append("%s: .keep marker missing" % folder)
    if exact and os.path.exists(os.path.join(root, "dados/capas/capa_atual.bbl")):
        problems.append("dados/capas/capa_atual.bbl: must not be shipped (the set-up writes its full path)")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program-folder", help="check a laid-out program folder instead of the repository")
    arguments = parser.parse_args()
    root = arguments.program_folder or REPOSITORY
    table = media_table() + ([] if arguments.program_folder else resource_table())
    problems = [p for p in (check_file(root, *row) for row in table) if p]
    problems += check_defaults(root, exact=not arguments.program_folder)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
