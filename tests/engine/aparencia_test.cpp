/*
 * Tests the appearance engine: a seeded random generator, the random page colour built with 32-bit
 * wrapping arithmetic, the cover point drawn before and after reseeding, and the tiling of an
 * area. It also tests the files that keep the background colour, the wallpaper placement and the
 * current cover. Each file test works in a fresh temporary program folder, and the engine's
 * readers and writers are aimed at that folder's dados subfolder. The random-number tests rebuild
 * expected values by replaying the same generator by hand, so they also fix the order in which the
 * engine draws its numbers.
 */
#include "engine/aparencia.h"
#include "tests/support/pasta_temporaria.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace aparencia;

// The bound's size is taken in 64 bits with llabs. This way INT_MIN, whose size 2147483648 does
// not fit an int32, is still compared without overflow, and a negative n still gives results in 0
// to |n|-1.
TEST(Rnd, RemainderIsNeverNegativeAndZeroForZero) {
    GeradorAleatorio g(12345);
    for (std::int32_t n : {1, 7, -7, 350, -350, INT_MAX, INT_MIN}) {
        for (int i = 0; i < 50; ++i) {
            const int r = g.rnd(n);
            EXPECT_GE(r, 0) << n;
            EXPECT_LT(static_cast<std::int64_t>(r), std::llabs(static_cast<long long>(n))) << n;
        }
    }
    // A zero bound yields 0 instead of dividing by zero.
    EXPECT_EQ(g.rnd(0), 0);
}

TEST(Rnd, SameSeedSameSequence) {
    GeradorAleatorio a(99), b(7);
    // b starts from another seed, so matching a shows that semear resets the state exactly as the
    // constructor does.
    b.semear(99);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.rnd(1000), b.rnd(1000));
}

TEST(CorAleatoria, ArithmeticWrapsAroundIn32Bits) {
    struct Caso {
        int x, y, dias;
    };
    // 1279 * 799 * 45000 and the like overflow 32 bits; a negative wrapped value still
    // gives a colour, and a zero product leaves only k.
    for (const Caso& c :
         {Caso{1279, 799, 45000}, Caso{640, 400, 45321}, Caso{0, 300, 45000}, Caso{100, 100, 1}}) {
        // The expected colour is rebuilt by hand. Seed with the given value, draw k below
        // dias+23689, then use y*x*dias+k, wrapped to 32 bits, as the bound of a second draw. Only
        // the low 24 bits of that draw are kept.
        GeradorAleatorio referencia(0);
        referencia.semear(1700000000u);
        const int k = referencia.rnd(c.dias + 23689);
        // The product is taken in 64 bits and then cut to 32 through uint32 to get a defined wrap.
        // For example, 1279*799*45000 = 45986445000 is far above 2^32 and wraps.
        const std::int64_t largo = static_cast<std::int64_t>(c.y) * c.x * c.dias + k;
        const auto embrulhado = static_cast<std::int32_t>(static_cast<std::uint32_t>(largo));
        const auto esperado = static_cast<Funclib::Cor>(referencia.rnd(embrulhado)) & 0xFFFFFFu;

        // g starts from seed 5, unlike the reference. The match therefore shows that corAleatoria
        // depends on its seed argument and not on g's earlier state.
        GeradorAleatorio g(5);
        EXPECT_EQ(corAleatoria(g, 1700000000u, c.x, c.y, c.dias), esperado) << c.x << "," << c.y;
    }
    // 65536*65536 is 2^32, whose low 32 bits are zero, and INT_MAX+1 wraps to INT_MIN.
    EXPECT_EQ(multiplicar32(65536, 65536), 0);
    EXPECT_EQ(somar32(INT_MAX, 1), INT_MIN);
}

// No seed may leave bits in the top byte, so every colour is a plain 0xRRGGBB value.
TEST(CorAleatoria, ColourHasOnlyColourBytes) {
    GeradorAleatorio g;
    for (std::uint32_t s = 0; s < 200; ++s)
        EXPECT_EQ(corAleatoria(g, s, 1920, 1080, 45000) & 0xFF000000u, 0u);
}

// The column is drawn below 350 from the generator's current state. Only then is it reseeded with
// the given seed, and the row is drawn below 500.
TEST(PontoDaCapa, ColumnBeforeTheNewSeedRowAfter) {
    GeradorAleatorio g(42), referencia(42);
    const int a = referencia.rnd(350);
    referencia.semear(1000);
    const int b = referencia.rnd(500);
    const Ponto p = pontoDaCapa(g, 1000);
    EXPECT_EQ(p.x, a);
    EXPECT_EQ(p.y, b);
}

// Positions run from 0 up to and including the area's size, so a count is size/tile+1. For
// example, 800/100 gives 9 columns and 568/100 gives 6 rows. A zero or negative tile size yields
// no points.
TEST(Ladrilhos, BothBoundsIncluded) {
    struct Caso {
        int W, H, w, h, colunas, linhas;
    };
    for (const Caso& c : {Caso{798, 568, 100, 100, 8, 6}, Caso{800, 600, 100, 100, 9, 7},
                          Caso{50, 50, 100, 100, 1, 1}, Caso{798, 568, 0, 100, 0, 0},
                          Caso{798, 568, 100, -1, 0, 0}}) {
        const auto pontos = ladrilhos(c.W, c.H, c.w, c.h);
        ASSERT_EQ(pontos.size(), static_cast<std::size_t>(c.colunas * c.linhas)) << c.W;
        if (pontos.empty())
            continue;
        EXPECT_EQ(pontos.back().x, c.w * (c.colunas - 1));
        EXPECT_EQ(pontos.back().y, c.h * (c.linhas - 1));
    }
}

// A missing file, an empty file or an unknown name each read as no colour. A named colour such as
// clTeal reads as RGB(0,128,128). gravarCor writes '$', eight hex digits and CRLF, which read back
// as the same value.
TEST(ArquivosDeAparencia, ColourFile) {
    PastaDoProgramaTemporaria pasta;
    EXPECT_EQ(lerCorDoFundo(), std::nullopt);
    pasta.escrever("dados/fundo.bbl", "");
    EXPECT_EQ(lerCorDoFundo(), std::nullopt);
    pasta.escrever("dados/fundo.bbl", "nada\r\n");
    EXPECT_EQ(lerCorDoFundo(), std::nullopt);
    pasta.escrever("dados/fundo.bbl", "clTeal\r\n");
    EXPECT_EQ(lerCorDoFundo(), Funclib::corRGB(0, 128, 128));
    ASSERT_TRUE(gravarCor(0x808040));
    EXPECT_EQ(Funclib::lerArquivo(pasta.dados("fundo.bbl")), "$00808040\r\n");
    EXPECT_EQ(lerCorDoFundo(), 0x808040u);
}

TEST(ArquivosDeAparencia, WritesThatFailAreReported) {
    PastaDoProgramaTemporaria pasta;
    // A regular file where the folders should be: nothing below it can be written.
    pasta.escrever("dados/cfg", "");
    pasta.escrever("dados/capas", "");
    // A folder at the colour file's own path makes gravarCor unable to create the file.
    std::filesystem::create_directory(arquivoDaCor());
    EXPECT_FALSE(gravarCor(0x808040));
    EXPECT_FALSE(gravarPosicaoDoPapelDeParede(3));
    EXPECT_FALSE(gravarArquivoDoPapelDeParede("/x/y.jpg"));
    EXPECT_FALSE(gravarArquivoDaCapa("/x/y.jpg"));
    // The path getters still answer when their folders cannot be made.
    EXPECT_EQ(arquivoDaPosicao(), pasta.dados("cfg/idximgfundo.var"));
    EXPECT_EQ(arquivoDaImagem(), pasta.dados("cfg/imgfundo.var"));
    EXPECT_EQ(arquivoDaCapaAtual(), pasta.dados("capas/capa_atual.bbl"));
}

TEST(ArquivosDeAparencia, WallpaperPlacement) {
    PastaDoProgramaTemporaria pasta;
    std::filesystem::create_directories(pasta.dados("cfg"));
    // With no files, the wallpaper path is empty and the position is 0. The position is stored as
    // a decimal line ending in CRLF.
    EXPECT_EQ(arquivoDoPapelDeParede(), "");
    EXPECT_EQ(posicaoDoPapelDeParede(), 0);
    ASSERT_TRUE(gravarPosicaoDoPapelDeParede(3));
    ASSERT_TRUE(gravarArquivoDoPapelDeParede("/x/y.jpg"));
    EXPECT_EQ(Funclib::lerArquivo(pasta.dados("cfg/idximgfundo.var")), "3\r\n");
    EXPECT_EQ(posicaoDoPapelDeParede(), 3);
    EXPECT_EQ(arquivoDoPapelDeParede(), "/x/y.jpg");
}

// original.jpg is never created, so the fallback does not check that it exists. Only a listed
// cover file that exists is returned.
TEST(ArquivosDeAparencia, CoverFallsBackToTheStandardCoverWithoutRewriting) {
    PastaDoProgramaTemporaria pasta;
    const std::string original = pasta.dados("capas/original.jpg");
    const std::string vinho = pasta.dados("capas/vinho.jpg");
    pasta.escrever("dados/capas/vinho.jpg", "x");
    struct Caso {
        const char* conteudo; // nullptr: no capa_atual.bbl
        std::string esperado;
    };
    const std::string velha = pasta.dados("capas/apagada.jpg") + "\r\n";
    const std::string atual = vinho + "\r\n";
    for (const Caso& c : {Caso{nullptr, original}, Caso{"", original},
                          Caso{velha.c_str(), original}, Caso{atual.c_str(), vinho}}) {
        // The file is removed before each case so that one case's file cannot leak into the next.
        std::filesystem::remove(pasta.dados("capas/capa_atual.bbl"));
        if (c.conteudo)
            pasta.escrever("dados/capas/capa_atual.bbl", c.conteudo);
        EXPECT_EQ(arquivoDaCapa(), c.esperado);
        if (c.conteudo) {
            // Reading never rewrites the file, even when it falls back.
            EXPECT_EQ(Funclib::lerArquivo(pasta.dados("capas/capa_atual.bbl")), c.conteudo);
        }
    }
}
