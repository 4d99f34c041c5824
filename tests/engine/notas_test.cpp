#include "engine/notas.h"
#include "engine/texto_1252.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using notas::Lado;

TEST(Notas, FileNamesOfAPageSide) {
    struct Caso {
        const char* nome;
        int pagina;
        Lado lado;
        const char* arquivo;
    };
    const Caso casos[] = {
        {"left of the first page", 0, Lado::esquerdo, "0_esq.bbl"},
        {"right of page 120", 120, Lado::direito, "120_dir.bbl"},
        {"last page", 1413, Lado::esquerdo, "1413_esq.bbl"},
    };
    PastaDoProgramaTemporaria pasta;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(notas::nomeDoArquivo(caso.pagina, caso.lado), caso.arquivo);
        EXPECT_EQ(notas::arquivoDaNota(caso.pagina, caso.lado),
                  pasta.dados(std::string("notas/") + caso.arquivo));
    }
}

TEST(Notas, OnlyBooksAreBiblePages) {
    struct Caso {
        int livro;
        bool biblica;
    };
    for (const Caso caso : {Caso{-1, false}, Caso{0, true}, Caso{65, true}, Caso{66, false},
                            Caso{100, false}, Caso{200, false}}) {
        SCOPED_TRACE(caso.livro);
        EXPECT_EQ(notas::ehPaginaBiblica(caso.livro), caso.biblica);
    }
}

TEST(Notas, ReadsWhatANameStandsFor) {
    struct Caso {
        const char* nome;
        std::optional<int> pagina;
        Lado lado;
    };
    const Caso casos[] = {
        {"120_dir.bbl", 120, Lado::direito},
        {"7_esq.bbl", 7, Lado::esquerdo},
        {"7_x.bbl", 7, Lado::esquerdo},
        {"7_", 7, Lado::esquerdo},
        {"0012_d", 12, Lado::direito},
        {"semnumero_dir.bbl", std::nullopt, Lado::esquerdo},
        {"_dir.bbl", std::nullopt, Lado::esquerdo},
        {"-3_dir.bbl", std::nullopt, Lado::esquerdo},
        {"12a_dir.bbl", std::nullopt, Lado::esquerdo},
        {"99999999999_dir.bbl", std::nullopt, Lado::esquerdo},
        {"120dir.bbl", std::nullopt, Lado::esquerdo},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto nota = notas::lerNomeDeNota(caso.nome);
        ASSERT_EQ(nota.has_value(), caso.pagina.has_value());
        if (nota) {
            EXPECT_EQ(nota->pagina, *caso.pagina);
            EXPECT_EQ(nota->lado, caso.lado);
        }
    }
}

TEST(Notas, ListEntriesNameTheBookOfTheNotesOwnPageAndSortAsText) {
    const notas::PalavrasDaLista palavras{"direita", "esquerda"};
    const Funclib::ListaDeLinhas nomes = {"8_esq.bbl", "9_dir.bbl",   "lixo_dir.bbl",
                                          "sem.bbl",   "500_esq.bbl", "120_dir.bbl"};
    const auto livro = [](const notas::NomeDeNota& n) {
        return n.pagina < 100 ? std::string("Gênesis") : std::string("Salmos");
    };
    const std::string pag = texto1252::deUtf8(" Página Nº ");
    const std::string blanks(25, ' ');
    const std::vector<std::string> esperado = {
        // Page 10 sorts before page 9, as text.
        "Gênesis" + pag + "10 (direita)" + blanks + "9_dir.bbl",
        "Gênesis" + pag + "9 (esquerda)" + blanks + "8_esq.bbl",
        "Salmos" + pag + "121 (direita)" + blanks + "120_dir.bbl",
        "Salmos" + pag + "501 (esquerda)" + blanks + "500_esq.bbl",
    };
    EXPECT_EQ(notas::entradasDaLista(nomes, livro, palavras), esperado);
    EXPECT_EQ(notas::arquivoDaEntrada(esperado[0]), "9_dir.bbl");
    EXPECT_EQ(notas::arquivoDaEntrada("sem_brancos.bbl"), "sem_brancos.bbl");
}

TEST(Notas, NotebookColourRecord) {
    struct Caso {
        const char* nome;
        std::optional<std::string> conteudo; // nullopt: no file
        Funclib::Cor cor;
    };
    const Caso casos[] = {
        {"first run", std::nullopt, notas::corInicialDoBlocoDeNotas},
        {"short file", std::string("\0\0\0", 3), notas::corInicialDoBlocoDeNotas},
        {"stored colour", std::string("\0\0\0\0\x11\x22\x33\x00", 8), 0x00332211},
        {"longer file keeps its first record", std::string("\0\0\0\0\x01\x02\x03\x00xyz", 11),
         0x00030201},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaDoProgramaTemporaria pasta;
        if (caso.conteudo)
            pasta.escrever("dados/cfgnotas.bbl", *caso.conteudo);
        EXPECT_EQ(notas::carregarCorDoBlocoDeNotas(notas::arquivoDeConfiguracao()), caso.cor);
    }
}

TEST(Notas, ChosenColourIsStoredInEightBytes) {
    PastaDoProgramaTemporaria pasta;
    ASSERT_TRUE(notas::gravarCorDoBlocoDeNotas(notas::arquivoDeConfiguracao(), 0x00A1B2C3));
    EXPECT_EQ(Funclib::lerArquivo(notas::arquivoDeConfiguracao()),
              std::string("\0\0\0\0\xC3\xB2\xA1\x00", 8));
    EXPECT_EQ(notas::carregarCorDoBlocoDeNotas(notas::arquivoDeConfiguracao()), 0x00A1B2C3u);
    EXPECT_FALSE(notas::gravarCorDoBlocoDeNotas("/dev/full", 1));
}

} // namespace
