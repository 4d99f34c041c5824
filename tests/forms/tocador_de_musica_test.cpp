#include "engine/funclib.h"
#include "platform/tocador_de_musica.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"

#include <QTest>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

void anexar(std::string& bytes, std::uint32_t valor, int tamanho) {
    for (int i = 0; i < tamanho; ++i)
        bytes += static_cast<char>((valor >> (8 * i)) & 0xFF);
}

// A mono 16-bit PCM WAV of a quiet square wave, `milissegundos` long.
std::string wavCurto(int milissegundos) {
    constexpr std::uint32_t amostrasPorSegundo = 8000;
    const std::uint32_t amostras =
        amostrasPorSegundo * static_cast<std::uint32_t>(milissegundos) / 1000;
    std::string dados;
    for (std::uint32_t i = 0; i < amostras; ++i)
        anexar(dados, (i / 10) % 2 ? 0x0400u : 0xFC00u, 2);
    std::string wav = "RIFF";
    anexar(wav, static_cast<std::uint32_t>(36 + dados.size()), 4);
    wav += "WAVEfmt ";
    anexar(wav, 16, 4);                     // size of the format chunk
    anexar(wav, 1, 2);                      // PCM
    anexar(wav, 1, 2);                      // one channel
    anexar(wav, amostrasPorSegundo, 4);     // samples per second
    anexar(wav, amostrasPorSegundo * 2, 4); // bytes per second
    anexar(wav, 2, 2);                      // bytes per sample
    anexar(wav, 16, 2);                     // bits per sample
    wav += "data";
    anexar(wav, static_cast<std::uint32_t>(dados.size()), 4);
    return wav + dados;
}

} // namespace

// The background music's real player: the sound module, loaded from beside the program,
// plays a file through Qt Multimedia and reports the end of the play.
class TocadorDeMusicaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aShortWavPlaysToItsEnd() {
        PastaDoProgramaTemporaria pasta;
        std::filesystem::copy_file(KORIM_MODULO_DE_SOM, pasta.caminho() + "/libkorim_som.so");
        pasta.escrever("dados/musicas/curta.wav", wavCurto(300));
        auto tocador = plataforma::criarTocadorDeMusica();
        int fins = 0;
        tocador->aoTerminar = [&fins] { ++fins; };

        tocador->tocar(pasta.dados("musicas/curta.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(tocador->tocando() || fins > 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(fins, 1, 10000);
        QVERIFY(!tocador->tocando());

        // Stopped before its end, a play reports no end.
        tocador->tocar(pasta.dados("musicas/curta.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(tocador->tocando(), 5000);
        tocador->parar();
        QVERIFY(!tocador->tocando());
        QTest::qWait(600);
        QCOMPARE(fins, 1);
    }
};

KORIM_TESTE_QT_MAIN(TocadorDeMusicaTest)
#include "tocador_de_musica_test.moc"
