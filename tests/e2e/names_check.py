"""Accessible names of the controls a reader reaches, window by window.

The journeys hand every window they open to examinar(); relatorio() prints, per window,
how many controls were checked, which have no accessible name, and which share both name
and role with another control of the same window (a screen reader cannot tell them apart).
"""

import korim_e2e as k

# What a reader reaches with the pointer or the keyboard.
PAPEIS = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "entry", "password text", "spin button", "list", "list box", "table", "tree table",
    "tree", "page tab", "page tab list", "slider", "menu button", "split button",
}
# These count only when the reader can put the focus on them (a read-only label-like
# text is not a control).
SO_FOCAVEIS = {"text", "list", "list box", "table", "tree table", "tree"}

_janelas = {}


def _alcancavel(a):
    p = k.papel(a)
    if p not in PAPEIS:
        return False
    if p in SO_FOCAVEIS:
        e = k.estados(a)
        return bool(e and e.contains(k.pyatspi.STATE_FOCUSABLE))
    return True


def _lugar(a):
    try:
        x, y, w, h = k.extensao(a)
        return f"{x},{y} {w}x{h}"
    except Exception:
        return "?"


def _pai(a):
    try:
        p = a.parent
        return f"{k.papel(p)} '{k.nome(p)}'" if p is not None else ""
    except Exception:
        return ""


def examinar(rotulo, janela):
    """Records the window's shown controls; the first look at a window counts, later
    looks add the controls that were not shown then (its other panels)."""
    registro = _janelas.setdefault(rotulo, {"controles": {}})
    for a in k.percorrer(janela):
        if a is janela or not _alcancavel(a):
            continue
        chave = (k.papel(a), k.nome(a), _lugar(a))
        registro["controles"].setdefault(chave, _pai(a))


def relatorio(saida=print):
    """Prints the table; gives the number of problems found."""
    linhas = []
    problemas = 0
    detalhes = []
    for rotulo, registro in _janelas.items():
        controles = registro["controles"]
        sem_nome = [(p, lugar, pai) for (p, n, lugar), pai in controles.items() if not n.strip()]
        contagem = {}
        for (p, n, _), _pai_ in controles.items():
            if n.strip():
                contagem[(p, n)] = contagem.get((p, n), 0) + 1
        repetidos = {c: q for c, q in contagem.items() if q > 1}
        linhas.append((rotulo, len(controles), len(sem_nome), len(repetidos)))
        problemas += len(sem_nome) + len(repetidos)
        for p, lugar, pai in sem_nome:
            detalhes.append(f"  {rotulo}: unnamed {p} at {lugar} (in {pai})")
        for (p, n), q in repetidos.items():
            detalhes.append(f"  {rotulo}: {q} controls '{n}' ({p})")
    largura = max([len(r[0]) for r in linhas] + [6])
    saida(f"{'window':<{largura}}  checked  unnamed  duplicates")
    for rotulo, total, sem, rep in linhas:
        saida(f"{rotulo:<{largura}}  {total:>7}  {sem:>7}  {rep:>10}")
    for d in detalhes:
        saida(d)
    return problemas
