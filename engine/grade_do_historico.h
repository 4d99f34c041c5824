#pragma once

#include "engine/funclib.h"
#include "engine/lista_versiculos.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the history window shows and does with the history of accessed verses, apart
// from the window: its grid rows, the tool names, the typed limit and the trimming.
namespace gradeDoHistorico {

// One entry line: "date and time;book;chapter;verse;tool code;".
struct Entrada {
    std::string dataHora;
    int livro;
    int capitulo;
    int versiculo;
    int ferramenta;
};
// No value for a line whose number fields are not numbers (the header among them).
std::optional<Entrada> lerEntrada(std::string_view linha);

// The names of tool codes -1 to 8, from the window's language file.
using NomesDasFerramentas = std::array<std::string, 10>;
// The name of a code: -1..8 from the list, -2 as "-2", any other as "?".
std::string nomeDaFerramenta(int codigo, const NomesDasFerramentas& nomes);

// One grid row: date and time, reference, verse text, tool; and the entry it shows.
struct Linha {
    std::array<std::string, 4> celulas;
    Entrada entrada;
};
// The rows for the lines of the history file, newest first. The first line is the
// header; a line that is not an entry is left out rather than stopping the grid.
using NomeDoLivro = std::function<std::string(int livro)>;
std::vector<Linha> linhas(const Funclib::ListaDeLinhas& arquivo, const ListaVersiculos& lista,
                          const NomeDoLivro& nomeDoLivro, const NomesDasFerramentas& nomes);

// The limit typed into the window: blanks around it are dropped; anything but digits
// is invalid; 4 or less is too small.
struct LimiteDigitado {
    enum class Tipo { invalido, pequeno, valido } tipo;
    int valor;
};
LimiteDigitado lerLimiteDigitado(std::string_view texto);

// The history cut to the header and its newest `limite` entries.
Funclib::ListaDeLinhas aparar(const Funclib::ListaDeLinhas& arquivo, int limite);

// "verse text (reference)", the copy of a row.
std::string textoCopiado(const Linha& linha);

} // namespace gradeDoHistorico
