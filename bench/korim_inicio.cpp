// The program's own start-up, measured: the time of the desktop's first paint, then,
// after the book has been opened at a random page, the peak memory.
#include "app/aplicacao.h"
#include "bench/medicao_de_inicio.h"
#include "desktop/desktop.h"
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/pasta_de_dados.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

namespace {

constexpr int esperaPeloLivro = 1500;

void medirMemoriaDepoisDeAbrir() {
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* desktop = qobject_cast<Tfr_KORIMdesktop*>(janela))
            desktop->comandoPendente = protocolo::PedidoDoDesktop::paginaAleatoria;
    QTimer::singleShot(esperaPeloLivro, [] {
        std::printf("peak memory: %ld kB\n", medicaoDeInicio::memoriaDePico());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

// KORIM_INICIO_INSTALADO=<prefix> starts as the program installed under that prefix does:
// the shipped data there, the reader's folder made or refreshed from it.
void escolherDados() {
    if (const char* prefixo = std::getenv("KORIM_INICIO_INSTALADO")) {
        pastaDeDados::usar(pastaDeDados::decidir(std::string(prefixo) + "/bin",
                                                 pastaDeDados::ambienteDoProcesso()));
        return;
    }
    Funclib::definirPastaDoProgramaParaTestes(KORIM_PASTA_DO_PROGRAMA);
}

} // namespace

int main(int argc, char** argv) {
    escolherDados();
    CargaAntecipada carga([] { return pastaDeDados::preparar(pastaDeDados::atual()); });
    KorimApplication app(argc, argv);
    medicaoDeInicio::PrimeiraPintura filtro(QStringLiteral("fr_KORIMdesktop"), [] {
        QTimer::singleShot(0, medirMemoriaDepoisDeAbrir);
    });
    app.installEventFilter(&filtro);
    return executarKorim(app, carga);
}
