#!/usr/bin/python3
"""Draw the logos of the plug-ins Korim ships (dados/plugins/*/conf/logo.jpg).

Usage:
    make_plugin_logos.py            write the logos into the repository
    make_plugin_logos.py --check    compare fresh drawings with the committed files
                                    (exit status 1 and one line per difference)

Needs Python 3 with PIL (Debian's python3-pil). The drawings use no randomness and the
files hold no time stamp, so a re-run gives the same bytes.
"""

import argparse
import io
import math
import os
import sys

from PIL import Image, ImageDraw

REPOSITORY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZE = 144  # the plug-in panel shows the logo at 144 by 144 pixels
SCALE = 4  # drawn larger and reduced, for smooth edges


def canvas(top, bottom):
    """A square with a vertical gradient from top to bottom colour."""
    side = SIZE * SCALE
    image = Image.new("RGB", (side, side))
    draw = ImageDraw.Draw(image)
    for y in range(side):
        t = y / (side - 1)
        draw.line([(0, y), (side, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return image, draw


def s(value):
    return round(value * SCALE)


def open_book(draw, top, colour, edge):
    """Two pages seen from the front, their lower edge at `top` + 40."""
    for side in (-1, 1):
        x0, x1 = 72, 72 + side * 54
        page = [(s(x0), s(top + 6)), (s(x1), s(top)), (s(x1), s(top + 36)), (s(x0), s(top + 42))]
        draw.polygon(page, fill=colour, outline=edge)
        draw.line(page + [page[0]], fill=edge, width=s(1.5))
        for line in range(4):
            y = top + 11 + line * 7
            draw.line([(s(72 + side * 8), s(y + 3)), (s(72 + side * 46), s(y - 2))], fill=edge, width=s(1))


def verse_of_the_day():
    image, draw = canvas((255, 214, 150), (255, 244, 222))
    sun = (72, 74)
    for ray in range(12):
        angle = math.pi * ray / 11
        inner, outer = 34, 56 if ray % 2 == 0 else 48
        draw.line([(s(sun[0] - inner * math.cos(angle)), s(sun[1] - inner * math.sin(angle))),
                   (s(sun[0] - outer * math.cos(angle)), s(sun[1] - outer * math.sin(angle)))],
                  fill=(235, 150, 40), width=s(4))
    draw.ellipse([s(sun[0] - 28), s(sun[1] - 28), s(sun[0] + 28), s(sun[1] + 28)], fill=(245, 176, 45))
    open_book(draw, 82, (255, 255, 250), (120, 72, 30))
    return image


def go_to_reference():
    image, draw = canvas((196, 220, 245), (236, 244, 252))
    open_book(draw, 70, (255, 255, 250), (40, 60, 110))
    # A marker pointing down at the open pages.
    draw.polygon([(s(56), s(18)), (s(88), s(18)), (s(88), s(44)), (s(72), s(62)), (s(56), s(44))],
                 fill=(200, 40, 60), outline=(120, 20, 35))
    draw.ellipse([s(66), s(26), s(78), s(38)], fill=(255, 255, 250))
    return image


LOGOS = {
    "dados/plugins/versiculo_do_dia/conf/logo.jpg": verse_of_the_day,
    "dados/plugins/ir_para_referencia/conf/logo.jpg": go_to_reference,
}


def jpeg(image):
    small = image.resize((SIZE, SIZE), Image.LANCZOS)
    data = io.BytesIO()
    small.save(data, "JPEG", quality=92, optimize=False, progressive=False)
    return data.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    check = parser.parse_args().check
    differences = 0
    for name, draw in LOGOS.items():
        path = os.path.join(REPOSITORY, name)
        data = jpeg(draw())
        if check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except FileNotFoundError:
                same = False
            if not same:
                print("differs: " + name)
                differences += 1
        else:
            with open(path, "wb") as f:
                f.write(data)
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
