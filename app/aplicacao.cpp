#include "app/aplicacao.h"

#include "desktop/desktop.h"
#include "platform/cores_e_fontes.h"
#include "platform/dicas.h"
#include "tools/dialog.h"
#include "tools/dica_do_dia.h"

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
    plataforma::registrarSubstitutosDeFontes();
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
        if (!desktop.criarAberta())
            return 1;
        TDicaDoDia dicaDoDia;
        desktop.definirDicaDoDia(&dicaDoDia);
        TDialog001 dialogo;
        plataforma::definirTempoDasDicas(app, tempoDasDicas);
        desktop.show();
        return app.exec();
    } catch (const std::exception& e) {
        mostrarExcecao(e.what());
        return 1;
    }
}
