#pragma once

#include <QAction>
#include <QMenu>
#include <QString>
#include <QTextCursor>
#include <QWidget>

namespace plataforma {

// A control with its name as object name, so tests and style sheets find it.
template <typename T> T* criarControle(QWidget* pai, const char* nome) {
    auto* controle = new T(pai);
    controle->setObjectName(QString::fromLatin1(nome));
    return controle;
}

// A menu item, added at the end of its menu, with its name as object name.
inline QAction* criarItem(QMenu* menu, const char* nome) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(nome));
    return item;
}

// Copies the whole text of a text field to the clipboard and leaves it unselected, as it
// was.
template <typename Campo> void copiarTudo(Campo* campo) {
    campo->selectAll();
    campo->copy();
    QTextCursor cursor = campo->textCursor();
    cursor.clearSelection();
    campo->setTextCursor(cursor);
}

} // namespace plataforma
