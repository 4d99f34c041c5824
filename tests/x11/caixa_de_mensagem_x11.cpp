// Shows the program's message box on the X server of DISPLAY, as the program shows one
// (through the forms' message box, with the program's own application object), and prints
// its X11 window id once it is on the screen, so that a script can read the title the
// window system was given.
#include "app/aplicacao.h"
#include "forms/caixa_de_mensagem.h"
#include "tools/dialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    KorimApplication app(argc, argv);
    QTimer::singleShot(0, [] {
        QWidget* caixa = nullptr;
        while (!(caixa = qobject_cast<TDialog001*>(QApplication::activeModalWidget())))
            QTest::qWait(10);
        // A box that never shows prints nothing, and the script says so.
        if (!QTest::qWaitForWindowExposed(caixa)) {
            caixa->close();
            return;
        }
        std::printf("%llu\n", static_cast<unsigned long long>(caixa->winId()));
        std::fflush(stdout);
    });
    // The box runs its own event loop until the script ends the program.
    caixaDeMensagem::mostrarMensagem(nullptr, "KORIM");
    return 1;
}
