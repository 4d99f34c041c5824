#pragma once

#include "engine/resultado_pesquisa.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Biblia;
class BibliaTools;

// The rules of the search panel and the verse box that need no window: which search
// runs over which verses, the texts shown around the hits, and where occurrences are
// marked. Texts are Windows-1252.
namespace regrasDeBusca {

enum class Variante {
    palavraInteira,
    palavraInteiraSemCaixa,
    exata,
    exataSemCaixa,
    todasAsPalavras,
    qualquerPalavra,
};

// The panel's options: exact or flexible, the exact sub-options, the flexible choice.
struct Opcoes {
    bool exata = false;
    bool palavraInteira = false;
    bool diferenciarMaiusculas = true;
    int itemFlexivel = 0;
};

Variante variante(const Opcoes& opcoes);
ResultadoPesquisa pesquisar(const Biblia& biblia, Variante v, std::string_view termo, int de,
                            int ate);

enum class Escopo { bibliaToda, antigoTestamento, novoTestamento, intervalo };

// The verse-table positions [first, second) searched; the book range from the first to
// the last book, both included (book numbers out of 0..65 are brought into it).
std::pair<int, int> faixa(const Biblia& biblia, Escopo escopo, int primeiroLivro, int ultimoLivro);

// The book range after the first book was chosen: a last book before it becomes it.
std::pair<int, int> aposEscolherPrimeiroLivro(int primeiro, int ultimo);
// The book range after the last book was chosen: a last book before the first swaps them.
std::pair<int, int> aposEscolherUltimoLivro(int primeiro, int ultimo);

// The words of a flexible search: cut at spaces, each trimmed, no empty word, at most
// maximoDePalavras.
inline constexpr std::size_t maximoDePalavras = 200;
std::vector<std::string> palavrasDoTermo(std::string_view termo);

// "Gênesis 1:1": book name, a space, chapter ":" verse (numbers from 1).
std::string referencia(const BibliaTools& tools, int livro, int capitulo, int versiculo);
// The verse text of a hit, or the table's text when the hit carries none.
std::string textoDaOcorrencia(const Biblia& biblia, const Versiculo& ocorrencia);

// The result line after a search with hits: the count, a space, the word and ".".
std::string linhaDeResultado(int quantidade, std::string_view palavra);

// The hint of the search button: the empty-term text, or the opening words, the quoted
// term and the scope ("escopo" holds the caption of the scope, or for the book range the
// caption, the first book, the word between and the last book, joined by spaces).
std::string dicaDoProcurar(std::string_view termo, std::string_view textoVazio,
                           std::string_view abertura, std::string_view escopo);

// The printed list of hits: one line "reference : text" per row.
std::string listaParaImpressao(const std::vector<std::pair<std::string, std::string>>& linhas);

// An address of the online search service for a term: base, "/index.php?query=" and the
// term as UTF-8, percent-encoded, so no character of the term changes the address.
std::string enderecoOnline(std::string_view base, std::string_view termo);
// The term of a verse's online address: \"Book chapter : verse\".
std::string termoDoVersiculo(const BibliaTools& tools, int livro, int capitulo, int versiculo);

// The verse box's text: the quoted verse, two spaces and the reference in parentheses;
// separador stands between chapter and verse (" : " when a result is opened, ":" when
// the box steps to another result).
std::string textoDaCaixa(const BibliaTools& tools, const Versiculo& v, std::string_view texto,
                         std::string_view separador);

// Where a word occurs in a text, ignoring case (Windows-1252 upper case): the start of
// every match, overlapping ones included; none for a word of fewer than two characters.
std::vector<std::size_t> ocorrencias(std::string_view texto, std::string_view palavra);

} // namespace regrasDeBusca
