#include "desktop/desktop.h"

Tfr_KORIMdesktop::Tfr_KORIMdesktop(QWidget* pai) : QMainWindow(pai) {
    setObjectName(QStringLiteral("fr_KORIMdesktop"));
    resize(800, 600);
}
