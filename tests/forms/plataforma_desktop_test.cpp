#include "platform/escolhas.h"
#include "platform/imagens.h"
#include "platform/janelas.h"
#include "tests/support/janela_modal.h"
#include "tests/support/teste_qt.h"

#include <QDialog>
#include <QDir>
#include <QLabel>

class PlataformaDesktopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
