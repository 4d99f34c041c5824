#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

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

// main() of a form test: the offscreen platform, so no display is needed. It fails when
// the tests leave a window behind.
#define KORIM_TESTE_QT_MAIN(Classe)                                                                \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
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
