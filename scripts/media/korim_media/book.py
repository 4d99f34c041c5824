"""The open book picture stretched behind the two text columns.

The page colour inside the areas where the text columns lie is kept exactly flat and equal to
the default page colour, so the columns (which paint their own background in that colour) sit
on the paper without a visible edge; every shade, the spine, the page edges and the leather
are drawn only around those areas.
"""

import math
from dataclasses import dataclass

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import common
from .palette import LEATHER_DARK, LEATHER_LIGHT, PAGE_COLOUR, PAPER_SHADOW


@dataclass(frozen=True)
class BookLayout:
    width: int
    height: int
    page_left: int  # outer x of the left top sheet
    page_right: int  # outer x of the right top sheet
    page_top: int  # y of the top edge at the outer corners
    page_bottom: int  # y of the bottom edge at the outer corners
    flat_left: tuple  # (x0, x1) of the left page's flat area
    flat_right: tuple  # (x0, x1) of the right page's flat area
    flat_y: tuple  # (y0, y1) of both flat areas
    dip: float  # how far the top and bottom edges are drawn in at the spine
    dip_spread: float
    stack: int  # visible thickness of the page block, in pixels


# At 1000 x 700 the columns are 450 wide (430 beside the green ribbon) and 650 high; the left
# column starts at x = 40, the right one at half the width + 10 (540 beside the ribbon, so the
# right page stays flat up to 970).
WIDE = BookLayout(
    width=1000, height=700, page_left=22, page_right=978, page_top=7, page_bottom=688,
    flat_left=(30, 490), flat_right=(510, 970), flat_y=(14, 681), dip=8.0, dip_spread=14.0,
    stack=6,
)

# The design size: columns 320 wide from x = 23 and x = 360 (290 wide from x = 400 beside the
# green ribbon).
DESIGN = BookLayout(
    width=703, height=532, page_left=7, page_right=696, page_top=6, page_bottom=525,
    flat_left=(13, 343), flat_right=(360, 690), flat_y=(12, 514), dip=6.0, dip_spread=10.0,
    stack=4,
)

SUPERSAMPLE = 4


def edge_offset(layout, x):
    """How far the top and bottom edges are pulled in at horizontal position x."""
    centre = layout.width / 2.0
    return layout.dip * math.exp(-abs(x - centre) / layout.dip_spread)


def page_outline(layout, side, dx=0.0, dy=0.0):
    """Polygon of one top sheet (side -1 left, +1 right), in picture pixels."""
    centre = layout.width / 2.0
    outer = layout.page_left if side < 0 else layout.page_right
    steps = 120
    xs = [centre + (outer - centre) * i / steps for i in range(steps + 1)]
    top = [(x + dx, layout.page_top + edge_offset(layout, x) + dy) for x in xs]
    bottom = [(x + dx, layout.page_bottom - edge_offset(layout, x) + dy) for x in reversed(xs)]
    return top + bottom


def polygon_mask(layout, polygons):
    def draw(canvas, scale):
        for polygon in polygons:
            canvas.polygon([(x * scale, y * scale) for x, y in polygon], fill=255)

    return common.supersampled_mask((layout.width, layout.height), SUPERSAMPLE, draw)


def leather(layout, seed):
    size = (layout.width, layout.height)
    texture = common.fractal_noise(size, seed, octaves=5, base_cells=(10, 7))
    pores = common.grain_image(size, seed + 7).filter(ImageFilter.GaussianBlur(0.7))
    pores = common.stretch_levels(pores)
    texture = Image.blend(texture, pores, 0.35)
    image = common.tint(texture, LEATHER_DARK, LEATHER_LIGHT)
    # Light from the upper left, and a darker rim where the board is rounded over.
    xs = [1.0 - 0.10 * (x / layout.width) for x in range(layout.width)]
    ys = [1.0 - 0.08 * (y / layout.height) for y in range(layout.height)]
    image = common.multiply_rgb(image, common.factor_map(size, xs, ys))
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, layout.width - 1, layout.height - 1), outline=(22, 12, 7))
    draw.line((1, 1, layout.width - 2, 1), fill=(104, 68, 44))
    draw.line((1, 1, 1, layout.height - 2), fill=(96, 62, 40))
    return image


def page_shading(layout):
    """Factor map for the top sheets: flat inside the text areas, shaded towards the edges."""
    centre = layout.width / 2.0
    fl0, fl1 = layout.flat_left
    fr0, fr1 = layout.flat_right
    xs = []
    for x in range(layout.width):
        px = x + 0.5
        if fl1 <= px <= fr0:
            # The gutter: the paper bends down into the spine.
            half = (fr0 - fl1) / 2.0
            t = min(1.0, abs(px - centre) / half)
            xs.append(1.0 - 0.80 * (1.0 - t) ** 2.4)
        elif px < fl0:
            xs.append(1.0 - 0.16 * common.smoothstep(fl0, layout.page_left, px) ** 2)
        elif px > fr1:
            xs.append(1.0 - 0.16 * common.smoothstep(fr1, layout.page_right, px) ** 2)
        else:
            xs.append(1.0)
    y0, y1 = layout.flat_y
    ys = []
    for y in range(layout.height):
        py = y + 0.5
        if py < y0:
            ys.append(1.0 - 0.10 * common.smoothstep(y0, layout.page_top, py) ** 2)
        elif py > y1:
            ys.append(1.0 - 0.14 * common.smoothstep(y1, layout.page_bottom, py) ** 2)
        else:
            ys.append(1.0)
    return common.factor_map((layout.width, layout.height), xs, ys)


def sheet_offsets(layout, side):
    # The page block shows its thickness at the outer side and along the bottom.
    return [(side * k, k * 0.55) for k in range(layout.stack, 0, -1)]


def page_edges(layout, image):
    """The thickness of the page block: many fine sheet edges, lighter towards the front."""
    light = common.mix(PAGE_COLOUR, (214, 200, 172), 0.35)
    dark = common.mix(PAGE_COLOUR, (128, 106, 80), 0.55)
    for side in (-1, 1):
        outermost = page_outline(layout, side, *sheet_offsets(layout, side)[0])
        image = common.composite_colour(image, dark, polygon_mask(layout, [outermost]))
        for k in range(layout.stack, 0, -1):
            polygon = page_outline(layout, side, side * k, k * 0.55)
            depth = 1.0 - k / layout.stack
            # Alternate light and shaded sheets, all lighter towards the front one.
            shade = (0.55 if k % 2 else 0.25) + 0.45 * depth
            image = common.composite_colour(image, common.mix(dark, light, shade), polygon_mask(layout, [polygon]))
    return image


def render(layout, seed=11):
    size = (layout.width, layout.height)
    image = leather(layout, seed)

    block = []
    for side in (-1, 1):
        for dx, dy in sheet_offsets(layout, side) + [(0, 0)]:
            block.append(page_outline(layout, side, dx, dy))
    block_mask = polygon_mask(layout, block)
    shadow = common.drop_shadow(block_mask, (1, 3), 5, 0.75)
    image = common.composite_colour(image, (14, 8, 4), shadow)

    image = page_edges(layout, image)

    sheets = [page_outline(layout, -1), page_outline(layout, 1)]
    sheet_mask = polygon_mask(layout, sheets)
    shade = ImageChops.invert(page_shading(layout))
    paper = common.composite_colour(Image.new("RGB", size, PAGE_COLOUR), PAPER_SHADOW, shade)
    image = Image.composite(paper, image, sheet_mask)

    # A hair-line crease where the two sheets meet.
    centre = layout.width / 2.0
    crease = polygon_mask(
        layout,
        [[(centre - 0.6, layout.page_top + layout.dip), (centre + 0.6, layout.page_top + layout.dip),
          (centre + 0.6, layout.page_bottom - layout.dip), (centre - 0.6, layout.page_bottom - layout.dip)]],
    )
    image = common.composite_colour(image, common.mix(PAGE_COLOUR, (60, 45, 30), 0.6), crease)
    return image
