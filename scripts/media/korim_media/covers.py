"""Book covers (450 x 640): leather or cloth boards with stamped lettering and ornaments."""

import math
from dataclasses import dataclass

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import common

WIDTH, HEIGHT = 450, 640
HINGE_X = 26  # the groove where the front board meets the spine
SUPERSAMPLE = 4


@dataclass(frozen=True)
class Foil:
    light: tuple
    mid: tuple
    dark: tuple


GOLD = Foil((255, 240, 176), (226, 184, 92), (150, 104, 36))
SILVER = Foil((244, 246, 250), (190, 196, 206), (112, 120, 134))
DEEP_RED = Foil((176, 44, 40), (140, 28, 28), (92, 16, 16))
SEPIA = Foil((110, 70, 44), (84, 50, 30), (56, 32, 18))


@dataclass(frozen=True)
class CoverStyle:
    name: str
    board_dark: tuple
    board_light: tuple
    foil: Foil
    ornament: str  # "cross", "celtic", "star"
    accent: Foil = None  # foil of the ornament, when it differs from the lettering
    cloth: bool = False
    seed: int = 1


STYLES = (
    CoverStyle("original", (36, 19, 10), (96, 56, 32), GOLD, "cross", seed=3),
    CoverStyle("marinho", (12, 20, 40), (46, 64, 104), SILVER, "celtic", seed=5),
    CoverStyle("vinho", (44, 8, 14), (118, 30, 40), GOLD, "star", seed=7),
    CoverStyle("pergaminho", (196, 172, 128), (240, 226, 194), SEPIA, "cross", accent=DEEP_RED, cloth=True, seed=9),
)


def board(style):
    size = (WIDTH, HEIGHT)
    texture = common.fractal_noise(size, style.seed, octaves=6, base_cells=(6, 8))
    grain = common.grain_image(size, style.seed + 1)
    if style.cloth:
        # Book cloth: a fine weave of threads in both directions.
        warp = grain.resize((WIDTH, 1)).resize(size, Image.NEAREST)
        weft = grain.resize((1, HEIGHT)).resize(size, Image.NEAREST)
        weave = ImageChops.add(warp.point(lambda v: v // 2), weft.point(lambda v: v // 2))
        texture = Image.blend(texture, common.stretch_levels(weave), 0.35)
    else:
        pebble = grain.filter(ImageFilter.GaussianBlur(0.9))
        texture = Image.blend(texture, common.stretch_levels(pebble), 0.4)
    image = common.tint(texture, style.board_dark, style.board_light)
    # Soft light from the upper left and a darker rim all round.
    cx, cy = WIDTH * 0.42, HEIGHT * 0.36
    radius = math.hypot(WIDTH, HEIGHT) * 0.62
    light = Image.new("L", (WIDTH // 4, HEIGHT // 4))
    pixels = light.load()
    for x in range(light.size[0]):
        for y in range(light.size[1]):
            d = math.hypot(x * 4 - cx, y * 4 - cy) / radius
            pixels[x, y] = common.clamp_byte(255 * (1.0 - 0.38 * min(1.0, d) ** 1.8))
    image = common.multiply_rgb(image, light.resize(size, Image.BICUBIC))
    return hinge(image, style)


def hinge(image, style):
    """The spine side: rounded over (darker towards x = 0) and a pressed groove."""
    xs = []
    for x in range(WIDTH):
        if x < HINGE_X - 3:
            xs.append(0.72 + 0.28 * math.sin(0.5 * math.pi * (x + 1) / (HINGE_X - 2)))
        elif x < HINGE_X:
            xs.append(0.55)
        else:
            xs.append(1.0)
    factor = common.factor_map((WIDTH, HEIGHT), xs, [1.0] * HEIGHT)
    image = common.multiply_rgb(image, factor)
    draw = ImageDraw.Draw(image)
    highlight = common.mix(style.board_light, (255, 255, 255), 0.15)
    draw.line((HINGE_X + 1, 0, HINGE_X + 1, HEIGHT), fill=common.mix(highlight, image.getpixel((HINGE_X + 6, HEIGHT // 2)), 0.5))
    return image


def foil_fill(style_foil, mask, seed):
    """Stamped foil: a metallic sheen over each stamp's own height, with a faint shimmer."""
    width, height = mask.size
    box = mask.getbbox() or (0, 0, width, height)
    top, span = box[1], max(1, box[3] - box[1])
    ramp = []
    for y in range(height):
        t = min(1.0, max(0.0, (y - top) / span))
        # Bright at the top, a darker band below the middle, light again at the foot.
        ramp.append(0.62 + 0.38 * math.cos(2.0 * math.pi * t * 0.85 + 0.3))
    sheen = common.profile_image(ramp, vertical=True).resize((width, height), Image.NEAREST)
    shimmer = common.noise_image((width, height), (width // 5, height // 5), seed)
    level = Image.blend(sheen, shimmer, 0.22)
    dark_half = common.tint(level, style_foil.dark, style_foil.mid)
    light_half = common.tint(level, style_foil.mid, style_foil.light)
    return Image.composite(light_half, dark_half, level)


def stamp(image, mask, style_foil, seed):
    """Press the mask into the board and lay the foil in it."""
    rim = mask.filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(1.2))
    image = common.composite_colour(image, (0, 0, 0), rim.point(lambda v: v * 2 // 5))
    foil = foil_fill(style_foil, mask, seed)
    image = Image.composite(foil, image, mask)
    # Inside the impression the upper-left edge lies in shadow, the lower-right edge catches light.
    shifted = ImageChops.offset(mask, 1, 1)
    inner_shadow = ImageChops.subtract(mask, shifted).point(lambda v: v * 3 // 5)
    image = common.composite_colour(image, style_foil.dark, inner_shadow)
    shifted_back = ImageChops.offset(mask, -1, -1)
    inner_light = ImageChops.subtract(mask, shifted_back).point(lambda v: v // 2)
    return common.composite_colour(image, style_foil.light, inner_light)


def blind_line(image, mask):
    """A line pressed into the board without foil."""
    dark = ImageChops.offset(mask, 0, 0).point(lambda v: v * 2 // 5)
    image = common.composite_colour(image, (0, 0, 0), dark)
    light = ImageChops.subtract(ImageChops.offset(mask, 1, 1), mask).point(lambda v: v // 4)
    return common.composite_colour(image, (255, 240, 220), light)


def draw_mask(draw_function):
    return common.supersampled_mask((WIDTH, HEIGHT), SUPERSAMPLE, draw_function)


def frame_mask(inset_left, inset, corner):
    def draw(canvas, s):
        def rect(x0, y0, x1, y1, width):
            canvas.rectangle((x0 * s, y0 * s, x1 * s, y1 * s), outline=255, width=max(1, int(width * s)))

        x0, y0, x1, y1 = inset_left, inset, WIDTH - inset, HEIGHT - inset
        rect(x0, y0, x1, y1, 2.2)
        rect(x0 + 6, y0 + 6, x1 - 6, y1 - 6, 0.9)
        for cx, cy in ((x0 + 6, y0 + 6), (x1 - 6, y0 + 6), (x0 + 6, y1 - 6), (x1 - 6, y1 - 6)):
            r = corner
            canvas.polygon([((cx) * s, (cy - r) * s), ((cx + r) * s, cy * s), (cx * s, (cy + r) * s), ((cx - r) * s, cy * s)], fill=255)
            r2 = corner * 0.45
            canvas.ellipse(((cx - r2) * s, (cy - r2) * s, (cx + r2) * s, (cy + r2) * s), fill=0)

    return draw_mask(draw)


def rule_mask(cy, half_width):
    """A short rule with a lozenge in the middle, the lettering's dividing ornament."""
    cx = (WIDTH + HINGE_X) / 2.0

    def draw(canvas, s):
        canvas.rectangle(((cx - half_width) * s, (cy - 0.6) * s, (cx - 10) * s, (cy + 0.6) * s), fill=255)
        canvas.rectangle(((cx + 10) * s, (cy - 0.6) * s, (cx + half_width) * s, (cy + 0.6) * s), fill=255)
        canvas.polygon([(cx * s, (cy - 6) * s), ((cx + 7) * s, cy * s), (cx * s, (cy + 6) * s), ((cx - 7) * s, cy * s)], fill=255)
        for end in (-1, 1):
            ex = cx + end * half_width
            canvas.ellipse(((ex - 2.2) * s, (cy - 2.2) * s, (ex + 2.2) * s, (cy + 2.2) * s), fill=255)

    return draw_mask(draw)


def title_mask(lines, top, size, gap):
    big = Image.new("L", (WIDTH * SUPERSAMPLE, HEIGHT * SUPERSAMPLE), 0)
    canvas = ImageDraw.Draw(big)
    face = common.font("LiberationSerif-Bold.ttf", size * SUPERSAMPLE)
    cx = (WIDTH + HINGE_X) / 2.0 * SUPERSAMPLE
    y = top * SUPERSAMPLE
    for line in lines:
        canvas.text((cx, y), line, font=face, fill=255, anchor="ma")
        y += gap * SUPERSAMPLE
    return big.reduce(SUPERSAMPLE)


def cross_mask(cx, cy, height, arm, bar):
    def draw(canvas, s):
        top = cy - height * 0.36
        bottom = cy + height * 0.64
        canvas.rectangle(((cx - bar) * s, top * s, (cx + bar) * s, bottom * s), fill=255)
        canvas.rectangle(((cx - arm) * s, (cy - bar) * s, (cx + arm) * s, (cy + bar) * s), fill=255)
        # Small flared ends on the four arms.
        for ex, ey, horizontal in ((cx, top, False), (cx, bottom, False), (cx - arm, cy, True), (cx + arm, cy, True)):
            w = bar * 1.7
            if horizontal:
                canvas.rectangle(((ex - 1.2) * s, (ey - w) * s, (ex + 1.2) * s, (ey + w) * s), fill=255)
            else:
                canvas.rectangle(((ex - w) * s, (ey - 1.2) * s, (ex + w) * s, (ey + 1.2) * s), fill=255)

    return draw_mask(draw)


def celtic_mask(cx, cy, size):
    def draw(canvas, s):
        bar = size * 0.08
        arm = size * 0.5
        canvas.rectangle(((cx - bar) * s, (cy - arm) * s, (cx + bar) * s, (cy + arm * 1.6) * s), fill=255)
        canvas.rectangle(((cx - arm) * s, (cy - bar) * s, (cx + arm) * s, (cy + bar) * s), fill=255)
        ring = size * 0.3
        canvas.ellipse(((cx - ring) * s, (cy - ring) * s, (cx + ring) * s, (cy + ring) * s), outline=255, width=int(size * 0.055 * s))

    return draw_mask(draw)


def star_mask(cx, cy, radius):
    def draw(canvas, s):
        points = []
        for i in range(16):
            r = radius if i % 2 == 0 else radius * 0.42
            angle = math.pi * i / 8 - math.pi / 2
            points.append(((cx + r * math.cos(angle)) * s, (cy + r * math.sin(angle)) * s))
        canvas.polygon(points, fill=255)
        hole = radius * 0.16
        canvas.ellipse(((cx - hole) * s, (cy - hole) * s, (cx + hole) * s, (cy + hole) * s), fill=0)
        ring = radius * 1.18
        canvas.ellipse(((cx - ring) * s, (cy - ring) * s, (cx + ring) * s, (cy + ring) * s), outline=255, width=max(1, int(1.1 * s)))

    return draw_mask(draw)


def ornament_mask(style):
    cx = (WIDTH + HINGE_X) / 2.0
    if style.ornament == "cross":
        return cross_mask(cx, 440, 150, 42, 6.5)
    if style.ornament == "celtic":
        return celtic_mask(cx, 420, 120)
    return star_mask(cx, 445, 62)


def render(style):
    image = board(style)
    inset = 44
    image = blind_line(image, draw_mask(lambda c, s: c.rectangle(
        ((HINGE_X + 14) * s, 30 * s, (WIDTH - 30) * s, (HEIGHT - 30) * s), outline=255, width=s)))
    image = stamp(image, frame_mask(HINGE_X + inset - 14, inset, 7), style.foil, style.seed + 11)
    image = stamp(image, rule_mask(118, 92), style.foil, style.seed + 12)
    image = stamp(image, title_mask(["Bíblia", "Sagrada"], 134, 70, 82), style.foil, style.seed + 13)
    image = stamp(image, rule_mask(318, 92), style.foil, style.seed + 14)
    image = stamp(image, ornament_mask(style), style.accent or style.foil, style.seed + 15)
    return image
