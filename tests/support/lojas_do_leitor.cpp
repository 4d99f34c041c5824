/*
 * Builds the list of the reader's stores, each with a save and a check for a numbered generation
 * g, so a test can save generations and read back what survives. Each store's content is derived
 * from g alone by the helpers here (texto, cor, par and the per-store builders), so the save and
 * the check compute the same expected value without sharing state. lojasDoLeitor first lays out
 * the folders and the history's limit file the stores need. The plug-in store keeps its server
 * alive through a shared pointer that its lambdas capture. geracaoDaPrimeira recognises the note's
 * generation from the note file's bytes.
 */
#include "tests/support/lojas_do_leitor.h"

#include "engine/anfitriao_plugins.h"
#include "engine/aparencia.h"
#include "engine/bandeiras.h"
#include "engine/biblia.h"
#include "engine/escolha_de_idioma.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/korim_plugin_server.h"
#include "engine/marcadores.h"
#include "engine/marcas_de_texto.h"
#include "engine/musica_fundo.h"
#include "engine/notas.h"
#include "engine/porta_versiculos.h"
#include "engine/preferencias_de_leitura.h"
#include "tests/support/anfitriao_ficticio.h"

#include <fstream>
#include <memory>

using Funclib::ListaDeLinhas;

namespace {

// Windows-1252 accents and a length that grows, so a torn write shows.
std::string texto(int g) {
    // The tail is g % 7 asterisks, so g = 9 gives the marker, "9" and two asterisks.
    return "gera\xE7\xE3o " + std::to_string(g) + std::string(static_cast<std::size_t>(g % 7), '*');
}

Funclib::Cor cor(int g) {
    // Red and green come from the two low bytes of g and blue is fixed at 7, so g = 258 gives (2,
    // 1, 7).
    return Funclib::corRGB(g & 0xFF, (g >> 8) & 0xFF, 7);
}

bool par(int g) {
    return g % 2 == 0;
}

std::string nota(int g) {
    // A minimal RTF document whose only varying part is texto(g), which is what geracaoDaPrimeira
    // looks for.
    return "{\\rtf1\\ansi\\deff0 {\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs20 " + texto(g) +
           "\\par}";
}

std::string arquivoDaNota() {
    // The arguments are fixed, so each call names the same note.
    return notas::caminhoDoArquivo({120, notas::Lado::direito});
}

LojaDoLeitor umaLinha(std::string nome, std::string arquivo,
                      std::function<bool(const std::string&)> gravar,
                      std::function<std::string()> ler, std::string prefixo) {
    // preparar stays empty; the save and the check prepend the same prefix, so the check compares
    // the whole stored line.
    return {std::move(nome),
            std::move(arquivo),
            {},
            [gravar, prefixo](int g) { return gravar(prefixo + texto(g)); },
            [ler, prefixo](int g) { return ler() == prefixo + texto(g); }};
}

LojaDoLeitor bandeira(std::string nome, std::string arquivo, bool (*gravar)(bool), bool (*ler)()) {
    // A flag store: even generations save true and odd ones false.
    return {std::move(nome),
            std::move(arquivo),
            {},
            [gravar](int g) { return gravar(par(g)); },
            [ler](int g) { return ler() == par(g); }};
}

ListaDeLinhas marcas(int g) {
    ListaDeLinhas linhas;
    // Builds g % 5 + 1 marks, so g = 7 gives three, each made from j, g and j + 1.
    for (int j = 0; j <= g % 5; ++j)
        marcasDeTexto::acrescentar(linhas, j, marcasDeTexto::colunaEsquerda, g, j + 1,
                                   marcasDeTexto::letraVermelha);
    return linhas;
}

Marcador marcador(int g) {
    // The second field cycles through 0 to 65, and the label ends in g.
    return {par(g), g % 66, g, "Gn " + std::to_string(g)};
}

Funclib::Fonte fonte(int g) {
    Funclib::Fonte f;
    f.nome = "Fonte " + texto(g);
    f.cor = cor(g);
    // Size runs from 8 to 19; bold and italic alternate, never both set.
    f.tamanho = 8 + g % 12;
    f.negrito = par(g);
    f.italico = !par(g);
    return f;
}

// The history keeps its last five entries.
constexpr int limiteDoHistorico = 5;

ListaDeLinhas historico(int g) {
    ListaDeLinhas linhas{HistoricoVersiculos::cabecalho()};
    // The expected lines after generations 0 to g were saved in order: with the limit of five, g =
    // 7 gives the header and then generations 3 to 7.
    for (int j = std::max(0, g - limiteDoHistorico + 1); j <= g; ++j)
        linhas.push_back("d::t;" + std::to_string(j % 66) + ";" + std::to_string(j) + ";0;0;");
    return linhas;
}

porta_versiculos::ArquivoPortaVersiculos portaVersiculos(int g) {
    porta_versiculos::ArquivoPortaVersiculos arquivo;
    // g % 4 + 1 entries, each text also tagged with its index j so that the entries of one
    // generation differ.
    for (int j = 0; j <= g % 4; ++j)
        arquivo.incluir(j, g, j, texto(g) + " #" + std::to_string(j));
    arquivo.definirExibirNaInicializacao(par(g));
    return arquivo;
}

ConfiguracaoMusica musica(const std::string& arquivo, int g) {
    // Starts from what the file holds, so settings this store does not set carry over from the
    // previous save.
    ConfiguracaoMusica c = ConfiguracaoMusica::carregar(arquivo);
    c.definirUltimoArquivo(texto(g) + ".mp3");
    c.definirRepetir(par(g));
    // The setting changes only by toggling, so it is toggled when it is not already the opposite
    // of par(g).
    if (c.tocarNaInicializacao() != !par(g))
        c.alternarTocarNaInicializacao();
    return c;
}

// A plug-in folder with a work folder, and the host that answers into it.
struct Plugins {
    Biblia biblia;
    // Members are built in order, so the host gets a constructed Biblia and the server a
    // constructed host.
    AnfitriaoFicticio anfitriao{biblia};
    KORIMpluginServer servidor{anfitriao, [](const std::string&, const std::string&) {}};
};

LojaDoLeitor respostaAPlugin() {
    // Shared, so the server, host and Biblia live as long as any lambda of the store.
    auto plugins = std::make_shared<Plugins>();
    const std::string trabalho = plugins->servidor.pastaDoPlugin("teste") + "/work/";
    // The work folder exists before the first save writes into it.
    Funclib::criarPastas(trabalho);
    // The request is laid out as the plug-in writes it, outside the program's writer.
    auto preparar = [trabalho](int) { std::ofstream(trabalho + "a.req") << "VERSICULO\r\n"; };
    auto gravar = [plugins](int g) {
        return plugins->servidor.writeAnswer("teste", "a.req", texto(g));
    };
    // The check reads a.res beside the request and expects the answer as its only line.
    auto confere = [arquivo = trabalho + "a.res"](int g) {
        return Funclib::carregarLinhas(arquivo) == ListaDeLinhas{texto(g)};
    };
    return {"resposta a plug-in", trabalho + "a.res", preparar, gravar, confere};
}

} // namespace

std::optional<int> geracaoDaPrimeira() {
    // A missing file, or one without the marker, gives no generation.
    const auto bytes = Funclib::lerArquivo(arquivoDaNota());
    const std::string marca = "gera\xE7\xE3o ";
    const std::size_t p = bytes ? bytes->find(marca) : std::string::npos;
    if (p == std::string::npos)
        return std::nullopt;
    const std::size_t inicio = p + marca.size();
    // The digits after the marker are the generation; if nothing follows them fim is npos, and
    // substr clips the count to the end of the file.
    const std::size_t fim = bytes->find_first_not_of("0123456789", inicio);
    const auto g = Funclib::lerInteiro(std::string_view(*bytes).substr(inicio, fim - inicio));
    // The whole file must equal that generation's note, so a torn write that kept the number but
    // lost the tail counts as none.
    if (!g || *bytes != nota(*g))
        return std::nullopt;
    return g;
}

std::vector<LojaDoLeitor> lojasDoLeitor() {
    using namespace Funclib;
    // Lays out the folders the stores write into before any store is used.
    criarPastas(notas::pastaDasNotas());
    criarPastas(caminhoDados("cfg"));
    criarPastas(caminhoDados("capas"));
    criarPastas(caminhoDados("musicas"));
    criarPastas(caminhoDados("linguagens"));
    criarPastas(caminhoDados("bbl/English/KJV"));
    const HistoricoVersiculos historicoDoLeitor;
    // Writes the history's limit once, before any save, so it keeps the five entries historico()
    // expects; the write's result is ignored.
    static_cast<void>(
        gravarLinha(std::to_string(limiteDoHistorico), historicoDoLeitor.arquivoLimite()));
    const marcasDeTexto::Loja lojaDeMarcas(caminhoDados("bbl/English/KJV"));
    const std::string portavers = caminhoDados("portavers.bbl");
    const std::string periodico = caminhoDados("periodico.bbl");
    const std::string cfgMusica = ConfiguracaoMusica::arquivoPadrao();
    const std::string cfgNotas = notas::arquivoDeConfiguracao();

    // The note comes first, because geracaoDaPrimeira reads only that store.
    std::vector<LojaDoLeitor> lojas{
        {"nota",
         arquivoDaNota(),
         {},
         [](int g) { return gravarArquivo(nota(g), arquivoDaNota()); },
         [](int g) { return lerArquivo(arquivoDaNota()) == nota(g); }},
        {"marcas de texto",
         lojaDeMarcas.arquivo(),
         {},
         [lojaDeMarcas](int g) { return lojaDeMarcas.gravar(marcas(g)); },
         [lojaDeMarcas](int g) {
             ListaDeLinhas lidas;
             return lojaDeMarcas.carregar(lidas) && lidas == marcas(g);
         }},
    };
    // One store for each bookmark slot, each with its own file.
    for (int i = 0; i < marcadores::quantidade; ++i)
        lojas.push_back({"marcador " + std::to_string(i + 1),
                         marcadores::arquivo(i),
                         {},
                         [i](int g) { return marcadores::gravar(i, marcador(g)); },
                         [i](int g) { return marcadores::ler(i) == marcador(g); }});
    lojas.push_back({"hist\xF3rico",
                     historicoDoLeitor.arquivoHistorico(),
                     {},
                     [historicoDoLeitor](int g) {
                         // Each save adds one entry, and the check expects generations g − 4 to g
                         // (or 0 to g), so it holds only after those earlier saves too.
                         return historicoDoLeitor.registrar(g % 66, g, 0, 0, "d::t");
                     },
                     [historicoDoLeitor](int g) {
                         return carregarLinhas(historicoDoLeitor.arquivoHistorico()) ==
                                historico(g);
                     }});
    lojas.push_back({"nome do dono",
                     preferenciasDeLeitura::arquivoDoNome(),
                     {},
                     [](int g) { return preferenciasDeLeitura::gravarNomeDoDono(texto(g)); },
                     [](int g) {
                         const auto lido = preferenciasDeLeitura::lerNomeDoDono();
                         // The name must have been read successfully, not merely compare equal.
                         return lido.estado == preferenciasDeLeitura::NomeDoDono::Estado::lido &&
                                lido.nome == texto(g);
                     }});
    lojas.push_back({"cor das p\xE1ginas",
                     preferenciasDeLeitura::arquivoDaCorDasPaginas(),
                     {},
                     [](int g) { return preferenciasDeLeitura::gravarCorDasPaginas(cor(g)); },
                     [](int g) { return preferenciasDeLeitura::lerCorDasPaginas() == cor(g); }});
    // The two font files use the same writer and reader, and each is a store of its own.
    for (const char* nome : {"fontes.bbl", "fonte_pertence_a.bbl"}) {
        const std::string arquivo = caminhoDados(nome);
        lojas.push_back({nome,
                         arquivo,
                         {},
                         [arquivo](int g) { return gravarFonte(arquivo, fonte(g)); },
                         [arquivo](int g) {
                             Fonte lida;
                             return lerFonte(arquivo, lida) && lida == fonte(g);
                         }});
    }
    lojas.push_back(
        {"bloco de notas",
         cfgNotas,
         {},
         [cfgNotas](int g) { return notas::gravarCorDoBlocoDeNotas(cfgNotas, cor(g)); },
         [cfgNotas](int g) { return notas::lerCorDoBlocoDeNotas(cfgNotas) == cor(g); }});
    lojas.push_back({"porta-vers\xED"
                     "culos",
                     portavers,
                     {},
                     [portavers](int g) { return portaVersiculos(g).gravar(portavers); },
                     [portavers](int g) {
                         // Compares the serialised bytes of the file read back with those of the
                         // expected generation.
                         return porta_versiculos::ArquivoPortaVersiculos::ler(portavers).bytes() ==
                                portaVersiculos(g).bytes();
                     }});
    lojas.push_back(
        {"peri\xF3"
         "dico",
         periodico,
         {},
         [periodico](int g) { return porta_versiculos::gravarPeriodico(g % 8, periodico); },
         [periodico](int g) { return porta_versiculos::lerPeriodico(periodico) == g % 8; }});
    lojas.push_back({"m\xFAsica",
                     cfgMusica,
                     {},
                     [cfgMusica](int g) { return musica(cfgMusica, g).gravar(cfgMusica); },
                     [cfgMusica](int g) {
                         // The expected configuration is also built from the file as it now
                         // stands, with this generation's fields set, so both sides compare lines
                         // after the same changes.
                         return ConfiguracaoMusica::carregar(cfgMusica).linhas() ==
                                musica(cfgMusica, g).linhas();
                     }});
    lojas.push_back({"linguagem da interface",
                     caminhoDados("linguagens/diretorio_linguagem_atual.bbl"),
                     {},
                     [](int g) {
                         // The save counts only when the result reports that the language changed
                         // and lists nothing left unsaved.
                         const auto r = escolhaDeIdioma::gravarEscolha(texto(g), "", "");
                         return r.linguagemMudou && r.naoGravados.empty();
                     },
                     [](int g) { return escolhaDeIdioma::linguagemAtual() == texto(g); }});
    lojas.push_back({"tradu\xE7\xE3o",
                     caminhoDados("bbl/diretorio_idioma_atual.bbl"),
                     {},
                     [](int g) {
                         const auto r =
                             escolhaDeIdioma::gravarEscolha("", "L" + texto(g), texto(g));
                         return r.traducaoMudou && r.naoGravados.empty();
                     },
                     [](int g) {
                         return escolhaDeIdioma::linguagemDaTraducaoAtual() == "L" + texto(g) &&
                                escolhaDeIdioma::versaoAtual() == texto(g);
                     }});
    lojas.push_back({"cor do fundo",
                     aparencia::arquivoDaCor(),
                     {},
                     [](int g) { return aparencia::gravarCor(cor(g)); },
                     [](int g) { return aparencia::lerCorDoFundo() == cor(g); }});
    // The stored line carries a path-like prefix, and the check compares the prefix plus texto(g).
    lojas.push_back(umaLinha("papel de parede", aparencia::arquivoDaImagem(),
                             aparencia::gravarArquivoDoPapelDeParede,
                             aparencia::arquivoDoPapelDeParede, "/papel/"));
    lojas.push_back({"posi\xE7\xE3o do papel",
                     aparencia::arquivoDaPosicao(),
                     {},
                     [](int g) { return aparencia::gravarPosicaoDoPapelDeParede(g); },
                     [](int g) { return aparencia::posicaoDoPapelDeParede() == g; }});
    lojas.push_back(umaLinha(
        "capa", aparencia::arquivoDaCapaAtual(), aparencia::gravarArquivoDaCapa,
        [] { return lerLinha(0, aparencia::arquivoDaCapaAtual()); }, "/capas/"));
    lojas.push_back(bandeira("mostrar o desktop", bandeiras::arquivoDoDesktop(),
                             bandeiras::gravarMostrarDesktop, bandeiras::mostrarDesktop));
    lojas.push_back(bandeira("dica do dia", bandeiras::arquivoDaDica(),
                             bandeiras::gravarMostrarDicaAoIniciar,
                             bandeiras::mostrarDicaAoIniciar));
    lojas.push_back(bandeira("dicas r\xE1pidas", bandeiras::arquivoDasDicasRapidas(),
                             bandeiras::gravarDicasRapidasDispensadas,
                             bandeiras::dicasRapidasDispensadas));
    // The only store that needs preparar, to lay out the plug-in's request before each save.
    lojas.push_back(respostaAPlugin());
    return lojas;
}
