// The program's own start-up, measured: the time of the desktop's first paint, then,
// after the book has been opened at a random page, the peak memory.
#include "app/aplicacao.h"
#include "bench/medicao_de_inicio.h"
#include "desktop/desktop.h"
#include "engine/biblia.h"
#include "engine/funclib.h"

#include <QApplication>
#include <QTimer>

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

} // namespace

int main(int argc, char** argv) {
    Funclib::definirPastaDoProgramaParaTestes(KORIM_PASTA_DO_PROGRAMA);
    CargaAntecipada carga;
    KorimApplication app(argc, argv);
    medicaoDeInicio::PrimeiraPintura filtro(QStringLiteral("fr_KORIMdesktop"), [] {
        QTimer::singleShot(0, medirMemoriaDepoisDeAbrir);
    });
    app.installEventFilter(&filtro);
    return executarKorim(app, carga);
}
