#include "platform/dicas.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace plataforma {
namespace {

TempoDasDicas& tempoAtual() {
    static TempoDasDicas tempo;
    return tempo;
}

class FiltroDeDicas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        auto* widget = qobject_cast<QWidget*>(alvo);
        // A screen reader reads the hint as the control's description, kept current when
        // the hint changes with what the reader does.
        if (evento->type() == QEvent::ToolTipChange && widget)
            widget->setAccessibleDescription(widget->toolTip());
        if (evento->type() != QEvent::ToolTip || !widget || widget->toolTip().isEmpty())
            return false;
        const auto* ajuda = static_cast<QHelpEvent*>(evento);
        QToolTip::showText(ajuda->globalPos(), widget->toolTip(), widget, {},
                           tempoAtual().exibicao);
        return true;
    }
};

// The application asks the widget's style how long to wait before a tool tip.
class EstiloComEsperaDasDicas : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* widget,
                  QStyleHintReturn* retorno) const override {
        if (dica == QStyle::SH_ToolTip_WakeUpDelay)
            return tempoAtual().espera;
        return QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }
};

} // namespace

void definirTempoDasDicas(QApplication& app, int milissegundos) {
    tempoAtual().exibicao = milissegundos;
    app.installEventFilter(new FiltroDeDicas(&app));
}

void mudarTempoDasDicas(TempoDasDicas tempo) {
    tempoAtual() = tempo;
}

TempoDasDicas tempoDasDicas() {
    return tempoAtual();
}

void esperarPeloTempoDasDicas(QWidget* widget) {
    auto* estilo = new EstiloComEsperaDasDicas(QApplication::style()->name());
    estilo->setParent(widget);
    widget->setStyle(estilo);
}

} // namespace plataforma
