#pragma once

#include <QCheckBox>
#include <QObject>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QWidget>

// A window's controls as a test reaches them: found by their object names, clicked with the
// mouse and typed into as a reader does.

// The control of `janela` named `nome`; a name that is not there ends the test program,
// naming it.
template <typename Controle = QWidget> Controle& controle(const QObject& janela, const char* nome) {
    auto* achado = janela.findChild<Controle*>(QString::fromLatin1(nome));
    if (!achado)
        qFatal("%s has no control %s of the expected class", qPrintable(janela.objectName()), nome);
    return *achado;
}

// A left click on a control of a shown window: in its middle, or on the box of a check box
// or a radio button, which take no click on the empty space beside their text.
inline void clicar(QWidget& alvo) {
    QPoint ponto = alvo.rect().center();
    if (qobject_cast<QCheckBox*>(&alvo))
        ponto.setX(alvo.style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 1);
    else if (qobject_cast<QRadioButton*>(&alvo))
        ponto.setX(alvo.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) / 2 + 1);
    QTest::mouseClick(&alvo, Qt::LeftButton, {}, ponto);
}

inline void clicar(const QObject& janela, const char* nome) {
    clicar(controle(janela, nome));
}

// Types a text key by key; a letter no key of QTest's own names (an accented one) comes as
// the text of a key press, as a keyboard layout gives it.
inline void teclar(QWidget& campo, const QString& texto) {
    for (const QChar letra : texto) {
        if (letra.unicode() < 0x80)
            QTest::keyClick(&campo, static_cast<char>(letra.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, &campo, Qt::Key_unknown, QString(letra),
                                Qt::NoModifier);
    }
}
