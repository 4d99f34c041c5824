"""Contact sheets under docs/ so a reviewer can see the pictures without running the program."""

from PIL import Image, ImageDraw

from . import book, common, covers, cursors, icons, ribbons, wallpapers
from .palette import PAGE_COLOUR, RIBBON_GREEN, RIBBON_RED

SHEET_BACKGROUND = (236, 232, 224)
LABEL = (70, 60, 50)

# Sample text for the page mock-up: Genesis 1 in the King James Version (public domain).
GENESIS = [
    "In the beginning God created the heaven and the earth.",
    "And the earth was without form, and void; and darkness was upon the face of the deep. And the "
    "Spirit of God moved upon the face of the waters.",
    "And God said, Let there be light: and there was light.",
    "And God saw the light, that it was good: and God divided the light from the darkness.",
    "And God called the light Day, and the darkness he called Night. And the evening and the "
    "morning were the first day.",
    "And God said, Let there be a firmament in the midst of the waters, and let it divide the "
    "waters from the waters.",
    "And God made the firmament, and divided the waters which were under the firmament from the "
    "waters which were above the firmament: and it was so.",
    "And God called the firmament Heaven. And the evening and the morning were the second day.",
    "And God said, Let the waters under the heaven be gathered together unto one place, and let "
    "the dry land appear: and it was so.",
    "And God called the dry land Earth; and the gathering together of the waters called he Seas: "
    "and God saw that it was good.",
    "And God said, Let the earth bring forth grass, the herb yielding seed, and the fruit tree "
    "yielding fruit after his kind, whose seed is in itself, upon the earth: and it was so.",
]


def icon_sheet(scale):
    names = list(icons.ICONS)
    columns = 7
    cell_w, cell_h = 132 * scale, 92 * scale
    rows = (len(names) + columns - 1) // columns
    sheet = Image.new("RGBA", (columns * cell_w, rows * cell_h + 28 * scale), SHEET_BACKGROUND + (255,))
    draw = ImageDraw.Draw(sheet)
    label_font = common.font("DejaVuSans.ttf", 10 * scale)
    title_font = common.font("DejaVuSans-Bold.ttf", 12 * scale)
    draw.text((8 * scale, 7 * scale), "Korim icons at %dx (actual pixels)" % scale, font=title_font, fill=LABEL)
    for index, name in enumerate(names):
        image = icons.icon(name, scale)
        x = (index % columns) * cell_w
        y = 28 * scale + (index // columns) * cell_h
        slot = 54 * scale
        sheet.alpha_composite(image, (x + (cell_w - image.width) // 2, y + (slot - image.height) // 2))
        draw.text((x + cell_w // 2, y + slot + 6 * scale), name, font=label_font, fill=LABEL, anchor="ma")
    return sheet


def wrap_text(draw, text, face, width):
    words = text.split(" ")
    lines, current = [], ""
    for word in words:
        trial = word if not current else current + " " + word
        if draw.textlength(trial, font=face) <= width:
            current = trial
        else:
            lines.append(current)
            current = word
    lines.append(current)
    return lines


def column_text(draw, box, lines, face, bold, colour):
    x0, y0, x1, _ = box
    y = y0 + 4
    for kind, text in lines:
        if kind == "header":
            draw.text((x0 + 4, y), text, font=face, fill=colour)
            y += 19
        elif kind == "chapter":
            draw.text(((x0 + x1) / 2, y), text, font=bold, fill=colour, anchor="ma")
            y += 21
        else:
            for line in wrap_text(draw, text, face, x1 - x0 - 8):
                draw.text((x0 + 4, y), line, font=face, fill=colour)
                y += 17


def book_mockup():
    """The wide open-book picture with two columns of text where the program lays them."""
    layout = book.WIDE
    image = book.render(layout).convert("RGBA")
    draw = ImageDraw.Draw(image)
    face = common.font("LiberationSerif-Regular.ttf", 15)
    bold = common.font("LiberationSerif-Bold.ttf", 15)
    left = [("header", "GÊNESIS 1"), ("chapter", "CAPÍTULO 1")]
    right_header = "GÊNESIS 1"
    left += [("verse", "%d  %s" % (i + 1, text)) for i, text in enumerate(GENESIS[:6])]
    right = [("verse", "%d  %s" % (i + 7, text)) for i, text in enumerate(GENESIS[6:])]
    column_text(draw, (40, 20, 490, 670), left, face, bold, (0, 0, 0))
    column_text(draw, (510, 20, 960, 670), [("header", "")] + right, face, bold, (0, 0, 0))
    draw.text((956, 24), right_header, font=face, fill=(0, 0, 0), anchor="ra")
    image.alpha_composite(ribbons.ribbon(19, 360, RIBBON_RED), (491, 8))
    image.alpha_composite(ribbons.ribbon(16, 40, RIBBON_GREEN, notch_ratio=0.5), (962, 0))
    return image


def cover_sheet():
    images = [covers.render(style) for style in covers.STYLES]
    gap = 16
    sheet = Image.new("RGB", (len(images) * (covers.WIDTH + gap) + gap, covers.HEIGHT + 2 * gap), SHEET_BACKGROUND)
    for index, image in enumerate(images):
        sheet.paste(image, (gap + index * (covers.WIDTH + gap), gap))
    return sheet.resize((sheet.width // 2, sheet.height // 2), Image.LANCZOS)


def wallpaper_sheet():
    thumbs = [make().resize((480, 270), Image.LANCZOS) for _, make in wallpapers.WALLPAPERS]
    tile = wallpapers.paper_tile()
    tiled = Image.new("RGB", (480, 270))
    for x in range(0, 480, tile.width):
        for y in range(0, 270, tile.height):
            tiled.paste(tile, (x, y))
    thumbs.append(tiled)
    gap = 12
    columns = 3
    rows = (len(thumbs) + columns - 1) // columns
    sheet = Image.new("RGB", (columns * (480 + gap) + gap, rows * (270 + gap) + gap), SHEET_BACKGROUND)
    for index, thumb in enumerate(thumbs):
        sheet.paste(thumb, (gap + (index % columns) * (480 + gap), gap + (index // columns) * (270 + gap)))
    return sheet


def cursor_sheet():
    """Both cursors enlarged eight times on the page colour, the hot spot marked in cyan."""
    zoom = 8
    sheet = Image.new("RGBA", (2 * 32 * zoom + 48, 32 * zoom + 32), PAGE_COLOUR + (255,))
    for index, name in enumerate(cursors.CURSORS):
        image = cursors.cursor(name).resize((32 * zoom, 32 * zoom), Image.NEAREST)
        x0 = 16 + index * (32 * zoom + 16)
        sheet.alpha_composite(image, (x0, 16))
        hx, hy = cursors.CURSORS[name][2]
        ImageDraw.Draw(sheet).rectangle((x0 + hx * zoom, 16 + hy * zoom, x0 + hx * zoom + zoom - 1, 16 + hy * zoom + zoom - 1),
                                        outline=(0, 200, 220), width=2)
    return sheet


def write(output):
    output.save_png("docs/media/capa_original.png", covers.render(covers.STYLES[0]))
    output.save_png("docs/media/capas.png", cover_sheet())
    output.save_png("docs/media/livro_aberto.png", book.render(book.WIDE))
    output.save_png("docs/media/livro_aberto_com_texto.png", book_mockup())
    output.save_png("docs/media/icones_1x.png", icon_sheet(1))
    output.save_png("docs/media/icones_2x.png", icon_sheet(2))
    output.save_png("docs/media/papeis_de_parede.png", wallpaper_sheet())
    output.save_png("docs/media/cursores.png", cursor_sheet())
