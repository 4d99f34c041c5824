"""The settings and user files a first start expects to find in the data folder."""

import struct

from .palette import PAGE_COLOUR, colour_text

# The desktop's own colour (0x808040 as a colour value), the same colour a first start would
# write when the file is missing.
DESKTOP_COLOUR_TEXT = "$00808040"
NOTEBOOK_COLOUR = 11925497  # a pale yellow writing paper
HISTORY_HEADER = "date_time;idlivro;idcapitulo.idversiculo;ferramenta utilizada;"
BOOKMARK_OFF = ["0", "0", "0", ""]

LINE_FILES = {
    "dados/cfg/showdesktop_flag.bbl": ["sim"],
    "dados/cfg/showtips.flag": ["1"],
    "dados/help_flag.bbl": [""],
    "dados/periodico.bbl": ["0"],
    "dados/cfg/limite_historico_versiculos.var": ["100"],
    "dados/ultimos_versiculos_acessados.bbl": [HISTORY_HEADER],
    "dados/marcador.bbl": BOOKMARK_OFF,
    "dados/marcador2.bbl": BOOKMARK_OFF,
    # Font files: name, colour, size, then the bold, italic, underline and strike-out lines.
    "dados/fontes.bbl": ["Liberation Serif", "clBlack", "11", "", "", "", ""],
    "dados/fonte_pertence_a.bbl": ["Liberation Serif", "clNavy", "20", "", "fsItalic", "", ""],
    "dados/corcols.bbl": [colour_text(PAGE_COLOUR)],
    "dados/fundo.bbl": [DESKTOP_COLOUR_TEXT],
    # No wallpaper until the reader picks one (the file holds a full path); stretched placement.
    "dados/cfg/imgfundo.var": [""],
    "dados/cfg/idximgfundo.var": ["4"],
    "dados/musicas/cfgmusica.bbl": ["", "repetir=não", "tocar na inicializacao=não"],
}

BINARY_FILES = {
    # Notebook settings: 4 unused bytes, then the background colour (little-endian 32-bit).
    "dados/cfgnotas.bbl": struct.pack("<4xi", NOTEBOOK_COLOUR),
    # Verse holder header: show at start-up 0, 3 bytes of padding, 0 live records.
    "dados/portavers.bbl": struct.pack("<B3xi", 0, 0),
}

# Git keeps no empty folders: an empty marker file keeps these in the tree. It holds no "_", so
# the notes list never takes it for a note, and it is a plain file, so it is never a plug-in.
EMPTY_FOLDERS = ("dados/notas", "dados/plugins")
KEEP_FILE = ".keep"


def write(output):
    for rel, lines in LINE_FILES.items():
        output.write_lines(rel, lines)
    for rel, data in BINARY_FILES.items():
        output.write_bytes(rel, data)
    for folder in EMPTY_FOLDERS:
        output.write_bytes(folder + "/" + KEEP_FILE, b"")
