#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// main() of a form test: the offscreen platform, so no display is needed.
#define KORIM_TESTE_QT_MAIN(Classe)                                                                \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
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
