#pragma once

#include <QMainWindow>

class QTimer;
class Tfr_aberta;

// The main window: it frames the book and every tool, and carries out the requests
// the tool windows leave for it.
class Tfr_KORIMdesktop : public QMainWindow {
    Q_OBJECT

public:
    explicit Tfr_KORIMdesktop(QWidget* pai = nullptr);

    void definirAberta(Tfr_aberta* aberta) { aberta_ = aberta; }
    void abrirLivro();
    void fecharLivro();

    QTimer* timer;

private:
    // One tick of the dispatcher: every request is cleared before its action runs.
    void timerTimer();

    Tfr_aberta* aberta_ = nullptr;
};
