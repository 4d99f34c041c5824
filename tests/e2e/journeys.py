"""Reader journeys through the real program. Run through tests/e2e/run.sh.

Usage: journeys.py [journey ...]   (no names: every journey, in order)
Prints one line per journey, 'ok' or 'FAIL: reason', then 'N passed, M failed'.
"""

import json
import math
import os
import re
import struct
import sys
import time
import wave
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import korim_e2e as k  # noqa: E402
import names_check  # noqa: E402
from korim_e2e import Falha  # noqa: E402

JORNADAS = []
# Journeys of the installed program, run by name only (tests/instalacao_test.sh).
JORNADAS_DO_INSTALADO = []


def jornada(funcao):
    JORNADAS.append(funcao)
    return funcao


def do_instalado(funcao):
    JORNADAS_DO_INSTALADO.append(funcao)
    return funcao


# ---- The shared program ----------------------------------------------------------------

TITULO_DESKTOP = "KORIM"


# The frameless windows have no title: each is known by a button only it has, named in
# the interface language.
def botao_da_capa():
    return k.texto_do_idioma("capa_biblica", 2)


def botao_do_livro():
    return k.texto_do_idioma("pag_aberta", 11)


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

    def iniciar(self, preparar=True, **flags):
        self.parar()
        if preparar:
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
        return self.prog.janela(contendo=(botao_da_capa(), "push button"), segundos=segundos)

    def livro(self, segundos=10):
        return self.prog.janela(contendo=(botao_do_livro(), "push button"), segundos=segundos)

    def livro_mostrado(self):
        return any(k.procurar(j, botao_do_livro(), "push button") for j in self.prog.janelas())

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
                      and not k.procurar(j, botao_da_capa(), "push button")
                      and not k.procurar(j, botao_do_livro(), "push button")]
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
    names_check.examinar("desktop", desktop)
    capa = S.capa()
    prog.checar_visivel(capa, "the cover")
    names_check.examinar("cover", capa)
    prog.clicar(capa, capa, rotulo="the cover")
    dicas = janela_aberta(TITULO_DICAS, rotulo="quick tips")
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



@jornada
def traducao_ausente():
    """Without its translation file the program says so before it shows anything else (the
    message is the only window on the screen), and the message's OK ends it."""
    S.parar()
    lingua, traducao = k.ler("bbl/diretorio_idioma_atual.bbl").split("\n")[:2]
    arquivo = k.caminho("bbl", lingua, traducao, "bible.bbl")
    os.rename(arquivo, arquivo + ".guardado")
    prog = k.Programa()
    try:
        prog.iniciar()
        caixa = prog.janela(contendo=("OK", "push button"), segundos=20)
        textos = " ".join(k.texto(a) for a in k.procurar(caixa, papel="label"))
        if "não encontrado" not in textos or "bible.bbl" not in textos:
            raise Falha(f"the message does not name the missing file: {textos!r}")
        mostradas = [k.janela_x(x) for x in k.pilha_de_clientes()]
        mostradas = [j for j in mostradas if j["mapeada"] and j["pid"] == prog.processo.pid]
        if len(mostradas) != 1:
            raise Falha("with the message the program shows more than it: "
                        + ", ".join(repr(j["titulo"]) for j in mostradas))
        prog.apertar(caixa, "OK")
        k.esperar(lambda: not prog.vivo(), 10, "the program to end after the message")
    finally:
        prog.parar()
        os.rename(arquivo + ".guardado", arquivo)


# ---- Steps shared by the journeys -----------------------------------------------------

def janela_aberta(titulo=None, contendo=None, rotulo=None, segundos=10, do_qt=False):
    """A window that a step opened: it must be shown and uncovered before it is used.
    do_qt: one of Qt's own windows (file and font choosers), whose names are Qt's."""
    j = S.prog.janela(titulo, contendo, segundos=segundos)
    rotulo = rotulo or titulo or str(contendo)
    names_check.examinar(rotulo, j, do_qt)
    S.prog.checar_visivel(j, f"'{rotulo}'")
    return j


def livro_atual():
    """The open book's window as the accessibility tree has it now: after a restart the
    object found before may be gone."""
    return S.livro(segundos=3)


def indice(livro=None):
    """Ctrl+I opens the index; the book is asked for afresh, and a key press lost while
    a freshly started book was still taking the focus is given again after a click on
    the book."""
    for tentativa in range(2):
        k.tecla("ctrl+i")
        try:
            k.achar(livro_atual, "Índice Digital", "label", segundos=4 if tentativa == 0 else 8)
            break
        except Falha:
            if tentativa:
                raise
            S.focar_livro(livro_atual())
    livro = livro_atual()
    names_check.examinar("open book", livro)
    return livro


def ir_para_genesis(livro, focar=True):
    """Index, Genesis 1:1, OK: the book opens at Genesis 1; gives the book."""
    livro = indice(livro)
    ok = k.achar(livro, re.compile("^Abrir a Bíblia no versículo escolhido( - Antigo Testamento)?$"),
                 "push button")
    S.prog.clicar(ok, livro)
    k.esperar(lambda: "beginning" in " ".join(colunas(livro)), 5,
              "the book to open at Genesis 1:1")
    if focar:
        focar_pagina(livro)
    return livro


def focar_pagina(livro):
    """A click on the left page's text, as a reader does before using the keys."""
    col = coluna_esquerda(livro)
    x, y, w, h = k.extensao(col)
    S.prog.clicar_em(x + w // 2, y + h - 30)


def pesquisar(livro, termo):
    livro = indice(livro)
    campo = k.achar(livro, "Procurar:", "text")
    S.prog.clicar(campo, livro)
    k.tecla("ctrl+a")
    k.digitar(termo)
    S.prog.apertar(livro, "Procurar a palavra ou frase digitada")
    grade = k.achar(livro, papel="table")
    return k.esperar(lambda: [c for c in k.procurar(grade, papel="table cell")
                              if k.nome(c).strip()], 15, f"results for '{termo}'")


def fechar_caixa_com_esc():
    """Esc closes the verse box; its release must not reach the book and close it too."""
    k.tecla("Escape")
    k.esperar(lambda: not k.procurar(S.prog.app, "Ver Capítulo", "push button"), 5,
              "Esc to close the verse box")
    k.pausa(0.8)
    if not S.livro_mostrado():
        raise Falha("Esc in the verse box also closed the book")


def caixa_de_versiculos(segundos=10):
    return janela_aberta(titulo=None, contendo=("Ver Capítulo", "push button"),
                         rotulo="verse box", segundos=segundos)


def combo_do_rotulo(janela, rotulo):
    """The combo box a label names, found through the labelled-by relation as a screen
    reader finds it; a label that names nothing (the names check reports it) still
    leads to the combo box on its row."""
    achados = k.procurar(janela, papel="combo box", condicao=lambda a: rotulo in k.rotulos(a))
    if achados:
        return achados[0]
    r = k.achar(janela, rotulo, "label")
    rx, ry, _, rh = k.extensao(r)
    combos = [c for c in k.procurar(janela, papel="combo box")
              if abs(k.extensao(c)[1] - ry) <= rh and k.extensao(c)[0] > rx]
    if not combos:
        raise Falha(f"no combo box labelled or beside '{rotulo}' in {k.descrever(janela)}")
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
    janela_aberta(titulo, rotulo=rotulo, do_qt=True)
    k.digitar(caminho_)
    k.tecla("Return")


def aceitar_pdf_proposto():
    """Without a printer a print asks where to write its PDF; the chooser offers a new
    name in the folder Impressões, which Enter takes."""
    janela_aberta(SALVAR_COMO, rotulo="PDF file chooser", do_qt=True)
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
    aceitar_pdf_proposto()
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
    fechar_caixa_com_esc()


TITULO_BLOCO = "Bloco de Anotações"


def abrir_nota(livro):
    """The left page's note button opens the notebook with its side menu beside it;
    gives the notebook, the menu and the note's text field."""
    botao = k.achar(livro, contem="Anotação desta página", papel="push button")
    S.prog.clicar(botao, livro, rotulo="the left page's note button")
    bloco = janela_aberta(TITULO_BLOCO)
    menu = janela_aberta(contendo=("Gravar", "push button"), rotulo="notebook side menu")
    campo = k.achar(bloco, papel="text", condicao=k.campo_de_texto)
    return bloco, menu, campo


def fechar_nota(menu, botao="Gravar"):
    S.prog.apertar(menu, botao)
    k.esperar(lambda: not any(k.nome(j) == TITULO_BLOCO for j in S.prog.janelas()),
              5, f"'{botao}' to close the notebook")


def notas_escritas(desde):
    """The note files of left pages written since the time given."""
    pasta = k.caminho("notas")
    return sorted((f for f in arquivos_em(pasta) if f.endswith("_esq.bbl")
                   and os.path.getmtime(os.path.join(pasta, f)) >= desde),
                  key=lambda f: os.path.getmtime(os.path.join(pasta, f)))


def peso_da_fonte(campo, trecho):
    """The font weight the text field shows the trecho in, from its text attributes
    (Qt gives 'weight' only when it is not the normal one); with the attributes read."""
    t = campo.queryText()
    inteiro = t.getText(0, -1)
    pos = inteiro.find(trecho)
    if pos < 0:
        raise Falha(f"'{trecho}' is not in the note: {inteiro[-200:]!r}")
    atributos, _, _ = t.getAttributeRun(pos + len(trecho) // 2, False)
    for a in atributos:
        chave, _, v = a.partition(":")
        if chave.strip() in ("weight", "font-weight"):
            v = v.strip()
            return (700 if v == "bold" else int(v) if v.isdigit() else 400), atributos
    return 400, atributos


def escolher_negrito(fonte):
    """In Qt's font chooser: a family that has a bold face, typed into the family list
    (its own keyboard search), then the bold style and OK."""
    titulo = k.nome(fonte)
    familias = min(k.procurar(fonte, papel="list"), key=lambda l: k.extensao(l)[0])
    item = k.achar(familias, papel="list item",
                   condicao=lambda a: k.extensao(a)[1] >= k.extensao(familias)[1])
    S.prog.clicar(item, fonte, rotulo="a font family")
    k.digitar("Liberation Sans", atraso=0.4)
    # Qt translates the style it names from the weight; a face that names its own
    # style keeps the font's name for it.
    negrito = re.compile(f"^({k.texto_do_qt('negrito')}|Bold)$")
    estilo = k.achar(fonte, negrito, "list item", segundos=5)
    S.prog.clicar(estilo, fonte, rotulo=f"the style '{k.nome(estilo)}'")
    S.prog.apertar(fonte, k.texto_do_qt("ok"))
    S.prog.sem_janela(titulo)


@jornada
def anotacao_em_negrito():
    """A note with bold text saved from the notebook's side menu comes back after a
    restart, bold."""
    livro = S.com_livro()
    livro = ir_para_genesis(livro)
    bloco, menu, campo = abrir_nota(livro)
    bx, by, bw, bh = k.extensao(bloco)
    mx, my, mw, mh = k.extensao(menu)
    ao_lado = (abs(mx - (bx + bw)) <= 30 or abs((mx + mw) - bx) <= 30) and \
        my < by + bh and my + mh > by
    if not ao_lado:
        raise Falha(f"the side menu at {mx},{my} {mw}x{mh} is not beside the notebook "
                    f"at {bx},{by} {bw}x{bh}")
    k.tela("bloco_de_notas")
    S.prog.clicar(campo, bloco)
    k.tecla("ctrl+End", "Return")
    k.digitar("Nota forte")
    k.tecla("shift+Home")
    S.prog.apertar(menu, "Fonte")
    fonte = janela_aberta(k.texto_do_qt("fonte"), rotulo="font chooser", do_qt=True)
    escolher_negrito(fonte)
    peso, atributos = peso_da_fonte(campo, "Nota forte")
    if peso < 600:
        raise Falha(f"the text chosen bold shows in the notebook with {atributos}")
    inicio = time.time() - 1
    fechar_nota(menu)
    notas = notas_escritas(inicio)
    if not notas:
        raise Falha("'Gravar' wrote no note file into dados/notas")
    rtf = k.ler(os.path.join("notas", notas[-1]))
    if "Nota forte" not in rtf or "\\b" not in rtf:
        raise Falha(f"the note file {notas[-1]} lacks the bold text: {rtf[-300:]!r}")
    S.reiniciar()
    livro = S.com_livro()
    livro = ir_para_genesis(livro)
    _, menu, campo = abrir_nota(livro)
    if "Nota forte" not in k.texto(campo):
        raise Falha(f"the note reopened without its text: {k.texto(campo)[:200]!r}")
    peso, atributos = peso_da_fonte(campo, "Nota forte")
    if peso < 600:
        raise Falha(f"the note reopened with its bold text not bold: {atributos}")
    fechar_nota(menu, "Cancelar")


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


ARQUIVO_DAS_MARCAS = "bbl/English/KJV/sublinhados.bbl"


def marcar_em_vermelho(livro):
    """A red pen stroke across a line of Genesis 1's left page: gives the marks file as
    written and the coloured runs the stroke added to the page."""
    antes = k.ler(ARQUIVO_DAS_MARCAS, "")
    cores_antes = set(trechos_coloridos(coluna_esquerda(livro)))
    S.prog.apertar(livro, re.compile("^Lápis vermelho"))
    col = coluna_esquerda(livro)
    x, y, w, h = k.extensao(col)
    arrastar(x + 20, y + 180, x + w - 20, y + 180)
    marcado = k.esperar(lambda: k.ler(ARQUIVO_DAS_MARCAS, "") != antes
                        and k.ler(ARQUIVO_DAS_MARCAS, ""), 5,
                        "the mark to be written into sublinhados.bbl")
    novos = set(trechos_coloridos(coluna_esquerda(livro))) - cores_antes
    if not novos:
        raise Falha("the pen stroke was written but the page shows no new colour")
    S.prog.apertar(livro, re.compile("^Ponteiro"))
    return marcado, novos


@jornada
def marca_texto_e_borracha():
    """A red pen stroke over a verse is kept in sublinhados.bbl and shows again after a
    restart; the eraser takes it away."""
    arquivo = ARQUIVO_DAS_MARCAS
    livro = S.com_livro()
    livro = ir_para_genesis(livro)
    marcado, novos = marcar_em_vermelho(livro)
    S.reiniciar()
    if k.ler(arquivo, "") != marcado:
        raise Falha("the marks file changed across the restart")
    livro = S.com_livro()
    livro = ir_para_genesis(livro)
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
    livro = ir_para_genesis(livro)
    if novos & set(trechos_coloridos(coluna_esquerda(livro))):
        raise Falha("the erased mark came back after a restart")


@jornada
def marcador_e_ponto_de_retomada():
    """The red bookmark keeps a page; from elsewhere its ribbon brings the book back."""
    livro = S.com_livro()
    livro = ir_para_genesis(livro)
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
    S.prog.apertar(porta, k.texto_do_idioma("porta_versiculos", 18))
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
    livro = ir_para_genesis(livro)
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


# The backup window's choosers carry the program's own titles ("Escolha o local e o nome
# do arquivo de backup das anotações", "Selecione o arquivo de Backup").
SALVAR_BACKUP = re.compile(r"(?i)(arquivo de backup|backup file|^save as|^salvar como)")
ABRIR_BACKUP = re.compile(r"(?i)(arquivo de backup|backup file|^open|^abrir)")


def escrever_nota(livro, texto_):
    """The Genesis page's note replaced by a text typed in the notebook and saved with
    'Gravar'; gives the note file written."""
    _, menu, campo = abrir_nota(livro)
    S.prog.clicar(campo, S.prog.janela(TITULO_BLOCO))
    k.tecla("ctrl+a", "Delete")
    k.digitar(texto_)
    inicio = time.time() - 1
    fechar_nota(menu)
    escritas = notas_escritas(inicio)
    if not escritas:
        raise Falha("'Gravar' wrote no note file into dados/notas")
    nota = os.path.join("notas", escritas[-1])
    if texto_ not in k.ler(nota):
        raise Falha(f"{nota} does not hold the note typed: {k.ler(nota)[-200:]!r}")
    return nota


def janela_de_backup():
    S.prog.apertar(S.desktop(), re.compile("^Cópia de segurança"))
    return janela_aberta(k.texto_do_idioma("backup", 1))


def concluido(janela):
    """The backup window's status line says the work is done."""
    feito = k.texto_do_idioma("backup", 15)
    k.esperar(lambda: k.procurar(janela, contem=feito), 10, f"the status line '{feito}'")


@jornada
def copia_de_seguranca():
    """A backup of the notes; a note changed in the notebook; the backup restored brings
    the note back, in its file and in the notebook."""
    livro = S.com_livro()
    livro = ir_para_genesis(livro)
    nota = escrever_nota(livro, "Nota original")
    janela = janela_de_backup()
    copia = os.path.join(k.PASTA, f"teste_{int(time.time())}.bka")
    S.prog.apertar(janela, k.texto_do_idioma("backup", 2))
    escolher_arquivo(SALVAR_BACKUP, copia, "backup file chooser")
    k.esperar(lambda: os.path.exists(copia), 10, "the backup file")
    concluido(janela)
    k.tecla("Escape")
    S.prog.sem_janela(k.texto_do_idioma("backup", 1))
    escrever_nota(livro, "Nota mudada")
    janela = janela_de_backup()
    S.prog.apertar(janela, k.texto_do_idioma("backup", 4))
    escolher_arquivo(ABRIR_BACKUP, copia, "restore file chooser")
    aviso = sem_mensagem(2)
    if aviso:
        raise Falha("restoring the notes showed a message: " + k.texto_da_mensagem(aviso))
    k.esperar(lambda: "Nota original" in k.ler(nota, ""), 10, f"{nota} to be restored")
    concluido(janela)
    k.tecla("Escape")
    S.prog.sem_janela(k.texto_do_idioma("backup", 1))
    _, menu, campo = abrir_nota(S.livro())
    if "Nota original" not in k.texto(campo) or "mudada" in k.texto(campo):
        raise Falha(f"after the restore the notebook shows: {k.texto(campo)[-200:]!r}")
    fechar_nota(menu, "Cancelar")


def escolher_pasta(titulo, pasta, rotulo):
    """Qt's folder chooser: the folder's full path typed into its focused field, then Enter."""
    escolher_arquivo(re.compile("^" + re.escape(titulo)), pasta, rotulo)


@jornada
def dados_abertos():
    """Everything exported from the backup window to a folder of open files; the note's
    Markdown edited there as in a text editor; the folder imported back, replacing, brings the
    edited note into the notebook."""
    livro = S.com_livro()
    livro = ir_para_genesis(livro)
    nota = escrever_nota(livro, "Nota para levar comigo")
    pasta = os.path.join(k.PASTA, f"exportados_{int(time.time())}")
    os.mkdir(pasta)
    janela = janela_de_backup()
    exportar = k.texto_do_idioma("backup", 16)
    S.prog.apertar(janela, exportar)
    escolher_pasta(exportar, pasta, "export folder chooser")
    k.esperar(lambda: os.path.exists(os.path.join(pasta, "manifesto.json")), 20,
              "the exported folder")
    concluido(janela)
    k.tela("backup_exportar_importar")
    md = os.path.join(pasta, "notas", os.path.basename(nota)[:-len(".bbl")] + ".md")
    with open(md, encoding="utf-8") as f:
        texto_ = f.read()
    if "Nota para levar comigo" not in texto_:
        raise Falha(f"{md} does not hold the note: {texto_[-200:]!r}")
    with open(md, "a", encoding="utf-8") as f:
        f.write("\n\nEscrito **no editor**.\n")
    importar = k.texto_do_idioma("backup", 18)
    S.prog.apertar(janela, importar)
    escolher_pasta(importar, pasta, "import folder chooser")
    pergunta = janela_aberta(k.TITULO_MENSAGEM, rotulo="merge or replace question")
    S.prog.apertar(pergunta, "NÃO")
    k.esperar(lambda: "no editor" in k.ler(nota, ""), 20, f"{nota} to come back from the Markdown")
    concluido(janela)
    k.tecla("Escape")
    S.prog.sem_janela(k.texto_do_idioma("backup", 1))
    _, menu, campo = abrir_nota(S.livro())
    if "Escrito no editor" not in k.texto(campo):
        raise Falha(f"after the import the notebook shows: {k.texto(campo)[-200:]!r}")
    fechar_nota(menu, "Cancelar")


@jornada
def musica_removida():
    """Music playing on repeat whose file disappears: one message, and 'Parar' ends it."""
    # A piece of a second and a half, so that its repetition comes soon after the file
    # is gone (the pieces shipped last half a minute).
    tocando = k.caminho("musicas", "teste_e2e.wav")
    peca = wave.open(tocando, "wb")
    peca.setnchannels(1)
    peca.setsampwidth(2)
    peca.setframerate(22050)
    peca.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i * 2 * math.pi * 440 / 22050)))
                              for i in range(int(22050 * 1.5))))
    peca.close()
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
    aviso = janela_aberta(k.TITULO_MENSAGEM, rotulo="message box", segundos=10)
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
    aceitar_pdf_proposto()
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
    # The panel starts folded: its button unfolds it.
    if k.recorte(lista, desktop):
        S.prog.apertar(desktop, "PLUGINS")
        k.esperar(lambda: not k.recorte(lista, desktop), 5, "the plug-in panel to unfold")
    item = k.achar(lista, "e2e", segundos=8)
    names_check.examinar("desktop", desktop)
    S.prog.clicar(item, desktop, rotulo="the plug-in 'e2e'")
    k.esperar(lambda: k.estados(item).contains(k.pyatspi.STATE_SELECTED), 3,
              "a click to select the plug-in 'e2e'")
    S.prog.apertar(desktop, "executar")
    try:
        k.esperar(lambda: os.path.exists(marca), 10, "the plug-in's program to run")
    except Falha as e:
        sinal = os.path.exists(os.path.join(pasta, "work", "wasexecuted.flg"))
        botao = k.procurar(desktop, "executar", "push button")
        habilitado = bool(botao) and k.estados(botao[0]).contains(k.pyatspi.STATE_ENABLED)
        raise Falha(f"{e}; wasexecuted.flg written: {sinal}; 'executar' enabled: {habilitado}")


def trocar_idioma(de, para):
    """The language window opened from the desktop's button, its interface language
    combo box found by its label, the language chosen and OK."""
    desktop = S.desktop()
    S.prog.apertar(desktop, k.texto_do_idioma("desktop", 18, de))
    janela = janela_aberta(k.texto_do_idioma("idioma", 1, de), rotulo=f"language window ({de})")
    combo = k.achar_pelo_rotulo(janela, k.texto_do_idioma("idioma", 2, de), "combo box")
    escolher(janela, combo, para)
    S.prog.apertar(janela, k.texto_do_idioma("idioma", 4, de))
    S.prog.sem_janela(k.texto_do_idioma("idioma", 1, de))
    k.esperar(lambda: k.idioma() == para, 5,
              f"'{para}' to be written into linguagens/diretorio_linguagem_atual.bbl")


def no_idioma(lingua):
    """The desktop's buttons and the book's index title in that language."""
    dicas = k.texto_do_idioma("desktop", 1, lingua)
    k.esperar(lambda: k.procurar(S.desktop(), dicas, "push button"), 8,
              f"the desktop's button '{dicas}'")
    titulo = k.texto_do_idioma("indice_digital", 1, lingua)
    livro = S.livro()
    S.focar_livro(livro)
    k.tecla("ctrl+i")
    k.esperar(lambda: k.procurar(livro_atual(), titulo, "label"), 8,
              f"the index titled '{titulo}'")


@jornada
def idioma_ingles_espanhol_e_volta():
    """The interface language changed to English, then to Spanish, through the language
    window, then back to Portuguese."""
    S.com_livro()
    try:
        trocar_idioma("Portugues", "English")
        no_idioma("English")
        trocar_idioma("English", "Espanol")
        no_idioma("Espanol")
        k.tela("interface_em_espanhol")
        trocar_idioma("Espanol", "Portugues")
        no_idioma("Portugues")
    finally:
        if k.idioma() != "Portugues":
            # The journeys after this one read Portuguese captions.
            S.parar()
            k.gravar("linguagens/diretorio_linguagem_atual.bbl", "Portugues")


@jornada
def importar_traducao():
    """A SWORD module imported from the translation window: the import runs with its
    progress, ends with its report, and the new translation is listed and selected."""
    S.com_livro()
    S.prog.apertar(S.desktop(), k.texto_do_idioma("desktop", 18))
    janela = janela_aberta(k.texto_do_idioma("idioma", 1), rotulo="language window")
    S.prog.apertar(janela, k.texto_do_idioma("idioma", 8))
    importacao = janela_aberta(k.texto_do_idioma("idioma", 9), rotulo="import window")
    combo = k.achar_pelo_rotulo(importacao, k.texto_do_idioma("idioma", 12), "combo box")
    S.prog.clicar(combo, importacao)
    modulo = k.achar(S.prog.app, re.compile("^spaRV1909eb"), ("list item", "menu item"),
                     segundos=5)
    S.prog.clicar(modulo, None, rotulo="the module spaRV1909eb")
    k.esperar(lambda: k.nome(combo).startswith("spaRV1909eb"), 3,
              "the module list to show spaRV1909eb")
    S.prog.apertar(importacao, k.texto_do_idioma("idioma", 13))
    relatorio = k.achar(importacao, k.texto_do_idioma("idioma", 16))
    # The report speaks the interface language: "books found ({}): {}" with 66 books.
    encontrados = k.texto_do_idioma("idioma", 26).split("{}")[0] + "66)"
    k.esperar(lambda: encontrados in k.texto(relatorio), 60, "the import's report")
    k.tela("importacao_de_traducao")
    pasta = k.caminho("bbl", "Espanol")
    novas = [p for p in os.listdir(pasta) if p != "RV1909"]
    if not novas or not os.path.isfile(os.path.join(pasta, novas[0], "bible.bbl")):
        raise Falha(f"the import made no new translation in {pasta}: {os.listdir(pasta)}")
    S.prog.apertar(importacao, k.texto_do_idioma("idioma", 17))
    S.prog.sem_janela(k.texto_do_idioma("idioma", 9))
    # The new translation is the one selected: OK makes it the current one.
    ponteiro = "bbl/diretorio_idioma_atual.bbl"
    try:
        S.prog.apertar(janela, k.texto_do_idioma("idioma", 4))
        k.esperar(lambda: k.ler(ponteiro).split("\n")[:2] == ["Espanol", novas[0]], 10,
                  f"OK to make Espanol/{novas[0]} the current translation")
    finally:
        # The journeys after this one read the King James text.
        S.parar()
        k.gravar(ponteiro, "English", "KJV")


def focados():
    """The controls that hold the keyboard focus in the program's shown windows. Qt marks
    the current cell or item of a view focused even while the view has no focus, so the
    view itself counts, not its items."""
    return [a for j in S.prog.janelas() for a in k.percorrer(j)
            if a is not j and k.papel(a) not in ("table cell", "list item")
            and k.estados(a) and k.estados(a).contains(k.pyatspi.STATE_FOCUSED)]


def tabular_ate(alvo, descricao, tecla_="Tab", voltas=40):
    """Presses Tab (or another key) until a focused control meets alvo(control); gives
    it. Fails naming every control the focus went through, once it came back round."""
    vistos = []
    for _ in range(voltas):
        agora = focados()
        achado = [a for a in agora if alvo(a)]
        if achado:
            return achado[-1]
        chave = tuple(k.descrever(a) for a in agora)
        if chave and vistos and chave == vistos[0] and len(vistos) > 1:
            break
        if chave and chave not in vistos:
            vistos.append(chave)
        k.tecla(tecla_, atraso=0.1)
    caminho_ = " -> ".join(" / ".join(c) for c in vistos) or "(no control took the focus)"
    raise Falha(f"{tecla_} never reached {descricao}; the focus went through: {caminho_}")


def janela_ativa(condicao, descricao, segundos=5):
    return k.esperar(lambda: [j for j in S.prog.janelas() if k.estados(j).contains(
        k.pyatspi.STATE_ACTIVE) and condicao(j)], segundos, descricao)[0]


def ferramenta_pelo_teclado(nome_do_botao, titulo, tecla_):
    """A tool window of the desktop: its tool-bar button reached with Tab, pressed with
    Space or Enter, the window closed with Esc."""
    try:
        tabular_ate(lambda a: k.papel(a) == "push button" and nome_do_botao.search(
            k.nome(a)), f"the desktop's button '{nome_do_botao.pattern}'")
    except Falha as e:
        alvo = k.procurar(S.desktop(), nome_do_botao, "push button")
        if alvo and not k.estados(alvo[0]).contains(k.pyatspi.STATE_FOCUSABLE):
            raise Falha(f"{e}; the button {k.descrever(alvo[0])} cannot take the focus")
        raise
    k.tecla(tecla_)
    janela_aberta(titulo)
    k.tecla("Escape")
    S.prog.sem_janela(titulo)
    janela_ativa(lambda j: k.nome(j) == TITULO_DESKTOP,
                 f"the desktop to take the keyboard back after '{titulo}' closed")


@jornada
def so_teclado():
    """Keyboard only, from the open book: the index and its search panel, a result opened
    in the verse box with Enter, the verse box closed with Esc while the book stays, and
    two of the desktop's tool windows opened and closed with keys."""
    livro = S.com_livro()
    k.tecla("ctrl+i")
    k.achar(livro_atual, "Índice Digital", "label")
    tabular_ate(lambda a: k.papel(a) == "text" and k.nome(a) == "Procurar:",
                "the index's search field")
    k.digitar("firmament")
    k.tecla("Return")
    livro = livro_atual()
    k.esperar(lambda: [c for c in k.procurar(k.achar(livro, papel="table"), papel="table cell")
                       if k.nome(c).strip()], 15, "results after Enter in the search field")
    # The grid itself must hold the focus: Qt marks its current cell focused always.
    tabular_ate(lambda a: k.papel(a) == "table", "the results grid")
    k.tecla("Return")
    caixa = caixa_de_versiculos()
    if "firmament" not in k.texto(k.achar(caixa, papel="text")).lower():
        raise Falha("Enter on the results grid opened the verse box without the verse found")
    fechar_caixa_com_esc()
    S.prog.checar_visivel(S.livro(), "the open book after Esc in the verse box")
    # The desktop under the book: the window manager's Alt+Tab gives it the keyboard.
    for _ in range(3):
        k.tecla("alt+Tab", atraso=0.4)
        try:
            janela_ativa(lambda j: k.nome(j) == TITULO_DESKTOP, "the desktop", 2)
            break
        except Falha:
            continue
    else:
        raise Falha("Alt+Tab never made the desktop the active window")
    ferramenta_pelo_teclado(re.compile("^Histórico dos versículos"),
                            "Histórico de Versículos Acessados", "space")
    ferramenta_pelo_teclado(re.compile("^Cópia de segurança"),
                            k.texto_do_idioma("backup", 1), "space")


@jornada
def ir_para_versiculo_e_seta():
    """After 'go to verse' from the index the arrows turn the page at once."""
    livro = S.com_livro()
    livro = ir_para_genesis(livro, focar=False)
    antes = " ".join(colunas(livro))
    k.tecla("Right")
    try:
        k.esperar(lambda: " ".join(colunas(livro)) != antes, 3, "the page to turn")
    except Falha:
        raise Falha("Right arrow right after going to Genesis 1:1 did not turn the page "
                    "(the keyboard focus did not come back to the book)")


@jornada
def nomes_acessiveis():
    """Every control a reader reaches in the windows the journeys opened says a name of
    its own to a screen reader; combo boxes and text fields are named by their labels."""
    _, sujas = names_check.relatorio()
    if sujas:
        raise Falha("unnamed, repeated or unlabelled controls in: " + ", ".join(sujas))


def probe():
    import pyatspi
    area = pyatspi.Registry.getDesktop(0)
    print("accessible applications:", [k.nome(a) for a in k.filhos(area)])
    for xid in k.pilha_de_clientes():
        print("X client", k.janela_x(xid))


# ---- The installed program ----------------------------------------------------------------

NOTA_DO_INSTALADO = "Nota do leitor instalado"
# The coloured runs of the mark, kept between the runs before and after the update.
MARCA_GUARDADA = os.path.join(os.path.expanduser("~"), ".korim_e2e_marca.json")


@do_instalado
def instalado_primeira_vez():
    """The installed program's first start makes the reader's data folder from the shipped
    files and paints the desktop; a red pen mark and a note are then kept in that folder."""
    dados = k.caminho()
    if os.path.exists(dados):
        raise Falha(f"the data folder {dados} is there before the first start")
    prog = S.iniciar(preparar=False)
    prog.checar_visivel(S.desktop(), "the desktop", parte=0.5)
    if not os.path.isfile(k.caminho(ARQUIVO_DAS_MARCAS.replace("sublinhados", "bible"))):
        raise Falha(f"the first start did not copy the translation into {dados}")
    S.parar()
    livro = ir_para_genesis(S.com_livro())
    _, novos = marcar_em_vermelho(livro)
    with open(MARCA_GUARDADA, "w") as f:
        json.dump(sorted(novos), f)
    bloco, menu, campo = abrir_nota(livro)
    S.prog.clicar(campo, bloco)
    k.tecla("ctrl+End", "Return")
    k.digitar(NOTA_DO_INSTALADO)
    inicio = time.time() - 1
    fechar_nota(menu)
    if not notas_escritas(inicio):
        raise Falha(f"'Gravar' wrote no note file into {k.caminho('notas')}")


@do_instalado
def instalado_depois_da_atualizacao():
    """After a newer package was installed, the mark and the note made before are there."""
    with open(MARCA_GUARDADA) as f:
        marca = {tuple(t) for t in json.load(f)}
    livro = ir_para_genesis(S.com_livro())
    na_pagina = set(trechos_coloridos(coluna_esquerda(livro)))
    if not marca <= na_pagina:
        raise Falha(f"after the update the mark is not on the page: wanted {sorted(marca)}, "
                    f"the page has {sorted(na_pagina)}")
    _, menu, campo = abrir_nota(livro)
    if NOTA_DO_INSTALADO not in k.texto(campo):
        raise Falha(f"after the update the note lost its text: {k.texto(campo)[-200:]!r}")
    fechar_nota(menu, "Cancelar")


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
        por_nome = {j.__name__: j for j in JORNADAS + JORNADAS_DO_INSTALADO}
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
