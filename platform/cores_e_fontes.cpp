/*
 * Translates the engine's colours and fonts into Qt values and back, and styles controls through
 * their font and palette without style sheets. A colour marked as a system colour is read from the
 * application palette at call time; any other is split into red, green and blue. pintarCom hands a
 * control's painting to a callback through an event filter parented to the control, so the filter
 * is deleted with it.
 */
#include "platform/cores_e_fontes.h"

#include "platform/texto_qt.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace plataforma {
namespace {

constexpr Funclib::Cor marcaDeSistema = 0xFF000000u;

class Pintor : public QObject {
public:
    Pintor(QWidget* controle, std::function<void(QPainter&, const QWidget&)> pintar)
        : QObject(controle), pintar_(std::move(pintar)) {}

    // Consuming Paint keeps the control's own painting from running; every other event passes on.
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::Paint)
            return false;
        // The cast holds because pintarCom installs each filter only on the control that owns it.
        auto& controle = static_cast<QWidget&>(*alvo);
        QPainter pintor(&controle);
        pintar_(pintor, controle);
        return true;
    }

private:
    std::function<void(QPainter&, const QWidget&)> pintar_;
};

// Any index not listed below falls back to the Button colour.
QColor corDoSistema(Funclib::Cor indice) {
    const QPalette paleta = QGuiApplication::palette();
    switch (indice) {
    case 5:  // clWindow
    case 24: // clInfoBk
        return paleta.color(indice == 5 ? QPalette::Base : QPalette::ToolTipBase);
    case 8:  // clWindowText
    case 7:  // clMenuText
    case 18: // clBtnText
        return paleta.color(QPalette::Text);
    case 13: // clHighlight
        return paleta.color(QPalette::Highlight);
    case 14: // clHighlightText
        return paleta.color(QPalette::HighlightedText);
    case 17: // clGrayText
        return paleta.color(QPalette::PlaceholderText);
    case 23: // clInfoText
        return paleta.color(QPalette::ToolTipText);
    default:
        return paleta.color(QPalette::Button);
    }
}

} // namespace

// The palette is read on each call, so later palette changes show in new results.
QColor paraQColor(Funclib::Cor cor) {
    if ((cor & 0xFF000000u) == marcaDeSistema)
        return corDoSistema(cor & 0xFFu);
    return QColor(Funclib::vermelho(cor), Funclib::verde(cor), Funclib::azul(cor));
}

// Alpha is dropped, and a system colour that went through paraQColor comes back as fixed RGB.
Funclib::Cor deQColor(const QColor& cor) {
    return Funclib::corRGB(cor.red(), cor.green(), cor.blue());
}

QFont paraQFont(const Funclib::Fonte& fonte) {
    QFont f(paraQString(fonte.nome));
    // Zero or negative sizes give 10 points.
    f.setPointSize(fonte.tamanho > 0 ? fonte.tamanho : 10);
    f.setBold(fonte.negrito);
    f.setItalic(fonte.italico);
    f.setUnderline(fonte.sublinhado);
    f.setStrikeOut(fonte.riscado);
    return f;
}

void registrarSubstitutosDeFontes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

void usarNegrito(QWidget* controle) {
    QFont fonte = controle->font();
    fonte.setBold(true);
    controle->setFont(fonte);
}

void usarTamanhoDeFonte(QWidget* controle, double pontos) {
    QFont fonte = controle->font();
    fonte.setPointSizeF(pontos);
    controle->setFont(fonte);
}

void usarCorDoTexto(QWidget* controle, const QColor& cor) {
    QPalette paleta = controle->palette();
    // Labels draw with WindowText and buttons with ButtonText, so both are set.
    paleta.setColor(QPalette::WindowText, cor);
    paleta.setColor(QPalette::ButtonText, cor);
    controle->setPalette(paleta);
}

void pintarCom(QWidget* controle, std::function<void(QPainter&, const QWidget&)> pintar) {
    // Qt runs the filter installed last first, and it consumes Paint, so a second call overrides
    // the first painter.
    controle->installEventFilter(new Pintor(controle, std::move(pintar)));
}

} // namespace plataforma
