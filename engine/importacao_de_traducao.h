#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the program asks of korim_importer, the separate program that turns a reader's
// source (USFM, OSIS, Zefania or a SWORD module) into a translation folder, and how its
// answers are read. Its output is kept as the bytes it wrote (UTF-8 text, native paths).
namespace importacaoDeTraducao {

// The importer beside the program's own executable.
std::string programa();

// The arguments that import `fonte` (a file, a folder or a SWORD module's name) into a
// new folder under the translations folder.
std::vector<std::string> argumentos(const std::string& fonte, const std::string& pastaDasTraducoes);
// The arguments that list the installed SWORD modules.
std::vector<std::string> argumentosDaLista();

struct Modulo {
    std::string nome;
    std::string descricao;
    bool operator==(const Modulo&) const = default;
};

// The modules of "--list": one a line, the name and the description split at the first tab.
// Lines without a name are skipped; a name without a tab has no description.
std::vector<Modulo> lerModulos(std::string_view saida);

struct Resultado {
    // The folder made, from the line "pasta: <path>"; empty when the importer named none.
    std::string pasta;
    // Every other line, in order, without the blank lines at the end.
    std::vector<std::string> relatorio;
    bool operator==(const Resultado&) const = default;
};

// The standard output of a successful import.
Resultado lerResultado(std::string_view saida);

// The error message of a failed import: the last line of the standard error that is not
// blank, since the importer tells its steps there before it.
std::string mensagemDeErro(std::string_view erros);

struct Traducao {
    std::string linguagem;
    std::string versao;
    bool operator==(const Traducao&) const = default;
};

// The language folder and version of a folder made under the translations folder; none
// when the folder is not a version folder directly under a language folder there.
std::optional<Traducao> traducaoDaPasta(const std::string& pasta,
                                        const std::string& pastaDasTraducoes);

// What the importer tells, in its own English: each "{}" stands for a value (a path, a
// module's name, a number, a list of books). The program shows the same phrases in the
// reader's language.
enum class Frase {
    lendoModulo,
    lendo,
    encaixando,
    gravando,
    versiculosGravados,
    livrosEncontrados,
    livrosAusentes,
    livrosIgnorados,
    versiculosJuntados,
    lugaresVazios,
    nenhum, // the value of an empty list
};
inline constexpr std::array<std::string_view, 11> frasesDoImportador = {
    "reading the SWORD module {}",
    "reading {}",
    "placing {} verses on the grid",
    "writing {}",
    "verses written: {}",
    "books found ({}): {}",
    "books missing ({}): {}",
    "books skipped (another canon): {}",
    "verses joined to the slot before them: {}",
    "empty slots in the books found: {}",
    "none",
};

// The phrase with its "{}" filled in order; a "{}" past the values stays empty.
std::string frase(Frase qual, std::initializer_list<std::string_view> valores);

// A line of the importer's in the reader's language: `frases` are the importer's phrases in
// that language, in the same order and with as many "{}"; a value that is the word for an
// empty list is given in that language too. A line that is none of the phrases, or fewer
// phrases than the importer's, leaves the line as it is.
std::string noIdioma(std::string_view linha, const std::vector<std::string>& frases);

} // namespace importacaoDeTraducao
