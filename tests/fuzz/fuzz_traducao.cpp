// The translation folder: bible.bbl and titulos.bbl loaded into the verse table, then a
// few lookups and pages built, as the open book does.

#include "engine/biblia.h"
#include "engine/funclib.h"
#include "tests/fuzz/apoio_fuzz.h"

#include <cstdio>

namespace {

// The input holds bible.bbl, this separator and titulos.bbl.
constexpr std::string_view separador = "\n@@titulos.bbl@@\n";
constexpr std::size_t linhasDeUmaTraducao = 5000;

// A translation has at least 5000 lines: a short input is followed by verse lines of the
// last book, so that it reaches the verse grammar instead of the size check.
std::string completar(std::string_view biblia) {
    std::string conteudo(biblia);
    std::size_t linhas = Funclib::separarLinhasSemCopiar(biblia).size();
    if (!conteudo.empty() && conteudo.back() != '\n' && conteudo.back() != '\r')
        conteudo += "\r\n";
    for (; linhas < linhasDeUmaTraducao; ++linhas) {
        char linha[32];
        std::snprintf(linha, sizeof linha, "0 65 %03zu %03zu x\r\n", 100 + linhas / 1000,
                      linhas % 1000);
        conteudo += linha;
    }
    return conteudo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const PastaDoProgramaTemporaria& pasta = apoioFuzz::bibliaFicticia().pasta();
    const std::string_view entrada = apoioFuzz::texto(dados, tamanho);
    const auto arquivos = apoioFuzz::partes(entrada, separador, 2);
    const apoioFuzz::ArquivoDaRodada biblia_bbl(pasta.dados("bbl/Fuzz/T/bible.bbl"),
                                                completar(arquivos[0]));
    const apoioFuzz::ArquivoDaRodada titulos_bbl(pasta.dados("bbl/Fuzz/T/titulos.bbl"),
                                                 arquivos[1]);
    Biblia biblia;
    if (biblia.carregar(pasta.dados("bbl/Fuzz/T")) != Biblia::Carga::ok)
        return 0;

    apoioFuzz::Sorteio sorteio(entrada);
    for (int k = 0; k < 16; ++k) {
        const int livro = sorteio.entre(-1, ListaVersiculos::livros);
        const int capitulo = sorteio.entre(-1, 151);
        const int versiculo = sorteio.entre(-1, 177);
        static_cast<void>(biblia.qtdCapitulos(livro));
        static_cast<void>(biblia.qtdVersiculos(livro, capitulo));
        static_cast<void>(biblia.inicioDoLivro(livro));
        static_cast<void>(biblia.qtdVersiculosDoLivro(livro));
        static_cast<void>(biblia.lista.procurarVersiculo(livro, capitulo, versiculo));
        static_cast<void>(
            biblia.lista.versiculoNaPosicao(sorteio.entre(-1, biblia.lista.quantidade())));
        static_cast<void>(biblia.ferramentas.nomeLivro(livro));
    }
    static_cast<void>(biblia.inicioDoNovoTestamento());
    for (const int pagina :
         {0, TPaginaBiblica::ultimaPaginaDoAntigoTestamento,
          TPaginaBiblica::primeiraPaginaDoNovoTestamento, TPaginaBiblica::ultimaPagina,
          sorteio.entre(0, TPaginaBiblica::ultimaPagina)}) {
        biblia.ferramentas.montarPagina(pagina);
        static_cast<void>(biblia.ferramentas.pagina.primeiroVersiculo());
    }
    return 0;
}
