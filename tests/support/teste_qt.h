#pragma once

#include "forms/caixa_de_mensagem.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>
#include <string>

// Windows still alive once every test and its fixture are gone: a window nobody deletes.
// The leak checker cannot see one, since Qt keeps hold of every widget to the end.
inline int janelasQueFicaram() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto janelas = QApplication::topLevelWidgets();
    for (const QWidget* janela : janelas)
        qWarning("window left alive: %s \"%s\"", janela->metaObject()->className(),
                 qPrintable(janela->objectName()));
    return janelas.isEmpty() ? 0 : 1;
}

// A message box shown while no responder of the test is installed fails the test at
// once, instead of waiting for the time-out on a modal window.
inline caixaDeMensagem::Resposta falharCaixaSemResposta(const QWidget*, caixaDeMensagem::Tipo,
                                                        const std::string& texto) {
    QTest::qFail(("message box with no answer: " + texto).c_str(), __FILE__, __LINE__);
    return caixaDeMensagem::Resposta::cancelar;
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

// main() of a form test: the offscreen platform, so no display is needed. It fails when
// the tests leave a window behind.
#define KORIM_TESTE_QT_MAIN(Classe) KORIM_TESTE_QT_MAIN_EM(Classe, "offscreen")
// The same on an offscreen screen of the given size.
#define KORIM_TESTE_QT_MAIN_NA_TELA(Classe, largura, altura)                                       \
    KORIM_TESTE_QT_MAIN_EM(Classe, offscreenComTela(largura, altura))
#define KORIM_TESTE_QT_MAIN_EM(Classe, plataforma)                                                 \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", plataforma);                                                    \
        QApplication app(argc, argv);                                                              \
        caixaDeMensagem::substituirCaixa(&falharCaixaSemResposta);                                 \
        int falhas = 0;                                                                            \
        {                                                                                          \
            Classe teste;                                                                          \
            falhas = QTest::qExec(&teste, argc, argv);                                             \
        }                                                                                          \
        return falhas != 0 ? falhas : janelasQueFicaram();                                         \
    }

// Sends a left-button mouse event at a point of a widget, as a reader's hand would.
inline void enviarMouse(QWidget* alvo, QEvent::Type tipo, QPoint ponto) {
    const QPointF local(ponto);
    QMouseEvent evento(tipo, local, alvo->mapToGlobal(local), Qt::LeftButton,
                       tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(alvo, &evento);
}
