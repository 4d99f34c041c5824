// The packed folder archive of the backups, restored into a temporary destination as the
// backup window does; after each run nothing may exist in the program folder outside the
// destination but what stood there before.

#include "engine/arquivo_empacotado.h"
#include "tests/fuzz/apoio_fuzz.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// Every path under the program folder, links not followed.
std::set<std::string> arvore(const std::string& raiz) {
    std::set<std::string> caminhos;
    std::error_code erro;
    for (fs::recursive_directory_iterator i(raiz, fs::directory_options::none, erro), fim;
         !erro && i != fim; i.increment(erro))
        caminhos.insert(i->path().string());
    return caminhos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const PastaDoProgramaTemporaria& pasta = apoioFuzz::bibliaFicticia().pasta();
    // Deep enough that "..", "../.." and so on each land on a folder that is watched.
    const std::string raiz = pasta.caminho() + "/backup";
    const std::string destino = raiz + "/a/b/c/destino";
    const std::string arquivo = raiz + "/copia.pak";
    fs::create_directories(destino);
    static const std::set<std::string> antes = arvore(pasta.caminho());

    {
        const apoioFuzz::ArquivoDaRodada empacotado(arquivo, apoioFuzz::texto(dados, tamanho));
        static_cast<void>(Funclib::UnPackFile(arquivo, destino, true, [](const std::string&) {}));
    }
    std::set<std::string> depois = arvore(pasta.caminho());
    for (auto i = depois.begin(); i != depois.end();)
        i = i->starts_with(destino + "/") ? depois.erase(i) : std::next(i);
    apoioFuzz::exigir(depois == antes, "nothing is restored outside the destination");
    fs::remove_all(destino);
    return 0;
}
