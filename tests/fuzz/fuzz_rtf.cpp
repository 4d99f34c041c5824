// The RTF reader of the annotation files, and a round trip: the text it reads, written
// as RTF and read again, is the same text but for the control characters, which the
// writer leaves out of a note by design.

#include "platform/rtf.h"
#include "tests/fuzz/apoio_fuzz.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

namespace {

QString semControles(QString texto) {
    texto.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != u'\n' && c != u'\t') || c.unicode() == 0x7F;
    });
    return texto;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Fonts and colours of a document need the application object; it gets no options of
    // libFuzzer to read.
    static int quantidade = 1;
    static char* argumentos[] = {(*argv)[0], nullptr};
    static QGuiApplication aplicacao(quantidade, argumentos);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // Qt trims its font cache from a timer; without an event loop the cache, which every
    // font an input names joins, only grows, and the runs slow down with it.
    static unsigned rodadas = 0;
    if (++rodadas % 256 == 0)
        QCoreApplication::processEvents();
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    QTextDocument lido;
    plataforma::lerRtf(bytes, lido);
    QTextDocument relido;
    plataforma::lerRtf(plataforma::escreverRtf(lido), relido);
    apoioFuzz::exigir(relido.toPlainText() == semControles(lido.toPlainText()),
                      "RTF written from a document reads back as the same text");
    return 0;
}
