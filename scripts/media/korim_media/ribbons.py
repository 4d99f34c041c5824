"""Satin bookmark ribbons: the big ones lying in the book and the small ones at its top edge."""

from PIL import Image

from . import common

SUPERSAMPLE = 4


def ribbon_shape(width, height, notch):
    """Outline of a ribbon hanging down, with a swallow-tail cut at its lower end."""
    return [(0, 0), (width, 0), (width, height), (width / 2.0, height - notch), (0, height)]


def satin(width, height, colour):
    """Across the ribbon: darker rims, a bright sheen left of the middle; along it, slow creases."""
    light = common.mix(colour, (255, 255, 255), 0.45)
    dark = common.mix(colour, (0, 0, 0), 0.45)
    across = []
    for x in range(width):
        t = (x + 0.5) / width
        sheen = max(0.0, 1.0 - abs(t - 0.38) / 0.22) ** 2
        rim = max(0.0, abs(t - 0.5) - 0.32) / 0.18
        across.append((sheen, rim))
    along = []
    for y in range(height):
        t = y / max(1, height - 1)
        # Two broad creases where the ribbon was folded in the book.
        along.append(0.15 * common.cosine_bump(abs(t - 0.37), 0.06) + 0.12 * common.cosine_bump(abs(t - 0.71), 0.05))
    image = Image.new("RGB", (width, height))
    pixels = image.load()
    for x, (sheen, rim) in enumerate(across):
        for y, crease in enumerate(along):
            base = common.mix(colour, light, sheen * 0.8)
            base = common.mix(base, dark, min(1.0, rim + crease))
            pixels[x, y] = base
    return image


def ribbon(width, height, colour, scale=1, shadow=True, notch_ratio=0.8):
    """RGBA picture of a ribbon of the given logical size, drawn at scale (1 or 2)."""
    body_w = width - (3 if shadow else 0)
    w, h, bw = width * scale, height * scale, body_w * scale
    notch = bw * notch_ratio
    shape = ribbon_shape(bw, h, notch)

    def draw(canvas, s):
        canvas.polygon([(x * s, y * s) for x, y in shape], fill=255)

    mask = common.supersampled_mask((w, h), SUPERSAMPLE, draw)
    body = Image.new("RGB", (w, h), (0, 0, 0))
    body.paste(satin(bw, h, colour), (0, 0))
    # The upper end is darker: it comes out from under the head band.
    top_shade = Image.linear_gradient("L").resize((w, max(2, 6 * scale))).transpose(Image.FLIP_TOP_BOTTOM)
    top_shade = top_shade.point(lambda v: v * 3 // 5)
    shade_layer = Image.new("L", (w, h), 0)
    shade_layer.paste(top_shade, (0, 0))
    body = common.composite_colour(body, common.mix(colour, (0, 0, 0), 0.6), shade_layer)

    result = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if shadow:
        shadow_mask = common.drop_shadow(mask, (2 * scale, scale), 1.2 * scale, 0.45)
        result = Image.composite(Image.new("RGBA", (w, h), (30, 18, 10, 255)), result, shadow_mask)
        result.putalpha(shadow_mask)
    body_rgba = body.convert("RGBA")
    body_rgba.putalpha(mask)
    return Image.alpha_composite(result, body_rgba)
