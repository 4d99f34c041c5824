#pragma once

#include "engine/arquivo_de_nota.h"
#include "engine/funclib.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The notes list and the notebook's background colour, kept in the 8-byte record
// dados/cfgnotas.bbl (the note files are named in arquivo_de_nota.h).
namespace notas {

// The floating menu's command (its comandoMenu), run by the notebook's timer.
enum class Comando : int {
    nenhum = 0,
    limpar = 1,
    gravar = 2,
    cancelar = 3,
    excluir = 4,
    imprimir = 5,
    corDeFundo = 6,
    fonte = 7,
    copiar = 8,
    colar = 9,
    dataEHora = 10,
};

// The folder of the notes in the program folder.
std::string pastaDasNotas();

// The words of the notes list's entries, from its language file.
struct PalavrasDaLista {
    std::string direita;
    std::string esquerda;
};

// One entry: "<book> Página Nº <page + 1> (<side word>)", 25 blanks, the file name.
std::string entradaDaLista(std::string_view livro, const ChaveDeNota& nota,
                           const PalavrasDaLista& palavras, std::string_view arquivo);
// The file name an entry ends with (after its last blank).
std::string arquivoDaEntrada(std::string_view entrada);

// The entries for the names found in the notes folder, sorted as text. `livroDaNota`
// names the book shown in the note's column. Names that are not notes, or that hold a
// blank (an entry could not name them), are skipped.
using LivroDaNota = std::function<std::string(const ChaveDeNota&)>;
std::vector<std::string> entradasDaLista(const Funclib::ListaDeLinhas& nomes,
                                         const LivroDaNota& livroDaNota,
                                         const PalavrasDaLista& palavras);

// ---- The notebook's settings record ----

// The background of a first run, with a black 10-point "Times New Roman" text.
inline constexpr Funclib::Cor corInicialDoBlocoDeNotas = 11925497;
std::string arquivoDeConfiguracao();

// The colour at offset 4 of the record; no value when the file is missing or shorter
// than 8 bytes.
std::optional<Funclib::Cor> lerCorDoBlocoDeNotas(const std::string& arquivo);
// Replaces the record by 4 zero bytes and the colour (little-endian).
[[nodiscard]] bool gravarCorDoBlocoDeNotas(const std::string& arquivo, Funclib::Cor cor);
// The colour to show: the stored one, or on a first run the initial colour (the record
// is written when a colour is chosen).
Funclib::Cor carregarCorDoBlocoDeNotas(const std::string& arquivo);

} // namespace notas
