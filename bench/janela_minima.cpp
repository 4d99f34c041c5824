// The reference for the start-up measurement: the smallest Qt Widgets program that
// shows a window, ending at its first paint.
#include "bench/medicao_de_inicio.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    medicaoDeInicio::PrimeiraPintura filtro(
        QStringLiteral("janela"), [] { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); });
    app.installEventFilter(&filtro);
    QWidget janela;
    janela.setObjectName(QStringLiteral("janela"));
    janela.resize(798, 568);
    janela.show();
    return app.exec();
}
