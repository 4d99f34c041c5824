/*
 * Builds the print panel's heading and document text for a chosen portion of one book, keeps a
 * passage's from and to chapter and verse selections in order as the user changes them, and picks
 * an unused file name. The chapter handlers get the new verse count through the caller's callback,
 * then call the matching verse handler, so a chapter change also settles the verse order. The only
 * state is the Trecho or TrechoDoCapitulo passed in.
 */
#include "engine/regras_de_impressao.h"

#include "engine/biblia.h"

namespace regrasDeImpressao {
namespace {

std::string numero(int indice) {
    return std::to_string(indice + 1);
}

// A selection kept when the refilled list still has it, else the first item.
int manter(int selecao, int quantidade) {
    // Example: selection 7 in a refilled list of 5 verses becomes 0, and -1 becomes 0 too.
    return selecao >= 0 && selecao < quantidade ? selecao : 0;
}

} // namespace

std::string cabecalho(std::string_view nome, const Escolha& e) {
    std::string c(nome);
    switch (e.porcao) {
    case Porcao::livroInteiro:
        break;
    case Porcao::capituloInteiro:
        c += " " + numero(e.cap1);
        break;
    case Porcao::trechoDoCapitulo:
        c += " " + numero(e.cap1) + " : " + numero(e.vers1);
        // Example: cap1 2 and verses 4 to 8 give "N 3 : 5 - 9"; a single verse gives "N 3 : 5".
        if (e.vers2 != e.vers1)
            c += " - " + numero(e.vers2);
        break;
    case Porcao::trecho:
        c += " " + numero(e.cap1) + ":" + numero(e.vers1);
        // Across chapters both ends are shown; inside one chapter the end verse is added only when
        // it differs.
        if (e.cap1 != e.cap2)
            c += " - " + numero(e.cap2) + ":" + numero(e.vers2);
        else if (e.vers2 != e.vers1)
            c += "-" + numero(e.vers2);
        break;
    }
    return c;
}

std::string documento(const Biblia& b, const Escolha& e) {
    const BibliaTools& f = b.ferramentas;
    std::string texto = cabecalho(f.nomeLivro(e.livro), e) + "\n\n";
    switch (e.porcao) {
    case Porcao::livroInteiro:
        // The whole book is taken as its verses from 0 to its verse count.
        return texto + f.textoDoLivro(e.livro, 0, b.qtdVersiculosDoLivro(e.livro));
    case Porcao::capituloInteiro:
        return texto + f.textoCapitulo(e.livro, e.cap1);
    case Porcao::trechoDoCapitulo:
        return texto + f.textoTrechoDoCapitulo(e.livro, e.cap1, e.vers1, e.vers2);
    case Porcao::trecho:
        break;
    }
    // trecho, like any value not listed, prints through textoTrecho.
    return texto + f.textoTrecho(e.livro, e.cap1, e.vers1, e.cap2, e.vers2);
}

void aoMudarCapituloDe(Trecho& t, const VersiculosDoCapitulo& versiculos) {
    t.qtdVersDe = versiculos(t.capDe);
    t.versDe = manter(t.versDe, t.qtdVersDe);
    // Example: with capDe moved to 5 and capAte at 3, the end takes chapter 5, its verse count and
    // its verse.
    if (t.capAte < t.capDe) {
        t.qtdVersAte = t.qtdVersDe;
        t.capAte = t.capDe;
        t.versAte = t.versDe;
    }
    aoMudarVersiculoDe(t);
}

void aoMudarCapituloAte(Trecho& t, const VersiculosDoCapitulo& versiculos) {
    t.qtdVersAte = versiculos(t.capAte);
    t.versAte = manter(t.versAte, t.qtdVersAte);
    if (t.capAte < t.capDe) {
        t.qtdVersDe = t.qtdVersAte;
        t.capDe = t.capAte;
        t.versDe = t.versAte;
    }
    aoMudarVersiculoAte(t);
}

void aoMudarVersiculoDe(Trecho& t) {
    // The order is checked only when both ends are in one chapter; a -1 end from an empty list is
    // brought up to 0.
    if (t.capDe >= t.capAte && t.versAte < t.versDe)
        t.versAte = t.versDe;
    if (t.versAte < 0)
        t.versAte = 0;
}

void aoMudarVersiculoAte(Trecho& t) {
    if (t.capDe >= t.capAte && t.versAte < t.versDe)
        t.versDe = t.versAte;
    if (t.versDe < 0)
        t.versDe = 0;
}

void aoMudarPrimeiroVersiculo(TrechoDoCapitulo& t) {
    if (t.ate < t.de)
        t.ate = t.de;
}

void aoMudarUltimoVersiculo(TrechoDoCapitulo& t) {
    if (t.ate < t.de)
        t.de = t.ate;
}

std::string arquivoNovo(const std::string& caminho, std::string_view extensao,
                        const ArquivoExiste& existe) {
    std::string arquivo = caminho + std::string(extensao);
    // Numbering starts at 2: with "lista.txt" and "lista (2).txt" taken, "lista (3).txt" is given.
    for (int numero = 2; existe(arquivo); ++numero)
        arquivo = caminho + " (" + std::to_string(numero) + ")" + std::string(extensao);
    return arquivo;
}

} // namespace regrasDeImpressao
