// The notebook's settings record and the notes folder's file names, and the background
// music's settings. The first byte chooses; the rest is the file (or, for the notes
// folder, one name a line).

#include "engine/funclib.h"
#include "engine/musica_fundo.h"
#include "engine/notas.h"
#include "engine/pagina_biblica.h"
#include "tests/fuzz/apoio_fuzz.h"

namespace {

using apoioFuzz::exigir;

// The colour is loaded from arbitrary bytes and then written back. When writing succeeds, reading
// must give the same colour, whatever the loader made of the input.
void blocoDeNotas(const PastaDoProgramaTemporaria& pasta, std::string_view conteudo) {
    const apoioFuzz::ArquivoDaRodada arquivo(pasta.dados("cfgnotas.bbl"), conteudo);
    const Funclib::Cor cor = notas::carregarCorDoBlocoDeNotas(arquivo.caminho());
    if (notas::gravarCorDoBlocoDeNotas(arquivo.caminho(), cor))
        exigir(notas::lerCorDoBlocoDeNotas(arquivo.caminho()) == cor,
               "the notebook colour reads back as written");
}

// Each input line is taken as a file name. Every book gets the name "Livro", with the two given
// words. Each entry the list makes must lead back to a file name whose key parses and whose page
// lies from 0 to ultimaPagina.
void listaDeNotas(std::string_view conteudo) {
    const notas::PalavrasDaLista palavras{"direita", "esquerda"};
    const auto nomes = Funclib::separarLinhas(conteudo);
    const auto entradas = notas::entradasDaLista(
        nomes, [](const notas::ChaveDeNota&) { return std::string("Livro"); }, palavras);
    for (const std::string& entrada : entradas) {
        const std::string nome = notas::arquivoDaEntrada(entrada);
        const auto chave = notas::chaveDoArquivo(nome);
        exigir(chave && chave->pagina >= 0 && chave->pagina <= TPaginaBiblica::ultimaPagina,
               "an entry names the file of a note of the book");
    }
}

// The input is both the settings file and, line by line, the playlist for caminhoDaMusica and
// proximoItem. The repeat flag is flipped before writing, so the written lines differ from the
// loaded ones, and reloading them must give the same lines.
void musica(const PastaDoProgramaTemporaria& pasta, std::string_view conteudo) {
    const apoioFuzz::ArquivoDaRodada arquivo(pasta.dados("musicas/cfgmusica.bbl"), conteudo);
    ConfiguracaoMusica configuracao = ConfiguracaoMusica::carregar(arquivo.caminho());
    static_cast<void>(configuracao.repetir());
    static_cast<void>(configuracao.alternarTocarNaInicializacao());
    configuracao.definirRepetir(!configuracao.repetir());
    const Funclib::ListaDeLinhas itens = Funclib::separarLinhas(conteudo);
    static_cast<void>(
        musica_fundo::caminhoDaMusica(configuracao.ultimoArquivo(), itens, pasta.dados("musicas")));
    static_cast<void>(musica_fundo::proximoItem(itens, configuracao.ultimoArquivo()));
    if (configuracao.gravar(arquivo.caminho()))
        exigir(ConfiguracaoMusica::carregar(arquivo.caminho()).linhas() == configuracao.linhas(),
               "the music settings read back as written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const PastaDoProgramaTemporaria& pasta = apoioFuzz::bibliaFicticia().pasta();
    // Returns before dados[0] is read, so an empty input touches no file.
    if (tamanho == 0)
        return 0;
    const std::string_view conteudo = apoioFuzz::texto(dados + 1, tamanho - 1);
    // The first byte picks the target by its value modulo 3: 0x05 gives 2, which falls to default
    // and the music settings.
    switch (dados[0] % 3) {
    case 0:
        blocoDeNotas(pasta, conteudo);
        break;
    case 1:
        listaDeNotas(conteudo);
        break;
    default:
        musica(pasta, conteudo);
    }
    return 0;
}
