"""Colours shared by the pictures and the default settings files, so they agree."""

# The default page colour (a warm paper white); the settings file stores it as colour text.
PAGE_COLOUR = (250, 246, 236)

LEATHER_DARK = (38, 21, 12)
LEATHER_LIGHT = (92, 56, 34)

RIBBON_RED = (172, 22, 34)
RIBBON_GREEN = (28, 118, 52)

INK = (58, 44, 34)  # outline colour of every icon


def colour_text(rgb):
    """Colour text of a plain colour: "$" and the 00BBGGRR value in eight hexadecimal digits."""
    red, green, blue = rgb
    return "$00%02X%02X%02X" % (blue, green, red)

# The warm brown that the paper turns towards in the gutter and at its edges.
PAPER_SHADOW = (112, 84, 56)
