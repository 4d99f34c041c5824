/*
 * Wraps Qt's system tray icon. A new icon is shown at once with its tooltip and menu, and runs the
 * given action on a double click only. The icon is returned as a plain QObject.
 * removerIconeDaBandeja casts it back, hides it and schedules its deletion, and ignores any object
 * of another type.
 */
#include "platform/bandeja.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace plataforma {

bool bandejaDisponivel() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QObject* criarIconeDaBandeja(QWidget* dono, const QIcon& icone, const QString& dica, QMenu* menu,
                             std::function<void()> aoClicarDuasVezes) {
    // Parented to dono, so the icon is deleted along with it if it is never removed.
    auto* bandeja = new QSystemTrayIcon(icone, dono);
    bandeja->setToolTip(dica);
    bandeja->setContextMenu(menu);
    QObject::connect(bandeja, &QSystemTrayIcon::activated, bandeja,
                     [acao = std::move(aoClicarDuasVezes)](QSystemTrayIcon::ActivationReason r) {
                         if (r == QSystemTrayIcon::DoubleClick)
                             acao();
                     });
    bandeja->show();
    return bandeja;
}

void removerIconeDaBandeja(QObject* icone) {
    if (auto* bandeja = qobject_cast<QSystemTrayIcon*>(icone)) {
        bandeja->hide();
        bandeja->deleteLater();
    }
}

} // namespace plataforma
