"""Drives the real Korim on a private X desktop: starts it, finds its windows and controls
through the accessibility tree, clicks and types with real input events (xdotool), checks
that a window is really on screen (mapped and not covered by the windows stacked above it)
and reads the reader's files.

Runs under tests/e2e/run.sh, which provides DISPLAY, the private session bus with its
accessibility bus, openbox and the program's copy (KORIM_E2E_PROGRAMA).
"""

import os
import re
import signal
import subprocess
import time

import pyatspi

PASTA = os.environ.get("KORIM_E2E_PROGRAMA", "")
DADOS = os.environ.get("KORIM_E2E_DADOS", "")
TELAS = os.environ.get("KORIM_E2E_SCREENS_DIR", "")
SALVAR_TELAS = os.environ.get("KORIM_E2E_SCREENS", "") == "1"
# A window counts as shown when at least this part of it is uncovered and on the screen.
PARTE_VISIVEL = 0.95


class Falha(Exception):
    """A journey step that did not do what a reader expects."""


# ---- Waiting ----------------------------------------------------------------------------

def esperar(condicao, segundos=10.0, descricao="condition", intervalo=0.1):
    """Polls condicao() until it gives something true; its last value is returned.
    Exceptions of a vanishing accessible object count as 'not yet'."""
    fim = time.monotonic() + segundos
    ultimo_erro = None
    while True:
        try:
            valor = condicao()
            if valor:
                return valor
        except Falha as e:
            ultimo_erro = e
        except Exception as e:  # objects disappear while the tree changes
            ultimo_erro = e
        if time.monotonic() >= fim:
            extra = f" (last error: {ultimo_erro})" if ultimo_erro else ""
            raise Falha(f"timed out after {segundos:g}s waiting for {descricao}{extra}")
        time.sleep(intervalo)


def pausa(segundos=0.15):
    """A short settle delay after an input event, for the program to handle it."""
    time.sleep(segundos)


# ---- Commands --------------------------------------------------------------------------

def executar(*args, entrada=None, checar=True, tempo=15):
    r = subprocess.run(args, input=entrada, capture_output=True, timeout=tempo)
    if checar and r.returncode != 0:
        raise Falha(f"{' '.join(args)} failed: {r.stderr.decode(errors='replace').strip()}")
    return r.stdout.decode("utf-8", errors="replace")


def xdotool(*args):
    return executar("xdotool", *[str(a) for a in args])


def mover(x, y):
    """Moves the real pointer; xdotool's --sync waits for a motion that never comes when
    the pointer is already there."""
    m = re.search(r"x:(\d+) y:(\d+)", xdotool("getmouselocation"))
    if m and (int(m.group(1)), int(m.group(2))) == (x, y):
        return
    xdotool("mousemove", "--sync", x, y)


def tecla(*teclas, atraso=0.15):
    """Real key presses (XTEST) into the focused window, e.g. tecla('Right')."""
    xdotool("key", "--delay", "60", *teclas)
    pausa(atraso)


def digitar(texto, atraso=0.2):
    xdotool("type", "--delay", "40", texto)
    pausa(atraso)


def area_de_transferencia():
    r = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=5)
    return r.stdout.decode("utf-8", errors="replace") if r.returncode == 0 else ""


def tela(nome):
    """Saves the whole screen as docs/screens/<nome>.png when screenshots are asked for."""
    if not SALVAR_TELAS or not TELAS:
        return None
    from PIL import ImageGrab
    os.makedirs(TELAS, exist_ok=True)
    caminho = os.path.join(TELAS, nome if nome.endswith(".png") else nome + ".png")
    ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).save(caminho)
    return caminho


# ---- The reader's files ------------------------------------------------------------------

def caminho(*partes):
    """A path inside the program's data folder: beside the program, or the reader's own
    folder of an installed program (KORIM_E2E_DADOS)."""
    return os.path.join(DADOS or os.path.join(PASTA, "dados"), *partes)


def ler(relativo, padrao=None):
    """A data file as text: Windows-1252 with CR LF, read as lines without ends."""
    try:
        with open(caminho(relativo), "rb") as f:
            return f.read().decode("cp1252", errors="replace").replace("\r\n", "\n")
    except FileNotFoundError:
        if padrao is not None:
            return padrao
        raise


def gravar(relativo, *linhas):
    """Writes a data file the program's way: Windows-1252, CR LF after every line."""
    alvo = caminho(relativo)
    os.makedirs(os.path.dirname(alvo), exist_ok=True)
    with open(alvo, "wb") as f:
        f.write("".join(l + "\r\n" for l in linhas).encode("cp1252"))


# ---- The interface language ----------------------------------------------------------------

def idioma():
    """The interface language: the folder named in linguagens/diretorio_linguagem_atual.bbl."""
    linhas = ler("linguagens/diretorio_linguagem_atual.bbl", "Portugues").split("\n")
    return (linhas[0].strip() if linhas else "") or "Portugues"


def texto_do_idioma(arquivo, linha, lingua=None):
    """Line `linha` (from 1) of linguagens/<language>/linguagem_<arquivo>.bbl: the caption
    the program shows in that language."""
    lingua = lingua or idioma()
    linhas = ler(os.path.join("linguagens", lingua, f"linguagem_{arquivo}.bbl")).split("\n")
    return linhas[linha - 1].strip()


# Qt's own windows (the font and file choosers) speak the interface language through
# Qt's translations.
TEXTOS_DO_QT = {
    "Portugues": {"negrito": "Negrito", "ok": "OK", "cancelar": "Cancelar",
                  "fonte": "Selecionar fonte"},
    "English": {"negrito": "Bold", "ok": "OK", "cancelar": "Cancel", "fonte": "Select Font"},
}


def texto_do_qt(chave, lingua=None):
    return TEXTOS_DO_QT.get(lingua or idioma(), TEXTOS_DO_QT["English"])[chave]


# ---- Accessible objects ------------------------------------------------------------------

def nome(a):
    try:
        return a.name or ""
    except Exception:
        return ""


def papel(a):
    try:
        return a.getRoleName()
    except Exception:
        return "?"


def estados(a):
    try:
        return a.getState()
    except Exception:
        return None


def mostrado(a):
    e = estados(a)
    return bool(e and e.contains(pyatspi.STATE_SHOWING) and e.contains(pyatspi.STATE_VISIBLE))


def filhos(a):
    try:
        return [c for c in a if c is not None]
    except Exception:
        return []


def texto(a):
    """The text of a text control, a label's caption, or the name."""
    try:
        t = a.queryText()
        return t.getText(0, -1)
    except Exception:
        return nome(a)


def valor(a):
    try:
        return a.queryValue().currentValue
    except Exception:
        return None


def extensao(a):
    """(x, y, w, h) on the screen."""
    e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def descrever(a):
    try:
        x, y, w, h = extensao(a)
        lugar = f" at {x},{y} {w}x{h}"
    except Exception:
        lugar = ""
    return f"{papel(a)} '{nome(a)}'{lugar}"


def arvore(a, profundidade=4, so_mostrados=True, recuo=""):
    """The accessible tree under a, as text for failure messages."""
    linhas = [recuo + descrever(a)]
    if profundidade <= 0:
        return linhas
    for c in filhos(a):
        if so_mostrados and not mostrado(c):
            continue
        linhas += arvore(c, profundidade - 1, so_mostrados, recuo + "  ")
    return linhas


def percorrer(raiz, so_mostrados=True, profundidade=30):
    """Every accessible object under raiz (depth first), skipping hidden branches."""
    pilha = [(raiz, 0)]
    while pilha:
        a, d = pilha.pop()
        yield a
        if d >= profundidade:
            continue
        for c in reversed(filhos(a)):
            if so_mostrados and not mostrado(c):
                continue
            pilha.append((c, d + 1))


def _casa(a, nome_=None, papel_=None, contem=None, condicao=None):
    if papel_ is not None:
        papeis = (papel_,) if isinstance(papel_, str) else papel_
        if papel(a) not in papeis:
            return False
    n = nome(a)
    if nome_ is not None:
        if isinstance(nome_, re.Pattern):
            if not nome_.search(n):
                return False
        elif n != nome_:
            return False
    if contem is not None and contem.lower() not in n.lower():
        return False
    if condicao is not None and not condicao(a):
        return False
    return True


def procurar(raiz, nome=None, papel=None, contem=None, condicao=None, so_mostrados=True):
    return [a for a in percorrer(raiz, so_mostrados)
            if a is not raiz and _casa(a, nome, papel, contem, condicao)]


def achar(raiz, nome=None, papel=None, contem=None, condicao=None, segundos=8.0, indice=0):
    """The indice-th shown control under raiz with that name and role, waited for.
    raiz may be a function giving the window, asked again at every look, for a window
    whose accessible object may be replaced meanwhile (after a restart)."""
    def dono():
        return raiz() if callable(raiz) else raiz

    def ver():
        achados = procurar(dono(), nome, papel, contem, condicao)
        return achados[indice] if len(achados) > indice else None
    try:
        return esperar(ver, segundos, f"{papel or 'control'} '{nome or contem}'")
    except Falha:
        try:
            janela = dono()
            quem, galhos = descrever(janela), arvore(janela, 5)
        except Falha as e:
            quem, galhos = "(no window)", [str(e)]
        raise Falha(f"no {papel or 'control'} named '{nome if nome is not None else contem}' "
                    f"in {quem}; its tree:\n    " + "\n    ".join(galhos))


# ---- Labels ------------------------------------------------------------------------------

def rotulos(a):
    """The names of the labels that name a control (Qt's labelled-by relation: a label
    whose buddy it is, then the titled group box around it), in that order."""
    nomes = []
    try:
        relacoes = a.getRelationSet()
    except Exception:
        return nomes
    for r in relacoes:
        try:
            if r.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            for i in range(r.getNTargets()):
                n = nome(r.getTarget(i)).strip()
                if n and n not in nomes:
                    nomes.append(n)
        except Exception:
            continue
    return nomes


def campo_de_texto(a):
    return papel(a) in ("text", "entry", "password text", "spin button") and \
        bool(estados(a) and estados(a).contains(pyatspi.STATE_EDITABLE))


def itens_do_combo(a):
    return {nome(i) for lista in filhos(a) for i in filhos(lista)}


def nome_falado(a):
    """What a screen reader says for the control: a combo box's or text field's labels;
    otherwise (and for a text field without labels) its accessible name. A combo box's
    accessible name is its current item unless the program named it, so only a name
    that is none of its items counts."""
    r = rotulos(a)
    if papel(a) == "combo box":
        if r:
            return " ".join(r)
        n = nome(a).strip()
        return n if n and n not in itens_do_combo(a) else ""
    if r and campo_de_texto(a):
        return " ".join(r)
    return nome(a).strip()


def _casa_rotulo(a, rotulo):
    ditos = rotulos(a)
    if isinstance(rotulo, re.Pattern):
        return any(rotulo.search(r) for r in ditos)
    return rotulo in ditos


def achar_pelo_rotulo(raiz, rotulo, papel=("combo box", "text"), segundos=8.0, indice=0):
    """A control found by the label that names it (e.g. the combo box after the label
    'Idioma da interface'), as a screen reader finds it."""
    try:
        return achar(raiz, papel=papel, condicao=lambda a: _casa_rotulo(a, rotulo),
                     segundos=segundos, indice=indice)
    except Falha as e:
        texto_ = rotulo.pattern if isinstance(rotulo, re.Pattern) else rotulo
        raise Falha(f"no {papel} labelled '{texto_}': {e}")


# ---- X windows ---------------------------------------------------------------------------

def _xprop(*args):
    return executar("xprop", *args, checar=False, tempo=5)


def pilha_de_clientes():
    """The managed windows, bottom to top, as the window manager stacks them."""
    saida = _xprop("-root", "_NET_CLIENT_LIST_STACKING")
    return [int(x, 16) for x in re.findall(r"0x[0-9a-fA-F]+", saida)]


def janela_x(xid):
    """What is known of an X client window: pid, title, frame and client rectangles, state."""
    info = {"id": xid}
    saida = _xprop("-id", hex(xid), "_NET_WM_PID", "_NET_WM_NAME", "WM_NAME",
                   "_NET_FRAME_EXTENTS", "_NET_WM_STATE", "WM_TRANSIENT_FOR")
    m = re.search(r"_NET_WM_PID\(CARDINAL\) = (\d+)", saida)
    info["pid"] = int(m.group(1)) if m else None
    m = re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "(.*)"', saida) or \
        re.search(r'WM_NAME\([A-Z_]+\) = "(.*)"', saida)
    info["titulo"] = m.group(1) if m else ""
    m = re.search(r"_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+)", saida)
    bordas = tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)
    info["estado"] = saida.split("_NET_WM_STATE(ATOM) = ")[1].split("\n")[0] \
        if "_NET_WM_STATE(ATOM) = " in saida else ""
    geo = executar("xwininfo", "-id", hex(xid), checar=False, tempo=5)
    def num(rotulo):
        m = re.search(rotulo + r":\s+(-?\d+)", geo)
        return int(m.group(1)) if m else 0
    x, y = num("Absolute upper-left X"), num("Absolute upper-left Y")
    w, h = num("Width"), num("Height")
    info["cliente"] = (x, y, w, h)
    esq, dir_, topo, base = bordas
    info["moldura"] = (x - esq, y - topo, w + esq + dir_, h + topo + base)
    info["mapeada"] = "IsViewable" in geo
    info["escondida"] = "_NET_WM_STATE_HIDDEN" in info["estado"]
    return info


def _intersecao(a, b):
    x1, y1 = max(a[0], b[0]), max(a[1], b[1])
    x2, y2 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (x1, y1, x2 - x1, y2 - y1) if x2 > x1 and y2 > y1 else None


def tamanho_da_tela():
    m = re.search(r"Width:\s+(\d+).*?Height:\s+(\d+)", executar("xwininfo", "-root"), re.S)
    return (0, 0, int(m.group(1)), int(m.group(2)))


def parte_descoberta(retangulo, xid_alvo=None, passo=4):
    """The part of retangulo (on screen) that no window stacked above xid_alvo covers.
    Without xid_alvo every managed window counts as above."""
    pilha = pilha_de_clientes()
    acima = pilha[pilha.index(xid_alvo) + 1:] if xid_alvo in pilha else pilha
    cobertas = []
    for xid in acima:
        j = janela_x(xid)
        if j["mapeada"] and not j["escondida"]:
            r = _intersecao(retangulo, j["moldura"])
            if r:
                cobertas.append((r, j))
    r = _intersecao(retangulo, tamanho_da_tela())
    x, y, w, h = retangulo
    if w <= 0 or h <= 0:
        return 0.0, []
    total = livres = 0
    for py in range(y + passo // 2, y + h, passo):
        for px in range(x + passo // 2, x + w, passo):
            total += 1
            if r is None or not (r[0] <= px < r[0] + r[2] and r[1] <= py < r[1] + r[3]):
                continue
            if any(c[0] <= px < c[0] + c[2] and c[1] <= py < c[1] + c[3] for c, _ in cobertas):
                continue
            livres += 1
    return (livres / total if total else 0.0), [j for _, j in cobertas]


# ---- The program ---------------------------------------------------------------------------

class Programa:
    """One run of the program in its folder, with its accessible application."""

    def __init__(self, pasta=PASTA):
        self.pasta = pasta
        self.processo = None
        self.app = None
        self.saida = None
        self.execucoes = 0

    # -- start and stop --

    def iniciar(self, segundos=40):
        self.execucoes += 1
        self.saida = open(os.path.join(os.environ.get("KORIM_E2E_RAIZ", self.pasta),
                                       f"korim_{self.execucoes}.log"), "wb")
        self.processo = subprocess.Popen([os.path.join(self.pasta, "korim")], cwd=self.pasta,
                                         stdout=self.saida, stderr=subprocess.STDOUT)
        def aplicacao():
            if self.processo.poll() is not None:
                raise Falha(f"the program ended at start with code {self.processo.returncode}: "
                            + self.log()[-2000:])
            return self._aplicacao()
        try:
            self.app = esperar(aplicacao, segundos, "the program's accessible application")
        except Falha as e:
            raise Falha(f"{e}\nprogram output:\n{self.log()[-2000:]}")
        return self

    def _aplicacao(self):
        """The registry's application of this run's process."""
        area = pyatspi.Registry.getDesktop(0)
        for app in filhos(area):
            try:
                if app.get_process_id() == self.processo.pid:
                    return app
            except Exception:
                continue
        return None

    def log(self):
        try:
            with open(self.saida.name, "rb") as f:
                return f.read().decode(errors="replace")
        except Exception:
            return ""

    def vivo(self):
        return self.processo is not None and self.processo.poll() is None

    def parar(self, segundos=8):
        """Ends the program: a polite TERM, then KILL. Its files are written as it goes."""
        if not self.processo:
            return
        if self.processo.poll() is None:
            self.processo.send_signal(signal.SIGTERM)
            try:
                self.processo.wait(segundos)
            except subprocess.TimeoutExpired:
                self.processo.kill()
                self.processo.wait(5)
        self.processo = None
        self.app = None
        if self.saida:
            self.saida.close()
        # The registry drops the application asynchronously.
        pausa(0.3)

    # -- windows --

    def janelas(self, so_mostradas=True):
        if not self.app:
            return []
        todas = filhos(self.app)
        if not todas and self.vivo():
            # An application object left stale (the registry dropped and took the
            # program back, as right after a start) is asked for again.
            novo = self._aplicacao()
            if novo is not None:
                self.app = novo
                todas = filhos(self.app)
        return [j for j in todas if not so_mostradas or mostrado(j)]

    def descrever_janelas(self):
        linhas = []
        for j in self.janelas():
            linhas.append(descrever(j))
        return "; ".join(linhas) or "(none shown)"

    def janela(self, titulo=None, contendo=None, papel_=None, segundos=10.0):
        """A shown toplevel window with that title (accessible name), or holding a shown
        control with that name (for the frameless windows, whose title is empty)."""
        def ver():
            for j in self.janelas():
                if papel_ and papel(j) not in ((papel_,) if isinstance(papel_, str) else papel_):
                    continue
                if isinstance(titulo, re.Pattern):
                    if not titulo.search(nome(j)):
                        continue
                elif titulo is not None and nome(j) != titulo:
                    continue
                if contendo is not None:
                    nome_, papel_c = contendo if isinstance(contendo, tuple) else (contendo, None)
                    if not procurar(j, nome_, papel_c):
                        continue
                return j
            return None
        try:
            return esperar(ver, segundos, f"window '{titulo or contendo}'")
        except Falha:
            if isinstance(titulo, re.Pattern):
                titulo = titulo.pattern
            raise Falha(f"window '{titulo or contendo}' is not shown; shown windows: "
                        f"{self.descrever_janelas()}")

    def sem_janela(self, titulo, segundos=5.0):
        esperar(lambda: not any(nome(j) == titulo for j in self.janelas()), segundos,
                f"window '{titulo}' to close")

    def xid(self, janela, segundos=4):
        """The X client window of an accessible toplevel, waited for: a window whose frame
        changes is re-created under another X id for a moment."""
        erro = None
        fim = time.monotonic() + segundos
        while True:
            try:
                return self._xid(janela)
            except Falha as e:
                erro = e
            if time.monotonic() >= fim:
                raise erro
            time.sleep(0.2)

    def _xid(self, janela):
        """The X client window showing this accessible toplevel: the program's client
        whose geometry matches the window's extents (and title, when it has one)."""
        alvo = extensao(janela)
        titulo = nome(janela)
        candidatos = [janela_x(x) for x in pilha_de_clientes()]
        candidatos = [j for j in candidatos if j["pid"] in (None, self.processo.pid)]
        if titulo and any(j["titulo"] == titulo for j in candidatos):
            candidatos = [j for j in candidatos if j["titulo"] == titulo]
        melhor, distancia = None, None
        for j in candidatos:
            d = sum(abs(a - b) for a, b in zip(j["cliente"], alvo))
            if distancia is None or d < distancia:
                melhor, distancia = j, d
        if melhor is None or distancia > 60:
            raise Falha(f"no X window for {descrever(janela)}; X clients: " +
                        ", ".join(f"{hex(x)} '{janela_x(x)['titulo']}' {janela_x(x)['cliente']}"
                                  for x in pilha_de_clientes()))
        return melhor

    def checar_visivel(self, janela, rotulo=None, parte=PARTE_VISIVEL):
        """Fails unless the window is mapped and at least `parte` of it is on the screen
        and not under another window."""
        rotulo = rotulo or descrever(janela)
        j = self.xid(janela)
        if not j["mapeada"] or j["escondida"]:
            raise Falha(f"window {rotulo} is not mapped on the screen (state {j['estado']})")
        fracao, acima = parte_descoberta(j["cliente"], j["id"])
        if fracao < parte:
            quem = ", ".join(f"'{c['titulo'] or hex(c['id'])}' {c['moldura']}" for c in acima)
            raise Falha(f"window {rotulo} is covered: only {fracao:.0%} of it shows; "
                        f"above it: {quem or 'nothing (off screen)'}")
        return j

    def checar_controle_visivel(self, janela, controle, rotulo=None):
        """The control lies inside its window and no window covers it."""
        rotulo = rotulo or descrever(controle)
        x, y, w, h = extensao(controle)
        if w <= 0 or h <= 0:
            raise Falha(f"{rotulo} has no size on the screen")
        jx, jy, jw, jh = extensao(janela)
        if not (x >= jx - 1 and y >= jy - 1 and x + w <= jx + jw + 1 and y + h <= jy + jh + 1):
            raise Falha(f"{rotulo} at {x},{y} {w}x{h} lies outside its window "
                        f"{descrever(janela)}")
        cortado = recorte(controle, janela)
        if cortado:
            raise Falha(f"{rotulo} lies outside {cortado}, which hides it")
        j = self.xid(janela)
        fracao, acima = parte_descoberta((x, y, w, h), j["id"], passo=2)
        centro, _ = parte_descoberta((x + w // 2 - 1, y + h // 2 - 1, 2, 2), j["id"], passo=1)
        if fracao < parte_minima_controle or centro < 1:
            quem = ", ".join(f"'{c['titulo'] or hex(c['id'])}'" for c in acima)
            raise Falha(f"{rotulo} is covered ({fracao:.0%} shows) by {quem or 'the screen edge'}")

    # -- input --

    def clicar(self, controle, janela=None, botao=1, duplo=False, rotulo=None):
        """Moves the real pointer to the control's centre and clicks there."""
        rotulo = rotulo or descrever(controle)
        if not mostrado(controle):
            raise Falha(f"{rotulo} is not shown")
        if janela is not None:
            self.checar_controle_visivel(janela, controle, rotulo)
        x, y, w, h = extensao(controle)
        cx, cy = x + w // 2, y + h // 2
        mover(cx, cy)
        pausa(0.05)
        if duplo:
            xdotool("click", "--repeat", "2", "--delay", "80", botao)
        else:
            xdotool("click", botao)
        pausa(0.25)

    def clicar_em(self, x, y, botao=1):
        mover(x, y)
        pausa(0.05)
        xdotool("click", botao)
        pausa(0.25)

    def botao(self, janela, nome_, papel_=("push button", "toggle button"), **kw):
        return achar(janela, nome_, papel_, **kw)

    def apertar(self, janela, nome_, papel_=("push button", "toggle button"), **kw):
        """Clicks the named button of a window, after checking both are on screen."""
        bt = self.botao(janela, nome_, papel_, **kw)
        self.clicar(bt, janela, rotulo=f"button '{nome_}' of {descrever(janela)}")
        return bt


def recorte(controle, janela):
    """The container between the control and its window that leaves the control's centre
    outside itself (a folded panel still tells its hidden children are shown), or None."""
    x, y, w, h = extensao(controle)
    cx, cy = x + w // 2, y + h // 2
    a = controle
    for _ in range(30):
        try:
            a = a.parent
        except Exception:
            return None
        if a is None or a == janela or papel(a) in ("application", "frame", "dialog"):
            return None
        try:
            px, py, pw, ph = extensao(a)
        except Exception:
            continue
        if pw > 0 and ph > 0 and not (px <= cx < px + pw and py <= cy < py + ph):
            return descrever(a)
    return None


# A control counts as reachable when its centre and most of it show.
parte_minima_controle = 0.6


# ---- The message box ---------------------------------------------------------------------

TITULO_MENSAGEM = "KORIM Dialog"


def texto_da_mensagem(caixa):
    """The text of the message box's shown text panel."""
    for a in procurar(caixa, papel="text"):
        t = texto(a).strip()
        if t:
            return t
    return ""
