#pragma once

#include "engine/funclib.h"

#include <string>

// The current interface language: its folder under dados/linguagens, the book,
// testament and month names, and the reading of its files as lines. The appliers
// that put the lines into the windows live with the forms.
class TLinguagemInterface {
public:
    // Reads the folder name from the pointer file, then the testament names.
    TLinguagemInterface();

    std::string pasta;

    static std::string arquivoPonteiro();
    // The folder of the current language, without a trailing separator.
    std::string caminhoDaPasta() const;
    std::string caminhoDoArquivo(const std::string& nomeDoArquivo) const;

    // Reads a file of the current language as lines; a missing file gives no lines.
    Funclib::ListaDeLinhas lerArquivo(const std::string& nomeDoArquivo) const;

    // Takes the new language and writes its pointer file; false when that could not be
    // written (the language is taken all the same).
    [[nodiscard]] bool definirLinguagem(const std::string& novaPasta);

    const std::string& nomeAntigoTestamento() const { return nomeAntigo_; }
    const std::string& nomeNovoTestamento() const { return nomeNovo_; }

    // Field 2 of livros.bbl: "AT" the Old Testament, "NT" the New, anything else all.
    void nomesDosLivros(Funclib::ListaDeLinhas& lista, const std::string& filtro) const;
    // Field 1 of livros.bbl, with each "*" turned into a line feed.
    void titulosDosLivros(Funclib::ListaDeLinhas& lista) const;
    // Line 5 of meses.bbl, or the empty text.
    std::string mesAtual() const;
    // The locale of the language ("pt_BR", "en", "es"), for the platform's own windows
    // (choosers, standard buttons); empty for a folder of a language it does not know.
    std::string localidade() const { return localidadeDaPasta(pasta); }
    static std::string localidadeDaPasta(const std::string& pasta);

private:
    void lerTestamentos();

    std::string nomeAntigo_;
    std::string nomeNovo_;
};
