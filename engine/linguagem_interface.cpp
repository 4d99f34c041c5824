/*
 * Keeps the current interface language as a folder name under dados/linguagens, read from and
 * written to a pointer file, and reads that folder's .bbl files as lines. The constructor and
 * definirLinguagem both reload the two testament names, and the book and month lists are read from
 * disk again on every call.
 */
#include "engine/linguagem_interface.h"

#include "engine/texto_1252.h"

namespace {

// The first 39 lines of livros.bbl are taken as the Old Testament, and the AT and NT filters split
// the list at this index.
constexpr std::size_t livrosDoAntigoTestamento = 39;

// Out-of-range lines give the empty text, so a short or missing file gives empty names instead of
// failing.
std::string linha(const Funclib::ListaDeLinhas& linhas, std::size_t i) {
    return i < linhas.size() ? linhas[i] : std::string();
}

} // namespace

// pasta must be set before lerTestamentos runs, because lerTestamentos builds its file path from
// pasta.
TLinguagemInterface::TLinguagemInterface() : pasta(Funclib::lerLinha(0, arquivoPonteiro())) {
    lerTestamentos();
}

std::string TLinguagemInterface::arquivoPonteiro() {
    return Funclib::caminhoDados("linguagens/diretorio_linguagem_atual.bbl");
}

std::string TLinguagemInterface::localidadeDaPasta(const std::string& pasta) {
    // Folders are named after the language, in any case and with or without accents.
    static const struct {
        const char* nome;
        const char* localidade;
    } conhecidas[] = {{"portugues", "pt_BR"}, {"english", "en"},  {"ingles", "en"},
                      {"espanol", "es"},      {"spanish", "es"},  {"espanhol", "es"},
                      {"deutsch", "de"},      {"francais", "fr"}, {"italiano", "it"}};
    // Spaces are removed first, then accents, then case, and the first table entry equal to the
    // result gives the locale.
    const std::string nome = texto1252::minusculas(Funclib::semAcentos(Funclib::semEspacos(pasta)));
    for (const auto& c : conhecidas)
        if (nome == c.nome)
            return c.localidade;
    return {};
}

std::string TLinguagemInterface::caminhoDaPasta() const {
    return Funclib::caminhoDados("linguagens/") + pasta;
}

std::string TLinguagemInterface::caminhoDoArquivo(const std::string& nomeDoArquivo) const {
    return caminhoDaPasta() + "/" + nomeDoArquivo;
}

Funclib::ListaDeLinhas TLinguagemInterface::lerArquivo(const std::string& nomeDoArquivo) const {
    auto linhas = Funclib::carregarLinhas(caminhoDoArquivo(nomeDoArquivo));
    return linhas ? std::move(*linhas) : Funclib::ListaDeLinhas{};
}

bool TLinguagemInterface::definirLinguagem(const std::string& novaPasta) {
    // The folder is taken and the testaments are reloaded even if the pointer file cannot be
    // written, so the switch holds for this run.
    pasta = novaPasta;
    const bool gravou = Funclib::gravarLinha(pasta, arquivoPonteiro());
    lerTestamentos();
    return gravou;
}

void TLinguagemInterface::lerTestamentos() {
    const auto linhas = lerArquivo("testamentos.bbl");
    nomeAntigo_ = linha(linhas, 0);
    nomeNovo_ = linha(linhas, 1);
}

void TLinguagemInterface::nomesDosLivros(Funclib::ListaDeLinhas& lista,
                                         const std::string& filtro) const {
    lista.clear();
    const auto livros = lerArquivo("livros.bbl");
    // The filter is upper-cased, so "nt" works like "NT".
    const std::string f = texto1252::maiusculas(filtro);
    std::size_t inicio = 0, fim = livros.size();
    if (f == "AT")
        fim = std::min(fim, livrosDoAntigoTestamento);
    else if (f == "NT")
        inicio = std::min(fim, livrosDoAntigoTestamento);
    for (std::size_t i = inicio; i < fim; ++i)
        lista.push_back(Funclib::campo(livros[i], 1, ';'));
}

void TLinguagemInterface::titulosDosLivros(Funclib::ListaDeLinhas& lista) const {
    lista.clear();
    for (const auto& l : lerArquivo("livros.bbl"))
        lista.push_back(Funclib::trocarCaractere(Funclib::campo(l, 0, ';'), '*', '\n'));
}

std::string TLinguagemInterface::mesAtual() const {
    return linha(lerArquivo("meses.bbl"), 4);
}
