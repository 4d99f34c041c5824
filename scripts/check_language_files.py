#!/usr/bin/env python3
"""Checks every folder under dados/linguagens: each language file exists,
is Windows-1252 text with CR LF after every line (and no other line break),
and has at least the lines its applier reads.  Exits non-zero on a fault."""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LANGUAGES_DIR = ROOT / "dados" / "linguagens"

MINIMUM_LINES = {
    "linguagem_desktop.bbl": 30,
    "linguagem_dialogs.bbl": 3,
    "linguagem_dicas_rapidas.bbl": 21,
    "linguagem_capa_biblica.bbl": 4,
    "linguagem_backup.bbl": 15,
    "linguagem_caixa_de_musica.bbl": 14,
    "linguagem_notas.bbl": 15,
    "linguagem_porta_versiculos.bbl": 40,
    "linguagem_sobre.bbl": 5,
    "linguagem_pop_up_cols.bbl": 6,
    "linguagem_indice_digital.bbl": 14,
    "linguagem_ferramenta_busca.bbl": 30,
    "linguagem_ferramenta_biblia2html.bbl": 11,
    "linguagem_opcao_preferencias.bbl": 8,
    "linguagem_ferramenta_impressao.bbl": 12,
    "linguagem_ferramenta_marcador.bbl": 6,
    "linguagem_pag_aberta.bbl": 22,
    "linguagem_kit_marca_textos.bbl": 8,
    "linguagem_caixa1.bbl": 20,
    "linguagem_bloco_de_notas.bbl": 30,
    "linguagem_idioma.bbl": 5,
    "linguagem_dica_do_dia.bbl": 5 + 25,
    "linguagem_historico_versiculos.bbl": 16,
    "livros.bbl": 66,
    "testamentos.bbl": 2,
    "meses.bbl": 12,
}


def read_lines(path):
    """The file's lines, or a text saying what is wrong with it."""
    data = path.read_bytes()
    try:
        data.decode("cp1252")
    except UnicodeDecodeError as error:
        return f"not Windows-1252: {error}"
    if data and not data.endswith(b"\r\n"):
        return "last line has no CR LF"
    lines = data.split(b"\r\n")[:-1] if data else []
    if any(b"\r" in line or b"\n" in line for line in lines):
        return "holds a lone CR or LF"
    return lines


def faults_of_folder(folder):
    faults = []
    for name, minimum in MINIMUM_LINES.items():
        path = folder / name
        if not path.is_file():
            faults.append(f"{name}: missing")
            continue
        lines = read_lines(path)
        if isinstance(lines, str):
            faults.append(f"{name}: {lines}")
        elif len(lines) < minimum:
            faults.append(f"{name}: {len(lines)} lines, needs {minimum}")
        elif name == "livros.bbl":
            faults += [f"livros.bbl line {n}: needs three fields"
                       for n, line in enumerate(lines, 1) if line.count(b";") != 2]
    return faults


def main():
    folders = sorted(p for p in LANGUAGES_DIR.iterdir() if p.is_dir())
    faults = []
    for folder in folders:
        faults += [f"{folder.name}/{fault}" for fault in faults_of_folder(folder)]
    pointer = read_lines(LANGUAGES_DIR / "diretorio_linguagem_atual.bbl")
    if isinstance(pointer, str) or not pointer or not (LANGUAGES_DIR / pointer[0].decode("cp1252")).is_dir():
        faults.append("diretorio_linguagem_atual.bbl does not name a language folder")
    for fault in faults:
        print(fault)
    print(f"{len(folders)} folders checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
