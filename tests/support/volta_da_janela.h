#pragma once

#include "platform/janelas.h"

#include <QTest>
#include <QWidget>

// The ways a window comes back in front of the reader without being opened again: restored
// from minimised, and the whole program back from the notification area.
enum class Volta { deMinimizada, daBandeja };
Q_DECLARE_METATYPE(Volta)

namespace voltaDaJanela {

// The rows of a data function, one for each way back, in a column "volta".
inline void linhas() {
    QTest::addColumn<Volta>("volta");
    QTest::newRow("restored from minimised") << Volta::deMinimizada;
    QTest::newRow("back from the notification area") << Volta::daBandeja;
}

// Sends the shown window away and brings it back that way.
inline void sairEVoltar(QWidget& janela, Volta volta) {
    if (volta == Volta::deMinimizada) {
        janela.showMinimized();
        janela.showNormal();
    } else {
        plataforma::esconderAplicacao();
        QVERIFY(janela.isHidden());
        plataforma::mostrarAplicacao();
    }
    QVERIFY(janela.isVisible());
}

} // namespace voltaDaJanela
