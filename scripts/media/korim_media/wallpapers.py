"""Calm desktop wallpapers (1920 x 1080) and a small seamless tile for the tiled placement."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import common

SIZE = (1920, 1080)
TILE = (100, 100)


def vertical_gradient(size, stops):
    """stops: (position 0..1, colour) in order; returns an RGB image."""
    width, height = size
    column = Image.new("RGB", (1, height))
    pixels = column.load()
    for y in range(height):
        t = y / max(1, height - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                pixels[0, y] = common.mix(c0, c1, common.smoothstep(p0, p1, t) * 0.5 + (t - p0) / max(1e-9, p1 - p0) * 0.5)
                break
    return column.resize(size, Image.NEAREST)


def dither(image, seed, strength=3):
    """A trace of grain so that long soft gradients show no bands."""
    grain = common.grain_image(image.size, seed).point(lambda v: 128 + (v - 128) * strength // 128)
    grey = Image.merge("RGB", (grain, grain, grain))
    return ImageChops.add(ImageChops.subtract(image, Image.new("RGB", image.size, (0, 0, 0))), grey, 1.0, -128)


def glow(size, centre, radius, colour, strength, image):
    """A soft round light laid over the image."""
    gradient = ImageChops.invert(Image.radial_gradient("L")).resize((radius * 2, radius * 2), Image.BICUBIC)
    gradient = gradient.point(lambda v: int(255 * (v / 255.0) ** 2.2 * strength))
    mask = Image.new("L", size, 0)
    mask.paste(gradient, (centre[0] - radius, centre[1] - radius))
    return common.composite_colour(image, colour, mask)


def streaks(size, seed, cells, opacity):
    """Long soft horizontal wisps, as of thin cloud or haze."""
    noise = common.noise_image(size, cells, seed)
    return noise.point(lambda v: int(max(0, v - 140) * 255 / 115 * opacity))


def dawn():
    image = vertical_gradient(SIZE, [
        (0.0, (34, 52, 98)), (0.35, (96, 110, 158)), (0.62, (214, 160, 150)),
        (0.8, (248, 204, 160)), (1.0, (252, 226, 190)),
    ])
    image = glow(SIZE, (1380, 860), 700, (255, 232, 190), 0.85, image)
    image = glow(SIZE, (1380, 860), 160, (255, 248, 230), 0.9, image)
    image = common.composite_colour(image, (255, 226, 214), streaks(SIZE, 21, (5, 30), 0.55))
    image = common.composite_colour(image, (250, 200, 190), streaks(SIZE, 22, (9, 54), 0.35))
    return dither(image, 23)


def ridge(width, base, amplitude, seed, waves=6):
    """A smooth hill line: a few sines of random phase, each finer one weaker."""
    rng = random.Random(seed)
    parts = [(rng.uniform(0.6, 1.4) * (k + 1), rng.uniform(0, 2 * math.pi), 0.55**k) for k in range(waves)]
    total = sum(weight for _, _, weight in parts)
    points = []
    for x in range(0, width + 8, 8):
        t = x / width
        value = sum(weight * math.sin(2 * math.pi * freq * t + phase) for freq, phase, weight in parts) / total
        points.append((x, base - amplitude * value))
    return points


def hills():
    image = vertical_gradient(SIZE, [
        (0.0, (118, 150, 186)), (0.45, (196, 208, 214)), (0.62, (242, 226, 200)), (1.0, (246, 232, 210)),
    ])
    image = glow(SIZE, (560, 610), 520, (255, 240, 214), 0.8, image)
    image = common.composite_colour(image, (255, 250, 240), streaks(SIZE, 31, (4, 36), 0.4))
    layers = [
        (600, 70, (164, 180, 190), 0.0),
        (690, 80, (130, 156, 164), 0.15),
        (780, 90, (98, 132, 136), 0.3),
        (880, 100, (70, 106, 104), 0.45),
        (990, 90, (46, 80, 76), 0.6),
    ]
    width, height = SIZE
    for index, (base, amplitude, colour, _) in enumerate(layers):
        outline = ridge(width, base, amplitude, 40 + index)
        polygon = outline + [(width, height), (0, height)]

        def draw(canvas, s, polygon=polygon):
            canvas.polygon([(x * s, y * s) for x, y in polygon], fill=255)

        mask = common.supersampled_mask(SIZE, 2, draw)
        top = min(y for _, y in outline)
        shade = vertical_gradient(SIZE, [(0.0, colour), (top / height, colour), (1.0, common.mix(colour, (20, 40, 40), 0.35))])
        image = Image.composite(shade, image, mask)
        # Mist gathers in the valley behind each nearer hill.
        mist_stops = [(0.0, 0), (max(0.0, (base - 40) / height), 0), (min(1.0, (base + 90) / height), 90), (1.0, 90)]
        mist = Image.new("L", (1, height))
        for y in range(height):
            t = y / height
            for (p0, v0), (p1, v1) in zip(mist_stops, mist_stops[1:]):
                if p0 <= t <= p1:
                    mist.putpixel((0, y), int(v0 + (v1 - v0) * (t - p0) / max(1e-9, p1 - p0)))
                    break
        if index < len(layers) - 1:
            image = common.composite_colour(image, (236, 232, 222), ImageChops.multiply(mist.resize(SIZE), mask))
    return dither(image, 33)


def linen(size=SIZE, seed=51):
    """Warm woven cloth: threads in both directions over a faint cloudiness."""
    width, height = size
    rng = random.Random(seed)
    rows = Image.frombytes("L", (1, height), rng.randbytes(height)).resize(size, Image.NEAREST)
    cols = Image.frombytes("L", (width, 1), rng.randbytes(width)).resize(size, Image.NEAREST)
    weave = Image.blend(rows, cols, 0.5)
    grain = common.grain_image(size, seed + 1)
    cloud = common.fractal_noise(size, seed + 2, 4, (6, 4))
    texture = Image.blend(common.stretch_levels(weave), grain, 0.3)
    texture = Image.blend(texture, cloud, 0.45)
    texture = texture.point(lambda v: 110 + v * 100 // 255)
    return common.tint(texture, (168, 150, 120), (248, 238, 218))


def starry_night():
    width, height = SIZE
    image = vertical_gradient(SIZE, [(0.0, (8, 12, 32)), (0.6, (20, 30, 66)), (1.0, (44, 56, 96))])
    band = common.fractal_noise(SIZE, 61, 5, (8, 5))
    strip = Image.new("L", (width // 8, height // 8))
    sp = strip.load()
    for x in range(strip.size[0]):
        for y in range(strip.size[1]):
            # A faint milky band across the sky, from lower left to upper right.
            d = abs((y * 8) - (height * 0.85 - x * 8 * 0.42)) / 260.0
            sp[x, y] = common.clamp_byte(255 * max(0.0, 1.0 - d) ** 2)
    band_mask = ImageChops.multiply(strip.resize(SIZE, Image.BICUBIC), band).point(lambda v: v * 2 // 5)
    image = common.composite_colour(image, (150, 160, 200), band_mask)
    rng = random.Random(62)
    stars = Image.new("L", (width * 2, height * 2), 0)
    draw = ImageDraw.Draw(stars)
    for _ in range(1400):
        x, y = rng.uniform(0, width * 2), rng.uniform(0, height * 2)
        r = rng.choice((1.0, 1.0, 1.0, 1.5, 1.5, 2.2, 3.0))
        brightness = rng.randint(90, 255)
        draw.ellipse((x - r, y - r, x + r, y + r), fill=brightness)
    stars = stars.reduce(2).filter(ImageFilter.GaussianBlur(0.4))
    image = common.composite_colour(image, (255, 250, 236), stars)
    return dither(image, 63)


def paper_tile():
    """100 x 100 parchment that tiles without seams (all its noise wraps around)."""
    size = TILE
    cloud = common.fractal_noise(size, 71, 4, (2, 2), wrap=True)
    grain = common.grain_image((TILE[0] * 3, TILE[1] * 3), 72)
    # Blurring a 3 x 3 repeat and keeping the middle keeps the fibres continuous across edges.
    tile_grain = grain.crop((0, 0) + TILE)
    repeat = Image.new("L", (TILE[0] * 3, TILE[1] * 3))
    for i in range(3):
        for j in range(3):
            repeat.paste(tile_grain, (i * TILE[0], j * TILE[1]))
    fibres = repeat.filter(ImageFilter.GaussianBlur(0.8)).crop((TILE[0], TILE[1], TILE[0] * 2, TILE[1] * 2))
    texture = Image.blend(cloud, common.stretch_levels(fibres), 0.6)
    texture = texture.point(lambda v: 150 + (v - 128) * 2 // 5)
    return common.tint(texture, (200, 176, 132), (252, 242, 218))


def writing_paper(size, seed=81):
    """Pale writing paper with a soft darker rim: the background of the notes list."""
    width, height = size
    cloud = common.fractal_noise(size, seed, 5, (4, 3))
    fibres = common.stretch_levels(common.grain_image(size, seed + 1).filter(ImageFilter.GaussianBlur(0.7)))
    texture = Image.blend(cloud, fibres, 0.5).point(lambda v: 150 + (v - 128) * 2 // 5)
    image = common.tint(texture, (206, 186, 146), (254, 248, 230))
    xs = [1.0 - 0.12 * (abs(x - width / 2.0) / (width / 2.0)) ** 3 for x in range(width)]
    ys = [1.0 - 0.12 * (abs(y - height / 2.0) / (height / 2.0)) ** 3 for y in range(height)]
    return common.multiply_rgb(image, common.factor_map(size, xs, ys))


WALLPAPERS = (
    ("amanhecer.jpg", dawn),
    ("colinas.jpg", hills),
    ("linho.jpg", linen),
    ("noite_estrelada.jpg", starry_night),
)
