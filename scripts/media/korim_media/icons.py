"""Every picture button and message picture, in one style: flat fills, a dark ink outline."""

import math

from .iconkit import arc_points, render, rotate
from .palette import INK

CREAM = (250, 246, 236)
PARCHMENT = (244, 228, 190)
WOOD = (230, 190, 134)
GOLD = (232, 188, 80)
LEATHER = (124, 64, 36)
LEATHER_DARK = (92, 46, 26)
RED = (214, 54, 48)
GREEN = (70, 156, 74)
BLUE = (62, 116, 196)
SKY = (150, 200, 240)
YELLOW = (252, 212, 72)
METAL = (184, 190, 200)
WHITE = (255, 255, 255)
CLEAR = (0, 0, 0, 0)

# The pen colours of the marking kit, exactly as the pens paint.
PEN_RED = (255, 0, 0)
PEN_GREEN = (0, 128, 0)
PEN_BLUE = (0, 0, 255)


def union(pen, parts, fill, outline=1.0):
    """Parts that merge into one silhouette: ink under everything, then the fills."""
    for kind, args in parts:
        if kind == "rect":
            x0, y0, x1, y1, r = args
            pen.rect(x0 - outline, y0 - outline, x1 + outline, y1 + outline, INK, None, radius=r + outline)
        else:
            cx, cy, r = args
            pen.circle(cx, cy, r + outline, INK, None)
    for kind, args in parts:
        if kind == "rect":
            x0, y0, x1, y1, r = args
            pen.rect(x0, y0, x1, y1, fill, None, radius=r)
        else:
            cx, cy, r = args
            pen.circle(cx, cy, r, fill, None)


def lifebuoy(pen):
    pen.circle(12, 12, 10, WHITE)
    box = pen.box(2, 2, 22, 22)
    for start in (20, 110, 200, 290):
        pen.draw.pieslice(box, start, start + 50, fill=RED, outline=INK, width=pen.width(1))
    pen.circle(12, 12, 10, None)
    pen.circle(12, 12, 4.5, CLEAR)
    pen.circle(12, 12, 4.5, None)


def light_bulb(pen):
    glass = arc_points(12, 9.5, 7, 140, 400, 30) + [(14.6, 16.2), (9.4, 16.2)]
    pen.poly(glass, YELLOW)
    pen.stroke(arc_points(12, 9.5, 4.6, 200, 250, 8), WHITE, 1.2)
    pen.stroke([(10.6, 15.5), (10.6, 11.5), (12, 12.8), (13.4, 11.5), (13.4, 15.5)], (196, 140, 40), 0.8)
    pen.rect(9, 16, 15, 20, METAL)
    pen.stroke([(9.5, 17.8), (14.5, 17.8)], INK, 0.7, round_caps=False)
    pen.rect(10.5, 19.5, 13.5, 22, (90, 94, 100))


def speech_bubbles(pen):
    pen.poly([(4, 12), (8, 12), (3.5, 16.5)], BLUE)
    pen.rect(1.5, 2.5, 15.5, 13, BLUE, radius=2.5)
    pen.poly([(4.5, 11.5), (7.5, 11.5), (4, 14.8)], BLUE, None)
    pen.text(8.5, 7.8, "A", 8, WHITE)
    pen.poly([(16, 18), (20, 18), (20.5, 22.5)], CREAM)
    pen.rect(8.5, 9, 22.5, 19.5, CREAM, radius=2.5)
    pen.poly([(16.5, 17.5), (19.5, 17.5), (20, 20.6)], CREAM, None)
    pen.text(15.5, 13.6, "ã", 8.5, INK)


def archive_box(pen):
    pen.rect(3, 11, 21, 22, (204, 160, 104), radius=1)
    pen.rect(2, 8.5, 22, 12.5, (178, 130, 78), radius=1)
    pen.rect(9.5, 15, 14.5, 17, (120, 82, 46), radius=1)
    pen.poly([(10, 1.5), (14, 1.5), (14, 6), (17.5, 6), (12, 12), (6.5, 6), (10, 6)], GREEN)


def palette(pen):
    outline = arc_points(12, 12, 10, 0, 300, 40) + [(18.5, 14.5), (15.5, 15.5), (16.5, 19.5)]
    pen.poly(outline, WOOD)
    pen.circle(8.5, 16, 1.9, CLEAR)
    pen.circle(8.5, 16, 1.9, None)
    for (cx, cy), colour in zip(((6.8, 10.5), (10.5, 6.8), (15.2, 6.5), (18.4, 9.8)), (RED, YELLOW, GREEN, BLUE)):
        pen.circle(cx, cy, 2, colour, INK, 0.8)


def framed_picture(pen):
    pen.rect(2, 4, 22, 20, (150, 100, 60), radius=1)
    pen.rect(4.5, 6.5, 19.5, 17.5, SKY, INK, 0.8)
    pen.circle(15.8, 9.6, 1.8, YELLOW, None)
    pen.poly([(5.2, 16.8), (5.2, 13), (9, 10.5), (13, 14), (15.5, 12.5), (18.8, 15), (18.8, 16.8)], (84, 160, 84), None)


def music_notes(pen):
    navy = (52, 72, 130)
    pen.poly([(8.6, 6.5), (20.4, 3.5), (20.4, 6.6), (8.6, 9.6)], navy)
    pen.rect(8.2, 6.6, 10.2, 18, navy, None)
    pen.rect(18.8, 3.6, 20.8, 16, navy, None)
    for cx, cy in ((6.6, 18.2), (17.2, 16.2)):
        points = rotate(arc_points(cx, cy, 1, 0, 360, 24), cx, cy, 0)
        ellipse = [(cx + (x - cx) * 3.2, cy + (y - cy) * 2.3) for x, y in points]
        pen.poly(rotate(ellipse, cx, cy, -20), navy)
    pen.stroke([(9.2, 7), (9.2, 17)], INK, 0.6, round_caps=False)


def closed_book(pen):
    pen.poly([(18.5, 3), (21, 4.2), (21, 22.5), (18.5, 22)], CREAM)
    pen.stroke([(19.8, 6), (19.8, 21)], (200, 186, 160), 0.5)
    pen.rect(4, 2, 19, 22, LEATHER, radius=1)
    pen.rect(4, 2, 7, 22, LEATHER_DARK, radius=1)
    pen.stroke([(13, 6.5), (13, 15.5)], GOLD, 1.6, round_caps=False)
    pen.stroke([(10.3, 9.3), (15.7, 9.3)], GOLD, 1.6, round_caps=False)
    pen.stroke([(10, 18.5), (16, 18.5)], GOLD, 0.8, round_caps=False)


def notepad(pen):
    pen.rect(4, 3.5, 20, 22, CREAM, radius=0.5)
    for y in (9, 12, 15, 18):
        pen.stroke([(8.5, y), (18, y)], (140, 176, 220), 0.7, round_caps=False)
    pen.stroke([(7.3, 6.5), (7.3, 21)], (230, 120, 120), 0.7, round_caps=False)
    pen.rect(4, 3.5, 20, 6.5, BLUE, radius=0.5)
    for x in (7.5, 10.5, 13.5, 16.5):
        pen.rect(x - 0.9, 1.5, x + 0.9, 5.5, METAL, INK, 0.7, radius=0.9)


def clock_history(pen):
    pen.circle(13.5, 13, 8.5, CREAM)
    for angle in (0, 90, 180, 270):
        x = 13.5 + 6.4 * math.cos(math.radians(angle))
        y = 13 + 6.4 * math.sin(math.radians(angle))
        pen.circle(x, y, 0.6, INK, None)
    pen.stroke([(13.5, 13), (13.5, 8)], INK, 1.3)
    pen.stroke([(13.5, 13), (17, 14.6)], INK, 1.3)
    arc = arc_points(13.5, 13, 10.8, 255, 130, 20)
    pen.outlined_stroke(arc, GREEN, 1.6, 0.7)
    end_x, end_y = arc[-1]
    theta = math.radians(130)
    dx, dy = math.sin(theta), -math.cos(theta)
    nx, ny = -dy, dx
    tip = (end_x + dx * 3.2, end_y + dy * 3.2)
    pen.poly([tip, (end_x + nx * 2.6, end_y + ny * 2.6), (end_x - nx * 2.6, end_y - ny * 2.6)], GREEN)


def star(cx, cy, outer, inner, points=5, rotation=-90):
    return [(cx + (outer if i % 2 == 0 else inner) * math.cos(math.radians(rotation + 180.0 * i / points)),
             cy + (outer if i % 2 == 0 else inner) * math.sin(math.radians(rotation + 180.0 * i / points)))
            for i in range(points * 2)]


def scroll(pen):
    pen.rect(5, 5, 19, 19, PARCHMENT)
    for y in (9, 11.7, 14.4):
        pen.stroke([(7.5, y), (12.5, y)], (170, 130, 90), 0.7, round_caps=False)
    pen.rect(3, 2.5, 21, 6.5, (226, 200, 150), radius=2)
    pen.rect(3, 17.5, 21, 21.5, (226, 200, 150), radius=2)
    pen.poly(star(16, 12, 3.6, 1.5), GOLD, INK, 0.8)


def die(pen):
    pen.rect(3, 3, 21, 21, WHITE, radius=3.5)
    pen.rect(4, 17.5, 20, 20, (226, 226, 232), None, radius=2)
    pen.rect(3, 3, 21, 21, None, radius=3.5)
    for cx, cy in ((7.8, 7.8), (16.2, 7.8), (12, 12), (7.8, 16.2), (16.2, 16.2)):
        pen.circle(cx, cy, 1.6, (176, 36, 40), None)


def index_page(pen):
    for (y0, y1), colour in zip(((4, 8), (9, 13), (14, 18)), (RED, GREEN, BLUE)):
        pen.rect(15, y0, 21, y1, colour, radius=1)
    pen.rect(3, 2, 17, 22, CREAM, radius=0.5)
    for y in (6, 10, 14, 18):
        pen.circle(6, y, 0.9, INK, None)
        pen.stroke([(8.5, y), (14, y)], (120, 110, 100), 0.8, round_caps=False)


def puzzle(pen):
    union(pen, [("rect", (4, 7, 17, 20, 1)), ("circle", (10.5, 5.2, 2.6)), ("circle", (18.8, 13.5, 2.6))], (84, 170, 150))


def round_sign(colour):
    def draw(pen):
        pen.circle(12, 12, 10.5, colour)
        pen.circle(12, 12, 10.5, None, tuple(max(0, c - 60) for c in colour), 1.0)
    return draw


def information(pen):
    round_sign((28, 92, 164))(pen)
    pen.circle(12, 7, 1.7, WHITE, None)
    pen.rect(10.5, 10, 13.5, 18.5, WHITE, None, radius=0.6)


def error(pen):
    round_sign((204, 40, 40))(pen)
    pen.stroke([(8, 8), (16, 16)], WHITE, 2.8)
    pen.stroke([(16, 8), (8, 16)], WHITE, 2.8)


def question(pen):
    round_sign((255, 128, 0))(pen)
    pen.text(12, 12.6, "?", 15, WHITE)


def paper_clip(pen):
    path = ([(11, 9), (11, 15)] + arc_points(13, 15, 2, 180, 0, 12) + [(15, 6)] +
            arc_points(11.25, 6, 3.75, 0, -180, 16) + [(7.5, 17.5)] +
            arc_points(12.5, 17.5, 5, 180, 0, 20) + [(17.5, 8)])
    pen.outlined_stroke(rotate(path, 12, 12, 35), METAL, 1.3, 0.8)


def slanted(parts, pen, angle=-45, stretch=1.3):
    """Parts drawn along a horizontal axis, lengthened and turned so the tool lies diagonally."""
    for points, colour in parts:
        long = [(12 + (x - 12) * stretch, y) for x, y in points]
        pen.poly(rotate(long, 12, 12, angle), colour)


def pencil(pen):
    slanted([
        ([(6.5, 9.2), (18.5, 9.2), (18.5, 14.8), (6.5, 14.8)], (250, 200, 60)),
        ([(6.5, 12.6), (18.5, 12.6), (18.5, 14.8), (6.5, 14.8)], (226, 164, 40)),
        ([(1.5, 12), (6.8, 9.2), (6.8, 14.8)], (238, 204, 156)),
        ([(1.5, 12), (3.6, 10.9), (3.6, 13.1)], (70, 70, 76)),
        ([(18.5, 9.2), (20.5, 9.2), (20.5, 14.8), (18.5, 14.8)], METAL),
        ([(20.5, 9.2), (22.5, 9.2), (23, 12), (22.5, 14.8), (20.5, 14.8)], (240, 138, 150)),
    ], pen)


def marker(colour):
    light = tuple(min(255, c + 110) for c in colour)

    def draw(pen):
        slanted([
            ([(9, 7.5), (20, 7.5), (22.5, 9.5), (22.5, 14.5), (20, 16.5), (9, 16.5)], colour),
            ([(9, 8.5), (20, 8.5), (21.5, 10), (9, 10)], light),
            ([(6.5, 9), (9.5, 9), (9.5, 15), (6.5, 15)], (60, 60, 66)),
            ([(2, 10.5), (6.8, 10), (6.8, 14), (3.6, 13.4)], colour),
        ], pen)
    return draw


def eraser(pen):
    slanted([
        ([(3, 8), (12, 8), (12, 16), (3, 16)], (240, 140, 150)),
        ([(12, 8), (21, 8), (21, 16), (12, 16)], (90, 130, 210)),
        ([(3, 13.5), (21, 13.5), (21, 16), (3, 16)], (60, 60, 80)),
    ], pen, -30, 1.15)


def arrow_pointer(pen):
    pen.poly([(6, 2.5), (6, 19.5), (10, 15.8), (12.8, 21.8), (15.6, 20.6), (12.9, 14.8), (18.3, 14.8)], WHITE)


def online_search(pen):
    pen.circle(10, 10, 8, (96, 156, 224))
    pen.ellipse(6.5, 2, 13.5, 18, None, (40, 90, 160), 0.8)
    pen.stroke([(10, 2.2), (10, 17.8)], (40, 90, 160), 0.8, round_caps=False)
    pen.stroke([(2.4, 10), (17.6, 10)], (40, 90, 160), 0.8, round_caps=False)
    pen.circle(10, 10, 8, None)
    pen.outlined_stroke([(17.6, 17.6), (21.2, 21.2)], (130, 84, 50), 2.4, 0.8)
    pen.circle(15, 15, 4.4, (226, 240, 252))
    pen.stroke(arc_points(15, 15, 2.7, 200, 260, 6), WHITE, 1.0)


def open_book(pen):
    def page(side, drop):
        """One page: the top and bottom edges sag into the spine."""
        xs = [2 + i * 0.5 for i in range(21)]
        top = [(x, 4.5 + drop + 3.2 * ((x - 2) / 10.0) ** 2.2) for x in xs]
        bottom = [(x, 18.5 + drop + 2.6 * ((x - 2) / 10.0) ** 2.2) for x in reversed(xs)]
        points = top + bottom
        return points if side < 0 else [(24 - x, y) for x, y in points]

    cover = [(0.8, 7), (12, 10), (23.2, 7), (23.2, 20.5), (12, 23), (0.8, 20.5)]
    pen.poly(cover, (156, 84, 46))
    for side in (-1, 1):
        pen.poly(page(side, 1.2), (214, 200, 172))
        pen.poly(page(side, 0), CREAM)
    for y in (8.5, 11, 13.5, 16):
        pen.stroke([(4.2, y), (9.8, y + 1.1)], (160, 140, 116), 0.7, round_caps=False)
        pen.stroke([(14.2, y + 1.1), (19.8, y)], (160, 140, 116), 0.7, round_caps=False)
    pen.poly([(11.1, 20.5), (13.1, 20.5), (13.1, 23.8), (12.1, 22.9), (11.1, 23.8)], (196, 30, 40), INK, 0.7)


# name -> (drawing, size in pixels at 1x)
ICONS = {
    # Desktop tool bar.
    "dicas_rapidas": (lifebuoy, 24),
    "dica_do_dia": (light_bulb, 24),
    "idioma": (speech_bubbles, 24),
    "backup": (archive_box, 24),
    "cor_do_fundo": (palette, 24),
    "imagem_de_fundo": (framed_picture, 24),
    "fundo_musical": (music_notes, 24),
    "capa": (closed_book, 24),
    "bloco_de_notas": (notepad, 24),
    "historico": (clock_history, 24),
    "porta_versiculos": (scroll, 24),
    "pag_aleatoria": (die, 24),
    "indice_digital": (index_page, 24),
    # Plug-in panel.
    "plugins": (puzzle, 24),
    # Message box.
    "mensagem_informacao": (information, 48),
    "mensagem_erro": (error, 48),
    "mensagem_pergunta": (question, 48),
    # Page annotations.
    "clip": (paper_clip, 24),
    "lapis": (pencil, 24),
    # Marking kit.
    "lapis_vermelho": (marker(PEN_RED), 24),
    "lapis_verde": (marker(PEN_GREEN), 24),
    "lapis_azul": (marker(PEN_BLUE), 24),
    "borracha": (eraser, 24),
    "ponteiro": (arrow_pointer, 24),
    "pesquisa_online": (online_search, 24),
    # The program.
    "korim": (open_book, 48),
}


def icon(name, scale):
    drawing, size = ICONS[name]
    return render(drawing, size * scale)
