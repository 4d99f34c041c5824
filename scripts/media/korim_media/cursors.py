"""The two marking cursors, 32 x 32, drawn on a 32-unit grid with a white halo for dark text."""

from PIL import Image, ImageFilter

from .iconkit import render, rotate

SIZE = 32
CENTRE = 16.0

# Hot spots in pixels: the pen's tip and the middle of the eraser's rubbing face.
PEN_TIP = (2.5, 29.5)
ERASER_FACE = (6.0, 26.0)


def diagonal(points, angle, tip_local, tip_target):
    """Turn parts drawn along a horizontal axis so that tip_local lands on tip_target."""
    turned = rotate(points + [tip_local], CENTRE, CENTRE, angle)
    tx, ty = turned[-1]
    dx, dy = tip_target[0] - tx, tip_target[1] - ty
    return [(x + dx, y + dy) for x, y in turned[:-1]]


def pen_cursor(pen):
    tip = (CENTRE - 19, CENTRE)
    parts = [
        ([(-1.5 + CENTRE - 12, CENTRE - 3.5), (CENTRE + 13, CENTRE - 3.5), (CENTRE + 14.5, CENTRE - 2),
          (CENTRE + 14.5, CENTRE + 2), (CENTRE + 13, CENTRE + 3.5), (CENTRE - 13.5, CENTRE + 3.5)], (255, 255, 255)),
        ([(CENTRE - 13.5, CENTRE - 3.5), (CENTRE - 10, CENTRE - 3.5), (CENTRE - 10, CENTRE + 3.5),
          (CENTRE - 13.5, CENTRE + 3.5)], (90, 90, 96)),
        ([tip, (CENTRE - 13.5, CENTRE - 2.2), (CENTRE - 13.5, CENTRE + 2.2)], (20, 20, 20)),
        ([(CENTRE - 10, CENTRE - 3.5), (CENTRE + 13, CENTRE - 3.5), (CENTRE + 13, CENTRE - 1.5),
          (CENTRE - 10, CENTRE - 1.5)], (214, 220, 228)),
    ]
    for points, colour in parts:
        pen.poly(diagonal(points, -45, tip, PEN_TIP), colour)


def eraser_cursor(pen):
    face = (CENTRE - 10, CENTRE)
    parts = [
        ([(CENTRE - 10, CENTRE - 5), (CENTRE, CENTRE - 5), (CENTRE, CENTRE + 5), (CENTRE - 10, CENTRE + 5)], (240, 140, 150)),
        ([(CENTRE, CENTRE - 5), (CENTRE + 12, CENTRE - 5), (CENTRE + 12, CENTRE + 5), (CENTRE, CENTRE + 5)], (90, 130, 210)),
        ([(CENTRE - 10, CENTRE + 2.5), (CENTRE + 12, CENTRE + 2.5), (CENTRE + 12, CENTRE + 5), (CENTRE - 10, CENTRE + 5)], (60, 60, 80)),
    ]
    for points, colour in parts:
        pen.poly(diagonal(points, -45, face, ERASER_FACE), colour)


def with_halo(image):
    alpha = image.getchannel("A")
    halo = alpha.point(lambda v: 255 if v > 24 else v * 10).filter(ImageFilter.MaxFilter(3))
    base = Image.new("RGBA", image.size, (255, 255, 255, 0))
    base.putalpha(halo.point(lambda v: v * 9 // 10))
    return Image.alpha_composite(base, image)


CURSORS = {
    # resource name -> (file name, drawing, hot spot in pixels)
    "MARCA_TEXTO": ("marca_texto.png", pen_cursor, (int(PEN_TIP[0]), int(PEN_TIP[1]))),
    "BORRACHA": ("borracha.png", eraser_cursor, (int(ERASER_FACE[0]), int(ERASER_FACE[1]))),
}


def cursor(name):
    _, drawing, _ = CURSORS[name]
    return with_halo(render(drawing, SIZE, grid=SIZE))
