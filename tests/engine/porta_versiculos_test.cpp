/*
 * Tests the verse-holder engine: the binary holder file, its handling of damaged bytes, the entry
 * texts shown in the list, the choice of the previous, next or a random entry, the checks on a
 * typed verse, the online search term and the periodic display schedule. ArquivoPortaVersiculos is
 * built in memory, changed with incluir, excluir and trocarComentario, and saved or loaded with
 * gravar and ler. The file is an 8-byte header followed by 1020-byte records, and the byte-level
 * tests below pin that layout. The free functions keep no state and are checked against tables of
 * cases, some of them against the fixture translation.
 */
#include "engine/funclib.h"
#include "engine/porta_versiculos.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/suite_biblia_ficticia.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace porta_versiculos;
using namespace std::chrono_literals;

// Builds three live records numbered 1 to 3. The third has livro 42, capitulo 2, versiculo 15,
// which is shown as 3:16, and an empty comment.
ArquivoPortaVersiculos comTres() {
    ArquivoPortaVersiculos a;
    a.incluir(0, 0, 0, "um");
    a.incluir(18, 22, 0, "dois");
    a.incluir(42, 2, 15, "");
    return a;
}

TEST(ArquivoPortaVersiculos, RecordLayoutIsLittleEndianWithNumberAndState) {
    ArquivoPortaVersiculos a;
    a.definirExibirNaInicializacao(true);
    // The first record always gets number 1, whatever was passed as livro.
    EXPECT_EQ(a.incluir(0x0102, 3, 4, "ab"), 1);
    const std::string& b = a.bytes();
    // The 8-byte header plus exactly one 1020-byte record.
    ASSERT_EQ(b.size(), 8u + 1020u);
    // The header is two 4-byte words: one that reads 1 after definirExibirNaInicializacao(true),
    // then the live-record count.
    EXPECT_EQ(b.substr(0, 8), std::string("\x01\0\0\0\x01\0\0\0", 8));
    EXPECT_EQ(b[8], 1);                                       // live
    EXPECT_EQ(b.substr(12, 4), std::string("\x01\0\0\0", 4)); // own number
    EXPECT_EQ(b.substr(16, 3), std::string("ab\0", 3));
    // The three ints fill the record's last 12 bytes, from offset 1008 of the record. 0x0102 is
    // stored little-endian as 02 01 00 00, followed by 3 and then 4.
    EXPECT_EQ(b.substr(8 + 1008, 12), std::string("\x02\x01\0\0\x03\0\0\0\x04\0\0\0", 12));
}

// When excluir leaves no live record, the file is cut back to the header, so the next incluir
// numbers from 1 again.
TEST(ArquivoPortaVersiculos, DeletingTheLastVerseCutsToTheHeaderAndNumberingRestarts) {
    ArquivoPortaVersiculos a;
    a.incluir(1, 1, 1, "");
    ASSERT_TRUE(a.excluir(1));
    EXPECT_EQ(a.bytes().size(), 8u);
    EXPECT_EQ(a.quantidadeNoCabecalho(), 0);
    EXPECT_EQ(a.incluir(2, 2, 2, ""), 1);
}

// Deleting a middle record only marks it, so its slot stays and quantidadeDeRegistros still counts
// it. The header counts only live records, and the next record takes slot 4 instead of reusing 2.
TEST(ArquivoPortaVersiculos, DeletingTwoOfThreeKeepsThePlacesAndAppendsFour) {
    auto a = comTres();
    ASSERT_TRUE(a.excluir(2));
    EXPECT_FALSE(a.excluir(2)); // already deleted
    EXPECT_EQ(a.quantidadeDeRegistros(), 3);
    EXPECT_EQ(a.registrosVivos(), (std::vector<int>{1, 3}));
    EXPECT_EQ(a.quantidadeNoCabecalho(), 2);
    EXPECT_EQ(a.incluir(5, 5, 5, ""), 4);
    EXPECT_EQ(a.quantidadeNoCabecalho(), 3);
}

// Both incluir and trocarComentario cut a comment to 999 characters, so a terminator still fits
// before the ints at offset 1008 and the numbers keep their values.
TEST(ArquivoPortaVersiculos, CommentIsCutAt999AndNeverSpillsIntoTheNumbers) {
    ArquivoPortaVersiculos a;
    a.incluir(7, 8, 9, std::string(1500, 'x'));
    a.incluir(1, 2, 3, "curto");
    ASSERT_TRUE(a.trocarComentario(2, std::string(1000, 'y')));
    const auto r1 = a.registro(1);
    const auto r2 = a.registro(2);
    ASSERT_TRUE(r1 && r2);
    EXPECT_EQ(r1->comentario, std::string(999, 'x'));
    EXPECT_EQ(r2->comentario, std::string(999, 'y'));
    EXPECT_EQ((std::array{r1->livro, r1->capitulo, r1->versiculo}), (std::array{7, 8, 9}));
    EXPECT_EQ((std::array{r2->livro, r2->capitulo, r2->versiculo}), (std::array{1, 2, 3}));
}

TEST(ArquivoPortaVersiculos, CorruptFilesKeepTheReadableRecords) {
    const std::string inteiro = comTres().bytes();
    std::string contagemErrada = inteiro;
    // Corrupts the header's count; the loader recounts the live records instead of trusting this
    // value.
    contagemErrada[4] = 77;
    std::string numeroForaDoLimite = inteiro;
    // Overwrites a byte of record 2's own number. The expected live list is unchanged, so records
    // are identified by their slot.
    numeroForaDoLimite[8 + 1020 + 4] = '\x7f'; // record 2 claims another number
    std::string estadoEstranho = inteiro;
    // A state byte of 2 is neither live nor deleted, so record 1 drops out of the live list.
    estadoEstranho[8] = 2; // neither live nor deleted: not live
    struct Caso {
        const char* nome;
        std::string bytes;
        std::vector<int> vivos;
    };
    // Cutting 500 bytes leaves record 3 incomplete, so it is discarded and only records 1 and 2
    // remain.
    const Caso casos[] = {
        {"empty", "", {}},
        {"short header", std::string("\x01\0\0", 3), {}},
        {"torn last record", inteiro.substr(0, inteiro.size() - 500), {1, 2}},
        {"count disagrees", contagemErrada, {1, 2, 3}},
        {"record number out of range", numeroForaDoLimite, {1, 2, 3}},
        {"odd state byte", estadoEstranho, {2, 3}},
    };
    // For every damaged input, the loaded holder keeps whole records only and rejects slot 0 and
    // the slot past the end. It still takes a new record whose number equals its slot.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ArquivoPortaVersiculos a(caso.bytes);
        EXPECT_EQ(a.registrosVivos(), caso.vivos);
        EXPECT_EQ(a.quantidadeNoCabecalho(), static_cast<int>(caso.vivos.size()));
        EXPECT_EQ((a.bytes().size() - 8) % 1020, 0u);
        EXPECT_FALSE(a.registro(0));
        EXPECT_FALSE(a.registro(a.quantidadeDeRegistros() + 1));
        const int novo = a.incluir(1, 1, 1, "");
        EXPECT_EQ(novo, a.quantidadeDeRegistros());
        EXPECT_EQ(a.registro(novo)->numero, novo);
    }
}

// A missing file reads as an empty holder of 8 zero bytes. A failed write, such as one to
// /dev/full, makes gravar return false.
TEST(ArquivoPortaVersiculos, FileRoundTripAndMissingFile) {
    PastaDoProgramaTemporaria pasta;
    const std::string arquivo = pasta.dados("portavers.bbl");
    EXPECT_EQ(ArquivoPortaVersiculos::ler(arquivo).bytes(), std::string(8, '\0'));
    const auto a = comTres();
    ASSERT_TRUE(a.gravar(arquivo));
    EXPECT_EQ(ArquivoPortaVersiculos::ler(arquivo).bytes(), a.bytes());
    EXPECT_FALSE(a.gravar("/dev/full"));
}

// A holder file that is there but cannot be read (here: larger than the reader takes)
// reads as empty and refuses to be saved, so the next add never wipes the reader's verses.
TEST(ArquivoPortaVersiculos, AFileThatCannotBeReadIsNeverWrittenOver) {
    PastaDoProgramaTemporaria pasta;
    const std::string arquivo = pasta.dados("portavers.bbl");
    ASSERT_TRUE(comTres().gravar(arquivo));
    // 65 << 20 is 65 MiB.
    const auto tamanho = std::uintmax_t{65} << 20;
    std::filesystem::resize_file(arquivo, tamanho);
    auto lido = ArquivoPortaVersiculos::ler(arquivo);
    EXPECT_TRUE(lido.naoLido());
    EXPECT_EQ(lido.quantidadeDeRegistros(), 0);
    EXPECT_FALSE(lido.gravar(arquivo));
    EXPECT_EQ(std::filesystem::file_size(arquivo), tamanho);
    // A missing file is not marked unreadable, so it can still be saved.
    EXPECT_FALSE(ArquivoPortaVersiculos::ler(pasta.dados("outro.bbl")).naoLido());
}

TEST(EntradasDoPortaVersiculos, EntryEndsWith88BlanksAndTheNumber) {
    // Registro fields in order: live flag, number, comment, livro, capitulo, versiculo.
    const Registro r{true, 12, "", 18, 22, 0};
    const std::string e = textoDaEntrada("Salmos", r, 12);
    // The zero-based capitulo 22 and versiculo 0 show as 23:1. Then come 88 blanks and the entry
    // number, which numeroDaEntrada reads back and parteVisivel strips.
    EXPECT_EQ(e, "Salmos 23:1" + std::string(88, ' ') + "12");
    EXPECT_EQ(numeroDaEntrada(e), 12);
    EXPECT_EQ(parteVisivel(e), "Salmos 23:1");
    // A book name with a space and a leading digit keeps its whole visible text.
    EXPECT_EQ(parteVisivel(textoDaEntrada("1 Reis", r, 3)), "1 Reis 23:1");
    EXPECT_FALSE(numeroDaEntrada("sem numero"));
}

// A damaged file can hold any number; the largest ones still show, counted on by one.
TEST(EntradasDoPortaVersiculos, ExtremeNumbersOfADamagedRecordShowWithoutOverflow) {
    constexpr int maximo = std::numeric_limits<int>::max();
    constexpr int minimo = std::numeric_limits<int>::min();
    // The zero-based numbers are shown plus one. INT_MAX prints as 2147483648 without wrapping to
    // a negative value. INT_MIN shows as -2147483647 and -1 shows as 0.
    EXPECT_EQ(referenciaDoRegistro("Salmos", Registro{true, 1, "", 18, maximo, maximo}),
              "Salmos 2147483648:2147483648");
    EXPECT_EQ(referenciaDoRegistro("Salmos", Registro{true, 1, "", 18, minimo, -1}),
              "Salmos -2147483647:0");
}

TEST(EscolhaDoPortaVersiculos, PreviousAndNextWrap) {
    struct Caso {
        const char* nome;
        int quantidade, selecionado, anterior, proximo;
    };
    // With no selection, or a selection past the end as in the stale case, previous goes to the
    // last entry and next to the first. An empty list gives -1 both ways.
    const Caso casos[] = {
        {"first", 4, 0, 3, 1},           {"last", 4, 3, 2, 0},      {"none selected", 4, -1, 3, 0},
        {"middle", 4, 2, 1, 3},          {"one entry", 1, 0, 0, 0}, {"empty", 0, -1, -1, -1},
        {"stale selection", 2, 5, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(escolherAnterior(c.quantidade, c.selecionado), c.anterior);
        EXPECT_EQ(escolherProximo(c.quantidade, c.selecionado), c.proximo);
    }
}

TEST(EscolhaDoPortaVersiculos, RandomNeverRepeatsUnlessOneEntry) {
    // A fixed seed makes the draws repeat on every run.
    std::mt19937 gerador(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(escolherAleatorio(2, 0, gerador), 1);
        EXPECT_EQ(escolherAleatorio(2, -1, gerador), 1); // none selected: the first is kept
        EXPECT_EQ(escolherAleatorio(1, 0, gerador), 0);
        EXPECT_EQ(escolherAleatorio(0, -1, gerador), -1);
    }
    // The 200 draws with 5 entries and entry 2 selected never return 2 but reach all four other
    // entries.
    std::set<int> vistos;
    for (int i = 0; i < 200; ++i) {
        const int e = escolherAleatorio(5, 2, gerador);
        EXPECT_NE(e, 2);
        vistos.insert(e);
    }
    EXPECT_EQ(vistos, (std::set<int>{0, 1, 3, 4}));
}

TEST(EscolhaDoPortaVersiculos, DefaultRecordStaysInItsRanges) {
    std::mt19937 gerador(1);
    for (int i = 0; i < 200; ++i) {
        // registroPadrao keeps livro in 0..65, capitulo in 0..1 and versiculo in 0..4, with an
        // empty comment.
        const auto r = registroPadrao(gerador);
        EXPECT_TRUE(r.livro >= 0 && r.livro <= 65);
        EXPECT_TRUE(r.capitulo >= 0 && r.capitulo <= 1);
        EXPECT_TRUE(r.versiculo >= 0 && r.versiculo <= 4);
        EXPECT_TRUE(r.comentario.empty());
    }
}

TEST(InclusaoNoPortaVersiculos, FieldsAreSanitised) {
    // An empty field stays empty, and digits, a leading minus and leading zeros are kept. "a",
    // "1a" and a lone space all become "1".
    const std::pair<const char*, const char*> casos[] = {
        {"", ""}, {"12", "12"}, {"a", "1"}, {"1a", "1"}, {"-3", "-3"}, {"01", "01"}, {" ", "1"},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(sanearCampo(entrada), saida) << entrada;
}

TEST(InclusaoNoPortaVersiculos, TypedVerseIsCheckedByItsVisibleText) {
    // Holds only Salmos 1:1 (zero-based 0, 0). validarDigitado compares visible texts, so "01" is
    // not a duplicate of "1".
    const std::vector<std::string> entradas = {
        textoDaEntrada("Salmos", Registro{true, 1, "", 18, 0, 0}, 1)};
    struct Caso {
        const char* nome;
        const char *capitulo, *versiculo;
        Validacao esperado;
    };
    const Caso casos[] = {
        {"empty chapter", "", "1", Validacao::campoVazio},
        {"empty verse", "1", "", Validacao::campoVazio},
        {"already there", "1", "1", Validacao::jaIncluido},
        {"01 is another text", "01", "1", Validacao::ok},
        {"another verse", "1", "2", Validacao::ok},
    };
    for (const auto& c : casos)
        EXPECT_EQ(validarDigitado("Salmos", c.capitulo, c.versiculo, entradas), c.esperado)
            << c.nome;
}

class VersiculoExistente : public SuiteBibliaFicticia {};

// The fixture translation gives the chapter count of book 18 and the verse count of its first
// chapter, so the bounds below follow the data.
TEST_F(VersiculoExistente, OnlyVersesOfTheTranslationPass) {
    const int capitulos = biblia_->qtdCapitulos(18);
    const int versiculos = biblia_->qtdVersiculos(18, 0);
    struct Caso {
        const char* nome;
        int livro;
        std::string capitulo, versiculo;
        bool existe;
    };
    // The inputs are 1-based texts. Chapter or verse 0, a chapter or verse one past the end, livro
    // -1 and non-digits are all rejected.
    const Caso casos[] = {
        {"first verse", 18, "1", "1", true},
        {"last chapter", 18, std::to_string(capitulos), "1", true},
        {"chapter 0", 18, "0", "1", false},
        {"verse 0", 18, "1", "0", false},
        {"chapter past the book", 18, std::to_string(capitulos + 1), "1", false},
        {"verse past the chapter", 18, "1", std::to_string(versiculos + 1), false},
        {"no book", -1, "1", "1", false},
        {"not a number", 18, "x", "1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto v = versiculoExistente(*biblia_, c.livro, c.capitulo, c.versiculo);
        EXPECT_EQ(v.has_value(), c.existe);
    }
    // A verse that exists comes back zero-based: "23", "1" gives capitulo 22 and versiculo 0.
    const auto v = versiculoExistente(*biblia_, 18, "23", "1");
    ASSERT_TRUE(v);
    EXPECT_EQ((std::array{v->livro, v->capitulo, v->versiculo}), (std::array{18, 22, 0}));
}

TEST_F(VersiculoExistente, PrintedListHoldsTheLiveRecordsWithTheirText) {
    ArquivoPortaVersiculos a = comTres();
    ASSERT_TRUE(a.excluir(2));
    const auto& nomes = biblia_->ferramentas.listaDeNomes();
    // Each live record, in slot order, is printed as name, 1-based "c:v", a space, the verse text
    // and a newline. Deleted record 2 is skipped.
    const std::string esperado =
        nomes[0] + " 1:1 " + biblia_->lista.procurarVersiculo(0, 0, 0).texto + "\n" + nomes[42] +
        " 3:16 " + biblia_->lista.procurarVersiculo(42, 2, 15).texto + "\n";
    EXPECT_EQ(textoDaLista(a, *biblia_), esperado);
    EXPECT_EQ(textoDaLista(ArquivoPortaVersiculos(), *biblia_), "");
}

TEST(BuscaOnlineDoPortaVersiculos, TermIsTheQuotedReferenceWithoutParentheses) {
    struct Caso {
        const char* nome;
        std::string view;
        std::optional<std::string> termo;
    } const casos[] = {
        {"verse and reference", "\"No principio\"\n(Genesis 1:1)", "\\\"Genesis 1:1\\\""},
        {"every parenthesis goes", "\"x\"\n(Jo(a)o 3:16))", "\\\"Joao 3:16\\\""},
        {"the last of three lines", "a\nb\n(Salmos 23:1)", "\\\"Salmos 23:1\\\""},
        {"one line", "(Genesis 1:1)", std::nullopt},
        {"empty view", "", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(termoDaBuscaOnline(c.view), c.termo) << c.nome;
}

TEST(InclusaoNoPortaVersiculos, PrintQuestionNamesTheCount) {
    // Every [X] marker is replaced by the count, not only the first.
    EXPECT_EQ(perguntaDeImpressao("Imprimir [X] versiculos? [X]", 12),
              "Imprimir 12 versiculos? 12");
}

TEST(PeriodicoDoPortaVersiculos, IntervalFileReadsAsAnIndex) {
    PastaDoProgramaTemporaria pasta;
    const std::string arquivo = pasta.dados("periodico.bbl");
    // A missing file reads as index 0.
    EXPECT_EQ(lerPeriodico(arquivo), 0); // missing
    // Indices 0 to 7 are accepted, with or without CRLF. 8, -1, text and an empty file all fall
    // back to 0.
    const std::pair<const char*, int> casos[] = {{"3\r\n", 3},  {"7", 7},        {"8\r\n", 0},
                                                 {"-1\r\n", 0}, {"tres\r\n", 0}, {"", 0}};
    for (const auto& [conteudo, indice] : casos) {
        pasta.escrever("dados/periodico.bbl", conteudo);
        EXPECT_EQ(lerPeriodico(arquivo), indice) << conteudo;
    }
    ASSERT_TRUE(gravarPeriodico(5, arquivo));
    EXPECT_EQ(lerPeriodico(arquivo), 5);
    // Index 4 maps to 7 minutes and index 7 to one hour. Index 8 has no interval.
    EXPECT_EQ(*intervaloDoIndice(4), 7min);
    EXPECT_EQ(*intervaloDoIndice(7), 1h);
    EXPECT_FALSE(intervaloDoIndice(8));
}

TEST(PeriodicoDoPortaVersiculos, ScheduleUsesRealDateTimes) {
    using Passo = AgendaPeriodica::Passo;
    // 23:59:30 on some day: a one-minute display is due after midnight and still comes.
    const auto tarde = AgendaPeriodica::Relogio::time_point{} + 24h * 20000 + 23h + 59min + 30s;
    // Starts 30 seconds before midnight, 20000 days after the clock's epoch, to show that due
    // times cross into the next day.
    AgendaPeriodica agenda;
    // Index 1 is a one-minute interval, so the first display is due at tarde + 60s.
    agenda.definirIndice(1, tarde);
    EXPECT_EQ(agenda.passo(tarde + 59s, false), Passo::nada);
    // Passing true when a display is due postpones it. The calls at 69s and 70s show the
    // postponement lasts 10 seconds.
    EXPECT_EQ(agenda.passo(tarde + 60s, true), Passo::adiado);
    EXPECT_EQ(agenda.passo(tarde + 69s, false), Passo::nada);
    EXPECT_EQ(agenda.passo(tarde + 70s, false), Passo::exibir);
    // After the display at 70s, the next one is due a full interval later: 70 + 60 = 130s.
    EXPECT_EQ(agenda.proximaExibicao(), tarde + 130s);
    agenda.definirIndice(99, tarde); // outside: the old interval stays
    EXPECT_EQ(agenda.intervalo(), 1min);
    agenda.definirIndice(0, tarde);
    // With index 0, no display falls due even a whole day later.
    EXPECT_EQ(agenda.passo(tarde + 24h, false), Passo::nada);
}

} // namespace
