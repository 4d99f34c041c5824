#include "app/aplicacao.h"

#include "desktop/desktop.h"
#include "engine/linguagem_interface.h"
#include "language/aplicadores.h"
#include "platform/cores_e_fontes.h"
#include "platform/dicas.h"
#include "reading/pag_aberta.h"
#include "tools/dialog.h"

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
        Tfr_aberta aberta;
        if (!aberta.traducaoCarregada())
            return 1;
        TDialog001 dialogo;
        plataforma::definirTempoDasDicas(app, tempoDasDicas);
        const TLinguagemInterface lingua;
        aplicadores::aplicarAberta(lingua, aberta);
        desktop.definirAberta(&aberta);
        desktop.show();
        desktop.abrirLivro();
        return app.exec();
    } catch (const std::exception& e) {
        mostrarExcecao(e.what());
        return 1;
    }
}
