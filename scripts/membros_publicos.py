#!/usr/bin/env python3
"""Counts the data members of the form classes, and how many of them are public.

Usage: membros_publicos.py [--rev REV] [HEADER...]
With --rev, the headers are read as they stand in that git revision. With no headers,
every header of the form folders is counted. Prints one line per header with
"public/all" and the totals.
"""
import re
import subprocess
import sys

PASTAS = ["reading", "tools", "desktop", "language", "plugins"]


def ler(caminho, rev):
    if rev:
        return subprocess.run(["git", "show", f"{rev}:{caminho}"], capture_output=True,
                              text=True, check=True).stdout
    with open(caminho, encoding="utf-8") as f:
        return f.read()


def cabecalhos(rev):
    args = ["git", "ls-tree", "-r", "--name-only", rev] if rev else ["git", "ls-files"]
    nomes = subprocess.run(args + ["--"] + PASTAS, capture_output=True, text=True,
                           check=True).stdout.split()
    return [n for n in nomes if n.endswith(".h")]


DADO = re.compile(r"^\s*(?:static\s+)?(?:const\s+)?[\w:<>,\s\*&]+?[\s\*&]\w+\s*(?:=[^;]*|\{[^;]*\})?;\s*(?://.*)?$")


def contar(texto):
    """(public, all) data members of the classes and structs declared in a header."""
    publicos = todos = 0
    pilha = []  # per open brace: the access of a class body, or None for other blocks
    for linha in texto.splitlines():
        s = linha.strip()
        if s.startswith("//") or s.startswith("#"):
            continue
        m = re.match(r"(class|struct)\s+\w+[^;]*\{\s*$", s)
        if m:
            pilha.append("public" if m.group(1) == "struct" else "private")
            continue
        if pilha and pilha[-1] is not None:
            a = re.match(r"(public|private|protected)\s*(?:Q_SLOTS|slots)?\s*:", s)
            if a:
                pilha[-1] = a.group(1)
                continue
            if (len(pilha) and s.endswith(";") and "(" not in s.split("=")[0]
                    and not s.startswith(("using", "friend", "return", "enum", "typedef", "}"))
                    and DADO.match(linha)):
                todos += 1
                if pilha[-1] == "public":
                    publicos += 1
        abre = s.count("{")
        fecha = s.count("}")
        for _ in range(abre):
            pilha.append(None)
        for _ in range(fecha):
            if pilha:
                pilha.pop()
    return publicos, todos


def main():
    args = sys.argv[1:]
    rev = None
    if args[:1] == ["--rev"]:
        rev, args = args[1], args[2:]
    nomes = args or cabecalhos(rev)
    tp = tt = 0
    for nome in nomes:
        p, t = contar(ler(nome, rev))
        if t:
            print(f"{nome}: {p}/{t}")
        tp += p
        tt += t
    print(f"total: {tp}/{tt}")


if __name__ == "__main__":
    main()
