#pragma once

#include <QApplication>

// Starts decoding the icons of the desktop's first paint, on a worker thread, as the
// program starts: a base of the application object, so that it comes before Qt's start.
struct IconesDaPartida {
    IconesDaPartida();
};

// The application object: an error that escapes an event handler is shown in a
// standard error box and the program carries on.
class KorimApplication : private IconesDaPartida, public QApplication {
public:
    KorimApplication(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
};

// Creates the windows that live for the whole run, in their order, and runs the
// message loop. Gives the program's exit code.
int executarKorim(KorimApplication& app);
