#!/usr/bin/env python3
"""Writes the interface-language folders under dados/linguagens.

The texts live as UTF-8 Python lists in scripts/language_texts/, one module
per language.  The program reads its data files as Windows-1252 with CR LF
after every line, so that is what is written here; a character that
Windows-1252 cannot hold stops the run instead of being replaced.
"""

import importlib
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LANGUAGES_DIR = ROOT / "dados" / "linguagens"
TEXT_MODULES = ["portugues", "english", "espanol"]
DEFAULT_FOLDER = "Portugues"
POINTER_FILE = "diretorio_linguagem_atual.bbl"


def encode_lines(lines, where):
    for number, line in enumerate(lines, start=1):
        if "\r" in line or "\n" in line:
            raise ValueError(f"{where} line {number}: a line may not hold a line break")
    text = "".join(line + "\r\n" for line in lines)
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError as error:
        raise ValueError(f"{where}: {error}") from None


def write_file(path, lines):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(encode_lines(lines, path.relative_to(ROOT)))


def write_language(module_name):
    module = importlib.import_module(f"language_texts.{module_name}")
    for file_name, lines in module.FILES.items():
        write_file(LANGUAGES_DIR / module.FOLDER / file_name, lines)
    return module.FOLDER


def main():
    sys.path.insert(0, str(ROOT / "scripts"))
    for module_name in TEXT_MODULES:
        print("wrote", write_language(module_name))
    write_file(LANGUAGES_DIR / POINTER_FILE, [DEFAULT_FOLDER])


if __name__ == "__main__":
    main()
