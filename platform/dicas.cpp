#include "platform/dicas.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace plataforma {
namespace {

class FiltroDeDicas : public QObject {
public:
    FiltroDeDicas(QObject* pai, int ms) : QObject(pai), ms_(ms) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        auto* widget = qobject_cast<QWidget*>(alvo);
        if (evento->type() != QEvent::ToolTip || !widget || widget->toolTip().isEmpty())
            return false;
        const auto* ajuda = static_cast<QHelpEvent*>(evento);
        QToolTip::showText(ajuda->globalPos(), widget->toolTip(), widget, {}, ms_);
        return true;
    }

private:
    int ms_;
};

} // namespace

void definirTempoDasDicas(QApplication& app, int milissegundos) {
    app.installEventFilter(new FiltroDeDicas(&app, milissegundos));
}

} // namespace plataforma
