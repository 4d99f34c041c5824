#include "bench/livro_do_bench.h"

#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "language/aplicadores.h"
#include "reading/pag_aberta.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>

namespace bench {
namespace {

namespace fs = std::filesystem;

class PastaDoBench {
public:
    PastaDoBench() {
        std::string modelo = (fs::temp_directory_path() / "korim-bench-XXXXXX").string();
        caminho_ = ::mkdtemp(modelo.data());
        const fs::path origem = fs::path(KORIM_PASTA_DO_PROGRAMA) / "dados";
        fs::create_directories(caminho_ / "dados" / "cfg");
        for (const char* pasta : {"bbl", "linguagens", "img", "snd"})
            fs::create_directory_symlink(origem / pasta, caminho_ / "dados" / pasta);
        Funclib::gravarLinha("100",
                             (caminho_ / "dados/cfg/limite_historico_versiculos.var").string());
        Funclib::definirPastaDoProgramaParaTestes(caminho_.string());
    }
    ~PastaDoBench() {
        std::error_code erro;
        fs::remove_all(caminho_, erro);
    }

private:
    fs::path caminho_;
};

} // namespace

Tfr_aberta& livro() {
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
        aplicadores::aplicarAberta(TLinguagemInterface(), *a);
        a->resize(1000, 700);
        a->show();
        return a;
    }();
    (void)app;
    return *aberta;
}

} // namespace bench
