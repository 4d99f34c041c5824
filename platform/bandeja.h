#pragma once

#include <QString>
#include <functional>

class QIcon;
class QMenu;
class QObject;
class QWidget;

// The program's icon in the notification area.
namespace plataforma {

// False where the desktop has no notification area (then the program only minimises).
bool bandejaDisponivel();

// Shows an icon owned by `dono` with a hint and a pop-up menu; a double click on it runs
// aoClicarDuasVezes. Gives the icon, for removerIconeDaBandeja.
QObject* criarIconeDaBandeja(QWidget* dono, const QIcon& icone, const QString& dica, QMenu* menu,
                             std::function<void()> aoClicarDuasVezes);
// Takes the icon away; safe from the icon's own double click.
void removerIconeDaBandeja(QObject* icone);

} // namespace plataforma
