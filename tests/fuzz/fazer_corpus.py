#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target under tests/fuzz/corpus from the shipped
data (dados/) and small made-up fixtures. Each run gives the same files; the crashing
inputs kept as regression cases (corpus/<target>/regressao-*) are left alone.

Usage: tests/fuzz/fazer_corpus.py [--check]  (--check: fail when a file would change)"""

import pathlib
import struct
import sys

FUZZ = pathlib.Path(__file__).resolve().parent
RAIZ = FUZZ.parent.parent
DADOS = RAIZ / "dados"
CORPUS = FUZZ / "corpus"


def w(texto):
    """Windows-1252 bytes of a text."""
    return texto.encode("cp1252")


def dados(relativo):
    return (DADOS / relativo).read_bytes()


def traducao():
    versos = [(0, 0, v, f"No princ\u00edpio {v} criou Deus os c\u00e9us e a terra.") for v in range(5)]
    versos += [(0, 1, v, f"E disse Deus: Haja luz {v}; e houve luz.") for v in range(3)]
    versos += [(18, 22, v, f"O Senhor \u00e9 o meu pastor, nada me faltar\u00e1 {v}.") for v in range(6)]
    versos += [(39, 0, v, f"Livro da gera\u00e7\u00e3o {v}") for v in range(3)]
    versos += [(65, 21, v, f"A gra\u00e7a {v} seja com todos.") for v in range(3)]
    linhas = ["[INFO]", "Teste", "Tradu\u00e7\u00e3o de teste", "TST", "[TEXT]", "ignorada"]
    linhas += [f"0 {l:02d} {c:03d} {v:03d} {t}" for l, c, v, t in versos]
    titulos = ["titulos", "0 00 000 000 A cria\u00e7\u00e3o;@;No princ\u00edpio",
               "0 18 022 000 Salmo de Davi;@;@", "0 39 000 000 @;Genealogia;@"]
    biblia = w("\r\n".join(linhas) + "\r\n")
    separador = b"\n@@titulos.bbl@@\n"
    return {
        "completa": biblia + separador + w("\r\n".join(titulos) + "\r\n"),
        "sem_titulos": biblia,
        "linha_quebrada": biblia + b"0 0x 000 000 quebrada\r\n",
        "sem_texto": w("[INFO]\r\na\r\nb\r\nc\r\n"),
    }


def referencias():
    textos = ["Jo\u00e3o 3:16", "1 Co 13", "Sl 23.1-6", "II Reis 2", "Gn 1:1-3", "Apocalipse 22:21",
              "Genesis 50", "3 Jo 1:15", "Jd 25", "18 22 0", "Ex 20:1 - 17", "III Jo\u00e3o 1",
              "Revelation 1:1", "Psalms 119:176", "cantares 2:1", "1Sm 17"]
    return {f"ref{i:02d}": w(t) for i, t in enumerate(textos)}


def pesquisas():
    casos = {
        "deus": (0, 200, "Deus", ""),
        "luz_sem_caixa": (1, 9, "LUZ", ""),
        "palavras": (0, 255, "cora\u00e7\u00e3o limpo", ""),
        "pontuacao": (2, 100, "luz;", ""),
        "titulos": (0, 255, "eterna", ""),
        "tabela": (0, 255, "pastor", "O Senhor \u00e9 o meu pastor.\nnada\tSalmo;@;pastor\n"),
    }
    return {nome: bytes([de, ate]) + w(termo) + (w("\n@@versos@@\n" + versos) if versos else b"")
            for nome, (de, ate, termo, versos) in casos.items()}


def registro(tipo, id_, conteudo):
    return b"[" + tipo + b"]=" + id_ + b";" + str(len(conteudo)).encode() + b";" + conteudo


def empacotado(arquivos, origem=b"/home/leitor/korim/dados/notas"):
    saida = b"\r\n"
    for n, (caminho, conteudo) in enumerate(arquivos):
        saida += registro(b"STRID", b"nome_fileid%d" % n, caminho)
        saida += registro(b"FILEID", b"dados_fileid%d" % n, conteudo)
    saida += registro(b"STRID", b"levelInfoPath", origem)
    saida += registro(b"STRID", b"number__of__files__packed", str(len(arquivos)).encode())
    return saida


def arquivos_empacotados():
    o = b"/home/leitor/korim/dados/notas"
    return {
        "dois": empacotado([(o + b"/120_dir.bbl", b"{\\rtf1 nota}"), (o + b"/x/b.bbl", b"")]),
        "vazio": empacotado([]),
        "windows": empacotado([(b"C:\\Korim\\dados\\notas\\1_esq.bbl", b"abc")],
                              b"C:\\Korim\\dados\\notas"),
        "subindo": empacotado([(o + b"/../../fora.bbl", b"x")]),
        "absoluto": empacotado([(b"/tmp/fora.bbl", b"x")]),
        "tamanho_enorme": b"\r\n[STRID]=levelInfoPath;99999999999999;x",
    }


def plugins():
    casos = {}
    for plugin in sorted(p for p in (DADOS / "plugins").iterdir() if p.is_dir()):
        for n, nome in enumerate(["info.txt", "moreinfo.txt", "plugintype.txt"]):
            casos[f"{plugin.name}_{nome}"] = bytes([n]) + (plugin / "conf" / nome).read_bytes()
    pedidos = {
        "versiculo": "VERSICULO\r\n18\r\n22\r\n0\r\n",
        "trecho": "TRECHO\r\n0\r\n0\r\n0\r\n1\r\n2\r\n3\r\n",
        "capitulo": "CAPITULO\r\n42\r\n2\r\n",
        "referencia": "REFERENCIA\r\nJo\u00e3o 3:16\r\n",
        "bool": "BOOLQUESTION\r\n2\r\nGn 1:1\r\n",
        "int": "INTQUESTION\r\n1\r\n\r\n",
        "lista": "STRINGLISTQUESTION\r\n0\r\n\r\n",
        "comando": "COMMAND\r\n0\r\nSl 23\r\n",
        "destaque": "COMMAND\r\n1\r\nSl 23:1\r\n",
        "desconhecido": "OUTRA\r\n",
    }
    casos.update({f"pedido_{k}": b"\x03" + w(v) for k, v in pedidos.items()})
    return casos


# In the order of the files of fuzz_arquivos_do_leitor.cpp.
ARQUIVOS_DO_LEITOR = [
    ("historico", dados("ultimos_versiculos_acessados.bbl") +
     b"16/12/2026::10:00:00;18;22;0;2;\r\n16/12/2026::10:01:00;0;0;0;0;\r\n"),
    ("limite", dados("cfg/limite_historico_versiculos.var")),
    ("marcas", b"1052e\r\n10\r\n5\r\nr\r\n1052d\r\n0\r\n3\r\ng\r\n7e\r\nx\r\n2\r\nb\r\n"),
    ("marcador", b"1\r\n18\r\n700\r\n18 22 0\r\n"),
    ("marcador2", dados("marcador2.bbl")),
    ("nome", b"Maria da Silva\x00"),
    ("corcols", dados("corcols.bbl")),
    ("fontes", dados("fontes.bbl")),
    ("livros", dados("linguagens/English/livros.bbl")),
    ("testamentos", dados("linguagens/English/testamentos.bbl")),
    ("meses", dados("linguagens/English/meses.bbl")),
    ("linguagem_atual", b"Teste\r\n"),
    ("traducao_atual", b"Teste\r\nKJV\r\n"),
    ("fundo", dados("fundo.bbl")),
    ("posicao_do_papel", dados("cfg/idximgfundo.var")),
    ("papel_de_parede", dados("cfg/imgfundo.var")),
    ("capa_atual", b"/home/leitor/korim/dados/capas/original.jpg\r\n"),
    ("mostrar_desktop", dados("cfg/showdesktop_flag.bbl")),
    ("mostrar_dica", dados("cfg/showtips.flag")),
    ("dicas_rapidas", dados("help_flag.bbl")),
]


def arquivos_do_leitor():
    casos = {f"{n:02d}_{nome}": bytes([n]) + conteudo
             for n, (nome, conteudo) in enumerate(ARQUIVOS_DO_LEITOR)}
    casos["07_fonte_pertence_a"] = b"\x07" + dados("fonte_pertence_a.bbl")
    return casos


def porta_versiculos():
    def reg(vivo, numero, comentario, livro, capitulo, versiculo):
        return (struct.pack("<B3xi", vivo, numero) + comentario.ljust(1000, b"\0")[:1000] +
                struct.pack("<iii", livro, capitulo, versiculo))
    tres = (struct.pack("<B3xi", 1, 2) + reg(1, 1, b"Salmo", 18, 22, 0) +
            reg(0, 2, b"apagado", 0, 0, 0) + reg(1, 3, w("Jo\u00e3o"), 42, 2, 15))
    return {"vazio": dados("portavers.bbl"), "tres": tres, "rasgado": tres[:-500],
            "contagem_errada": struct.pack("<B3xi", 0, 99) + reg(1, 1, b"x", 0, 0, 0)}


def notas_e_musica():
    return {
        "cfgnotas": b"\x00" + dados("cfgnotas.bbl"),
        "nomes": b"\x01" + b"120_dir.bbl\n0_esq.bbl\nx.txt\n1414_dir.bbl\n1413_d\n_dir.bbl\n",
        "cfgmusica": b"\x02" + dados("musicas/cfgmusica.bbl"),
        "cfgmusica_lista": b"\x02" + w("manha_serena.wav\r\nrepetir=sim\r\n"
                                       "tocar na inicializacao=sim\r\naguas_tranquilas.mp3\r\n"),
    }


def rtf():
    return {
        "controle_de_texto": (b"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil"
                              b"\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
                              b"{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                              b"{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
                              b"\\pard\\f0\\fs20 Data: 01/02/2026 - Hora:10:00:00\\par\r\n"
                              b"\\cf1\\b\\f1\\fs28 Jo\\'e3o\\cf0\\b0\\f0\\fs20  3:16\\par\r\n"
                              b"\\pard\\qc\\i centro\\i0\\par\r\n}\r\n"),
        "processador": (b"{\\rtf1\\ansi\\deff3{\\fonttbl{\\f3\\froman\\fprq2\\fcharset0 Liberation "
                        b"Serif{\\*\\falt Times New Roman};}}{\\colortbl;\\red0\\green0\\blue255;}"
                        b"{\\stylesheet{\\s0\\snext0\\f3\\fs24 Normal;}}{\\info{\\author A}}"
                        b"\\pard\\plain\\s0\\ql\\f3\\fs24 {\\cf1\\b\\fs32 T\\u237\\'3ftulo}\\par "
                        b"\\pard\\qr{\\pict\\pngblip 89504e47}\\ul sub\\ulnone \\strike r\\strike0"
                        b"\\tab x\\line y\\emdash\\ldblquote z\\rdblquote\\~\\par}"),
        "simbolos": b"{\\rtf1 a\\{b\\}c\\\\d\\'4\\'zz\\uc2\\u8364\\'80\\'80 e\\bin3 abc}}}",
        "texto_puro": w("Nota em texto puro\r\ncom acentua\u00e7\u00e3o\tTAB\r\n"),
    }


def dados_abertos():
    exemplo = RAIZ / "docs" / "exemplo-exportacao"
    planilhas = [(exemplo / f"{nome}.csv").read_bytes()
                 for nome in ("marcas", "marcadores", "porta_versiculos", "historico")]
    juntar = b"\n@@\n".join
    return {
        "exemplo": juntar(planilhas),
        "colunas_trocadas": juntar([b"letra,tamanho,inicio,chave\r\nr,2,1,5e\r\n", b"",
                                    "comentario,livro_indice,capitulo,versiculo\r\n"
                                    "\"dois\r\nlinhas, \"\"aspas\"\"\",18,23,1\r\n".encode(), b""]),
        "aspas_abertas": juntar([b"chave,inicio,tamanho,letra\r\n5e,1,\"2,r\r\n"] * 4),
    }


ALVOS = {
    "fuzz_traducao": traducao,
    "fuzz_referencia": referencias,
    "fuzz_pesquisa": pesquisas,
    "fuzz_arquivo_empacotado": arquivos_empacotados,
    "fuzz_plugins": plugins,
    "fuzz_arquivos_do_leitor": arquivos_do_leitor,
    "fuzz_porta_versiculos": porta_versiculos,
    "fuzz_notas_e_musica": notas_e_musica,
    "fuzz_rtf": rtf,
    "fuzz_dados_abertos": dados_abertos,
}


def main():
    conferir = "--check" in sys.argv[1:]
    diferentes = []
    for alvo, fazer in ALVOS.items():
        pasta = CORPUS / alvo
        pasta.mkdir(parents=True, exist_ok=True)
        for nome, conteudo in fazer().items():
            arquivo = pasta / f"semente-{nome}"
            if arquivo.exists() and arquivo.read_bytes() == conteudo:
                continue
            diferentes.append(str(arquivo.relative_to(RAIZ)))
            if not conferir:
                arquivo.write_bytes(conteudo)
    if conferir and diferentes:
        print("seed corpus out of date:", *diferentes, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
