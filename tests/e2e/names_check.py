"""What a screen reader says for the controls a reader reaches, window by window.

The journeys hand every window they open to examinar(); relatorio() prints, per window,
how many controls were checked, which say nothing (no accessible name), which say the
same as another control of the same role in that window (a screen reader cannot tell
them apart), and which combo boxes and text fields no label names.

On Linux Qt names a combo box by its current item and tells its label through the
labelled-by relation (QLabel::setBuddy, or the titled group box around it); that label
is what a screen reader says, so it is what counts for combo boxes and text fields.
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
_do_qt = set()


def _alcancavel(a):
    p = k.papel(a)
    if p not in PAPEIS:
        return False
    try:
        # An editable combo box's own line edit: the combo box takes its focus and speaks.
        if k.papel(a.parent) == "combo box":
            return False
    except Exception:
        pass
    if p in SO_FOCAVEIS:
        e = k.estados(a)
        return bool(e and e.contains(k.pyatspi.STATE_FOCUSABLE))
    return True


def _precisa_de_rotulo(a):
    """Combo boxes and text fields: their name alone is not what a screen reader says."""
    return k.papel(a) == "combo box" or k.campo_de_texto(a)


def _lugar(a, janela):
    """The control's place inside its window, which stays when the window moves."""
    try:
        x, y, w, h = k.extensao(a)
        jx, jy, _, _ = k.extensao(janela)
        return f"{x - jx},{y - jy} {w}x{h}"
    except Exception:
        return "?"


def _pai(a):
    try:
        p = a.parent
        return f"{k.papel(p)} '{k.nome(p)}'" if p is not None else ""
    except Exception:
        return ""


def examinar(rotulo, janela, do_qt=False):
    """Records the window's shown controls; the first look at a window counts, later
    looks add the controls that were not shown then (its other panels). A control is
    known by its role and its place in the window, so a combo box whose item changed is
    the same one. do_qt: one of Qt's own windows, reported but not the program's fault."""
    registro = _janelas.setdefault(rotulo, {})
    if do_qt:
        _do_qt.add(rotulo)
    for a in k.percorrer(janela):
        if a is janela or not _alcancavel(a):
            continue
        chave = (k.papel(a), _lugar(a, janela))
        if chave in registro:
            continue
        registro[chave] = {
            "falado": k.nome_falado(a),
            "nome": k.nome(a),
            "rotulado": bool(k.rotulos(a)),
            "precisa_rotulo": _precisa_de_rotulo(a),
            "pai": _pai(a),
        }


def relatorio(saida=print):
    """Prints the table and every control behind its numbers; gives the number of
    problems found in the program's own windows (Qt's choosers are listed, not counted)
    and the program's windows that have some: every one of them must be clean."""
    linhas, detalhes = [], []
    problemas = 0
    sujas = []
    for rotulo, controles in _janelas.items():
        sem_nome, sem_rotulo, falas = [], [], {}
        for (p, lugar), c in controles.items():
            onde = f"{p} at {lugar} (in {c['pai']})"
            if c["precisa_rotulo"] and not c["rotulado"]:
                # A text field the program named says its name; a combo box says only
                # its current item, which names nothing.
                if not c["falado"]:
                    sem_rotulo.append(f"{onde}, its name '{c['nome']}'")
                    continue
            elif not c["falado"]:
                sem_nome.append(onde)
                continue
            falas.setdefault((p, c["falado"]), []).append(lugar)
        repetidos = {f: l for f, l in falas.items() if len(l) > 1}
        do_qt = rotulo in _do_qt
        if do_qt:
            rotulo += " (Qt's)"
        linhas.append((rotulo, len(controles), len(sem_nome), len(repetidos), len(sem_rotulo)))
        if not do_qt:
            problemas += len(sem_nome) + len(repetidos) + len(sem_rotulo)
            if sem_nome or repetidos or sem_rotulo:
                sujas.append(rotulo)
        detalhes += [f"  {rotulo}: unnamed {o}" for o in sem_nome]
        detalhes += [f"  {rotulo}: {len(l)} controls say '{n}' ({p}) at " + "; ".join(l)
                     for (p, n), l in repetidos.items()]
        detalhes += [f"  {rotulo}: unlabelled {o}" for o in sem_rotulo]
    largura = max([len(r[0]) for r in linhas] + [6])
    saida(f"{'window':<{largura}}  checked  unnamed  duplicates  unlabelled"
          "   (places relative to the window)")
    for rotulo, total, sem, rep, rot in linhas:
        saida(f"{rotulo:<{largura}}  {total:>7}  {sem:>7}  {rep:>10}  {rot:>10}")
    for d in detalhes:
        saida(d)
    return problemas, sujas
