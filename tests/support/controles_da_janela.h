#pragma once

#include "tests/support/pasta_temporaria.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <initializer_list>

// A form's table of controls: each row names a control and the class it must have; the
// control is found by its object name and, when a reader can act on it, must have a name
// a screen reader can say.
namespace controlesDaJanela {

struct Linha {
    const char* nome;
    const char* classe;
};

// The _data() part of a form's table test: one row a control, named by the control.
inline void linhas(std::initializer_list<Linha> controles) {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("classe");
    for (const Linha& l : controles)
        QTest::newRow(l.nome) << QString::fromLatin1(l.nome) << QString::fromLatin1(l.classe);
}

// What a screen reader says a control is. A menu item is read as a child of its menu.
inline QString nomeAcessivel(QObject* controle) {
    if (auto* item = qobject_cast<QAction*>(controle)) {
        for (QObject* menu : item->associatedObjects()) {
            QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; acessivel && i < acessivel->childCount(); ++i)
                if (acessivel->child(i)->object() == item)
                    return acessivel->child(i)->text(QAccessible::Name);
        }
        return {};
    }
    QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(controle);
    return acessivel ? acessivel->text(QAccessible::Name) : QString();
}

// Controls a reader acts on; labels, pictures and text boxes are read by what they show.
inline bool alcancavel(QObject* controle) {
    if (auto* campo = qobject_cast<QLineEdit*>(controle))
        return !campo->isReadOnly();
    return qobject_cast<QAction*>(controle) || qobject_cast<QAbstractButton*>(controle) ||
           qobject_cast<QComboBox*>(controle) || qobject_cast<QAbstractItemView*>(controle);
}

// The check of one row, run by the form's table test on its window.
inline void verificar(const QObject* janela) {
    QFETCH(QString, nome);
    QFETCH(QString, classe);
    const auto achados = janela->findChildren<QObject*>(nome);
    QCOMPARE(achados.size(), qsizetype{1});
    // A panel of its own class still is the kind of control it derives from.
    QVERIFY2(achados.front()->inherits(classe.toLatin1().constData()),
             achados.front()->metaObject()->className());
    if (alcancavel(achados.front()))
        QVERIFY2(!nomeAcessivel(achados.front()).isEmpty(), "a screen reader finds no name");
}

// Copies a shipped interface-language folder into the program folder and makes it the
// current language.
inline void usarLinguagem(const PastaDoProgramaTemporaria& pasta, const char* linguagem) {
    const std::string destino = pasta.dados("linguagens/") + linguagem;
    std::filesystem::create_directories(destino);
    std::filesystem::copy(std::string(KORIM_PASTA_LINGUAGENS) + "/" + linguagem, destino,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    pasta.escrever("dados/linguagens/diretorio_linguagem_atual.bbl",
                   std::string(linguagem) + "\r\n");
}

} // namespace controlesDaJanela
