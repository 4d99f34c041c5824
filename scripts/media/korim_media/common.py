"""Shared helpers: deterministic noise, colour maths and byte-stable writers."""

import io
import math
import os
import random
import struct
import wave

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIRS = (
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype/croscore",
)


class Output:
    """Collects every file written, relative to the output root, so the check can compare them."""

    def __init__(self, root):
        self.root = root
        self.files = []

    def path(self, rel):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        self.files.append(rel)
        return full

    def write_bytes(self, rel, data):
        with open(self.path(rel), "wb") as handle:
            handle.write(data)

    def save_png(self, rel, image):
        # PIL writes no tIME/tEXt chunks unless asked, so the bytes depend on pixels only.
        buffer = io.BytesIO()
        image.save(buffer, "PNG", optimize=False, compress_level=9)
        self.write_bytes(rel, buffer.getvalue())

    def save_jpeg(self, rel, image, quality=92):
        buffer = io.BytesIO()
        image.convert("RGB").save(
            buffer, "JPEG", quality=quality, subsampling=0, optimize=True, progressive=False
        )
        self.write_bytes(rel, buffer.getvalue())

    def save_wav(self, rel, samples, rate):
        """Mono 16-bit PCM from floats in -1..1; the wave module writes no dates or tags."""
        frames = pcm16(samples)
        buffer = io.BytesIO()
        with wave.open(buffer, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(rate)
            out.writeframes(frames)
        self.write_bytes(rel, buffer.getvalue())

    def write_lines(self, rel, lines):
        """A data line file: Windows-1252 bytes, CR LF after every line."""
        self.write_bytes(rel, b"".join(line.encode("cp1252") + b"\r\n" for line in lines))


def pcm16(samples):
    clipped = (max(-32767, min(32767, int(round(s * 32767.0)))) for s in samples)
    return struct.pack("<%dh" % len(samples), *clipped)


def font(name, size):
    for folder in FONT_DIRS:
        candidate = os.path.join(folder, name)
        if os.path.exists(candidate):
            return ImageFont.truetype(candidate, size)
    raise FileNotFoundError(name)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def smoothstep(edge0, edge1, x):
    if edge0 == edge1:
        return 0.0 if x < edge0 else 1.0
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def noise_image(size, cells, seed, wrap=False):
    """Smooth value noise in L mode: a small random grid enlarged with bicubic filtering.

    With wrap the grid is tiled 3x3 before enlarging and the middle is kept, so the result
    tiles without seams.
    """
    width, height = size
    cw, ch = cells
    rng = random.Random(seed)
    grid = Image.frombytes("L", (cw, ch), rng.randbytes(cw * ch))
    if not wrap:
        # One extra cell on each side keeps the border as lively as the middle.
        big = grid.resize((width + 2 * width // cw, height + 2 * height // ch), Image.BICUBIC)
        left, top = width // cw, height // ch
        return big.crop((left, top, left + width, top + height))
    tiled = Image.new("L", (cw * 3, ch * 3))
    for i in range(3):
        for j in range(3):
            tiled.paste(grid, (i * cw, j * ch))
    big = tiled.resize((width * 3, height * 3), Image.BICUBIC)
    return big.crop((width, height, width * 2, height * 2))


def grain_image(size, seed):
    width, height = size
    rng = random.Random(seed)
    return Image.frombytes("L", size, rng.randbytes(width * height))


def fractal_noise(size, seed, octaves, base_cells, wrap=False):
    """Sum of value-noise octaves (each finer one weaker), normalised to the full 0..255 range."""
    width, height = size
    layers = []
    weight_total = 0.0
    for octave in range(octaves):
        cells = (base_cells[0] * 2**octave, base_cells[1] * 2**octave)
        cells = (min(cells[0], width), min(cells[1], height))
        layers.append((noise_image(size, cells, seed * 101 + octave, wrap), 0.5**octave))
        weight_total += 0.5**octave
    result = Image.new("L", size, 0)
    accumulated = 0.0
    for layer, weight in layers:
        accumulated += weight
        result = Image.blend(result, layer, weight / accumulated)
    return stretch_levels(result)


def stretch_levels(image):
    low, high = image.getextrema()
    if high <= low:
        return image
    scale = 255.0 / (high - low)
    return image.point(lambda v: int(round((v - low) * scale)))


def tint(mask, dark, light):
    """Map an L image onto a colour ramp from dark (0) to light (255)."""
    lut = []
    for channel in range(3):
        lut.extend(int(round(dark[channel] + (light[channel] - dark[channel]) * v / 255.0)) for v in range(256))
    return Image.merge("RGB", (mask, mask, mask)).point(lut)


def profile_image(values, vertical=False):
    """A 1-pixel strip of L values (0..1 floats), to be stretched into a 2-D factor map."""
    data = bytes(max(0, min(255, int(round(v * 255)))) for v in values)
    if vertical:
        return Image.frombytes("L", (1, len(values)), data)
    return Image.frombytes("L", (len(values), 1), data)


def factor_map(size, xs, ys):
    """Product of a horizontal and a vertical profile, as an L image (255 = factor 1)."""
    width, height = size
    horizontal = profile_image(xs).resize((width, height), Image.NEAREST)
    vertical = profile_image(ys, vertical=True).resize((width, height), Image.NEAREST)
    return ImageChops.multiply(horizontal, vertical)


def multiply_rgb(image, factor):
    return ImageChops.multiply(image, Image.merge("RGB", (factor, factor, factor)))


def supersampled_mask(size, scale, draw_function):
    """Draw a mask at scale times the size and reduce it: antialiased edges."""
    big = Image.new("L", (size[0] * scale, size[1] * scale), 0)
    draw_function(ImageDraw.Draw(big), scale)
    return big.reduce(scale)


def drop_shadow(mask, offset, blur, opacity):
    shifted = ImageChops.offset(mask, offset[0], offset[1])
    if offset[0] > 0:
        shifted.paste(0, (0, 0, offset[0], mask.size[1]))
    if offset[1] > 0:
        shifted.paste(0, (0, 0, mask.size[0], offset[1]))
    blurred = shifted.filter(ImageFilter.GaussianBlur(blur))
    return blurred.point(lambda v: int(v * opacity))


def composite_colour(base, colour, mask):
    layer = Image.new(base.mode, base.size, colour if base.mode == "RGB" else colour + (255,))
    return Image.composite(layer, base, mask)


def clamp_byte(value):
    return max(0, min(255, int(round(value))))


def cosine_bump(distance, radius):
    if distance >= radius:
        return 0.0
    return 0.5 * (1 + math.cos(math.pi * distance / radius))
