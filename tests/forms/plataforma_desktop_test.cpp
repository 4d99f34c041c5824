/*
 * Tests of the desktop platform layer: icons loaded from PNG files under dados/img/icones,
 * controls styled without style sheets, cancelled modal choosers, chooser filter strings, hiding
 * the application, date and time formats, scoped fakes and picture-to-bitmap conversion. For the
 * icons, a DesenhoPng describes an image; linhasPng packs its samples into rows and escreverPng
 * has libpng turn the rows into a file in memory, covering palette, grey, alpha, 2-, 4- and 16-bit
 * and interlaced images. pedaco and tamanhoDoPedaco find a chunk in such a file, so a test can cut
 * it short or damage its CRC. Each decoded icon is compared pixel by pixel with the expected
 * colours, premultiplied.
 */
#include "platform/cores_e_fontes.h"
#include "platform/data_e_hora.h"
#include "platform/escolhas.h"
#include "platform/imagens.h"
#include "platform/janelas.h"
#include "platform/som.h"
#include "platform/substituicao.h"
#include "tests/support/janela_modal.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"

#include <QDialog>
#include <QDir>
#include <QLabel>

#include <csetjmp>
#include <functional>
#include <png.h>
#include <vector>

namespace {

// A PNG image to write: its kind, as the file's header names it, and its samples.
struct DesenhoPng {
    // Width and height in pixels, written into the header as they stand.
    int largura = 0;
    int altura = 0;
    // A libpng colour type; it sets the number of samples each pixel has in linhasPng.
    int tipo = PNG_COLOR_TYPE_RGB;
    // Bits per sample: 1, 2, 4 or 8 for palettes, up to 16 for the others.
    int bitsPorAmostra = 8;
    // True writes the image with Adam7 interlacing.
    bool entrelacado = false;
    std::vector<png_color> paleta;
    // The alpha of the first palette entries.
    std::vector<png_byte> transparencia;
    // The pixel's samples in the file's order (a palette index alone for a palette); none for
    // an image all of zeros.
    std::function<std::vector<unsigned>(int x, int y)> amostras;
};

// The write callback libpng calls with each piece of the file; the I/O pointer is the QByteArray
// given to png_set_write_fn.
void acrescentar(png_structp png, png_bytep dados, png_size_t tamanho) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
}

// The rows packed as the file holds them: samples of under 8 bits share a byte from its
// high bits down, those of 16 bits take two, the high one first.
std::vector<QByteArray> linhasPng(const DesenhoPng& desenho) {
    std::vector<QByteArray> linhas;
    // Without a sample function the rows are all zeros, sized by channels and bits: a 1-bit grey
    // image 8193 pixels wide needs (8193 + 7) / 8 = 1025 bytes a row.
    if (!desenho.amostras) {
        // A palette image counts as one channel, its index.
        const int canais = desenho.tipo == PNG_COLOR_TYPE_RGBA         ? 4
                           : desenho.tipo == PNG_COLOR_TYPE_RGB        ? 3
                           : desenho.tipo == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                       : 1;
        // Computed in qsizetype so the bit count of a wide row is not done in int.
        const qsizetype bits = qsizetype{desenho.largura} * canais * desenho.bitsPorAmostra;
        linhas.assign(static_cast<std::size_t>(desenho.altura), QByteArray((bits + 7) / 8, '\0'));
        return linhas;
    }
    for (int y = 0; y < desenho.altura; ++y) {
        QByteArray linha;
        // Samples are shifted in at the low end; only the bits not yet written matter, at most 7
        // left over plus one 16-bit sample.
        unsigned acumulado = 0;
        int bits = 0;
        for (int x = 0; x < desenho.largura; ++x)
            for (const unsigned amostra : desenho.amostras(x, y)) {
                // For 2-bit samples 1, 2, 3, 0 the bits gather as 01 10 11 00, giving the byte
                // 0x6C.
                acumulado = (acumulado << desenho.bitsPorAmostra) | amostra;
                bits += desenho.bitsPorAmostra;
                for (; bits >= 8; bits -= 8)
                    linha.append(static_cast<char>(acumulado >> (bits - 8)));
            }
        // A row whose bits don't fill its last byte gets that byte padded with zeros at the low
        // end: five 2-bit samples leave 2 bits, shifted up by 6.
        if (bits > 0)
            linha.append(static_cast<char>(acumulado << (8 - bits)));
        linhas.push_back(linha);
    }
    return linhas;
}

// The file written by libpng, which writes every kind, interlaced too.
QByteArray escreverPng(const DesenhoPng& desenho) {
    // The rows must outlive png_write_image, which reads them through the pointers gathered here.
    std::vector<QByteArray> linhas = linhasPng(desenho);
    std::vector<png_bytep> ponteiros;
    for (QByteArray& linha : linhas)
        ponteiros.push_back(reinterpret_cast<png_bytep>(linha.data()));
    QByteArray arquivo;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error function given, libpng jumps back here on an error; the empty array returned
    // is what callers check for.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &arquivo, acrescentar, nullptr);
    // Level 1, the fastest zlib level that still compresses.
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(desenho.largura),
                 static_cast<png_uint_32>(desenho.altura), desenho.bitsPorAmostra, desenho.tipo,
                 desenho.entrelacado ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette is written only when the image has one.
    if (!desenho.paleta.empty())
        png_set_PLTE(png, info, desenho.paleta.data(), static_cast<int>(desenho.paleta.size()));
    // tRNS gives alphas for the first palette entries only; the PNG standard makes the later
    // entries opaque.
    if (!desenho.transparencia.empty())
        png_set_tRNS(png, info, desenho.transparencia.data(),
                     static_cast<int>(desenho.transparencia.size()), nullptr);
    // The header chunks, then the rows, then the end chunk, the order libpng requires.
    png_write_info(png, info);
    png_write_image(png, ponteiros.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return arquivo;
}

// Where the file's first chunk of the type begins (at its length).
qsizetype pedaco(const QByteArray& arquivo, const char* tipo) {
    // A chunk is its 4-byte length, its 4-byte type, its data and a 4-byte CRC, so the length
    // starts 4 bytes before the type's name.
    return arquivo.indexOf(tipo) - 4;
}

// The chunk's length, read big-endian from the 4 bytes at inicio.
quint32 tamanhoDoPedaco(const QByteArray& arquivo, qsizetype inicio) {
    quint32 tamanho = 0;
    for (int i = 0; i < 4; ++i)
        tamanho = (tamanho << 8) | static_cast<quint8>(arquivo[inicio + i]);
    return tamanho;
}

// The icon's pixels, premultiplied as an icon holds them.
QImage pixelsDoIcone(const char* nome, QSize tamanho) {
    // A device pixel ratio of 1.0 keeps the pixmap at exactly the requested size; the
    // premultiplied format matches what qPremultiply gives for the expected colours.
    return plataforma::icone(QString::fromLatin1(nome))
        .pixmap(tamanho, 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Each private slot is a test of the platform layer; the icon tests build their files in a
// PastaDoProgramaTemporaria of their own.
class PlataformaDesktopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An icon keeps the file's pixels (red and blue in their places); a damaged, empty or
    // missing file gives an empty icon.
    void iconsKeepTheFilesPixelsAndBadFilesGiveNone() {
        PastaDoProgramaTemporaria pasta;
        // A plain 24 by 24 image in one colour, saved by Qt itself.
        QImage imagem(24, 24, QImage::Format_ARGB32);
        imagem.fill(QColor(10, 20, 200));
        QDir().mkpath(QString::fromStdString(pasta.dados("img/icones")));
        QVERIFY(imagem.save(QString::fromStdString(pasta.dados("img/icones/cor.png"))));
        // Pixel (3, 3) must come back with the colour saved.
        QCOMPARE(plataforma::icone(QStringLiteral("cor"))
                     .pixmap(QSize(24, 24), 1.0)
                     .toImage()
                     .pixelColor(3, 3),
                 QColor(10, 20, 200));
        // The PNG signature and a header chunk cut off after its first bytes, 18 bytes in all.
        pasta.escrever("dados/img/icones/danificado.png",
                       std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18));
        pasta.escrever("dados/img/icones/vazio.png", "");
        // "faltando" has no file at all.
        for (const char* nome : {"danificado", "vazio", "faltando"})
            QVERIFY2(plataforma::icone(QString::fromLatin1(nome)).isNull(), nome);
    }

    // Every kind of PNG file decodes to the colours and alphas written in it.
    void iconsDecodeEveryKindOfPng() {
        // The name is both the icon's file name and the label in failure messages; esperado gives
        // each pixel's straight, not premultiplied, colour.
        struct Caso {
            const char* nome;
            DesenhoPng desenho;
            std::function<QRgb(int x, int y)> esperado;
        };
        // Six palette colours; the first case uses all six, one per pixel of its 3 by 2 image.
        const std::vector<png_color> seisCores{{255, 0, 0},     {0, 255, 0}, {0, 0, 255},
                                               {255, 255, 255}, {0, 0, 0},   {10, 20, 30}};
        // A grey that varies from pixel to pixel: (1, 1) gives (37 + 91) % 256 = 128.
        const auto cinza = [](int x, int y) {
            return static_cast<unsigned>((x * 37 + y * 91) % 256);
        };
        // A different value for each channel k: (1, 0, 2) gives 50 + 180 = 230.
        const auto canal = [](int x, int y, int k) {
            return static_cast<unsigned>((x * 50 + y * 30 + k * 90) % 256);
        };
        // Alphas that are none, half and whole, and others.
        const auto alfa = [](int x, int y) {
            // Which alpha a pixel gets cycles with x + 2y: (1, 1) gives index 3, alpha 200.
            constexpr unsigned alfas[] = {0, 128, 255, 200, 77};
            return alfas[(x + 2 * y) % 5];
        };
        const Caso casos[] = {
            {"palette",
             {3,
              2,
              PNG_COLOR_TYPE_PALETTE,
              8,
              false,
              seisCores,
              {},
              [](int x, int y) { return std::vector<unsigned>{static_cast<unsigned>(y * 3 + x)}; }},
             [&](int x, int y) {
                 // y * 3 + x runs from 0 to 5 over the 3 by 2 image, one entry each.
                 const png_color c = seisCores[static_cast<std::size_t>(y * 3 + x)];
                 return qRgb(c.red, c.green, c.blue);
             }},
            {"palette of 4 bits with transparency",
             {5,
              3,
              PNG_COLOR_TYPE_PALETTE,
              4,
              false,
              seisCores,
              {0, 128, 200},
              [](int x, int y) {
                  // Indices 0 to 3, packed two to a byte at 4 bits.
                  return std::vector<unsigned>{static_cast<unsigned>((x + y) % 4)};
              }},
             [&](int x, int y) {
                 const int i = (x + y) % 4;
                 const png_color c = seisCores[static_cast<std::size_t>(i)];
                 // The tRNS list gives entries 0 to 2 their alphas; entry 3 has none and so is
                 // opaque.
                 const int alfas[] = {0, 128, 200, 255};
                 return qRgba(c.red, c.green, c.blue, alfas[i]);
             }},
            {"grey",
             {4,
              3,
              PNG_COLOR_TYPE_GRAY,
              8,
              false,
              {},
              {},
              [&](int x, int y) { return std::vector<unsigned>{cinza(x, y)}; }},
             [&](int x, int y) {
                 const int g = static_cast<int>(cinza(x, y));
                 return qRgb(g, g, g);
             }},
            {"grey of 2 bits",
             {5,
              2,
              PNG_COLOR_TYPE_GRAY,
              2,
              false,
              {},
              {},
              [](int x, int y) {
                  // Values 0 to 3, four to a byte at 2 bits.
                  return std::vector<unsigned>{static_cast<unsigned>((x + y) % 4)};
              }},
             [](int x, int y) {
                 // A 2-bit grey is scaled to 8 bits by 85, so 3 becomes 255.
                 const int g = (x + y) % 4 * 85;
                 return qRgb(g, g, g);
             }},
            {"grey and alpha",
             {5,
              3,
              PNG_COLOR_TYPE_GRAY_ALPHA,
              8,
              false,
              {},
              {},
              [&](int x, int y) {
                  // Two samples a pixel: the grey, then its alpha.
                  return std::vector<unsigned>{cinza(x, y), alfa(x, y)};
              }},
             [&](int x, int y) {
                 const int g = static_cast<int>(cinza(x, y));
                 return qRgba(g, g, g, static_cast<int>(alfa(x, y)));
             }},
            {"colour and alpha",
             {5,
              3,
              PNG_COLOR_TYPE_RGBA,
              8,
              false,
              {},
              {},
              [&](int x, int y) {
                  return std::vector<unsigned>{canal(x, y, 0), canal(x, y, 1), canal(x, y, 2),
                                               alfa(x, y)};
              }},
             [&](int x, int y) {
                 return qRgba(static_cast<int>(canal(x, y, 0)), static_cast<int>(canal(x, y, 1)),
                              static_cast<int>(canal(x, y, 2)), static_cast<int>(alfa(x, y)));
             }},
            // Samples of 16 bits that are an 8-bit value twice read as that value.
            {"colour of 16 bits",
             {4,
              3,
              PNG_COLOR_TYPE_RGB,
              16,
              false,
              {},
              {},
              [&](int x, int y) {
                  // Multiplying by 257 puts the value in both bytes: 200 * 257 = 51400, or 0xC8C8.
                  return std::vector<unsigned>{canal(x, y, 0) * 257, canal(x, y, 1) * 257,
                                               canal(x, y, 2) * 257};
              }},
             [&](int x, int y) {
                 return qRgb(static_cast<int>(canal(x, y, 0)), static_cast<int>(canal(x, y, 1)),
                             static_cast<int>(canal(x, y, 2)));
             }},
            {"colour and alpha of 16 bits",
             {5,
              3,
              PNG_COLOR_TYPE_RGBA,
              16,
              false,
              {},
              {},
              [&](int x, int y) {
                  return std::vector<unsigned>{canal(x, y, 0) * 257, canal(x, y, 1) * 257,
                                               canal(x, y, 2) * 257, alfa(x, y) * 257};
              }},
             [&](int x, int y) {
                 return qRgba(static_cast<int>(canal(x, y, 0)), static_cast<int>(canal(x, y, 1)),
                              static_cast<int>(canal(x, y, 2)), static_cast<int>(alfa(x, y)));
             }},
            // Sides that are no multiple of 8 leave some of the seven passes short or empty.
            {"interlaced",
             {11,
              7,
              PNG_COLOR_TYPE_RGB_ALPHA,
              8,
              true,
              {},
              {},
              [&](int x, int y) {
                  return std::vector<unsigned>{canal(x, y, 0), canal(x, y, 1), canal(x, y, 2),
                                               alfa(x, y)};
              }},
             [&](int x, int y) {
                 return qRgba(static_cast<int>(canal(x, y, 0)), static_cast<int>(canal(x, y, 1)),
                              static_cast<int>(canal(x, y, 2)), static_cast<int>(alfa(x, y)));
             }},
        };
        // Each case is written, loaded as an icon of its own size and checked at every pixel.
        PastaDoProgramaTemporaria pasta;
        for (const Caso& caso : casos) {
            const QByteArray arquivo = escreverPng(caso.desenho);
            // An empty file means libpng failed to write the case.
            QVERIFY2(!arquivo.isEmpty(), caso.nome);
            pasta.escrever(std::string("dados/img/icones/") + caso.nome + ".png",
                           arquivo.toStdString());
            const QSize tamanho(caso.desenho.largura, caso.desenho.altura);
            const QImage imagem = pixelsDoIcone(caso.nome, tamanho);
            // The icon must keep the image's own size.
            QVERIFY2(imagem.size() == tamanho, caso.nome);
            for (int y = 0; y < tamanho.height(); ++y)
                for (int x = 0; x < tamanho.width(); ++x) {
                    // The premultiplied ARGB32 format has one QRgb per pixel, so each scan line is
                    // read as an array of them.
                    const QRgb lido = reinterpret_cast<const QRgb*>(imagem.constScanLine(y))[x];
                    const QRgb esperado = qPremultiply(caso.esperado(x, y));
                    // On a mismatch the message gives the case, the pixel and both values in
                    // 8-digit hex.
                    QVERIFY2(lido == esperado,
                             qPrintable(QStringLiteral("%1 at (%2, %3): %4, not %5")
                                            .arg(QString::fromLatin1(caso.nome))
                                            .arg(x)
                                            .arg(y)
                                            .arg(lido, 8, 16, QLatin1Char('0'))
                                            .arg(esperado, 8, 16, QLatin1Char('0'))));
                }
        }
    }

    // A damaged file, or one whose pixels would take more memory than an image may, gives an
    // empty icon.
    void damagedAndOversizedPngsGiveNoIcon() {
        // An intact 16 by 16 RGBA image; x * 16 and y * 16 stay within 0 to 240.
        const QByteArray inteiro =
            escreverPng({16, 16, PNG_COLOR_TYPE_RGBA, 8, false, {}, {}, [](int x, int y) {
                             return std::vector<unsigned>{static_cast<unsigned>(x * 16),
                                                          static_cast<unsigned>(y * 16), 7, 255};
                         }});
        // The IDAT CRC starts after its 8-byte length and type and its data.
        const qsizetype idat = pedaco(inteiro, "IDAT");
        const quint32 tamanhoDoIdat = tamanhoDoPedaco(inteiro, idat);
        QByteArray crcErrado = inteiro;
        // Flipping the lowest bit of the CRC's first byte leaves the data intact but the check
        // wrong.
        crcErrado[idat + 8 + static_cast<qsizetype>(tamanhoDoIdat)] ^= 1;
        // 8193 by 8192 pixels of 4 bytes: 32 KB past the limit, in a file of a few KB.
        const QByteArray grande =
            escreverPng({8193, 8192, PNG_COLOR_TYPE_GRAY, 1, false, {}, {}, {}});
        struct Caso {
            const char* nome;
            QByteArray arquivo;
        };
        const Caso casos[] = {
            {"IDAT cut short", inteiro.left(idat + 8 + tamanhoDoIdat / 2)},
            {"IDAT with a wrong CRC", crcErrado},
            {"header cut short", inteiro.left(pedaco(inteiro, "IHDR") + 8 + 6)},
            {"too large", grande},
        };
        PastaDoProgramaTemporaria pasta;
        pasta.escrever("dados/img/icones/inteiro.png", inteiro.toStdString());
        // The intact file must load, so the empty icons below come from the damage alone.
        QVERIFY(!plataforma::icone(QStringLiteral("inteiro")).isNull());
        for (const Caso& caso : casos) {
            // An empty file here would mean the file was never written, not damaged.
            QVERIFY2(!caso.arquivo.isEmpty(), caso.nome);
            pasta.escrever(std::string("dados/img/icones/") + caso.nome + ".png",
                           caso.arquivo.toStdString());
            QVERIFY2(plataforma::icone(QString::fromLatin1(caso.nome)).isNull(), caso.nome);
        }
    }

    // A control styled without a style sheet: its painter replaces the style's drawing, and
    // bold, size and text colour reach its font and palette.
    void controlsStyledWithoutStyleSheets() {
        // A 20 by 10 label, so the three points checked below are two corners and the middle.
        QLabel rotulo(QStringLiteral("texto"));
        rotulo.resize(20, 10);
        plataforma::pintarCom(&rotulo, [](QPainter& pintor, const QWidget& controle) {
            pintor.fillRect(controle.rect(), Qt::green);
        });
        plataforma::usarNegrito(&rotulo);
        plataforma::usarTamanhoDeFonte(&rotulo, 7);
        plataforma::usarCorDoTexto(&rotulo, Qt::blue);
        // grab() renders the label with its painter, so the pixels show whether the painter took
        // over the drawing.
        const QImage imagem = rotulo.grab().toImage();
        for (const QPoint ponto : {QPoint(0, 0), QPoint(10, 5), QPoint(19, 9)})
            QCOMPARE(imagem.pixelColor(ponto), QColor(Qt::green));
        QVERIFY(rotulo.font().bold());
        QCOMPARE(rotulo.font().pointSizeF(), 7.0);
        QCOMPARE(rotulo.palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(rotulo.palette().color(QPalette::ButtonText), QColor(Qt::blue));
        // All of the styling must have reached font and palette without a style sheet.
        QVERIFY(rotulo.styleSheet().isEmpty());
    }

    void cancelledColourChooserGivesBackTheColour() {
        // The registered action rejects the dialog as soon as it opens, as a reader's Cancel
        // would.
        quandoAbrirModal([](QWidget* janela) { qobject_cast<QDialog*>(janela)->reject(); });
        // A cancelled chooser gives back the colour it was offered.
        QCOMPARE(plataforma::escolherCor(QColor(10, 20, 30)), QColor(10, 20, 30));
    }

    void cancelledPictureChooserGivesNothingAndKeepsTheImage() {
        QLabel imagem;
        QPixmap antes(4, 4);
        antes.fill(Qt::red);
        imagem.setPixmap(antes);
        quandoAbrirModal([](QWidget* janela) { qobject_cast<QDialog*>(janela)->reject(); });
        QCOMPARE(plataforma::escolherImagem(QString(), QDir::tempPath(), &imagem), QString());
        // The label's picture must be left as it was before the chooser opened.
        QCOMPARE(imagem.pixmap().toImage(), antes.toImage());
    }

    void filterPairsBecomeTheChoosersFilters() {
        // Pairs of description and pattern split by '|' become descriptions joined by ";;";
        // semicolons inside a description's brackets become spaces.
        QCOMPARE(plataforma::filtroDoEscolhedor(QStringLiteral(
                     "Arquivos JPEG (*.jpg)|*.jpg|Imagens (*.jpg;*.png)|*.jpg;*.png")),
                 QStringLiteral("Arquivos JPEG (*.jpg);;Imagens (*.jpg *.png)"));
        // A description without its own brackets gets the pattern appended in brackets.
        QCOMPARE(plataforma::filtroDoEscolhedor(QStringLiteral("Bitmaps|*.bmp")),
                 QStringLiteral("Bitmaps (*.bmp)"));
    }

    void hidingTheApplicationTwiceChangesNothingMore() {
        QWidget janela;
        janela.show();
        // Hides every top-level window, including this one.
        plataforma::esconderAplicacao();
        QVERIFY(!janela.isVisible());
        // A second hide must leave the application hidden, so a single show brings it back.
        plataforma::esconderAplicacao();
        QVERIFY(plataforma::aplicacaoEscondida());
        plataforma::mostrarAplicacao();
        QVERIFY(janela.isVisible());
        QVERIFY(!plataforma::aplicacaoEscondida());
    }

    void datesAreShortAndTimesLongWithSecondsButNoTimeZone() {
        // Two locales whose formats differ from each other; both must give two-digit hours with
        // seconds.
        const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        const QLocale alemanha(QLocale::German, QLocale::Germany);
        QCOMPARE(plataforma::dataCurta(QDate(2026, 12, 6), brasil), QStringLiteral("06/12/2026"));
        QCOMPARE(plataforma::horaLonga(QTime(9, 2, 8), brasil), QStringLiteral("09:02:08"));
        QCOMPARE(plataforma::horaLonga(QTime(9, 2, 8), alemanha), QStringLiteral("09:02:08"));
        // Spanish writes the zone in brackets ("H:mm:ss (tttt)"): no empty brackets stay.
        QCOMPARE(plataforma::horaLonga(QTime(9, 2, 8), QLocale(QLocale::Spanish, QLocale::Spain)),
                 QStringLiteral("9:02:08"));
        // The United States format is checked at its ends only, since what lies between the time
        // and "PM" can vary.
        const QString americana = plataforma::horaLonga(
            QTime(21, 2, 8), QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(americana.startsWith(QStringLiteral("9:02:08")) &&
                     americana.endsWith(QStringLiteral("PM")),
                 qPrintable(americana));
    }

    // Two fakes nested: each sound goes to the fake innermost at the time, and each scope's end
    // puts back the one before.
    void aFakeLastsItsScopeAndPutsBackWhatWasBefore() {
        std::vector<std::string> fora, dentro;
        {
            const plataforma::Substituicao externa(
                plataforma::substituirSom, [&](const std::string& s) { fora.push_back(s); });
            {
                const plataforma::Substituicao interna(
                    plataforma::substituirSom, [&](const std::string& s) { dentro.push_back(s); });
                // Only the inner fake receives this sound.
                plataforma::tocarSom("a.wav");
            }
            // The inner fake is gone, so the outer one receives this sound.
            plataforma::tocarSom("b.wav");
        }
        QCOMPARE(dentro, std::vector<std::string>{"a.wav"});
        QCOMPARE(fora, std::vector<std::string>{"b.wav"});
        // The real sound is back: no fake is in place.
        QVERIFY(!plataforma::substituirSom({}));
    }

    void bitmapOfAPictureHasItsSizeAndPixels() {
        QPixmap figura(3, 2);
        figura.fill(Qt::blue);
        // The bitmap must keep the picture's 3 by 2 size and its blue pixels.
        const QImage bitmap = plataforma::imagemParaBitmap(figura);
        QCOMPARE(bitmap.size(), QSize(3, 2));
        QCOMPARE(bitmap.pixelColor(2, 1), QColor(Qt::blue));
    }
};

KORIM_TESTE_QT_MAIN(PlataformaDesktopTest)
#include "plataforma_desktop_test.moc"
