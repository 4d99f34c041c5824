/*
 * Composes passages of verse text, plain or HTML, from the table copy that BibliaTools holds, and
 * the error texts for references outside it. Every composition finds its first verse with
 * encontrarInicio, which walks forward from the book's first index. It then writes verses in table
 * order, putting a header before each verse that opens a chapter. Table numbers start at 0 and are
 * written plus 1. Until definirVersiculos is called, compositions read an empty table and yield
 * empty text.
 */
#include "engine/biblia_tools.h"

#include "engine/linguagem_interface.h"
#include "engine/string_tokenizer.h"
#include "engine/texto_1252.h"
#include "engine/textos_de_erro.h"

#include <algorithm>
#include <charconv>
#include <compare>

namespace {

// The book whose chapter headers use the Psalm word instead of the chapter word.
constexpr int livroDosSalmos = 18;

bool livroValido(int livro) {
    return livro >= 0 && livro < ListaVersiculos::livros;
}

// The defaulted compare orders by book, then chapter, then verse; {1,0,5} comes before {1,2,0}.
struct Posicao {
    int livro, capitulo, versiculo;
    auto operator<=>(const Posicao&) const = default;
};

Posicao posicaoEm(const ListaVersiculos& lista, int indice) {
    return {lista.livroEm(indice), lista.capituloEm(indice), lista.versiculoEm(indice)};
}

// Verse number 0 is a chapter's first verse.
bool abreCapitulo(const ListaVersiculos& lista, int indice) {
    return lista.versiculoEm(indice) == 0;
}

// A book opens at chapter 0, verse 0.
bool abreLivro(const ListaVersiculos& lista, int indice) {
    return lista.capituloEm(indice) == 0 && abreCapitulo(lista, indice);
}

// Where every composition starts: the first verse at or after the book's start, from
// there the first whose chapter is at least the one asked, from there the first whose
// verse is. The count of the table when it runs out first.
int encontrarInicio(const ListaVersiculos& lista, int livro, int capitulo, int versiculo) {
    const int quantidade = lista.quantidade();
    // The book start is clamped to the count, so the loops below never begin past the table.
    int i = std::min(lista.primeiroDoLivro(livro), quantidade);
    while (i < quantidade && lista.capituloEm(i) < capitulo)
        ++i;
    while (i < quantidade && lista.versiculoEm(i) < versiculo)
        ++i;
    return i;
}

// Appends a table number as the reader sees it (plus 1).
void escreverNumero(std::string& texto, int numero) {
    // Sixteen characters hold any int's digits and sign. to_chars writes no terminator, so only up
    // to the returned end is appended: table number 0 gives "1".
    char digitos[16];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, numero + 1).ptr;
    texto.append(digitos, fim);
}

const std::string& palavraDoCabecalho(int livro) {
    static const std::string salmo = "SALMO ";
    // Built once and converted from UTF-8 to the text form of the verses.
    static const std::string capitulo = texto1252::deUtf8("CAPÍTULO ");
    return livro == livroDosSalmos ? salmo : capitulo;
}

void escreverCabecalho(std::string& texto, int livro, int capitulo) {
    texto += palavraDoCabecalho(livro);
    escreverNumero(texto, capitulo);
    texto += '\n';
}

void escreverLinha(std::string& texto, const ListaVersiculos& lista, int indice,
                   std::string_view separador) {
    // With separator " ", verse index 4 with text "X" becomes "5 X\n"; an empty separator gives
    // "5X\n".
    escreverNumero(texto, lista.versiculoEm(indice));
    texto += separador;
    texto += lista.textoEm(indice);
    texto += '\n';
}

// A table index clamped to the table: 0 to the count.
int dentroDaTabela(const ListaVersiculos& lista, long long indice) {
    // Clamped in long long, so a sum past the int range does not wrap: -3 gives 0, count plus 10
    // gives the count.
    return static_cast<int>(std::clamp<long long>(indice, 0, lista.quantidade()));
}

// What a verse line adds to its text: number, markup, line end and a share of the headers.
constexpr std::size_t linhaDoTexto = 10;
// Larger than for plain text because each HTML line also carries tags.
constexpr std::size_t linhaDoHtml = 28;

// Room for the verses [inicio, fim), so that a long passage is built without moving it
// again and again.
std::size_t tamanhoEstimado(const ListaVersiculos& lista, int inicio, int fim,
                            std::size_t porLinha) {
    // Only a reservation: an estimate that is too small still works, because the string grows.
    std::size_t tamanho = 0;
    for (int i = inicio; i < fim; ++i)
        tamanho += lista.textoEm(i).size() + porLinha;
    return tamanho;
}

// Opens every chapter header; the caller's fimDoCabecalho closes the h4.
constexpr std::string_view regraHtml = "<hr color=\"black\"><h4>";

void escreverCabecalhoHtml(std::string& texto, const ListaVersiculos& lista, int indice,
                           std::string_view fimDoCabecalho) {
    texto += regraHtml;
    texto += palavraDoCabecalho(lista.livroEm(indice));
    escreverNumero(texto, lista.capituloEm(indice));
    texto += fimDoCabecalho;
}

// A "<" or "&" of a verse text is written as an entity, so the page stays valid HTML.
void escreverTextoHtml(std::string& texto, std::string_view versiculo) {
    std::size_t inicio = 0;
    // Text between special characters is copied in one append. "a<b&c" becomes "a&lt;b&amp;c"; ">"
    // is left as it is.
    for (std::size_t i = versiculo.find_first_of("<&"); i != std::string_view::npos;
         i = versiculo.find_first_of("<&", inicio)) {
        texto += versiculo.substr(inicio, i - inicio);
        texto += versiculo[i] == '<' ? "&lt;" : "&amp;";
        inicio = i + 1;
    }
    texto += versiculo.substr(inicio);
}

void escreverVersiculoHtml(std::string& texto, const ListaVersiculos& lista, int indice,
                           std::string_view abertura, std::string_view fecho) {
    texto += abertura;
    escreverNumero(texto, lista.versiculoEm(indice));
    texto += "</b> ";
    escreverTextoHtml(texto, lista.textoEm(indice));
    texto += fecho;
}

std::string itemOuZero(const Funclib::ListaDeLinhas& lista, int indice) {
    // A book outside the lists yields the text "0" rather than failing.
    if (indice < 0 || static_cast<std::size_t>(indice) >= lista.size())
        return "0";
    return lista[static_cast<std::size_t>(indice)];
}

} // namespace

// The names and titles are filled from the interface language, and pagina is pointed at these
// members of this object.
BibliaTools::BibliaTools() {
    const TLinguagemInterface linguagem;
    linguagem.nomesDosLivros(nomes_, "TUDO");
    linguagem.titulosDosLivros(titulos_);
    pagina.nomes = &nomes_;
    pagina.titulosDosLivros = &titulos_;
}

void BibliaTools::definirVersiculos(ListaVersiculos copia) {
    // Replaces any earlier table. The new one names books from this object's list, and
    // pagina.lista follows it.
    versiculos_ = std::make_unique<ListaVersiculos>(std::move(copia));
    versiculos_->listaDeNomes = &nomes_;
    pagina.lista = versiculos_.get();
}

const ListaVersiculos& BibliaTools::versiculos() const {
    // An empty table stands in before definirVersiculos, so compositions then return empty text.
    static const ListaVersiculos vazia;
    return versiculos_ ? *versiculos_ : vazia;
}

std::string BibliaTools::nomeLivro(int livro) const {
    return itemOuZero(nomes_, livro);
}

std::string BibliaTools::tituloLivro(int livro) const {
    return itemOuZero(titulos_, livro);
}

// Exactly three space-separated numbers are needed: "1 2 3" gives book 1's name, then " 3:4". Any
// other count gives the unknown-reference text, and a non-number gives an error text.
std::string BibliaTools::formatarReferencia(const std::string& texto) const {
    TStringTokenizer tokens(texto, ' ');
    if (tokens.countTokens() != 3)
        return texto1252::deUtf8("REFERÊNCIA DESCONHECIDA");
    const auto livro = Funclib::lerInteiro(tokens.nextToken());
    const auto capitulo = Funclib::lerInteiro(tokens.nextToken());
    const auto versiculo = Funclib::lerInteiro(tokens.nextToken());
    if (!livro || !capitulo || !versiculo)
        return "#ERRO StrToInt?";
    // Widened: the numbers come from outside and may be the largest ints.
    return nomeLivro(*livro) + " " + std::to_string(static_cast<long long>(*capitulo) + 1) + ":" +
           std::to_string(static_cast<long long>(*versiculo) + 1);
}

std::string BibliaTools::textoCapitulo(int livro, int capitulo) const {
    if (!livroValido(livro))
        return textosDeErro::livroInvalido();
    const ListaVersiculos& lista = versiculos();
    // Both the book and the chapter are checked before any text is built. Chapter 0 of the Psalm
    // book starts with "SALMO 1".
    if (capitulo < 0 || capitulo >= lista.capitulosDoLivro(livro))
        return textosDeErro::capituloInexistente(nomeLivro(livro), capitulo);
    std::string texto;
    escreverCabecalho(texto, livro, capitulo);
    for (int i = encontrarInicio(lista, livro, capitulo, 0);
         i < lista.quantidade() && lista.livroEm(i) == livro && lista.capituloEm(i) == capitulo;
         ++i)
        escreverLinha(texto, lista, i, " ");
    return texto;
}

std::string BibliaTools::textoTrechoDoCapitulo(int livro, int capitulo, int de, int ate) const {
    const ListaVersiculos& lista = versiculos();
    const int inicio = encontrarInicio(lista, livro, capitulo, de);
    std::string texto;
    // The range is not checked. The first verse found is written even when its number exceeds ate,
    // and the walk stops at a change of chapter or book.
    for (int i = inicio;
         i < lista.quantidade() && lista.livroEm(i) == livro && lista.capituloEm(i) == capitulo &&
         (i == inicio || lista.versiculoEm(i) <= ate);
         ++i)
        escreverLinha(texto, lista, i, "");
    return texto;
}

std::string BibliaTools::textoDoLivro(int livro, int inicio, int quantidade) const {
    const ListaVersiculos& lista = versiculos();
    // Starts at the first verse, from the book's start, whose verse number is at least inicio.
    // Then quantidade verses follow in table order, which may run into later books; a negative
    // count gives none.
    const int primeiro = encontrarInicio(lista, livro, 0, inicio);
    const int fim =
        dentroDaTabela(lista, static_cast<long long>(primeiro) + std::max(quantidade, 0));
    std::string texto;
    texto.reserve(tamanhoEstimado(lista, primeiro, fim, linhaDoTexto));
    for (int i = primeiro; i < fim; ++i) {
        if (abreCapitulo(lista, i))
            escreverCabecalho(texto, lista.livroEm(i), lista.capituloEm(i));
        escreverLinha(texto, lista, i, " ");
    }
    return texto;
}

std::string BibliaTools::erroDoTrecho(int livro1, int cap1, int vers1, int livro2, int cap2,
                                      int vers2) const {
    // Checks run in a fixed order: both books, both chapters, then both verses. The first failure
    // gives its text, and an empty result means the passage exists.
    if (!livroValido(livro1) || !livroValido(livro2))
        return textosDeErro::livroInvalido();
    const ListaVersiculos& lista = versiculos();
    // Negative numbers get the same texts as numbers past the end.
    const auto semCapitulo = [&lista](int livro, int capitulo) {
        return capitulo < 0 || capitulo >= lista.capitulosDoLivro(livro);
    };
    const auto semVersiculo = [&lista](int livro, int capitulo, int versiculo) {
        return versiculo < 0 || versiculo >= lista.versiculosDoCapitulo(livro, capitulo);
    };
    if (semCapitulo(livro1, cap1))
        return textosDeErro::capituloInexistente(nomeLivro(livro1), cap1);
    if (semCapitulo(livro2, cap2))
        return textosDeErro::capituloInexistente(nomeLivro(livro2), cap2);
    if (semVersiculo(livro1, cap1, vers1))
        return textosDeErro::versiculoInexistente(nomeLivro(livro1), cap1, vers1);
    if (semVersiculo(livro2, cap2, vers2))
        return textosDeErro::versiculoInexistente(nomeLivro(livro2), cap2, vers2);
    return {};
}

std::string BibliaTools::escreverTrecho(int livro1, int cap1, int vers1, int livro2, int cap2,
                                        int vers2, bool comTitulos) const {
    const ListaVersiculos& lista = versiculos();
    const Posicao de{livro1, cap1, vers1};
    const Posicao ate{livro2, cap2, vers2};
    // Every verse of the range, in table order; when the end comes before the start,
    // the range is the start verse alone.
    const Posicao limite = ate < de ? de : ate;
    const int inicio = encontrarInicio(lista, livro1, cap1, vers1);
    int fim = inicio;
    // Whole positions are compared, so a range that crosses books ends at the right verse.
    while (fim < lista.quantidade() && posicaoEm(lista, fim) <= limite)
        ++fim;
    std::string texto;
    texto.reserve(tamanhoEstimado(lista, inicio, fim, linhaDoTexto));
    for (int i = inicio; i < fim; ++i) {
        // Only passages between books ask for titles, and a title goes before each book's first
        // verse.
        if (comTitulos && abreLivro(lista, i))
            texto += tituloLivro(lista.livroEm(i)) + '\n';
        if (abreCapitulo(lista, i))
            escreverCabecalho(texto, lista.livroEm(i), lista.capituloEm(i));
        escreverLinha(texto, lista, i, " ");
    }
    return texto;
}

std::string BibliaTools::textoTrecho(int livro, int cap1, int vers1, int cap2, int vers2) const {
    const std::string erro = erroDoTrecho(livro, cap1, vers1, livro, cap2, vers2);
    // Both ends lie in one book, so no book titles are written.
    return erro.empty() ? escreverTrecho(livro, cap1, vers1, livro, cap2, vers2, false) : erro;
}

std::string BibliaTools::textoTrechoEntreLivros(int livro1, int cap1, int vers1, int livro2,
                                                int cap2, int vers2) const {
    if (livro1 == livro2)
        return textoTrecho(livro1, cap1, vers1, cap2, vers2);
    const std::string erro = erroDoTrecho(livro1, cap1, vers1, livro2, cap2, vers2);
    return erro.empty() ? escreverTrecho(livro1, cap1, vers1, livro2, cap2, vers2, true) : erro;
}

std::string BibliaTools::htmlDoLivro(int livro, int inicio, int quantidade) const {
    const ListaVersiculos& lista = versiculos();
    // Widened: the caller's numbers are not checked.
    const long long primeiro = static_cast<long long>(lista.primeiroDoLivro(livro)) + inicio;
    const int de = dentroDaTabela(lista, primeiro);
    const int ate = dentroDaTabela(lista, primeiro + std::max(quantidade, 0));
    std::string texto;
    texto.reserve(tamanhoEstimado(lista, de, ate, linhaDoHtml));
    for (int i = de; i < ate; ++i) {
        if (abreCapitulo(lista, i))
            escreverCabecalhoHtml(texto, lista, i, "</h4>\n");
        escreverVersiculoHtml(texto, lista, i, "<dd><b>", "<br>\n");
    }
    return texto;
}

std::string BibliaTools::htmlTrecho(int livro, int cap1, int vers1, int cap2, int vers2) const {
    const ListaVersiculos& lista = versiculos();
    const int quantidade = lista.quantidade();
    const int inicio = encontrarInicio(lista, livro, cap1, vers1);
    int fim = inicio;
    // When start and end are the same reference, only the start verse is written. Otherwise fim
    // walks to the first verse whose chapter reaches cap2 and then whose verse reaches vers2.
    if (cap1 != cap2 || vers1 != vers2) {
        while (fim < quantidade && lista.capituloEm(fim) < cap2)
            ++fim;
        while (fim < quantidade && lista.versiculoEm(fim) < vers2)
            ++fim;
    }
    // The end verse is included, and the bound is clamped to the table.
    const int depoisDoFim = std::min(fim + 1, quantidade);
    std::string texto;
    texto.reserve(tamanhoEstimado(lista, inicio, depoisDoFim, linhaDoHtml));
    for (int i = inicio; i < depoisDoFim; ++i) {
        if (abreCapitulo(lista, i))
            escreverCabecalhoHtml(texto, lista, i,
                                  lista.livroEm(i) == livroDosSalmos ? "</h4>\n" : "</h4><br>\n");
        escreverVersiculoHtml(texto, lista, i, "<br><dd><b>", "");
    }
    return texto;
}
