#pragma once

#include <functional>
#include <string>
#include <string_view>

class Biblia;

// What the print panel prints and the rules that keep the chapter and verse lists of a
// passage consistent; the same passage rules serve the HTML export panel. Numbers are
// indexes from 0; numbers written are index + 1; a list without a selection holds -1.
namespace regrasDeImpressao {

enum class Porcao { livroInteiro, capituloInteiro, trechoDoCapitulo, trecho };

// A portion of one book: the chapter of the whole-chapter and part-of-chapter choices is
// cap1 (verses vers1 to vers2); a passage runs from cap1:vers1 to cap2:vers2.
struct Escolha {
    Porcao porcao = Porcao::livroInteiro;
    int livro = 0;
    int cap1 = 0, vers1 = 0, cap2 = 0, vers2 = 0;
};

// The heading of a portion: the book name, with the chapter and verses as the choice has
// them ("N 3 : 5 - 9" for part of a chapter, "N 2:4-9" and "N 2:4 - 5:1" for passages).
std::string cabecalho(std::string_view nome, const Escolha& e);
// The heading, two line feeds and the portion's text, as the print document holds it.
std::string documento(const Biblia& biblia, const Escolha& e);

// The four lists of a passage: the chapter selections (their lists hold every chapter of
// the book), the verse selections and how many verses each verse list holds.
struct Trecho {
    int capDe = 0, versDe = 0, capAte = 0, versAte = 0;
    int qtdVersDe = 0, qtdVersAte = 0;
};
// The number of verses of a chapter of the chosen book.
using VersiculosDoCapitulo = std::function<int(int capitulo)>;

// After the from-chapter was chosen: refill its verse list, keep its verse when the list
// still has it, and pull the end up to the start when it lay before it.
void aoMudarCapituloDe(Trecho& t, const VersiculosDoCapitulo& versiculos);
// After the to-chapter was chosen: the same with start and end exchanged.
void aoMudarCapituloAte(Trecho& t, const VersiculosDoCapitulo& versiculos);
// Inside one chapter, an end verse before the start verse follows the one just chosen.
void aoMudarVersiculoDe(Trecho& t);
void aoMudarVersiculoAte(Trecho& t);

// The verses of part of one chapter: choosing one end moves the other to it when the
// last lies before the first.
struct TrechoDoCapitulo {
    int de = 0, ate = 0;
};
void aoMudarPrimeiroVersiculo(TrechoDoCapitulo& t);
void aoMudarUltimoVersiculo(TrechoDoCapitulo& t);

// The file a new print is written to, so that an earlier one is never written over:
// `caminho` + `extensao` when `existe` does not know it, else the first free of
// `caminho` + " (2)" + `extensao`, " (3)", and so on.
using ArquivoExiste = std::function<bool(const std::string& arquivo)>;
std::string arquivoNovo(const std::string& caminho, std::string_view extensao,
                        const ArquivoExiste& existe);

} // namespace regrasDeImpressao
