#pragma once

#include "tools/dialog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryFile>
#include <QTest>
#include <string>

// A message box that a test reaches through TDialog001::instancia() without answering it
// fails the test at once, instead of waiting for the time-out on a modal window.
inline bool falharCaixaSemResposta(TDialog001::Tipo, const std::string& texto) {
    QTest::qFail(("message box with no answer: " + texto).c_str(), __FILE__, __LINE__);
    return false;
}

// The offscreen platform with one screen of the given size (its own screen is 800 by
// 600). The configuration file stays until the program ends.
inline QByteArray offscreenComTela(int largura, int altura) {
    static QTemporaryFile arquivo;
    if (!arquivo.open())
        return "offscreen";
    arquivo.write(QStringLiteral("{\"screens\": [{\"name\": \"tela\", \"x\": 0, \"y\": 0, "
                                 "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                 "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                      .arg(largura)
                      .arg(altura)
                      .toUtf8());
    arquivo.flush();
    return "offscreen:configfile=" + arquivo.fileName().toUtf8();
}

// main() of a form test: the offscreen platform, so no display is needed.
#define KORIM_TESTE_QT_MAIN(Classe) KORIM_TESTE_QT_MAIN_EM(Classe, "offscreen")
// The same on an offscreen screen of the given size.
#define KORIM_TESTE_QT_MAIN_NA_TELA(Classe, largura, altura)                                       \
    KORIM_TESTE_QT_MAIN_EM(Classe, offscreenComTela(largura, altura))
#define KORIM_TESTE_QT_MAIN_EM(Classe, plataforma)                                                 \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", plataforma);                                                    \
        QApplication app(argc, argv);                                                              \
        TDialog001::definirRespondedorDeReserva(&falharCaixaSemResposta);                          \
        Classe teste;                                                                              \
        return QTest::qExec(&teste, argc, argv);                                                   \
    }

// Sends a left-button mouse event at a point of a widget, as a reader's hand would.
inline void enviarMouse(QWidget* alvo, QEvent::Type tipo, QPoint ponto) {
    const QPointF local(ponto);
    QMouseEvent evento(tipo, local, alvo->mapToGlobal(local), Qt::LeftButton,
                       tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(alvo, &evento);
}
