#pragma once

#include <QString>
#include <QWidget>

namespace plataforma {

// A control with its name as object name, so tests and style sheets find it.
template <typename T> T* criarControle(QWidget* pai, const char* nome) {
    auto* controle = new T(pai);
    controle->setObjectName(QString::fromLatin1(nome));
    return controle;
}

} // namespace plataforma
