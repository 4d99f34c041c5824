/*
 * Tests the history window's helpers: naming tool codes, turning raw history lines into display
 * rows newest first, reading a typed entry limit, and trimming a history to its newest entries.
 * Rows are checked against a verse list built once from the fictional translation. Book names come
 * from nomeDoLivro, so each expected reference can be written out by hand.
 */
#include "engine/grade_do_historico.h"
#include "engine/historico_versiculos.h"
#include "tests/support/traducao_ficticia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace g = gradeDoHistorico;

// Ten names; the tests expect code c to take the name at index c + 1, so -1 gives the first and 8
// the last.
const g::NomesDasFerramentas nomes = {"anterior", "mostrar", "proxima", "livro+", "livro-",
                                      "sorteio",  "marca1",  "marca2",  "indice", "versiculo"};

// Built on the first call and shared by every test, so the fictional Bible is parsed once per run.
const ListaVersiculos& lista() {
    static const ListaVersiculos l = [] {
        const std::vector<std::string> linhas = traducaoFicticia::linhasDaBiblia();
        // The verse lines follow the "[TEXT]" marker and the line after it.
        const auto marcador = std::find(linhas.begin(), linhas.end(), "[TEXT]");
        const std::vector<std::string_view> vistas(marcador + 2, linhas.end());
        ListaVersiculos r;
        r.lerTexto(vistas);
        return r;
    }();
    return l;
}

// Gives references such as "L42 3 : 16", which the expected cells spell out.
std::string nomeDoLivro(int livro) {
    return "L" + std::to_string(livro);
}

TEST(GradeDoHistorico, ToolNamesOfEveryCode) {
    struct Caso {
        int codigo;
        const char* nome;
    };
    // Codes -1 through 8 come from the name table and -2 is shown as its own number; any other
    // code outside the table, here 9, 11 or -3, becomes "?".
    for (const Caso caso : {Caso{-1, "anterior"}, Caso{0, "mostrar"}, Caso{8, "versiculo"},
                            Caso{-2, "-2"}, Caso{11, "?"}, Caso{9, "?"}, Caso{-3, "?"}}) {
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(g::nomeDaFerramenta(caso.codigo, nomes), caso.nome);
    }
}

TEST(GradeDoHistorico, RowsNewestFirstWithReferenceTextAndTool) {
    // Fields are date, book, chapter, verse and tool code, stored from 0; the line with "x" in the
    // book field is expected to be dropped, leaving three rows.
    const Funclib::ListaDeLinhas arquivo = {
        HistoricoVersiculos::cabecalho(), "01/02/2026::10:00:00;42;2;15;1;", "estragada;x;1;2;3;",
        "02/02/2026::11:00:00;0;0;0;8;", "03/02/2026::12:00:00;0;99;0;-2;"};
    const auto linhas = g::linhas(arquivo, lista(), nomeDoLivro, nomes);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].celulas[0], "03/02/2026::12:00:00");
    // Chapter 99 and verse 0 are shown plus one; no such chapter exists, so the text cell only has
    // to start with "#ERROR".
    EXPECT_EQ(linhas[0].celulas[1], "L0 100 : 1");
    EXPECT_EQ(linhas[0].celulas[2].rfind("#ERROR", 0), 0u) << linhas[0].celulas[2];
    EXPECT_EQ(linhas[0].celulas[3], "-2");
    EXPECT_EQ(linhas[1].celulas[3], "versiculo");
    // The oldest entry comes last: book 42, chapter 2, verse 15 read as "L42 3 : 16", while
    // entrada keeps the raw numbers.
    EXPECT_EQ(linhas[2].celulas[1], "L42 3 : 16");
    EXPECT_EQ(linhas[2].celulas[2], traducaoFicticia::texto(42, 2, 15));
    EXPECT_EQ(linhas[2].entrada.livro, 42);
    EXPECT_EQ(linhas[2].entrada.versiculo, 15);
    EXPECT_EQ(g::textoCopiado(linhas[2]), traducaoFicticia::texto(42, 2, 15) + " (L42 3 : 16)");
    // A header alone, or no lines at all, gives no rows.
    EXPECT_TRUE(g::linhas({HistoricoVersiculos::cabecalho()}, lista(), nomeDoLivro, nomes).empty());
    EXPECT_TRUE(g::linhas({}, lista(), nomeDoLivro, nomes).empty());
}

TEST(GradeDoHistorico, TypedLimit) {
    using T = g::LimiteDigitado::Tipo;
    struct Caso {
        const char* texto;
        T tipo;
        int valor;
    };
    // Blank, non-numeric, negative or two-number text is invalid; 0 to 4 are read but flagged
    // pequeno; 5 and up are valid. Blanks around the number and leading zeros are allowed, and a
    // number too big is held at 999999999.
    const Caso casos[] = {
        {"abc", T::invalido, 0},
        {"", T::invalido, 0},
        {"   ", T::invalido, 0},
        {"-5", T::invalido, 0},
        {"1 2", T::invalido, 0},
        {"4", T::pequeno, 4},
        {"0", T::pequeno, 0},
        {"5", T::valido, 5},
        {" 12 ", T::valido, 12},
        {"0020", T::valido, 20},
        {"99999999999999", T::valido, 999999999},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string("\"") + caso.texto + "\"");
        const auto limite = g::lerLimiteDigitado(caso.texto);
        EXPECT_EQ(limite.tipo, caso.tipo);
        // The value of an invalid result is left unchecked.
        if (caso.tipo != T::invalido) {
            EXPECT_EQ(limite.valor, caso.valor);
        }
    }
}

TEST(GradeDoHistorico, TrimmingKeepsTheNewestEntries) {
    const auto historico = [](int n) {
        Funclib::ListaDeLinhas r{HistoricoVersiculos::cabecalho()};
        for (int i = 0; i < n; ++i)
            r.push_back("e" + std::to_string(i));
        return r;
    };
    struct Caso {
        const char* nome;
        Funclib::ListaDeLinhas arquivo;
        int limite;
        Funclib::ListaDeLinhas esperado;
    };
    // The header and the last limite entries are kept: 8 entries cut to 5 loses e0 to e2. No file
    // gives a header alone, and a repeated header is kept once.
    const Caso casos[] = {
        {"8 entries to 5",
         historico(8),
         5,
         {HistoricoVersiculos::cabecalho(), "e3", "e4", "e5", "e6", "e7"}},
        {"limit above the entries", historico(3), 20, historico(3)},
        {"empty history", historico(0), 5, historico(0)},
        {"no file", {}, 5, historico(0)},
        {"repeated header",
         {HistoricoVersiculos::cabecalho(), HistoricoVersiculos::cabecalho(), "e0"},
         5,
         historico(1)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(g::aparar(caso.arquivo, caso.limite), caso.esperado);
    }
}

} // namespace
