/*
 * Tests that aplicador::aplicar sends numbered lines of a language list to widgets, menus and
 * strings. Each binding names a line, counted from 1, and a target. Whether it was built by
 * legenda, dica, itens, nome or slot decides if the line becomes a caption, a tooltip, an item
 * list, an accessible name or stored text. Captions and hints also set the accessible name and
 * description. trocarDica then swaps a hint with another string, and the accessible texts follow
 * only where the hint names the control.
 */
#include "language/aplicador.h"
#include "tests/support/teste_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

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
        // The last binding, dica(99, rotulo), points past the 14 lines; aplicar must go on and
        // leave that tooltip empty.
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

    // Screen readers hear the same lines: the caption names a control, the hint describes
    // it, and a control without a caption line is named by its hint or its label's line.
    void linesNameAndDescribeControlsForScreenReaders_data() {
        QTest::addColumn<QString>("lingua");
        // The rows differ only in the digit appended to every line, and each row builds fresh
        // widgets with the same bindings.
        QTest::newRow("first language") << QStringLiteral("1");
        QTest::newRow("after a language change") << QStringLiteral("2");
    }
    void linesNameAndDescribeControlsForScreenReaders() {
        QFETCH(QString, lingua);
        QWidget janela;
        auto* comLegenda = new QPushButton(&janela);
        auto* soFigura = new QToolButton(&janela);
        auto* lista = new QComboBox(&janela);
        auto* memo = new QPlainTextEdit(&janela);
        const std::string n = lingua.toStdString();
        const Funclib::ListaDeLinhas linhas{"Abrir" + n, "Abre o livro " + n, "Fechar " + n,
                                            "Livros " + n, "Texto longo " + n};
        // soFigura gets only a hint, so that hint becomes both its name and its description. nome
        // sets the combo's accessible name without a tooltip, and legenda on a QPlainTextEdit
        // fills its text.
        aplicador::aplicar(linhas, {aplicador::legenda(1, comLegenda),
                                    aplicador::dica(2, comLegenda), aplicador::dica(3, soFigura),
                                    aplicador::nome(4, lista), aplicador::legenda(5, memo)});
        const auto q = [](const std::string& t) { return QString::fromStdString(t); };
        QCOMPARE(comLegenda->accessibleName(), q("Abrir" + n));
        QCOMPARE(comLegenda->accessibleDescription(), q("Abre o livro " + n));
        QCOMPARE(soFigura->accessibleName(), q("Fechar " + n));
        QCOMPARE(soFigura->accessibleDescription(), q("Fechar " + n));
        QCOMPARE(lista->accessibleName(), q("Livros " + n));
        QCOMPARE(lista->toolTip(), QString());
        QCOMPARE(memo->toPlainText(), q("Texto longo " + n));
        QCOMPARE(memo->accessibleName(), QString()); // its text is its value, not its name
    }

    void aTogglingHintRenamesOnlyAControlNamedByIt() {
        QWidget janela;
        auto* seta = new QToolButton(&janela);
        auto* botao = new QPushButton(&janela);
        aplicador::aplicar(
            {"Esconder", "Ir", "Vai"},
            {aplicador::dica(1, seta), aplicador::legenda(2, botao), aplicador::dica(3, botao)});
        QString outraDaSeta = QStringLiteral("Mostrar");
        QString outraDoBotao = QStringLiteral("Volta");
        // The control takes the passed string as its tooltip and the variable gets the previous
        // hint back, so a second call with the same variable toggles between the two.
        aplicador::trocarDica(seta, outraDaSeta);
        aplicador::trocarDica(botao, outraDoBotao);
        QCOMPARE(seta->toolTip(), QStringLiteral("Mostrar"));
        QCOMPARE(seta->accessibleName(), QStringLiteral("Mostrar"));
        QCOMPARE(seta->accessibleDescription(), QStringLiteral("Mostrar"));
        QCOMPARE(outraDaSeta, QStringLiteral("Esconder"));
        // The button keeps its caption as its name because a caption line names it, while its
        // description follows the new hint.
        QCOMPARE(botao->accessibleName(), QStringLiteral("Ir"));
        QCOMPARE(botao->accessibleDescription(), QStringLiteral("Volta"));
        aplicador::trocarDica(seta, outraDaSeta);
        QCOMPARE(seta->accessibleName(), QStringLiteral("Esconder"));
    }
};

// The .moc include after the main is needed because this .cpp declares the Q_OBJECT class itself.
KORIM_TESTE_QT_MAIN(AplicadorTest)
#include "aplicador_test.moc"
