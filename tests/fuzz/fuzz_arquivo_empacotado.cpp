// The packed folder archive of the backups, restored into a temporary destination as the
// backup window does; after each run nothing may exist in the program folder outside the
// destination but what stood there before.

#include "engine/arquivo_empacotado.h"
#include "tests/fuzz/apoio_fuzz.h"
#include "tests/support/pasta_temporaria.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// Every path under the program folder but those inside `fora`, links not followed.
std::set<std::string> arvore(const std::string& raiz, const std::string& fora) {
    std::set<std::string> caminhos;
    std::error_code erro;
    for (fs::recursive_directory_iterator i(raiz, fs::directory_options::none, erro), fim;
         !erro && i != fim; i.increment(erro)) {
        caminhos.insert(i->path().string());
        if (i->path() == fora)
            i.disable_recursion_pending();
    }
    return caminhos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // A program folder of its own, with nothing but the backup tree, so that the check
    // after each run walks few folders.
    static const PastaDoProgramaTemporaria pasta;
    // Deep enough that "..", "../.." and so on each land on a folder that is watched.
    const std::string raiz = pasta.caminho() + "/backup";
    const std::string destino = raiz + "/a/b/c/destino";
    const std::string arquivo = raiz + "/copia.pak";
    fs::create_directories(destino);
    static const std::set<std::string> antes = arvore(pasta.caminho(), destino);

    {
        const apoioFuzz::ArquivoDaRodada empacotado(arquivo, apoioFuzz::texto(dados, tamanho));
        static_cast<void>(Funclib::UnPackFile(arquivo, destino, true, [](const std::string&) {}));
    }
    apoioFuzz::exigir(arvore(pasta.caminho(), destino) == antes,
                      "nothing is restored outside the destination");
    fs::remove_all(destino);
    return 0;
}
