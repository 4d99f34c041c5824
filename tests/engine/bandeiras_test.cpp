/*
 * Tests the three on/off settings the program keeps as small text files. bandeirasDoPrograma
 * gathers each setting's reader, writer and path function into a Bandeira row, together with the
 * exact yes and no texts its writer must produce and sample contents with the value its reader
 * must return. Every test loops over these rows, so one table drives the checks for a missing
 * file, reading the first line, writing both values, and a write that fails.
 */
#include "engine/bandeiras.h"
#include "engine/funclib.h"
#include "tests/support/pasta_temporaria.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One on/off setting. arquivo is its path relative to the program folder. sim and nao are the
// exact texts gravar(true) and gravar(false) write. leituras pairs a file content with what ler
// must then return.
struct Bandeira {
    const char* arquivo;
    std::function<bool()> ler;
    std::function<bool(bool)> gravar;
    std::function<std::string()> caminho;
    const char* sim;
    const char* nao;
    std::vector<std::pair<const char*, bool>> leituras;
};

// The readers differ. The desktop setting needs "sim" at the very start, with no leading space and
// no other case. The tips setting takes "1" with blanks around it. The quick-help setting takes
// "OK" after leading spaces but not "ok". An empty file reads as no for all three.
std::vector<Bandeira> bandeirasDoPrograma() {
    return {
        {"dados/cfg/showdesktop_flag.bbl",
         bandeiras::mostrarDesktop,
         bandeiras::gravarMostrarDesktop,
         bandeiras::arquivoDoDesktop,
         "sim\r\n",
         "n\xE3o\r\n",
         {{"sim\r\n", true}, {"sim", true}, {" sim\r\n", false}, {"SIM\r\n", false}, {"", false}}},
        {"dados/cfg/showtips.flag",
         bandeiras::mostrarDicaAoIniciar,
         bandeiras::gravarMostrarDicaAoIniciar,
         bandeiras::arquivoDaDica,
         "1\r\n",
         "0\r\n",
         {{"1\r\n", true}, {" 1 \r\n", true}, {"0\r\n", false}, {"", false}}},
        {"dados/help_flag.bbl",
         bandeiras::dicasRapidasDispensadas,
         bandeiras::gravarDicasRapidasDispensadas,
         bandeiras::arquivoDasDicasRapidas,
         "OK\r\n",
         "\r\n",
         {{"OK\r\n", true}, {"  OK\r\n", true}, {"ok\r\n", false}, {"\r\n", false}}},
    };
}

} // namespace

TEST(Bandeiras, MissingFileMeansNo) {
    PastaDoProgramaTemporaria pasta;
    // The temporary program folder starts empty, so no setting file exists yet.
    for (const auto& b : bandeirasDoPrograma())
        EXPECT_FALSE(b.ler()) << b.arquivo;
}

TEST(Bandeiras, ReadingFollowsTheFirstLine) {
    PastaDoProgramaTemporaria pasta;
    for (const auto& b : bandeirasDoPrograma()) {
        for (const auto& [conteudo, esperado] : b.leituras) {
            pasta.escrever(b.arquivo, conteudo);
            EXPECT_EQ(b.ler(), esperado) << b.arquivo << " [" << conteudo << "]";
        }
    }
}

TEST(Bandeiras, WritingGivesTheTwoTexts) {
    PastaDoProgramaTemporaria pasta;
    // The cfg subfolder is created before any writer runs, because two of the three files live in
    // it.
    std::filesystem::create_directories(pasta.dados("cfg"));
    for (const auto& b : bandeirasDoPrograma()) {
        // Each path function must resolve inside the temporary program folder.
        EXPECT_EQ(b.caminho(), pasta.caminho() + "/" + b.arquivo);
        EXPECT_TRUE(b.gravar(true));
        EXPECT_EQ(Funclib::lerArquivo(pasta.caminho() + "/" + b.arquivo), b.sim);
        EXPECT_TRUE(b.ler());
        EXPECT_TRUE(b.gravar(false));
        EXPECT_EQ(Funclib::lerArquivo(pasta.caminho() + "/" + b.arquivo), b.nao);
        EXPECT_FALSE(b.ler());
    }
}

TEST(Bandeiras, AFailedWriteIsReportedAndKeepsTheOldFile) {
    PastaDoProgramaTemporaria pasta;
    for (const auto& b : bandeirasDoPrograma()) {
        pasta.escrever(b.arquivo, b.sim);
        // A folder in the file's place can never be written over.
        std::filesystem::rename(b.caminho(), b.caminho() + ".antigo");
        std::filesystem::create_directory(b.caminho());
        // With a directory at the file's path, the writer must return false rather than claim
        // success.
        EXPECT_FALSE(b.gravar(false)) << b.arquivo;
        std::filesystem::remove(b.caminho());
        // The original file is moved back. Its still holding the yes text shows the failed write
        // never reached it.
        std::filesystem::rename(b.caminho() + ".antigo", b.caminho());
        EXPECT_EQ(Funclib::lerArquivo(b.caminho()), b.sim) << b.arquivo;
    }
}
