/*
 * Tests BibliaTools, which composes names, references, chapter and passage texts, and HTML
 * fragments from the verse table. Fixed cases compare against texts built by hand with linha,
 * colada, capitulo and salmo. ComposicaoHostil draws 300 random argument sets from edge values and
 * compares each composition with a model rebuilt from the versification table. A last test runs
 * the composer with no translation loaded. Arguments are zero-based, while the texts show
 * one-based numbers.
 */
#include "engine/biblia.h"
#include "engine/texto_1252.h"
#include "engine/versificacao_kjv.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/suite_biblia_ficticia.h"
#include "tests/support/traducao_ficticia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using texto1252::deUtf8;
using traducaoFicticia::texto;

// Expected pieces of the plain layout, written out by hand.
std::string linha(int l, int c, int v) {
    // A verse line is the one-based verse number, a space, the text and LF. For example, (0, 0, 4)
    // gives "5 " followed by the text.
    return std::to_string(v + 1) + " " + texto(l, c, v) + "\n";
}
std::string colada(int l, int c, int v) {
    // Same as linha but with no space after the number; this is the form textoTrechoDoCapitulo
    // uses.
    return std::to_string(v + 1) + texto(l, c, v) + "\n";
}
std::string capitulo(int n) {
    return deUtf8("CAPÍTULO ") + std::to_string(n) + "\n";
}
std::string salmo(int n) {
    return "SALMO " + std::to_string(n) + "\n";
}

// A composition, named as the test shows it, against the text it must give.
struct Composto {
    // chamada labels the failure report.
    const char* chamada;
    std::string obtido, esperado;
};

void conferir(const std::vector<Composto>& casos) {
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado) << c.chamada;
}

// The composer of the whole made-up translation, loaded once.
class Composicao : public SuiteBibliaFicticia {
protected:
    const BibliaTools& f = biblia_->ferramentas;
};

TEST_F(Composicao, NamesHeadingsAndReferences) {
    const std::string desconhecida = deUtf8("REFERÊNCIA DESCONHECIDA");
    // Book numbers outside 0..65 give the name "0". formatarReferencia needs exactly three
    // single-space-separated integers and adds one to chapter and verse, without int overflow:
    // 2147483647 shows as 2147483648. A wrong field count or extra spaces give the
    // unknown-reference text. A field that is not an integer or does not fit gives "#ERRO
    // StrToInt?".
    conferir({
        {"nomeLivro(18)", f.nomeLivro(18), "Psalms"},
        {"nomeLivro(-1)", f.nomeLivro(-1), "0"},
        {"nomeLivro(66)", f.nomeLivro(66), "0"},
        {"tituloLivro(21)", f.tituloLivro(21), "Song\nof\nSolomon"},
        {"tituloLivro(66)", f.tituloLivro(66), "0"},
        {"0 0 0", f.formatarReferencia("0 0 0"), "Genesis 1:1"},
        {"18 22 0", f.formatarReferencia("18 22 0"), "Psalms 23:1"},
        {"65 21 20", f.formatarReferencia("65 21 20"), "Revelation 22:21"},
        {"99 0 0", f.formatarReferencia("99 0 0"), "0 1:1"},
        {"0 2147483647 -1", f.formatarReferencia("0 2147483647 -1"), "Genesis 2147483648:0"},
        {"0 0", f.formatarReferencia("0 0"), desconhecida},
        {"0  0 0", f.formatarReferencia("0  0 0"), desconhecida},
        {"0 0 0 ", f.formatarReferencia("0 0 0 "), desconhecida},
        {"empty", f.formatarReferencia(""), desconhecida},
        {"x 0 0", f.formatarReferencia("x 0 0"), "#ERRO StrToInt?"},
        {"0 0 1a", f.formatarReferencia("0 0 1a"), "#ERRO StrToInt?"},
        {" 0 0", f.formatarReferencia(" 0 0"), "#ERRO StrToInt?"},
        {"0 0 9999999999", f.formatarReferencia("0 0 9999999999"), "#ERRO StrToInt?"},
    });
}

TEST_F(Composicao, ChapterHeadersAcrossBooks) {
    const struct {
        int livro, capitulo;
        std::string inicio;
    } casos[] = {
        {18, 22, salmo(23) + linha(18, 22, 0)},    {18, 0, salmo(1) + linha(18, 0, 0)},
        {0, 0, capitulo(1) + linha(0, 0, 0)},      {19, 30, capitulo(31) + linha(19, 30, 0)},
        {65, 21, capitulo(22) + linha(65, 21, 0)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(f.textoCapitulo(c.livro, c.capitulo).substr(0, c.inicio.size()), c.inicio)
            << c.livro << " " << c.capitulo;
    // Index 116 of book 18 is a two-verse chapter, so the whole text is its header and both lines.
    EXPECT_EQ(f.textoCapitulo(18, 116), salmo(117) + linha(18, 116, 0) + linha(18, 116, 1));
    const std::string salmo119 = f.textoCapitulo(18, 118);
    // 176 verse lines plus the header line make 177 line ends.
    EXPECT_EQ(std::count(salmo119.begin(), salmo119.end(), '\n'), 177);
    EXPECT_TRUE(salmo119.ends_with(linha(18, 118, 175)));
}

TEST_F(Composicao, ErrorTextsNameTheWrittenNumbers) {
    const std::string livroInvalido = deUtf8("#ERROR\r\nLIVRO INVÁLIDO\r\nINVALID BOOK");
    const auto semCapitulo = [](const char* nome, const char* n) {
        return deUtf8("#ERROR\r\n") + nome + deUtf8(" NÃO POSSUI CAPÍTULO ") + n + "\r\n" + nome +
               deUtf8(" DON´T HAVE CHAPTER ") + n;
    };
    const auto semVersiculo = [](const char* nome, const char* c, const char* v) {
        return deUtf8("#ERROR\r\nO CAPÍTULO ") + c + " DO LIVRO " + nome +
               deUtf8(" NÃO POSSUI O VERSÍCULO ") + v + "\r\nTHE CHAPTER " + c + " OF THE BOOK " +
               nome + deUtf8(" DON´T HAVE VERSE ") + v;
    };
    // Error texts name the requested numbers one-based, without overflow: chapter -1 shows as 0,
    // -7 as -6, and INT_MAX as 2147483648. In these cases, when several arguments are bad,
    // chapters are checked before verses, and the named book is the one the bad number belongs to.
    conferir({
        {"textoCapitulo(66, 0)", f.textoCapitulo(66, 0), livroInvalido},
        {"textoCapitulo(-1, 0)", f.textoCapitulo(-1, 0), livroInvalido},
        {"textoCapitulo(0, 50)", f.textoCapitulo(0, 50), semCapitulo("Genesis", "51")},
        {"textoCapitulo(0, -1)", f.textoCapitulo(0, -1), semCapitulo("Genesis", "0")},
        {"textoCapitulo(18, INT_MAX)", f.textoCapitulo(18, INT_MAX),
         semCapitulo("Psalms", "2147483648")},
        {"textoTrecho(70, ...)", f.textoTrecho(70, 0, 0, 0, 0), livroInvalido},
        {"textoTrecho cap1 and cap2 past the end", f.textoTrecho(0, 50, 0, 60, 0),
         semCapitulo("Genesis", "51")},
        {"textoTrecho cap2 past the end", f.textoTrecho(0, 0, 40, 60, 0),
         semCapitulo("Genesis", "61")},
        {"textoTrecho vers1 past the end", f.textoTrecho(0, 0, 39, 0, 39),
         semVersiculo("Genesis", "1", "40")},
        {"textoTrecho vers2 past the end", f.textoTrecho(0, 0, 0, 1, 25),
         semVersiculo("Genesis", "2", "26")},
        {"textoTrecho negative vers1", f.textoTrecho(0, 0, -1, 0, 3),
         semVersiculo("Genesis", "1", "0")},
        {"textoTrecho negative cap2", f.textoTrecho(0, 0, 0, -7, 0), semCapitulo("Genesis", "-6")},
        {"entre livros: book 66", f.textoTrechoEntreLivros(0, 0, 0, 66, 0, 0), livroInvalido},
        {"entre livros: book -1", f.textoTrechoEntreLivros(-1, 0, 0, 0, 0, 0), livroInvalido},
        {"entre livros: cap1", f.textoTrechoEntreLivros(0, 50, 0, 1, 40, 0),
         semCapitulo("Genesis", "51")},
        {"entre livros: cap2", f.textoTrechoEntreLivros(0, 0, 99, 1, 40, 0),
         semCapitulo("Exodus", "41")},
        {"entre livros: vers1", f.textoTrechoEntreLivros(0, 49, 26, 1, 0, 22),
         semVersiculo("Genesis", "50", "27")},
        {"entre livros: vers2", f.textoTrechoEntreLivros(0, 0, 0, 1, 0, 22),
         semVersiculo("Exodus", "1", "23")},
        {"entre livros: same book", f.textoTrechoEntreLivros(0, 0, 0, 0, 0, 99),
         semVersiculo("Genesis", "1", "100")},
        // The verse table shares these texts.
        {"procurarVersiculo(18, INT_MAX, 0)",
         biblia_->lista.procurarVersiculo(18, INT_MAX, 0).texto,
         semCapitulo("Psalms", "2147483648")},
        {"procurarVersiculo(18, 0, INT_MAX)",
         biblia_->lista.procurarVersiculo(18, 0, INT_MAX).texto,
         semVersiculo("Psalms", "1", "2147483648")},
    });
}

TEST_F(Composicao, PassagesWithHeadersAndHeadings) {
    // A header comes before any verse 0 of a chapter. If the end comes before the start, only the
    // start verse is given. Across books, each new book's title lines precede its first verse, but
    // only in the cross-book call: the same-book case gives no "Genesis" line.
    // textoTrechoDoCapitulo gives bare colada lines, stops at the chapter's end, and is empty when
    // it starts past it.
    conferir({
        {"one verse opening a chapter", f.textoTrecho(0, 0, 0, 0, 0), capitulo(1) + linha(0, 0, 0)},
        {"the last verse of a chapter", f.textoTrecho(0, 0, 30, 0, 30), linha(0, 0, 30)},
        {"end before start", f.textoTrecho(0, 0, 5, 0, 2), linha(0, 0, 5)},
        {"across a chapter", f.textoTrecho(0, 0, 29, 1, 1),
         linha(0, 0, 29) + linha(0, 0, 30) + capitulo(2) + linha(0, 1, 0) + linha(0, 1, 1)},
        {"across a psalm", f.textoTrecho(18, 0, 5, 1, 0),
         linha(18, 0, 5) + salmo(2) + linha(18, 1, 0)},
        {"Genesis to Exodus", f.textoTrechoEntreLivros(0, 49, 25, 1, 0, 0),
         linha(0, 49, 25) + "Exodus\n" + capitulo(1) + linha(1, 0, 0)},
        {"into the Song", f.textoTrechoEntreLivros(20, 11, 13, 21, 0, 0),
         linha(20, 11, 13) + "Song\nof\nSolomon\n" + capitulo(1) + linha(21, 0, 0)},
        {"into the Psalms", f.textoTrechoEntreLivros(17, 41, 16, 18, 0, 0),
         linha(17, 41, 16) + "Psalms\n" + salmo(1) + linha(18, 0, 0)},
        {"into 1 Samuel", f.textoTrechoEntreLivros(7, 3, 21, 8, 0, 0),
         linha(7, 3, 21) + "1\nSamuel\n" + capitulo(1) + linha(8, 0, 0)},
        {"across books, end before start", f.textoTrechoEntreLivros(1, 0, 0, 0, 0, 0),
         "Exodus\n" + capitulo(1) + linha(1, 0, 0)},
        {"across books, one book", f.textoTrechoEntreLivros(0, 0, 0, 0, 0, 1),
         capitulo(1) + linha(0, 0, 0) + linha(0, 0, 1)},
        {"verses 1 to 3 of a chapter", f.textoTrechoDoCapitulo(0, 0, 0, 2),
         colada(0, 0, 0) + colada(0, 0, 1) + colada(0, 0, 2)},
        {"part of a chapter, end before start", f.textoTrechoDoCapitulo(0, 0, 4, 1),
         colada(0, 0, 4)},
        {"part of a chapter, end past the chapter", f.textoTrechoDoCapitulo(0, 0, 29, 99),
         colada(0, 0, 29) + colada(0, 0, 30)},
        {"part of a chapter, start past the chapter", f.textoTrechoDoCapitulo(0, 0, 40, 50), ""},
        {"book run from verse 6", f.textoDoLivro(0, 5, 2), linha(0, 0, 5) + linha(0, 0, 6)},
    });
}

// Every verse of the given chapters of a book, with their headers.
std::string capitulosInteiros(int livro, int primeiro, int ultimo) {
    // Builds whole chapters, header and every verse, from the versification table's chapter sizes.
    std::string t;
    for (int c = primeiro; c <= ultimo; ++c) {
        t += livro == 18 ? salmo(c + 1) : capitulo(c + 1);
        for (int v = 0; v < versificacao::versiculosPorCapitulo()[livro][c]; ++v)
            t += linha(livro, c, v);
    }
    return t;
}

TEST_F(Composicao, BookRunsContinueIntoTheNextBookAndStopAtTheEnd) {
    // Book 30's only chapter has 21 verses, so asking for 23 runs two verses into book 31. That
    // part carries a chapter header but no book title.
    EXPECT_EQ(f.textoDoLivro(30, 0, 21), capitulosInteiros(30, 0, 0));
    EXPECT_EQ(f.textoDoLivro(30, 0, 23),
              capitulosInteiros(30, 0, 0) + capitulo(1) + linha(31, 0, 0) + linha(31, 0, 1));
    // The last book stops at the table's end however many verses are asked for, and a count of 0
    // gives nothing.
    EXPECT_EQ(f.textoDoLivro(65, 0, 100000), capitulosInteiros(65, 0, 21));
    EXPECT_EQ(f.textoDoLivro(65, 0, 0), "");
}

// "number text": digits, then a space.
bool ehLinhaDeVersiculo(const std::string& l) {
    const std::size_t espaco = l.find(' ');
    // A title line such as "1" has no space, and a header starts with letters, so neither counts
    // as a verse line.
    return espaco != std::string::npos && espaco > 0 && l.find_first_not_of("0123456789") == espaco;
}

TEST_F(Composicao, TheWholeBibleAsOnePassage) {
    const std::string t = f.textoTrechoEntreLivros(0, 0, 0, 65, 21, 20);
    EXPECT_TRUE(t.starts_with("Genesis\n" + capitulo(1) + linha(0, 0, 0)));
    EXPECT_TRUE(t.ends_with(linha(65, 21, 20)));
    std::istringstream linhas(t);
    int versiculos = 0, cabecalhos = 0;
    for (std::string l; std::getline(linhas, l);) {
        versiculos += ehLinhaDeVersiculo(l);
        cabecalhos += l.starts_with(deUtf8("CAPÍTULO ")) || l.starts_with("SALMO ");
    }
    EXPECT_EQ(versiculos, 31102);
    // One header per chapter makes 1189, against 31102 verse lines.
    EXPECT_EQ(cabecalhos, 1189);
    // The last verse of book 38 runs straight into book 39's title and first chapter header.
    EXPECT_NE(t.find(linha(38, 3, 5) + "Matthew\n" + capitulo(1) + linha(39, 0, 0)),
              std::string::npos);
}

TEST_F(Composicao, HtmlFragments) {
    // In htmlTrecho, verses are "<br><dd><b>n</b> text" with no line end, and headers end
    // "</h4><br>\n" except psalms, which end "</h4>\n". In htmlDoLivro, verses end "<br>\n" and
    // headers end "</h4>\n". Offset 31 is Genesis 2:1 because Genesis 1 has 31 verses. An offset
    // of -2 with count 3 covers entries -2 to 0, so only the first verse shows.
    const std::string regra = "<hr color=\"black\"><h4>";
    conferir({
        {"htmlTrecho, first verse of a chapter", f.htmlTrecho(0, 0, 0, 0, 0),
         regra + deUtf8("CAPÍTULO 1</h4><br>\n<br><dd><b>1</b> ") + texto(0, 0, 0)},
        {"htmlTrecho, a psalm", f.htmlTrecho(18, 22, 0, 22, 1),
         regra + "SALMO 23</h4>\n<br><dd><b>1</b> " + texto(18, 22, 0) + "<br><dd><b>2</b> " +
             texto(18, 22, 1)},
        {"htmlTrecho, across a chapter", f.htmlTrecho(0, 0, 30, 1, 0),
         "<br><dd><b>31</b> " + texto(0, 0, 30) + regra + deUtf8("CAPÍTULO 2</h4><br>\n") +
             "<br><dd><b>1</b> " + texto(0, 1, 0)},
        {"htmlTrecho, one verse", f.htmlTrecho(0, 0, 5, 0, 5),
         "<br><dd><b>6</b> " + texto(0, 0, 5)},
        {"htmlDoLivro, a psalm", f.htmlDoLivro(18, 0, 2),
         regra + "SALMO 1</h4>\n<dd><b>1</b> " + texto(18, 0, 0) + "<br>\n<dd><b>2</b> " +
             texto(18, 0, 1) + "<br>\n"},
        {"htmlDoLivro, offset into the book", f.htmlDoLivro(0, 31, 1),
         regra + deUtf8("CAPÍTULO 2</h4>\n<dd><b>1</b> ") + texto(0, 1, 0) + "<br>\n"},
        {"htmlDoLivro, stops at the end of the table", f.htmlDoLivro(65, 403, 10),
         "<dd><b>21</b> " + texto(65, 21, 20) + "<br>\n"},
        {"htmlDoLivro, before the table", f.htmlDoLivro(0, -2, 3),
         regra + deUtf8("CAPÍTULO 1</h4>\n<dd><b>1</b> ") + texto(0, 0, 0) + "<br>\n"},
    });
}

// What the composer is asked with arguments no caller should send, checked call by call
// against what the table holds.
class ComposicaoHostil : public Composicao {
protected:
    static bool temCapitulo(int livro, int capitulo) {
        // Valid only for a book in 0..65 and a chapter inside it, as counted by the loaded Biblia.
        return livro >= 0 && livro <= 65 && capitulo >= 0 &&
               capitulo < biblia_->qtdCapitulos(livro);
    }
    static bool temVersiculo(int livro, int capitulo, int versiculo) {
        return temCapitulo(livro, capitulo) && versiculo >= 0 &&
               versiculo < biblia_->qtdVersiculos(livro, capitulo);
    }
    static int indiceDe(int livro, int capitulo, int versiculo) {
        // The table index is the book's start plus the sizes of all earlier chapters plus the
        // verse.
        int i = biblia_->inicioDoLivro(livro);
        for (int c = 0; c < capitulo; ++c)
            i += biblia_->qtdVersiculos(livro, c);
        return i + versiculo;
    }
    // Lines "number text"; the others are headers (a book heading may hold a line "1").
    static int linhasDeVersiculo(const std::string& texto) {
        int n = 0;
        std::istringstream linhas(texto);
        for (std::string l; std::getline(linhas, l);) {
            const auto numero = l.find_first_not_of("0123456789");
            // numero > 0 needs at least one digit, and the character right after the digits must
            // be a space.
            n += numero > 0 && numero != std::string::npos && l[numero] == ' ';
        }
        return n;
    }
    // A passage between two verses the table holds: its verse lines, or the start verse
    // alone when the end comes before it.
    static int versiculosDoTrecho(int l1, int c1, int v1, int l2, int c2, int v2) {
        // If the end index comes before the start, the passage is the start verse alone, hence the
        // floor of 1.
        return std::max(1, indiceDe(l2, c2, v2) - indiceDe(l1, c1, v1) + 1);
    }
    // textoTrechoDoCapitulo read from its definition: from verse max(de, 0) of the
    // chapter up to ate, at least the first; nothing when the start is not in the chapter.
    static std::string trechoDoCapitulo(int livro, int capitulo, int de, int ate) {
        if (!temCapitulo(livro, capitulo))
            return "";
        const int inicio = std::max(de, 0);
        const int ultimo = biblia_->qtdVersiculos(livro, capitulo) - 1;
        std::string texto;
        // v == inicio keeps the first verse even when ate is below it.
        for (int v = inicio; v <= ultimo && (v == inicio || v <= ate); ++v)
            texto += colada(livro, capitulo, v);
        return texto;
    }

    // Every verse of the made-up translation in table order, read from its versification.
    struct Lugar {
        int livro, capitulo, versiculo;
        std::string texto;
    };
    static const std::vector<Lugar>& lugares() {
        // The table is built once, on the first call, and shared by every model below.
        static const std::vector<Lugar> todos = [] {
            std::vector<Lugar> v;
            const auto& tabela = versificacao::versiculosPorCapitulo();
            for (int l = 0; l < static_cast<int>(tabela.size()); ++l)
                for (int c = 0; c < static_cast<int>(tabela[l].size()); ++c)
                    for (int n = 0; n < tabela[l][c]; ++n)
                        v.push_back({l, c, n, texto(l, c, n)});
            return v;
        }();
        return todos;
    }
    // Where a book begins in the table: the first book's start below it, the table's end past
    // the last.
    static std::size_t inicioDoLivro(int livro) {
        const auto& todos = lugares();
        std::size_t i = 0;
        // Linear scan: the index of the first entry of this book or a later one.
        while (i < todos.size() && todos[i].livro < livro)
            ++i;
        return i;
    }
    // How the compositions find a place with unchecked numbers: from `de`, the first verse
    // whose chapter is `capitulo` or more, then from there the first whose verse is
    // `versiculo` or more, whatever book it lies in; the table's end when it runs out.
    static std::size_t buscar(std::size_t de, int capitulo, int versiculo) {
        const auto& todos = lugares();
        std::size_t i = de;
        // Neither loop moves backward. A search that passes the chapter's end runs on into later
        // chapters or books, up to the table's end.
        while (i < todos.size() && todos[i].capitulo < capitulo)
            ++i;
        while (i < todos.size() && todos[i].versiculo < versiculo)
            ++i;
        return i;
    }
    static std::string cabecalhoHtml(const Lugar& l, const char* fim) {
        return "<hr color=\"black\"><h4>" + (l.livro == 18 ? "SALMO " : deUtf8("CAPÍTULO ")) +
               std::to_string(l.capitulo + 1) + fim;
    }
    static std::string versiculoHtml(const Lugar& l, const char* abertura, const char* fecho) {
        return abertura + std::to_string(l.versiculo + 1) + "</b> " + l.texto + fecho;
    }
    // textoDoLivro read from its definition: `quantidade` verses from the book's first verse
    // numbered `inicio` or more, on into the next books, each chapter's first verse under its
    // header.
    static std::string livroCorrido(int livro, int inicio, int quantidade) {
        const auto& todos = lugares();
        // The chapter bound 0 passes at once, so the start is the first verse numbered inicio or
        // more. A negative inicio starts at the book's first verse.
        const std::size_t de = buscar(inicioDoLivro(livro), 0, inicio);
        const std::size_t ate =
            std::min(todos.size(), de + static_cast<std::size_t>(std::max(quantidade, 0)));
        std::string texto;
        for (std::size_t i = de; i < ate; ++i) {
            const Lugar& l = todos[i];
            if (l.versiculo == 0)
                texto += l.livro == 18 ? salmo(l.capitulo + 1) : capitulo(l.capitulo + 1);
            texto += std::to_string(l.versiculo + 1) + " " + l.texto + "\n";
        }
        return texto;
    }
    // htmlDoLivro read from its definition: the table entries from the book's first verse
    // plus `inicio`, `quantidade` of them, cut to the table.
    static std::string htmlCorrido(int livro, int inicio, int quantidade) {
        const auto& todos = lugares();
        // The arithmetic is in long long because inicio may be INT_MIN or INT_MAX. Added to a
        // book's start, int could overflow; clamping then keeps the range inside the table.
        const auto naTabela = [&todos](long long i) {
            return static_cast<std::size_t>(
                std::clamp<long long>(i, 0, static_cast<long long>(todos.size())));
        };
        const long long primeiro = static_cast<long long>(inicioDoLivro(livro)) + inicio;
        std::string texto;
        for (std::size_t i = naTabela(primeiro); i < naTabela(primeiro + std::max(quantidade, 0));
             ++i) {
            if (todos[i].versiculo == 0)
                texto += cabecalhoHtml(todos[i], "</h4>\n");
            texto += versiculoHtml(todos[i], "<dd><b>", "<br>\n");
        }
        return texto;
    }
    // htmlTrecho read from its definition: from the place cap1:vers1 is sought at to the
    // place cap2:vers2 is then sought at, both included; the first alone when both ends are
    // the same; nothing when the table runs out first.
    static std::string htmlDoTrecho(int livro, int cap1, int vers1, int cap2, int vers2) {
        const auto& todos = lugares();
        const std::size_t de = buscar(inicioDoLivro(livro), cap1, vers1);
        // The end search starts at de, so ate is never before de. Equal ends skip the second
        // search and give only the first verse.
        const std::size_t ate = cap1 == cap2 && vers1 == vers2 ? de : buscar(de, cap2, vers2);
        std::string texto;
        for (std::size_t i = de; i <= ate && i < todos.size(); ++i) {
            if (todos[i].versiculo == 0)
                texto += cabecalhoHtml(todos[i], todos[i].livro == 18 ? "</h4>\n" : "</h4><br>\n");
            texto += versiculoHtml(todos[i], "<br><dd><b>", "");
        }
        return texto;
    }
};

// Texts that may run to megabytes: where they first differ, not the whole of both.
::testing::AssertionResult mesmoTexto(const std::string& obtido, const std::string& esperado) {
    if (obtido == esperado)
        return ::testing::AssertionSuccess();
    const auto diferente =
        std::mismatch(obtido.begin(), obtido.end(), esperado.begin(), esperado.end()).first;
    const auto i = static_cast<std::size_t>(diferente - obtido.begin());
    // The report shows up to 40 characters before the first difference and 120 from there.
    const std::size_t antes = std::min<std::size_t>(i, 40);
    return ::testing::AssertionFailure()
           << "sizes " << obtido.size() << " and " << esperado.size() << ", first differing at "
           << i << ":\n  got      ..." << obtido.substr(i - antes, 120) << "\n  expected ..."
           << esperado.substr(i - antes, 120);
}

TEST_F(ComposicaoHostil, EveryCallGivesWhatItsDefinitionSays) {
    // The values sit on edges: the int limits, -1 and 0, book bounds 65 and 66, 150 chapters, and
    // 31101 as the last table index.
    const int valores[] = {INT_MIN, -2, -1, 0, 1, 21, 65, 66, 150, 31101, INT_MAX};
    // The fixed seed gives the same 300 draws on every run, so a failure can be repeated.
    std::mt19937 gerador(7);
    std::uniform_int_distribution<std::size_t> escolha(0, std::size(valores) - 1);
    const auto x = [&] { return valores[escolha(gerador)]; };
    const std::string livroInvalido = deUtf8("#ERROR\r\nLIVRO INVÁLIDO\r\nINVALID BOOK");
    for (int n = 0; n < 300; ++n) {
        const int livro = x(), livro2 = x();
        const int cap1 = x(), vers1 = x(), cap2 = x(), vers2 = x(), quantidade = x();
        std::ostringstream chamada;
        chamada << livro << " " << cap1 << ":" << vers1 << " - " << livro2 << " " << cap2 << ":"
                << vers2 << " q " << quantidade;
        SCOPED_TRACE(chamada.str());
        const bool livroValido = livro >= 0 && livro <= 65;
        const bool trechoValido =
            temVersiculo(livro, cap1, vers1) && temVersiculo(livro, cap2, vers2);
        const bool entreLivrosValido =
            temVersiculo(livro, cap1, vers1) && temVersiculo(livro2, cap2, vers2);

        // A bad book gives the fixed text. A bad chapter gives an error starting with the book's
        // name. A good chapter has as many verse lines as the chapter has verses.
        const std::string doCapitulo = f.textoCapitulo(livro, cap1);
        if (!livroValido)
            EXPECT_EQ(doCapitulo, livroInvalido);
        else if (!temCapitulo(livro, cap1))
            EXPECT_TRUE(doCapitulo.starts_with("#ERROR\r\n" + f.nomeLivro(livro) + " "));
        else
            EXPECT_EQ(linhasDeVersiculo(doCapitulo), biblia_->qtdVersiculos(livro, cap1));

        const std::string trecho = f.textoTrecho(livro, cap1, vers1, cap2, vers2);
        if (!livroValido)
            EXPECT_EQ(trecho, livroInvalido);
        else if (!trechoValido)
            EXPECT_TRUE(trecho.starts_with("#ERROR\r\n"));
        else
            EXPECT_EQ(linhasDeVersiculo(trecho),
                      versiculosDoTrecho(livro, cap1, vers1, livro, cap2, vers2));

        const std::string entreLivros =
            f.textoTrechoEntreLivros(livro, cap1, vers1, livro2, cap2, vers2);
        // With the same book the cross-book call must equal textoTrecho exactly. Only different
        // books are checked against livroInvalido or the verse count.
        if (livro == livro2)
            EXPECT_EQ(entreLivros, trecho);
        else if (!livroValido || livro2 < 0 || livro2 > 65)
            EXPECT_EQ(entreLivros, livroInvalido);
        else if (!entreLivrosValido)
            EXPECT_TRUE(entreLivros.starts_with("#ERROR\r\n"));
        else
            EXPECT_EQ(linhasDeVersiculo(entreLivros),
                      versiculosDoTrecho(livro, cap1, vers1, livro2, cap2, vers2));

        // The remaining compositions are compared whole with the models built from the
        // versification table.
        EXPECT_EQ(f.textoTrechoDoCapitulo(livro, cap1, vers1, vers2),
                  trechoDoCapitulo(livro, cap1, vers1, vers2));

        EXPECT_TRUE(mesmoTexto(f.textoDoLivro(livro, vers1, quantidade),
                               livroCorrido(livro, vers1, quantidade)));
        EXPECT_TRUE(mesmoTexto(f.htmlDoLivro(livro, vers1, quantidade),
                               htmlCorrido(livro, vers1, quantidade)));
        EXPECT_TRUE(mesmoTexto(f.htmlTrecho(livro, cap1, vers1, cap2, vers2),
                               htmlDoTrecho(livro, cap1, vers1, cap2, vers2)));
    }
}

TEST(ComposicaoSemTraducao, NoLanguageAndNoTableGiveZeroNamesAndNoVerses) {
    // The folder holds no translation and no pointer, so the composer has no names and no verses.
    const PastaDoProgramaTemporaria pasta;
    const BibliaTools f;
    EXPECT_EQ(f.nomeLivro(0), "0");
    EXPECT_EQ(f.tituloLivro(0), "0");
    // With no names, the book shows as "0" while chapter and verse still become one-based: "1 2 3"
    // gives "0 3:4".
    EXPECT_EQ(f.formatarReferencia("1 2 3"), "0 3:4");
    // A chapter text still carries its header even with no verse lines under it.
    EXPECT_EQ(f.textoCapitulo(0, 0), capitulo(1));
    EXPECT_EQ(f.textoTrechoEntreLivros(0, 0, 0, 65, 0, 0), "");
    EXPECT_EQ(f.textoDoLivro(0, 0, 10), "");
    EXPECT_EQ(f.htmlDoLivro(0, 0, 10), "");
    EXPECT_EQ(f.htmlTrecho(0, 0, 0, 5, 5), "");
}

} // namespace
