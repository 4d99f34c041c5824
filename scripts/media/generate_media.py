#!/usr/bin/python3
"""Generate every picture, cursor, sound, music piece and default data file Korim ships.

Usage:
    generate_media.py            write the files into the repository
    generate_media.py --check    regenerate into a temporary folder and compare with the
                                 committed files (exit status 1 and one line per difference)

Needs Python 3 with PIL (Debian's python3-pil) and lame (for the MP3 piece). Every file is
made from fixed seeds and holds no time stamp, so a re-run gives the same bytes.
"""

import argparse
import io
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

from korim_media import (book, common, covers, cursors, defaults, icons, music, ribbons,  # noqa: E402
                         sheets, sounds, wallpapers)
from korim_media.palette import RIBBON_GREEN, RIBBON_RED  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCALES = ((1, ""), (2, "@2x"))
PROGRAM_ICON_SIZES = (16, 32, 48, 64, 128, 256)


def open_book(output):
    # Lossless, so the paper under the text columns is exactly the default page colour.
    output.save_png("dados/img/aberta.png", book.render(book.WIDE))
    output.save_png("dados/img/aberta_703x532.png", book.render(book.DESIGN))


def bookmarks(output):
    for name, colour in (("marcador", RIBBON_RED), ("marcador2", RIBBON_GREEN)):
        for scale, suffix in SCALES:
            output.save_png("dados/img/%s%s.png" % (name, suffix), ribbons.ribbon(19, 360, colour, scale))
            output.save_png("dados/img/mini_%s%s.png" % (name, suffix),
                            ribbons.ribbon(16, 40, colour, scale, notch_ratio=0.5))


def cover_pictures(output):
    for style in covers.STYLES:
        output.save_jpeg("dados/capas/%s.jpg" % style.name, covers.render(style), 92)


def wallpaper_pictures(output):
    for name, make in wallpapers.WALLPAPERS:
        output.save_jpeg("dados/wallpaper/" + name, make(), 90)
    output.save_jpeg("dados/wallpaper/papel_100x100.jpg", wallpapers.paper_tile(), 94)


def icon_pictures(output):
    for name in icons.ICONS:
        for scale, suffix in SCALES:
            output.save_png("dados/img/icones/%s%s.png" % (name, suffix), icons.icon(name, scale))
    # The tip of the day shows two pictures in turn; the about box shows the program's emblem.
    for rel, drawing, size in (("dados/img/dica_do_dia_1", icons.light_bulb, 64),
                               ("dados/img/dica_do_dia_2", icons.open_book, 64),
                               ("dados/img/sobre", icons.open_book, 128)):
        for scale, suffix in SCALES:
            output.save_png(rel + suffix + ".png", icons.render(drawing, size * scale))
    output.save_jpeg("dados/img/fundo_lista_notas.jpg", wallpapers.writing_paper((600, 450)), 92)


def program_icon(output):
    output.save_png("dados/img/korim.png", icons.render(icons.open_book, 256))
    for size in PROGRAM_ICON_SIZES:
        output.save_png("app/resources/icons/korim_%d.png" % size, icons.render(icons.open_book, size))


def cursor_pictures(output):
    lines = []
    for name, (file_name, _, (x, y)) in cursors.CURSORS.items():
        output.save_png("app/resources/cursors/" + file_name, cursors.cursor(name))
        lines.append("%s %s %d %d\n" % (name, file_name, x, y))
    output.write_bytes("app/resources/cursors/hotspots.txt", "".join(lines).encode("ascii"))


def resource_file(output):
    entries = ["cursors/%s" % file_name for file_name, _, _ in cursors.CURSORS.values()]
    entries.append("cursors/hotspots.txt")
    entries += ["icons/korim_%d.png" % size for size in PROGRAM_ICON_SIZES]
    body = "".join('        <file alias="%s">%s</file>\n' % (entry, entry) for entry in entries)
    text = '<!DOCTYPE RCC>\n<RCC version="1.0">\n    <qresource prefix="/">\n%s    </qresource>\n</RCC>\n' % body
    output.write_bytes("app/resources/korim.qrc", text.encode("ascii"))


DESKTOP_ENTRY = """[Desktop Entry]
Type=Application
Version=1.4
Name=Korim
GenericName=Bible Reader
GenericName[pt_BR]=Leitor da Bíblia
Comment=Read the Holy Bible as an open book
Comment[pt_BR]=Leia a Bíblia Sagrada como um livro aberto
Exec="@KORIM_DIR@/korim"
Path=@KORIM_DIR@
Icon=@KORIM_DIR@/dados/img/korim.png
Terminal=false
Categories=Education;Literature;
Keywords=Bible;Bíblia;Scripture;Escrituras;
StartupWMClass=korim
"""


def desktop_entry(output):
    # Desktop entries are UTF-8 with LF by their own standard; the set-up replaces @KORIM_DIR@.
    output.write_bytes("app/resources/korim.desktop.in", DESKTOP_ENTRY.encode("utf-8"))


def sound_files(output):
    for name, make in sounds.SOUNDS:
        output.save_wav("dados/snd/" + name, make(), sounds.RATE)


def music_files(output):
    for name, make, gains in music.PIECES:
        rel = "dados/musicas/" + name
        if name.endswith(".wav"):
            music.save_wav(output, rel, make(), gains)
        elif name.endswith(".mp3"):
            music.save_mp3(output, rel, make(), gains)
        else:
            music.save_midi(output, rel, make())


STEPS = (open_book, bookmarks, cover_pictures, wallpaper_pictures, icon_pictures, program_icon,
         cursor_pictures, resource_file, desktop_entry, sound_files, music_files, defaults.write,
         sheets.write)


def generate(root):
    output = common.Output(root)
    for step in STEPS:
        step(output)
    return output.files


# --- comparison -------------------------------------------------------------------------------

def decoded_pixels(path):
    with Image.open(path) as image:
        return image.mode, image.size, image.tobytes()


def decoded_wav(path):
    with wave.open(path, "rb") as handle:
        return handle.getparams()[:3], handle.readframes(handle.getnframes())


def decoded_mp3(path):
    result = subprocess.run(["lame", "--decode", "--quiet", path, "-"], check=True, capture_output=True)
    return decoded_wav(io.BytesIO(result.stdout))


DECODERS = {".png": decoded_pixels, ".jpg": decoded_pixels, ".wav": decoded_wav, ".mp3": decoded_mp3}


def same(fresh, committed):
    with open(fresh, "rb") as a, open(committed, "rb") as b:
        if a.read() == b.read():
            return True
    # Other library versions may encode differently; the content must still match.
    decoder = DECODERS.get(os.path.splitext(fresh)[1])
    return decoder is not None and decoder(fresh) == decoder(committed)


def check():
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for rel in generate(folder):
            committed = os.path.join(REPOSITORY, rel)
            if not os.path.exists(committed):
                problems.append("missing: %s" % rel)
            elif not same(os.path.join(folder, rel), committed):
                problems.append("differs from a fresh generation: %s" % rel)
    for line in problems:
        print(line)
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="compare a fresh generation with the committed files")
    arguments = parser.parse_args()
    if arguments.check:
        return check()
    files = generate(REPOSITORY)
    print("wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
