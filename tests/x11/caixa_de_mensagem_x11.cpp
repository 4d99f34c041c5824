// Shows the program's message box on the X server of DISPLAY, with the program's own
// application object, and prints its X11 window id once it is on the screen, so that a
// script can read the title the window system was given.
#include "app/aplicacao.h"
#include "tools/dialog.h"

#include <QTest>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    KorimApplication app(argc, argv);
    TDialog001 dialogo;
    dialogo.show();
    if (!QTest::qWaitForWindowExposed(&dialogo))
        return 1;
    std::printf("%llu\n", static_cast<unsigned long long>(dialogo.winId()));
    std::fflush(stdout);
    return app.exec();
}
