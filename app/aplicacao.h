#pragma once

#include <QApplication>

// The application object: an error that escapes an event handler is shown in a
// standard error box and the program carries on.
class KorimApplication : public QApplication {
public:
    KorimApplication(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
};

class CargaAntecipada;

// Creates the windows that live for the whole run, in their order, and runs the
// message loop; a translation that could not be loaded ends the program with its message
// before any window is shown. Gives the program's exit code.
int executarKorim(KorimApplication& app, CargaAntecipada& carga);
