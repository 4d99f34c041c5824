#include "app/aplicacao.h"

#include "desktop/desktop.h"
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/cores_e_fontes.h"
#include "platform/dicas.h"
#include "platform/janelas.h"
#include "platform/mensagens.h"
#include "tools/dialog.h"
#include "tools/dica_do_dia.h"
#include "tools/historico_versiculos.h"
#include "tools/musica_fundo.h"
#include "tools/porta_versiculos.h"

#include <QElapsedTimer>
#include <QTimer>
#include <exception>

namespace {

constexpr int tempoDasDicas = 5000;
constexpr int esperaMaximaPelaPintura = 1000;
// A temporary file younger than this may belong to a save under way in another copy of the
// program.
constexpr long long idadeDosTemporarios = 600;

void esperarPintura(const Tfr_KORIMdesktop& desktop) {
    QElapsedTimer espera;
    espera.start();
    while (!desktop.foiPintado() && espera.elapsed() < esperaMaximaPelaPintura)
        QCoreApplication::processEvents(QEventLoop::AllEvents, esperaMaximaPelaPintura);
}

} // namespace

KorimApplication::KorimApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("korim"));
    plataforma::registrarSubstitutosDeFontes();
    plataforma::instalarDonosDasJanelas();
    caixaDeMensagem::substituirCaixa(&TDialog001::mostrarCaixa);
}

bool KorimApplication::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        plataforma::mostrarExcecao(e.what());
    } catch (...) {
        plataforma::mostrarExcecao("Erro desconhecido");
    }
    return false;
}

int executarKorim(KorimApplication& app, CargaAntecipada& carga) {
    try {
        auto biblia = carga.tomar();
        if (!biblia) {
            plataforma::mostrarErroFatal(carga.mensagemDeErro());
            return 1;
        }
        Tfr_KORIMdesktop desktop;
        // The desktop is painted before the slower windows are built, so the program shows
        // itself at once.
        desktop.show();
        esperarPintura(desktop);
        if (!desktop.criarAberta(std::move(biblia)))
            return 1;
        Tfr_porta_versiculos portaVersiculos;
        desktop.definirPortaVersiculos(&portaVersiculos);
        Tfr_musica_fundo musicaFundo;
        desktop.definirMusicaFundo(&musicaFundo);
        TDicaDoDia dicaDoDia;
        desktop.definirDicaDoDia(&dicaDoDia);
        Tfr_historico_versiculos historico;
        desktop.definirHistorico(&historico);
        plataforma::definirTempoDasDicas(app, tempoDasDicas);
        desktop.janelasCriadas();
        // Saves killed midway in an earlier run left their temporary files; swept once the
        // program is on screen, so the start does not wait for it.
        QTimer::singleShot(0, [] {
            Funclib::removerTemporariosAntigos(Funclib::caminhoDados(""), idadeDosTemporarios);
        });
        return app.exec();
    } catch (const std::exception& e) {
        plataforma::mostrarExcecao(e.what());
        return 1;
    }
}
