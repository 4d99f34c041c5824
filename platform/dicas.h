#pragma once

class QApplication;

namespace plataforma {

// Makes every tool tip of the application stay visible for the given time.
void definirTempoDasDicas(QApplication& app, int milissegundos);

} // namespace plataforma
