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

class PlataformaDesktopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An icon keeps the file's pixels (red and blue in their places); a damaged, empty or
    // missing file gives an empty icon.
    void iconsKeepTheFilesPixelsAndBadFilesGiveNone() {
        PastaDoProgramaTemporaria pasta;
        QImage imagem(24, 24, QImage::Format_ARGB32);
        imagem.fill(QColor(10, 20, 200));
        QDir().mkpath(QString::fromStdString(pasta.dados("img/icones")));
        QVERIFY(imagem.save(QString::fromStdString(pasta.dados("img/icones/cor.png"))));
        QCOMPARE(plataforma::icone(QStringLiteral("cor"))
                     .pixmap(QSize(24, 24), 1.0)
                     .toImage()
                     .pixelColor(3, 3),
                 QColor(10, 20, 200));
        pasta.escrever("dados/img/icones/danificado.png",
                       std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18));
        pasta.escrever("dados/img/icones/vazio.png", "");
        for (const char* nome : {"danificado", "vazio", "faltando"})
            QVERIFY2(plataforma::icone(QString::fromLatin1(nome)).isNull(), nome);
    }

    // A control styled without a style sheet: its painter replaces the style's drawing, and
    // bold, size and text colour reach its font and palette.
    void controlsStyledWithoutStyleSheets() {
        QLabel rotulo(QStringLiteral("texto"));
        rotulo.resize(20, 10);
        plataforma::pintarCom(&rotulo, [](QPainter& pintor, const QWidget& controle) {
            pintor.fillRect(controle.rect(), Qt::green);
        });
        plataforma::usarNegrito(&rotulo);
        plataforma::usarTamanhoDeFonte(&rotulo, 7);
        plataforma::usarCorDoTexto(&rotulo, Qt::blue);
        const QImage imagem = rotulo.grab().toImage();
        for (const QPoint ponto : {QPoint(0, 0), QPoint(10, 5), QPoint(19, 9)})
            QCOMPARE(imagem.pixelColor(ponto), QColor(Qt::green));
        QVERIFY(rotulo.font().bold());
        QCOMPARE(rotulo.font().pointSizeF(), 7.0);
        QCOMPARE(rotulo.palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(rotulo.palette().color(QPalette::ButtonText), QColor(Qt::blue));
        QVERIFY(rotulo.styleSheet().isEmpty());
    }

    void cancelledColourChooserGivesBackTheColour() {
        quandoAbrirModal([](QWidget* janela) { qobject_cast<QDialog*>(janela)->reject(); });
        QCOMPARE(plataforma::escolherCor(QColor(10, 20, 30)), QColor(10, 20, 30));
    }

    void cancelledPictureChooserGivesNothingAndKeepsTheImage() {
        QLabel imagem;
        QPixmap antes(4, 4);
        antes.fill(Qt::red);
        imagem.setPixmap(antes);
        quandoAbrirModal([](QWidget* janela) { qobject_cast<QDialog*>(janela)->reject(); });
        QCOMPARE(plataforma::escolherImagem(QString(), QDir::tempPath(), &imagem), QString());
        QCOMPARE(imagem.pixmap().toImage(), antes.toImage());
    }

    void filterPairsBecomeTheChoosersFilters() {
        QCOMPARE(plataforma::filtroDoEscolhedor(QStringLiteral(
                     "Arquivos JPEG (*.jpg)|*.jpg|Imagens (*.jpg;*.png)|*.jpg;*.png")),
                 QStringLiteral("Arquivos JPEG (*.jpg);;Imagens (*.jpg *.png)"));
        QCOMPARE(plataforma::filtroDoEscolhedor(QStringLiteral("Bitmaps|*.bmp")),
                 QStringLiteral("Bitmaps (*.bmp)"));
    }

    void hidingTheApplicationTwiceChangesNothingMore() {
        QWidget janela;
        janela.show();
        plataforma::esconderAplicacao();
        QVERIFY(!janela.isVisible());
        plataforma::esconderAplicacao();
        QVERIFY(plataforma::aplicacaoEscondida());
        plataforma::mostrarAplicacao();
        QVERIFY(janela.isVisible());
        QVERIFY(!plataforma::aplicacaoEscondida());
    }

    void datesAreShortAndTimesLongWithSecondsButNoTimeZone() {
        const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        const QLocale alemanha(QLocale::German, QLocale::Germany);
        QCOMPARE(plataforma::dataCurta(QDate(2026, 12, 6), brasil), QStringLiteral("06/12/2026"));
        QCOMPARE(plataforma::horaLonga(QTime(9, 2, 8), brasil), QStringLiteral("09:02:08"));
        QCOMPARE(plataforma::horaLonga(QTime(9, 2, 8), alemanha), QStringLiteral("09:02:08"));
        const QString americana = plataforma::horaLonga(
            QTime(21, 2, 8), QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(americana.startsWith(QStringLiteral("9:02:08")) &&
                     americana.endsWith(QStringLiteral("PM")),
                 qPrintable(americana));
    }

    void aFakeLastsItsScopeAndPutsBackWhatWasBefore() {
        std::vector<std::string> fora, dentro;
        {
            const plataforma::Substituicao externa(
                plataforma::substituirSom, [&](const std::string& s) { fora.push_back(s); });
            {
                const plataforma::Substituicao interna(
                    plataforma::substituirSom, [&](const std::string& s) { dentro.push_back(s); });
                plataforma::tocarSom("a.wav");
            }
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
        const QImage bitmap = plataforma::imagemParaBitmap(figura);
        QCOMPARE(bitmap.size(), QSize(3, 2));
        QCOMPARE(bitmap.pixelColor(2, 1), QColor(Qt::blue));
    }
};

KORIM_TESTE_QT_MAIN(PlataformaDesktopTest)
#include "plataforma_desktop_test.moc"
