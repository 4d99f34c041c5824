#include "app/aplicacao.h"

#include "desktop/desktop.h"
#include "platform/dicas.h"
#include "platform/mensagens.h"
#include "reading/pag_aberta.h"

#include <QMessageBox>
#include <exception>

namespace {

constexpr int tempoDasDicas = 5000;

void mostrarExcecao(const char* descricao) {
    QMessageBox::critical(nullptr, QApplication::applicationDisplayName(),
                          QString::fromLocal8Bit(descricao));
}

} // namespace

KorimApplication::KorimApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationDisplayName(QStringLiteral("Korim 6.7"));
    setApplicationName(QStringLiteral("korim"));
}

bool KorimApplication::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        mostrarExcecao(e.what());
    } catch (...) {
        mostrarExcecao("Erro desconhecido");
    }
    return false;
}

int executarKorim(KorimApplication& app) {
    try {
        Tfr_KORIMdesktop desktop;
        Tfr_aberta aberta;
        if (!aberta.traducaoCarregada())
            return 1;
        plataforma::definirTempoDasDicas(app, tempoDasDicas);
        desktop.show();
        return app.exec();
    } catch (const std::exception& e) {
        mostrarExcecao(e.what());
        return 1;
    }
}
