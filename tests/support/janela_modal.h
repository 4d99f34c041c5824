#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs an action on the next modal window that opens, from inside its own event loop,
// so a test can answer a window that a form shows with exec(). It waits until the window
// is active, as a reader's click would: activation comes as an event of its own, and a
// form that resets its state on activation would otherwise undo the answer.
inline void quandoAbrirModal(std::function<void(QWidget*)> acao, QWidget* anterior = nullptr) {
    auto* vigia = new QTimer(qApp);
    vigia->setInterval(5);
    QObject::connect(vigia, &QTimer::timeout, vigia, [vigia, acao, anterior] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == anterior || !modal->isVisible() || !modal->isActiveWindow())
            return;
        vigia->stop();
        vigia->deleteLater();
        acao(modal);
    });
    vigia->start();
}
