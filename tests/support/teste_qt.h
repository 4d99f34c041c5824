#pragma once

#include <QApplication>
#include <QTest>

// main() of a form test: the offscreen platform, so no display is needed.
#define KORIM_TESTE_QT_MAIN(Classe)                                                                \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
        Classe teste;                                                                              \
        return QTest::qExec(&teste, argc, argv);                                                   \
    }
