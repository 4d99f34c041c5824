// The plug-in host: a request file or one of a plug-in's descriptor files from the
// input, answered or read by the server with a fake host. The first byte chooses the
// file; the state of the fake host is drawn from the input.

#include "engine/funclib.h"
#include "engine/korim_plugin_server.h"
#include "tests/fuzz/apoio_fuzz.h"
#include "tests/support/anfitriao_ficticio.h"

#include <filesystem>

namespace {

constexpr const char* plugin = "p";

KORIMpluginServer& servidor(AnfitriaoFicticio& anfitriao) {
    static KORIMpluginServer servidor(anfitriao, [](const std::string&, const std::string&) {});
    return servidor;
}

AnfitriaoFicticio& anfitriao() {
    static AnfitriaoFicticio anfitriao(apoioFuzz::bibliaFicticia().biblia());
    return anfitriao;
}

// A plug-in folder as listPlugins wants it.
void montarPlugin(const PastaDoProgramaTemporaria& pasta) {
    pasta.escrever("dados/plugins/p/conf/info.txt", "[NAME]p\r\n");
    pasta.escrever("dados/plugins/p/conf/logo.jpg", "\xFF\xD8\xFF\xE0");
    pasta.escrever("dados/plugins/p/p.exe", "#!/bin/sh\n");
    std::filesystem::create_directories(pasta.dados("plugins/p/work"));
}

void estadoDoAnfitriao(AnfitriaoFicticio& a, apoioFuzz::Sorteio& sorteio) {
    a.chamadas.clear();
    a.aberto = sorteio.entre(0, 3) != 0;
    a.capa = sorteio.entre(0, 1) != 0;
    a.livro = sorteio.entre(-3, ListaVersiculos::livros);
    a.pagina = sorteio.entre(-1, TPaginaBiblica::ultimaPagina);
    TPaginaBiblica pagina = apoioFuzz::bibliaFicticia().paginaNova();
    pagina.montarPagina(std::max(a.pagina, 0));
    for (std::size_t coluna = 0; coluna < 2; ++coluna)
        a.referencias[coluna] = pagina.pagina.coluna[coluna].referencias;
}

void responder(KORIMpluginServer& s, const PastaDoProgramaTemporaria& pasta,
               std::string_view requisicao) {
    const apoioFuzz::ArquivoDaRodada pedido(pasta.dados("plugins/p/work/a.req"), requisicao);
    s.handleRequest(plugin, "a.req");
    std::error_code erro;
    for (const char* resto : {"a.req", "a.req.ok", "a.res"})
        std::filesystem::remove(pasta.dados("plugins/p/work/") + resto, erro);
}

void lerDescritores(const KORIMpluginServer& s) {
    static_cast<void>(s.listPlugins());
    static_cast<void>(s.readPluginInfo(plugin));
    static_cast<void>(s.readMoreInfo(plugin));
    static_cast<void>(s.loadLogo(plugin));
    static_cast<void>(s.canBeExecuted(plugin));
    static_cast<void>(s.canBeActivated(plugin));
    static_cast<void>(s.isActive(plugin));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const PastaDoProgramaTemporaria& pasta = apoioFuzz::bibliaFicticia().pasta();
    static const bool montado = (montarPlugin(pasta), true);
    static_cast<void>(montado);
    if (tamanho == 0)
        return 0;
    const std::string_view conteudo = apoioFuzz::texto(dados + 1, tamanho - 1);
    apoioFuzz::Sorteio sorteio(conteudo);
    AnfitriaoFicticio& a = anfitriao();
    estadoDoAnfitriao(a, sorteio);
    KORIMpluginServer& s = servidor(a);
    // Descriptor files for the first three values of the first byte, a request otherwise.
    constexpr const char* descritores[] = {"info.txt", "moreinfo.txt", "plugintype.txt"};
    if (dados[0] < std::size(descritores)) {
        const apoioFuzz::ArquivoDaRodada descritor(
            pasta.dados("plugins/p/conf/") + descritores[dados[0]], conteudo);
        lerDescritores(s);
    } else {
        responder(s, pasta, conteudo);
    }
    return 0;
}
