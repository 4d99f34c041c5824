/*
 * Builds, on the first call, one offscreen QApplication, a temporary program folder and the open
 * book shown at 1000×700. All three live in function statics, so every benchmark in the process
 * shares them. The folder links bbl, linguagens, img and snd from the build's data and writes its
 * own cfg with a history limit of 100.
 */
#include "bench/livro_do_bench.h"

#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "reading/pag_aberta.h"
#include "tests/support/pasta_temporaria.h"

#include <QApplication>
#include <filesystem>
#include <stdexcept>

namespace bench {
namespace {

namespace fs = std::filesystem;

class PastaDoBench {
public:
    PastaDoBench() {
        const fs::path raiz = pasta_.caminho();
        const fs::path origem = fs::path(KORIM_PASTA_DO_PROGRAMA) / "dados";
        fs::create_directories(raiz / "dados" / "cfg");
        // Each of the four folders is a symbolic link, so nothing is copied; cfg is the only real
        // folder.
        for (const char* pasta : {"bbl", "linguagens", "img", "snd"})
            fs::create_directory_symlink(origem / pasta, raiz / "dados" / pasta);
        if (!Funclib::gravarLinha("100",
                                  (raiz / "dados/cfg/limite_historico_versiculos.var").string()))
            throw std::runtime_error("could not write the history limit");
    }

private:
    PastaDoProgramaTemporaria pasta_;
};

} // namespace

Tfr_aberta& livro() {
    // The platform variable is set before the QApplication exists. argc and argv are static
    // because QApplication keeps references to them for its whole lifetime.
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "korim_bench";
        static char* argv[] = {nome, nullptr};
        return new QApplication(argc, argv);
    }();
    static PastaDoBench pasta;
    static Tfr_aberta* aberta = [] {
        auto* a = new Tfr_aberta;
        const TLinguagemInterface lingua;
        a->aplicarLinguagem(lingua);
        a->aplicarRotulosDaTraducao();
        a->resize(1000, 700);
        a->show();
        return a;
    }();
    (void)app;
    return *aberta;
}

} // namespace bench
