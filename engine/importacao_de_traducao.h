#pragma once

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

} // namespace importacaoDeTraducao
