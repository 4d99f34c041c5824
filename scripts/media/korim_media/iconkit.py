"""A tiny vector pen on a unit grid (24 for icons), drawn 8 times larger and reduced: crisp at 1x and 2x."""

import math

from PIL import Image, ImageDraw

from . import common
from .palette import INK

GRID = 24.0
SUPERSAMPLE = 8


class Pen:
    def __init__(self, pixels, grid=GRID):
        self.pixels = pixels
        self.k = pixels / grid * SUPERSAMPLE  # supersampled pixels per unit
        self.image = Image.new("RGBA", (pixels * SUPERSAMPLE, pixels * SUPERSAMPLE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def pt(self, x, y):
        return (x * self.k, y * self.k)

    def width(self, units):
        return max(1, int(round(units * self.k)))

    def box(self, x0, y0, x1, y1):
        return (x0 * self.k, y0 * self.k, x1 * self.k - 1, y1 * self.k - 1)

    def poly(self, points, fill, outline=INK, width=1.0):
        self.draw.polygon([self.pt(x, y) for x, y in points], fill=fill,
                          outline=outline, width=self.width(width) if outline else 0)

    def rect(self, x0, y0, x1, y1, fill, outline=INK, width=1.0, radius=0.0):
        self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), radius=radius * self.k, fill=fill,
                                    outline=outline, width=self.width(width) if outline else 0)

    def ellipse(self, x0, y0, x1, y1, fill, outline=INK, width=1.0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                          width=self.width(width) if outline else 0)

    def circle(self, cx, cy, r, fill, outline=INK, width=1.0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def stroke(self, points, colour, width=1.0, round_caps=True):
        scaled = [self.pt(x, y) for x, y in points]
        w = self.width(width)
        self.draw.line(scaled, fill=colour, width=w, joint="curve")
        if round_caps:
            r = w / 2.0
            for x, y in (scaled[0], scaled[-1]):
                self.draw.ellipse((x - r, y - r, x + r, y + r), fill=colour)

    def outlined_stroke(self, points, colour, width, outline_width=1.0):
        self.stroke(points, INK, width + 2 * outline_width)
        self.stroke(points, colour, width)

    def arc(self, cx, cy, r, start, end, colour, width=1.0):
        self.draw.arc(self.box(cx - r, cy - r, cx + r, cy + r), start, end, fill=colour, width=self.width(width))

    def text(self, cx, cy, text, size, colour, face="DejaVuSans-Bold.ttf"):
        self.draw.text(self.pt(cx, cy), text, font=common.font(face, int(size * self.k)), fill=colour, anchor="mm")

    def result(self):
        return self.image.convert("RGBa").reduce(SUPERSAMPLE).convert("RGBA")


def arc_points(cx, cy, r, start_deg, end_deg, steps=24):
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in (start_deg + (end_deg - start_deg) * i / steps for i in range(steps + 1))]


def rotate(points, cx, cy, degrees):
    angle = math.radians(degrees)
    c, s = math.cos(angle), math.sin(angle)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def render(draw_function, pixels, grid=GRID):
    pen = Pen(pixels, grid)
    draw_function(pen)
    return pen.result()
