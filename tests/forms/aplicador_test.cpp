#include "language/aplicador.h"
#include "tests/support/teste_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

class AplicadorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesGoToCaptionsHintsItemsAndSlots() {
        QWidget janela;
        auto* botao = new QPushButton(&janela);
        auto* rotulo = new QLabel(&janela);
        auto* grupo = new QGroupBox(&janela);
        auto* caixa = new QCheckBox(&janela);
        auto* lista = new QComboBox(&janela);
        QMenu menu;
        auto* item1 = menu.addAction(QStringLiteral("a"));
        auto* separador = menu.addSeparator();
        auto* item3 = menu.addAction(QStringLiteral("c"));
        QString mensagem;
        std::string bruto;
        const Funclib::ListaDeLinhas linhas{
            "Janela", "Ir",      "Clique para ir", "R\xF3tulo", "G",      "Caixa", "um",
            "dois",   "tr\xEAs", "Abrir",          "-",         "Fechar", "Aviso", "\xE9"};
        aplicador::aplicar(linhas, {aplicador::legenda(1, &janela), aplicador::legenda(2, botao),
                                    aplicador::dica(3, botao), aplicador::legenda(4, rotulo),
                                    aplicador::legenda(5, grupo), aplicador::legenda(6, caixa),
                                    aplicador::itens(7, 3, lista), aplicador::itens(10, 3, &menu),
                                    aplicador::slot(13, &mensagem), aplicador::slot(14, &bruto),
                                    aplicador::dica(99, rotulo)});
        QCOMPARE(janela.windowTitle(), QStringLiteral("Janela"));
        QCOMPARE(botao->text(), QStringLiteral("Ir"));
        QCOMPARE(botao->toolTip(), QStringLiteral("Clique para ir"));
        QCOMPARE(rotulo->text(), QStringLiteral("Rótulo"));
        QCOMPARE(grupo->title(), QStringLiteral("G"));
        QCOMPARE(caixa->text(), QStringLiteral("Caixa"));
        QCOMPARE(lista->count(), 3);
        QCOMPARE(lista->itemText(2), QStringLiteral("três"));
        QCOMPARE(item1->text(), QStringLiteral("Abrir"));
        QVERIFY(separador->isSeparator());
        QCOMPARE(item3->text(), QStringLiteral("Fechar"));
        QCOMPARE(mensagem, QStringLiteral("Aviso"));
        QCOMPARE(bruto, std::string("\xE9"));
        QCOMPARE(rotulo->toolTip(), QString()); // a line the file lacks is empty
    }
};

KORIM_TESTE_QT_MAIN(AplicadorTest)
#include "aplicador_test.moc"
