// The six searches, differential: each search of an arbitrary term over a range of a
// small table finds exactly the verses that its plain definition accepts. The input
// holds two bytes for the range, the term, a separator and, optionally, the table's verse
// lines (text, then after a tab the titles as titulos.bbl has them); without them the
// table is a fixed one with accents, punctuation and titles.

#include "engine/biblia.h"
#include "engine/funclib.h"
#include "tests/fuzz/apoio_fuzz.h"
#include "tests/support/definicoes_de_busca.h"

#include <cstdio>

namespace {

using Operacao = ResultadoPesquisa (Biblia::*)(std::string_view, int, int) const;
// In the order of the definitions.
constexpr Operacao buscas[] = {
    &Biblia::pesquisarExata,           &Biblia::pesquisarExataSemCaixa,
    &Biblia::pesquisarPalavraInteira,  &Biblia::pesquisarPalavraInteiraSemCaixa,
    &Biblia::pesquisarTodasAsPalavras, &Biblia::pesquisarQualquerPalavra};
static_assert(std::size(buscas) == definicoesDeBusca::quantidadeDeBuscas);

constexpr std::string_view separador = "\n@@versos@@\n";
constexpr std::size_t maximoDeVersos = 64;

// Windows-1252 text: "coração", "Fé", "esperança", "É" with their accented bytes.
constexpr std::string_view tabelaPadrao =
    "No princ\xEDpio criou Deus os c\xE9us e a terra.\n"
    "E disse deus: Haja luz; e houve luz.\n"
    "Luz do mundo, a luz, e o caminho.\n"
    "as luzes do c\xE9u\n"
    "(luz) e [luz]\n"
    "O cora\xE7\xE3o limpo \xE9 bom.\n"
    "limpo est\xE1 o CORA\xC7\xC3O\n"
    "F\xE9 e esperan\xE7\x61.\n"
    "fe e esperanca\n"
    "texto simples\tO DEUS vivo;@;luz eterna\n"
    "outro texto\t@;Deus segredo limpo;@\n"
    "  espa\xE7os   e\ttabula\xE7\xE3o  \t\xC9 t\xEDtulo;meio;fim.\n";

// The verse lines and titles files of a table whose verse k is "0 00 000 k".
void escreverTabela(std::string_view versos, std::string& biblia, std::string& titulos) {
    titulos = "titulos\r\n";
    const auto linhas = Funclib::separarLinhasSemCopiar(versos);
    for (std::size_t k = 0; k < linhas.size() && k < maximoDeVersos; ++k) {
        char cabecalho[32];
        std::snprintf(cabecalho, sizeof cabecalho, "0 00 000 %03zu ", k);
        const auto campos = apoioFuzz::partes(linhas[k], "\t", 2);
        biblia += cabecalho + std::string(campos[0]) + "\r\n";
        if (!campos[1].empty())
            titulos += cabecalho + std::string(campos[1]) + "\r\n";
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    static_cast<void>(apoioFuzz::bibliaFicticia());
    if (tamanho < 2)
        return 0;
    const auto partes = apoioFuzz::partes(apoioFuzz::texto(dados + 2, tamanho - 2), separador, 2);
    std::string linhasDaBiblia, linhasDosTitulos;
    escreverTabela(partes[1].empty() ? tabelaPadrao : partes[1], linhasDaBiblia, linhasDosTitulos);
    // The loader's steps after its checks of the file's frame.
    Biblia biblia;
    if (!biblia.lista.lerTexto(Funclib::separarLinhasSemCopiar(linhasDaBiblia)))
        return 0;
    biblia.lista.aplicarTitulos(Funclib::separarLinhasSemCopiar(linhasDosTitulos));
    biblia.indexarTabela();

    const int quantidade = biblia.lista.quantidade();
    const int de = dados[0] % (quantidade + 3) - 1;
    const int ate = dados[1] % (quantidade + 3) - 1;
    std::vector<definicoesDeBusca::FormasDoVersiculo> formas;
    for (int i = 0; i < quantidade; ++i)
        formas.emplace_back(biblia.lista.versiculoNaPosicao(i));
    const std::string termo(partes[0]);
    for (std::size_t regra = 0; regra < std::size(buscas); ++regra) {
        const definicoesDeBusca::Definicao definicao(regra, termo);
        std::vector<int> esperado;
        for (int i = std::max(de, 0); i < std::min(ate, quantidade); ++i)
            if (definicao.casa(formas[static_cast<std::size_t>(i)]))
                esperado.push_back(i);
        const ResultadoPesquisa r = (biblia.*buscas[regra])(termo, de, ate);
        std::vector<int> achado;
        for (int h = 0; h < r.quantidade(); ++h)
            achado.push_back(r.versiculo(h).versiculo);
        if (achado != esperado)
            std::fprintf(stderr, "search %zu\n", regra);
        apoioFuzz::exigir(achado == esperado, "every search finds what its definition accepts");
    }
    return 0;
}
