/*
 * Checks a King James translation imported from SWORD and stored under the program folder. It must
 * load with the expected verse total, New Testament start, Psalm chapter count and sample texts,
 * and the raw file must hold only allowed bytes with CRLF endings and no markup left. Both tests
 * are skipped when no imported bible.bbl is present.
 */
#include "engine/biblia.h"
#include "engine/funclib.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// Checks the King James translation that the set-up imported from SWORD.
class TraducaoImportada : public ::testing::Test {
protected:
    void SetUp() override {
        // KORIM_PASTA_DO_PROGRAMA is fixed at compile time, so every run reads the same folder.
        pasta = std::string(KORIM_PASTA_DO_PROGRAMA) + "/dados/bbl/English/KJV";
        if (!Funclib::arquivoExiste(pasta + "/bible.bbl"))
            GTEST_SKIP() << "no imported translation in " << pasta;
    }
    std::string pasta;
};

TEST_F(TraducaoImportada, KingJamesLoadsWithItsShapeAndText) {
    // The program folder is set only around the load and cleared with {} straight after, so later
    // tests keep the default.
    Funclib::definirPastaDoProgramaParaTestes(KORIM_PASTA_DO_PROGRAMA);
    Biblia b;
    ASSERT_EQ(b.carregar(pasta), Biblia::Carga::ok) << b.mensagemDeErro();
    Funclib::definirPastaDoProgramaParaTestes({});
    EXPECT_EQ(b.lista.quantidade(), 31102);
    // Indices are zero-based: 42, 2, 15 is John 3:16, 18, 2, 0 is the title line of Psalm 3, and
    // 0, 0, 0 is Genesis 1:1.
    EXPECT_EQ(b.inicioDoNovoTestamento(), 23145);
    EXPECT_EQ(b.qtdCapitulos(18), 150);
    EXPECT_EQ(b.lista.procurarVersiculo(42, 2, 15).texto,
              "For God so loved the world, that he gave his only begotten Son, that whosoever "
              "believeth in him should not perish, but have everlasting life.");
    EXPECT_EQ(b.lista.procurarVersiculo(18, 2, 0).titulo1,
              "A Psalm of David, when he fled from Absalom his son.");
    EXPECT_EQ(b.lista.procurarVersiculo(0, 0, 0).texto,
              "In the beginning God created the heaven and the earth.");
}

TEST_F(TraducaoImportada, FileIsCleanWindows1252WithCrLf) {
    const auto conteudo = Funclib::lerArquivo(pasta + "/bible.bbl");
    ASSERT_TRUE(conteudo);
    // Every LF must follow a CR and every CR must come before an LF, and each such pair adds one
    // to the line count.
    std::size_t crlf = 0;
    for (std::size_t i = 0; i < conteudo->size(); ++i) {
        const auto c = static_cast<unsigned char>((*conteudo)[i]);
        ASSERT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D && c != 0xB6)
            << "byte " << int(c) << " at " << i;
        if (c == '\n') {
            ASSERT_TRUE(i > 0 && (*conteudo)[i - 1] == '\r') << "lone LF at " << i;
            ++crlf;
        } else if (c == '\r') {
            ASSERT_TRUE(i + 1 < conteudo->size() && (*conteudo)[i + 1] == '\n');
        }
    }
    // One line for each of the 31102 verses plus six more.
    EXPECT_EQ(crlf, 31102u + 6);
    // No angle brackets and no H or G followed by four digits may remain in the text.
    EXPECT_FALSE(std::regex_search(*conteudo, std::regex("<|>|[HG][0-9]{4}")));
}

} // namespace
