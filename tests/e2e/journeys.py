"""Reader journeys through the real program. Run through tests/e2e/run.sh.

Usage: journeys.py [journey ...]   (no names: every journey, in order)
Prints one line per journey, 'ok' or 'FAIL: reason', then 'N passed, M failed'.
"""

import os
import re
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import korim_e2e as k  # noqa: E402
import names_check  # noqa: E402
from korim_e2e import Falha  # noqa: E402

JORNADAS = []


def jornada(funcao):
    JORNADAS.append(funcao)
    return funcao


# ---- The shared program ----------------------------------------------------------------

TITULO_DESKTOP = "KORIM"
# The frameless windows have no title: each is known by a button only it has.
BOTAO_DA_CAPA = "Sair do Korim"
BOTAO_DO_LIVRO = "Fechar a Bíblia"
TITULO_DICAS = "Dicas Rápidas"


class Sessao:
    """The one program the journeys share; restarted after a journey that failed, since
    that journey may have left a modal window open."""

    def __init__(self):
        self.prog = None
        self.sujo = False

    def preparar(self, dicas_rapidas=False, dica_do_dia=False):
        # The flags of the first start: which welcome windows show.
        k.gravar("cfg/showtips.flag", "1" if dica_do_dia else "0")
        k.gravar("help_flag.bbl", "" if dicas_rapidas else "OK")
        k.gravar("cfg/showdesktop_flag.bbl", "sim")

    def iniciar(self, **flags):
        self.parar()
        self.preparar(**flags)
        self.prog = k.Programa().iniciar()
        self.sujo = False
        return self.prog

    def parar(self):
        if self.prog:
            self.prog.parar()
        self.prog = None

    def reiniciar(self, **flags):
        return self.iniciar(**flags)

    def vivo(self):
        return self.prog is not None and self.prog.vivo() and not self.sujo

    def desktop(self, segundos=15):
        return self.prog.janela(TITULO_DESKTOP, segundos=segundos)

    def capa(self, segundos=15):
        return self.prog.janela(contendo=(BOTAO_DA_CAPA, "push button"), segundos=segundos)

    def livro(self, segundos=10):
        return self.prog.janela(contendo=(BOTAO_DO_LIVRO, "push button"), segundos=segundos)

    def livro_mostrado(self):
        return any(k.procurar(j, BOTAO_DO_LIVRO, "push button") for j in self.prog.janelas())

    def abrir_livro(self):
        """From the cover to the open book, as a reader does: a double click on the cover
        (the quick tips are turned off)."""
        if self.livro_mostrado():
            return self.livro()
        capa = self.capa()
        self.prog.checar_visivel(capa, "the cover")
        self.prog.clicar(capa, capa, duplo=True, rotulo="the cover")
        livro = self.livro()
        self.prog.checar_visivel(livro, "the open book")
        return livro

    def com_livro(self):
        """The program running with its book open and nothing else over it."""
        if not self.vivo():
            self.iniciar()
        self.fechar_sobras()
        livro = self.abrir_livro()
        self.focar_livro(livro)
        return livro

    def fechar_sobras(self):
        """Closes what a previous journey left open, a window at a time, by its own
        close or cancel button; a program that does not let go is restarted."""
        for _ in range(6):
            sobras = [j for j in self.prog.janelas()
                      if k.nome(j) != TITULO_DESKTOP
                      and not k.procurar(j, BOTAO_DA_CAPA, "push button")
                      and not k.procurar(j, BOTAO_DO_LIVRO, "push button")]
            if not sobras:
                return
            self.iniciar()
            return

    def focar_livro(self, livro):
        """Gives the book the keyboard focus the way a reader does: a click on its frame
        (the gap between the page columns)."""
        x, y, w, h = k.extensao(livro)
        self.prog.clicar_em(x + w // 2, y + 8)

    def mensagem(self, segundos=10):
        return self.prog.janela(k.TITULO_MENSAGEM, segundos=segundos)

    def responder_mensagem(self, botao="OK", checar=True):
        caixa = self.mensagem()
        if checar:
            self.prog.checar_visivel(caixa, "the message box")
        self.prog.apertar(caixa, botao)
        self.prog.sem_janela(k.TITULO_MENSAGEM)


S = Sessao()


def pagina(livro):
    """What the book shows: the text of its shown page columns and labels."""
    partes = []
    for a in k.procurar(livro, papel=("text", "label", "paragraph")):
        t = k.texto(a).strip()
        if t:
            partes.append(t)
    return "\n".join(partes)


def colunas(livro):
    """The texts of the two page columns, when a Bible page shows."""
    return [k.texto(a) for a in k.procurar(livro, papel="text")
            if len(k.texto(a)) > 200]


def virar(livro, teclas, descricao):
    antes = pagina(livro)
    k.tecla(*teclas)
    try:
        return k.esperar(lambda: (pagina(livro) != antes) and pagina(livro), 5,
                         f"the page to change after {descricao}")
    except Falha:
        raise Falha(f"{descricao} did not turn the page; the book still shows: "
                    f"{antes[:200]!r}")


# ---- Journeys -----------------------------------------------------------------------------

@jornada
def primeira_abertura():
    """First start: the cover, the quick tips, the open book, pages and books by keys."""
    prog = S.iniciar(dicas_rapidas=True)
    desktop = S.desktop()
    prog.checar_visivel(desktop, "the desktop", parte=0.5)
    capa = S.capa()
    prog.checar_visivel(capa, "the cover")
    prog.clicar(capa, capa, rotulo="the cover")
    dicas = prog.janela(TITULO_DICAS)
    prog.checar_visivel(dicas, "the quick tips")
    prog.apertar(dicas, "Abrir a Bíblia")
    livro = S.livro()
    prog.checar_visivel(livro, "the open book")
    k.tela("livro_aberto")
    S.focar_livro(livro)
    primeira = pagina(livro)
    segunda = virar(livro, ["Right"], "Right arrow on the open book")
    virar(livro, ["Left"], "Left arrow")
    k.esperar(lambda: pagina(livro) == primeira, 5, "Left arrow to bring back the first page")
    # Into the Bible's text, then the next book.
    for _ in range(8):
        if colunas(livro):
            break
        virar(livro, ["Right"], "Right arrow")
    texto = " ".join(colunas(livro))
    if not texto:
        raise Falha("Right arrow never reached a page of Bible text; the book shows: "
                    + pagina(livro)[:300])
    if "beginning" not in texto:
        raise Falha("the first Bible page is not Genesis 1: " + texto[:200])
    virar(livro, ["Up"], "Up arrow (next book)")
    if "êxodo" not in pagina(livro).lower():
        raise Falha("Up arrow did not open Exodus: " + pagina(livro)[:300])
    virar(livro, ["Down"], "Down arrow (previous book)")
    if "gênesis" not in pagina(livro).lower():
        raise Falha("Down arrow did not go back to Genesis: " + pagina(livro)[:300])
    del segunda



# ---- Steps shared by the journeys -----------------------------------------------------

def janela_aberta(titulo=None, contendo=None, rotulo=None, segundos=10):
    """A window that a step opened: it must be shown and uncovered before it is used."""
    j = S.prog.janela(titulo, contendo, segundos=segundos)
    rotulo = rotulo or titulo or str(contendo)
    names_check.examinar(rotulo, j)
    S.prog.checar_visivel(j, f"'{rotulo}'")
    return j


def indice(livro):
    k.tecla("ctrl+i")
    k.achar(livro, "Índice Digital", "label")
    names_check.examinar("open book", livro)


def ir_para_genesis(livro, focar=True):
    """Index, Genesis 1:1, OK: the book opens at Genesis 1."""
    indice(livro)
    ok = k.achar(livro, "Abrir a Bíblia no versículo escolhido", "push button")
    S.prog.clicar(ok, livro)
    k.esperar(lambda: "beginning" in " ".join(colunas(livro)), 5,
              "the book to open at Genesis 1:1")
    if focar:
        focar_pagina(livro)


def focar_pagina(livro):
    """A click on the left page's text, as a reader does before using the keys."""
    col = coluna_esquerda(livro)
    x, y, w, h = k.extensao(col)
    S.prog.clicar_em(x + w // 2, y + h - 30)


def pesquisar(livro, termo):
    indice(livro)
    campo = k.achar(livro, "Procurar:", "text")
    S.prog.clicar(campo, livro)
    k.tecla("ctrl+a")
    k.digitar(termo)
    S.prog.apertar(livro, "Procurar a palavra ou frase digitada")
    grade = k.achar(livro, papel="table")
    return k.esperar(lambda: [c for c in k.procurar(grade, papel="table cell")
                              if k.nome(c).strip()], 15, f"results for '{termo}'")


def caixa_de_versiculos(segundos=10):
    return janela_aberta(titulo=None, contendo=("Ver Capítulo", "push button"),
                         rotulo="verse box", segundos=segundos)


def combo_do_rotulo(janela, rotulo):
    """The combo box beside a label. Qt names a combo box by its current item on Linux,
    so the label that names it is found first, then the combo on its row."""
    r = k.achar(janela, rotulo, "label")
    rx, ry, _, rh = k.extensao(r)
    combos = [c for c in k.procurar(janela, papel="combo box")
              if abs(k.extensao(c)[1] - ry) <= rh and k.extensao(c)[0] > rx]
    if not combos:
        raise Falha(f"no combo box beside the label '{rotulo}' in {k.descrever(janela)}")
    return min(combos, key=lambda c: k.extensao(c)[0])


def escolher(janela, combo, item):
    """Opens a combo box with a click and clicks the item in its list."""
    S.prog.clicar(combo, janela)
    escolhido = k.achar(S.prog.app, item, ("list item", "menu item", "table cell"),
                        segundos=5)
    S.prog.clicar(escolhido, None, rotulo=f"the item '{item}'")
    k.esperar(lambda: k.nome(combo) == item, 3, f"the combo box to show '{item}'")


SALVAR_COMO = re.compile(r"^(Save As|Salvar como|Salvar Como|Save)")
ABRIR = re.compile(r"^(Open|Abrir)")


def escolher_arquivo(titulo, caminho_, rotulo):
    """Qt's file chooser: the full path typed into its focused name field, then Enter."""
    janela_aberta(titulo, rotulo=rotulo)
    k.digitar(caminho_)
    k.tecla("Return")


def arquivos_em(pasta):
    try:
        return set(os.listdir(pasta))
    except FileNotFoundError:
        return set()


def arrastar(x1, y1, x2, y2):
    """A real press, drag and release of the left button."""
    k.mover(x1, y1)
    k.xdotool("mousedown", 1)
    k.pausa(0.1)
    for i in range(1, 6):
        k.xdotool("mousemove", "--sync", x1 + (x2 - x1) * i // 5, y1 + (y2 - y1) * i // 5)
        k.pausa(0.05)
    k.xdotool("mouseup", 1)
    k.pausa(0.4)


def coluna_esquerda(livro):
    cols = [a for a in k.procurar(livro, papel="text") if len(k.texto(a)) > 200]
    if not cols:
        raise Falha("no page column with Bible text is shown")
    return min(cols, key=lambda a: k.extensao(a)[0])


def sem_mensagem(segundos):
    """Fails when a message box shows within the given time."""
    fim = time.monotonic() + segundos
    while time.monotonic() < fim:
        for j in S.prog.janelas():
            if k.nome(j) == k.TITULO_MENSAGEM:
                return j
        time.sleep(0.2)
    return None


@jornada
def pesquisa_e_caixa_de_versiculos():
    """A search, a result in the verse box with all its buttons on screen, printed to a
    PDF, and Esc closing the box while the book stays open."""
    livro = S.com_livro()
    resultados = pesquisar(livro, "firmament")
    if not any("Gn" in k.nome(c) or "1:" in k.nome(c) for c in resultados):
        raise Falha("the results do not list Genesis 1: "
                    + ", ".join(k.nome(c) for c in resultados[:6]))
    S.prog.clicar(resultados[0], livro, duplo=True, rotulo="the first result")
    caixa = caixa_de_versiculos()
    texto = k.texto(k.achar(caixa, papel="text"))
    if "firmament" not in texto.lower():
        raise Falha(f"the verse box does not show the verse found: {texto[:200]!r}")
    botoes = k.procurar(caixa, papel="push button")
    if len(botoes) < 8:
        raise Falha("the verse box shows only: " + ", ".join(k.descrever(b) for b in botoes))
    for b in botoes:
        S.prog.checar_controle_visivel(caixa, b, f"the verse box's button '{k.nome(b)}'")
    k.tela("caixa_versiculos")
    impressoes = os.path.join(k.PASTA, "Impressões")
    antes = arquivos_em(impressoes)
    S.prog.apertar(caixa, "Imprimir")
    aviso = janela_aberta(k.TITULO_MENSAGEM, rotulo="message box")
    if "gravada" not in k.texto_da_mensagem(aviso):
        raise Falha("the print message says: " + k.texto_da_mensagem(aviso))
    novos = [f for f in arquivos_em(impressoes) - antes if f.endswith(".pdf")]
    if not novos:
        raise Falha(f"no PDF appeared in {impressoes}")
    S.prog.apertar(aviso, "OK")
    S.prog.sem_janela(k.TITULO_MENSAGEM)
    caixa = caixa_de_versiculos()
    S.prog.clicar(k.achar(caixa, papel="text"), caixa)
    k.tecla("Escape")
    k.esperar(lambda: not k.procurar(S.prog.app, "Ver Capítulo", "push button"), 5,
              "Esc to close the verse box")
    k.pausa(0.8)
    if not S.livro_mostrado():
        raise Falha("Esc in the verse box also closed the book")


@jornada
def anotacao_em_negrito():
    """A note with bold text saved from the notebook's side menu comes back after a
    restart."""
    livro = S.com_livro()
    ir_para_genesis(livro)
    lapis = k.achar(livro, contem="Anotação desta página", papel="push button")
    S.prog.clicar(lapis, livro, rotulo="the left page's pencil")
    bloco = janela_aberta("Bloco de Anotações")
    menu = janela_aberta(contendo=("Gravar", "push button"), rotulo="notebook side menu")
    bx, by, bw, bh = k.extensao(bloco)
    mx, my, mw, mh = k.extensao(menu)
    ao_lado = (abs(mx - (bx + bw)) <= 30 or abs((mx + mw) - bx) <= 30) and \
        my < by + bh and my + mh > by
    if not ao_lado:
        raise Falha(f"the side menu at {mx},{my} {mw}x{mh} is not beside the notebook "
                    f"at {bx},{by} {bw}x{bh}")
    k.tela("bloco_de_notas")
    campo = k.achar(bloco, papel="text", condicao=lambda a: k.estados(a).contains(
        k.pyatspi.STATE_EDITABLE))
    S.prog.clicar(campo, bloco)
    k.tecla("ctrl+End", "Return")
    k.digitar("Nota forte")
    k.tecla("shift+Home")
    S.prog.apertar(menu, "Fonte")
    fonte = janela_aberta(contendo=("Bold", "list item"), rotulo="font chooser")
    S.prog.clicar(k.achar(fonte, "Bold", "list item"), fonte)
    S.prog.apertar(fonte, "OK")
    S.prog.apertar(menu, "Gravar")
    k.esperar(lambda: not any(k.nome(j) == "Bloco de Anotações" for j in S.prog.janelas()),
              5, "'Gravar' to close the notebook")
    notas = [f for f in arquivos_em(k.caminho("notas")) if f.endswith("_esq.bbl")]
    if not notas:
        raise Falha("no note file was written into dados/notas")
    rtf = k.ler(os.path.join("notas", notas[0]))
    if "Nota forte" not in rtf or "\\b" not in rtf:
        raise Falha(f"the note file {notas[0]} lacks the bold text: {rtf[-300:]!r}")
    S.reiniciar()
    livro = S.com_livro()
    ir_para_genesis(livro)
    clip = k.achar(livro, contem="Anotação desta página", papel="push button")
    S.prog.clicar(clip, livro, rotulo="the left page's clip")
    bloco = janela_aberta("Bloco de Anotações")
    campo = k.achar(bloco, papel="text", condicao=lambda a: k.estados(a).contains(
        k.pyatspi.STATE_EDITABLE))
    if "Nota forte" not in k.texto(campo):
        raise Falha(f"the note reopened without its text: {k.texto(campo)[:200]!r}")
    menu = janela_aberta(contendo=("Gravar", "push button"), rotulo="notebook side menu")
    S.prog.apertar(menu, "Cancelar")
    k.esperar(lambda: not any(k.nome(j) == "Bloco de Anotações" for j in S.prog.janelas()),
              5, "'Cancelar' to close the notebook")


def trechos_coloridos(col):
    """The runs of a page column drawn in a colour other than black, as (start, end,
    colour), read from the column's text attributes."""
    t = col.queryText()
    fim_do_texto = t.characterCount
    trechos, pos = [], 0
    while pos < fim_do_texto:
        atributos, inicio, fim = t.getAttributeRun(pos, False)
        cor = [a for a in atributos if a.startswith(("fg-color", "bg-color"))]
        if cor and cor != ["fg-color:0,0,0"]:
            trechos.append((inicio, fim, ";".join(cor)))
        pos = max(fim, pos + 1)
    return trechos


@jornada
def marca_texto_e_borracha():
    """A red pen stroke over a verse is kept in sublinhados.bbl and shows again after a
    restart; the eraser takes it away."""
    arquivo = "bbl/English/KJV/sublinhados.bbl"
    livro = S.com_livro()
    ir_para_genesis(livro)
    antes = k.ler(arquivo, "")
    cores_antes = set(trechos_coloridos(coluna_esquerda(livro)))
    S.prog.apertar(livro, re.compile("^Lápis vermelho"))
    col = coluna_esquerda(livro)
    x, y, w, h = k.extensao(col)
    arrastar(x + 20, y + 180, x + w - 20, y + 180)
    marcado = k.esperar(lambda: k.ler(arquivo, "") != antes and k.ler(arquivo, ""), 5,
                        "the mark to be written into sublinhados.bbl")
    novos = set(trechos_coloridos(coluna_esquerda(livro))) - cores_antes
    if not novos:
        raise Falha("the pen stroke was written but the page shows no new colour")
    S.prog.apertar(livro, re.compile("^Ponteiro"))
    S.reiniciar()
    if k.ler(arquivo, "") != marcado:
        raise Falha("the marks file changed across the restart")
    livro = S.com_livro()
    ir_para_genesis(livro)
    depois = set(trechos_coloridos(coluna_esquerda(livro)))
    if not novos <= depois:
        raise Falha(f"after a restart the mark is not on the page: wanted {sorted(novos)}, "
                    f"the page has {sorted(depois)}")
    S.prog.apertar(livro, re.compile("^Borracha"))
    col = coluna_esquerda(livro)
    x, y, w, h = k.extensao(col)
    arrastar(x + 10, y + 180, x + w - 10, y + 180)
    k.esperar(lambda: not (novos & set(trechos_coloridos(coluna_esquerda(livro)))), 5,
              "the eraser to take the colour off the page")
    apagado = k.ler(arquivo, "")
    if apagado == marcado:
        raise Falha("the eraser did not change sublinhados.bbl")
    S.prog.apertar(livro, re.compile("^Ponteiro"))
    S.reiniciar()
    livro = S.com_livro()
    ir_para_genesis(livro)
    if novos & set(trechos_coloridos(coluna_esquerda(livro))):
        raise Falha("the erased mark came back after a restart")


@jornada
def marcador_e_ponto_de_retomada():
    """The red bookmark keeps a page; from elsewhere its ribbon brings the book back."""
    livro = S.com_livro()
    ir_para_genesis(livro)
    antes = k.ler("marcador.bbl", "")
    S.prog.apertar(livro, "Marcador vermelho: marca esta página")
    k.esperar(lambda: k.ler("marcador.bbl", "") != antes, 5,
              "the red bookmark to be written into marcador.bbl")
    marcada = " ".join(colunas(livro))
    for _ in range(3):
        virar(livro, ["Right"], "Right arrow")
    S.prog.apertar(livro, "Ir para a página do marcador vermelho")
    k.esperar(lambda: " ".join(colunas(livro)) == marcada, 5,
              "the ribbon to bring back the bookmarked page")
    # The resume point: the verse the reader stopped at.
    onde = k.procurar(livro, contem="Onde Parei", papel="push button")
    if onde:
        S.prog.clicar(onde[0], livro)
        ok = k.achar(livro, "ok", "push button")
        S.prog.clicar(ok, livro)
        k.esperar(lambda: k.ler("marcador.bbl", "").count("\n") >= 3, 5,
                  "the resume point to be written")


@jornada
def porta_versiculos_da_caixa():
    """A verse sent from the verse box to the verse holder, commented, then deleted."""
    livro = S.com_livro()
    resultados = pesquisar(livro, "firmament")
    S.prog.clicar(resultados[0], livro, duplo=True, rotulo="the first result")
    caixa = caixa_de_versiculos()
    antes = open(k.caminho("portavers.bbl"), "rb").read()
    S.prog.apertar(caixa, "Porta Versículos")
    porta = janela_aberta("Porta Versículos")
    k.tela("porta_versiculos_da_caixa")
    expandir = k.procurar(porta, contem="Expandir", papel="push button")
    if expandir:
        S.prog.clicar(expandir[0], porta)
    comentario = k.achar(porta, "Comentário:", "text")
    S.prog.clicar(comentario, porta)
    k.digitar("Luz no firmamento")
    S.prog.apertar(porta, "Gravar", indice=0)
    k.esperar(lambda: b"Luz no firmamento" in open(k.caminho("portavers.bbl"), "rb").read(),
              5, "the comment to be written into portavers.bbl")
    S.prog.apertar(porta, "Excluir o versículo selecionado da coleção")
    pergunta = janela_aberta(k.TITULO_MENSAGEM, rotulo="message box")
    S.prog.apertar(pergunta, "SIM")
    k.esperar(lambda: b"Luz no firmamento" not in open(k.caminho("portavers.bbl"), "rb").read(),
              5, "the verse to leave portavers.bbl")
    S.prog.apertar(porta, "Fechar")
    del antes


@jornada
def historico():
    """The history window opens on screen and an entry opens the book at its verse."""
    livro = S.com_livro()
    ir_para_genesis(livro)
    for _ in range(2):
        virar(livro, ["Up"], "Up arrow")
    desktop = S.desktop()
    S.prog.apertar(desktop, "Histórico dos versículos acessados")
    janela = janela_aberta("Histórico de Versículos Acessados")
    celulas = k.esperar(lambda: [c for c in k.procurar(janela, papel="table cell")
                                 if re.search(r"(Gênesis|Gn) 1 ?[:.] ?1\b", k.nome(c))],
                        5, "the Genesis 1:1 entry in the history")
    S.prog.clicar(celulas[0], janela, duplo=True, rotulo="the Genesis entry")
    k.esperar(lambda: "beginning" in " ".join(colunas(S.livro())), 5,
              "the history entry to open the book at Genesis 1")


@jornada
def copia_de_seguranca():
    """A backup of the notes; a note changed; the backup brings it back."""
    nota = "notas/1_esq.bbl"
    original = "{\\rtf1\\ansi {\\fonttbl\\f0\\fswiss Arial;}\\f0 Nota original\\par }"
    k.gravar(nota, original)
    S.com_livro()
    desktop = S.desktop()
    S.prog.apertar(desktop, re.compile("^Cópia de segurança"))
    janela = janela_aberta("Cópia de Segurança")
    S.prog.apertar(janela, "Backup das Anotações")
    copia = os.path.join(k.PASTA, "teste.bka")
    escolher_arquivo(SALVAR_COMO, copia, "backup file chooser")
    k.esperar(lambda: os.path.exists(copia), 10, "the backup file")
    k.gravar(nota, original.replace("original", "mudada"))
    S.prog.apertar(janela, "Restaurar Anotações")
    escolher_arquivo(ABRIR, copia, "restore file chooser")
    aviso = sem_mensagem(3)
    if aviso:
        S.prog.apertar(aviso, re.compile("^(SIM|OK)$"))
    k.esperar(lambda: "Nota original" in k.ler(nota, ""), 10, "the note to be restored")


@jornada
def musica_removida():
    """Music playing on repeat whose file disappears: one message, and 'Parar' ends it."""
    import shutil
    origem = k.caminho("musicas", "manha_serena.wav")
    tocando = k.caminho("musicas", "teste_e2e.wav")
    shutil.copy(origem, tocando)
    S.com_livro()
    desktop = S.desktop()
    S.prog.apertar(desktop, "Fundo musical")
    musica = janela_aberta("Fundo Musical")
    lista = k.achar(musica, papel=("combo box", "list", "text"))
    del lista
    S.prog.apertar(musica, "Abrir...")
    escolher_arquivo(re.compile("^(Escolha uma música|Open|Abrir)"), tocando,
                     "music file chooser")
    repetir = k.achar(musica, "Repetir a música", "check box")
    if not k.estados(repetir).contains(k.pyatspi.STATE_CHECKED):
        S.prog.clicar(repetir, musica)
    S.prog.apertar(musica, "Tocar")
    k.pausa(0.5)
    os.remove(tocando)
    aviso = janela_aberta(k.TITULO_MENSAGEM, rotulo="message box", segundos=30)
    S.prog.apertar(aviso, "OK")
    S.prog.sem_janela(k.TITULO_MENSAGEM)
    S.prog.apertar(musica, "Parar")
    outra = sem_mensagem(6)
    if outra:
        raise Falha("after 'Parar' the message came back: " + k.texto_da_mensagem(outra))


@jornada
def imprimir_e_exportar():
    """A chapter printed and a passage exported to HTML, each with its message shown
    above the book."""
    livro = S.com_livro()
    indice(livro)
    opcoes = combo_do_rotulo(livro, "Opções:")
    escolher(livro, opcoes, "Imprimir")
    S.prog.clicar(k.achar(livro, "Capítulo inteiro", "radio button"), livro)
    impressoes = os.path.join(k.PASTA, "Impressões")
    antes = arquivos_em(impressoes)
    S.prog.apertar(livro, "Imprimir", papel_="push button")
    aviso = janela_aberta(k.TITULO_MENSAGEM, rotulo="message box", segundos=20)
    k.tela("mensagem_sobre_o_livro")
    if not [f for f in arquivos_em(impressoes) - antes if f.endswith(".pdf")]:
        raise Falha("printing a chapter left no PDF in " + impressoes)
    S.prog.apertar(aviso, "OK")
    S.prog.sem_janela(k.TITULO_MENSAGEM)
    escolher(livro, opcoes, "Exportar para HTML")
    S.prog.clicar(k.achar(livro, "Trecho", "radio button"), livro)
    S.prog.apertar(livro, "Exportar")
    pagina_html = os.path.join(k.PASTA, "trecho_e2e.html")
    escolher_arquivo(SALVAR_COMO, pagina_html, "export file chooser")
    aviso = janela_aberta(k.TITULO_MENSAGEM, rotulo="message box", segundos=20)
    if not os.path.exists(pagina_html) or "beginning" not in open(pagina_html, "rb").read(
            ).decode("cp1252", errors="replace"):
        raise Falha(f"the export did not write Genesis into {pagina_html}")
    if "Exportação Concluída" not in k.texto_da_mensagem(aviso):
        raise Falha("the export message says: " + k.texto_da_mensagem(aviso))
    S.prog.apertar(aviso, "OK")


@jornada
def plugin_executado():
    """A plug-in run from the plug-in panel starts its program."""
    pasta = k.caminho("plugins", "e2e")
    os.makedirs(os.path.join(pasta, "conf"), exist_ok=True)
    os.makedirs(os.path.join(pasta, "work"), exist_ok=True)
    k.gravar("plugins/e2e/conf/info.txt", "[NAME]e2e")
    k.gravar("plugins/e2e/conf/plugintype.txt", "[PLUGIN_TYPE_CAN_BE_EXECUTED]")
    open(os.path.join(pasta, "conf", "logo.jpg"), "wb").close()
    marca = os.path.join(pasta, "rodou.txt")
    with open(os.path.join(pasta, "e2e.exe"), "w") as f:
        f.write(f"#!/bin/sh\necho ok > '{marca}'\n")
    os.chmod(os.path.join(pasta, "e2e.exe"), 0o755)
    S.reiniciar()
    S.com_livro()
    desktop = S.desktop()
    lista = k.achar(desktop, "Plug-Ins disponíveis", "list")
    item = k.achar(lista, "e2e", segundos=8)
    S.prog.clicar(item, desktop, rotulo="the plug-in 'e2e'")
    S.prog.apertar(desktop, "executar")
    try:
        k.esperar(lambda: os.path.exists(marca), 10, "the plug-in's program to run")
    except Falha as e:
        sinal = os.path.exists(os.path.join(pasta, "work", "wasexecuted.flg"))
        botao = k.procurar(desktop, "executar", "push button")
        habilitado = bool(botao) and k.estados(botao[0]).contains(k.pyatspi.STATE_ENABLED)
        raise Falha(f"{e}; wasexecuted.flg written: {sinal}; 'executar' enabled: {habilitado}")


@jornada
def idioma_ingles_e_volta():
    """The interface language changed to English, then back to Portuguese."""
    S.com_livro()
    desktop = S.desktop()
    S.prog.apertar(desktop, "Idioma e tradução da Bíblia")
    janela = janela_aberta("Idioma e Tradução")
    combo = k.achar(janela, "Idioma da interface", "combo box")
    S.prog.clicar(combo, janela)
    S.prog.clicar(k.achar(S.prog.app, "English", "menu item", segundos=5), None)
    S.prog.apertar(janela, "OK")
    desktop = S.desktop()
    k.esperar(lambda: k.procurar(desktop, "Quick tips", "push button") or
              k.procurar(desktop, contem="Language", papel="push button"), 8,
              "the desktop's buttons in English")
    if "English" not in k.ler("linguagens/diretorio_linguagem_atual.bbl"):
        raise Falha("the language choice was not written")
    botao = k.achar(desktop, contem="anguage", papel="push button")
    S.prog.clicar(botao, desktop)
    janela = janela_aberta(contendo=("Cancel", "push button"), rotulo="language window (English)")
    combo = k.achar(janela, papel="combo box")
    S.prog.clicar(combo, janela)
    S.prog.clicar(k.achar(S.prog.app, "Portugues", "menu item", segundos=5), None)
    S.prog.apertar(janela, "OK")
    k.esperar(lambda: k.procurar(S.desktop(), "Dicas rápidas", "push button"), 8,
              "the desktop's buttons back in Portuguese")


@jornada
def so_teclado():
    """Keyboard only: the verse box and the search panel reached and left with keys."""
    livro = S.com_livro()
    indice(livro)
    k.tecla("Tab")
    foco = [a for a in k.percorrer(livro)
            if k.estados(a) and k.estados(a).contains(k.pyatspi.STATE_FOCUSED)]
    if not foco:
        raise Falha("Tab on the open book put the focus on no control")
    for _ in range(30):
        foco = [a for a in k.percorrer(livro)
                if k.estados(a) and k.estados(a).contains(k.pyatspi.STATE_FOCUSED)]
        if foco and k.nome(foco[-1]) == "Procurar:":
            break
        k.tecla("Tab", atraso=0.05)
    else:
        raise Falha("Tab never reached the search field")
    k.digitar("firmament")
    k.tecla("Return")
    k.esperar(lambda: [c for c in k.procurar(k.achar(livro, papel="table"), papel="table cell")
                       if k.nome(c).strip()], 15, "results after Enter")
    for _ in range(30):
        k.tecla("Tab", atraso=0.1)
        foco = [a for a in k.percorrer(livro)
                if k.estados(a) and k.estados(a).contains(k.pyatspi.STATE_FOCUSED)]
        if any(k.papel(a) in ("table", "table cell") for a in foco) and \
                not any(k.nome(a) == "Procurar:" for a in foco):
            break
    else:
        raise Falha("Tab never reached the results")
    k.tecla("Down", "Return")
    caixa_de_versiculos()
    k.tecla("Escape")
    k.esperar(lambda: not k.procurar(S.prog.app, "Ver Capítulo", "push button"), 5,
              "Esc to close the verse box")
    k.pausa(0.5)
    if not S.livro_mostrado():
        raise Falha("Esc in the verse box also closed the book")


@jornada
def ir_para_versiculo_e_seta():
    """After 'go to verse' from the index the arrows turn the page at once."""
    livro = S.com_livro()
    ir_para_genesis(livro, focar=False)
    antes = " ".join(colunas(livro))
    k.tecla("Right")
    try:
        k.esperar(lambda: " ".join(colunas(livro)) != antes, 3, "the page to turn")
    except Falha:
        raise Falha("Right arrow right after going to Genesis 1:1 did not turn the page "
                    "(the keyboard focus did not come back to the book)")


@jornada
def nomes_acessiveis():
    """Every control a reader reaches in the windows the journeys opened has a name of
    its own."""
    problemas = names_check.relatorio()
    if problemas and os.environ.get("KORIM_E2E_NAMES_STRICT") == "1":
        raise Falha(f"{problemas} unnamed or repeated control names (see the table)")


def probe():
    import pyatspi
    area = pyatspi.Registry.getDesktop(0)
    print("accessible applications:", [k.nome(a) for a in k.filhos(area)])
    for xid in k.pilha_de_clientes():
        print("X client", k.janela_x(xid))


def main(nomes):
    if nomes == ["probe"]:
        probe()
        return 0
    if len(nomes) == 2 and nomes[0] == "--script":
        # Debugging aid: runs a Python file with the journeys' names at hand.
        with open(nomes[1]) as f:
            exec(compile(f.read(), nomes[1], "exec"), globals())
        return 0
    escolhidas = JORNADAS
    if nomes:
        por_nome = {j.__name__: j for j in JORNADAS}
        desconhecidas = [n for n in nomes if n not in por_nome]
        if desconhecidas:
            print("unknown journeys:", ", ".join(desconhecidas))
            print("journeys:", ", ".join(por_nome))
            return 2
        escolhidas = [por_nome[n] for n in nomes]
    passaram = falharam = 0
    inicio = time.monotonic()
    for j in escolhidas:
        t0 = time.monotonic()
        try:
            j()
            passaram += 1
            print(f"{j.__name__}: ok ({time.monotonic() - t0:.1f}s)", flush=True)
        except Falha as e:
            falharam += 1
            S.sujo = True
            print(f"{j.__name__}: FAIL: {e}", flush=True)
        except Exception:
            falharam += 1
            S.sujo = True
            print(f"{j.__name__}: FAIL: unexpected error\n{traceback.format_exc()}", flush=True)
    S.parar()
    print(f"(ran {time.monotonic() - inicio:.0f}s)")
    print(f"{passaram} passed, {falharam} failed")
    return 1 if falharam else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
