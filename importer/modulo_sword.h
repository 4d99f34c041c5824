#pragma once

#include <string>
#include <vector>

// What the importer reads from an installed SWORD module, in Windows-1252.
struct VersiculoImportado {
    int livro, capitulo, versiculo; // from 0
    std::string texto;
    std::vector<std::string> titulos;
};

struct ModuloImportado {
    std::string descricao;
    std::string idioma;
    std::string direitos;
    std::string sobre;
    std::string origem; // where the text came from, as the information file names it
    std::vector<VersiculoImportado> versiculos; // the King James grid, in canonical order
};

struct RelatorioDaGrade;

// Reads every verse of the module in its own versification and places it on the grid as
// any source is placed (a verse the grid has no slot for is joined to the one before it);
// false when the module is not installed.
bool lerModuloSword(const std::string& nome, ModuloImportado& modulo, RelatorioDaGrade& relatorio,
                    std::string& erro);

struct ModuloInstalado {
    std::string nome;
    std::string descricao; // UTF-8, as the module's configuration gives it
};
// The installed Bible modules, by name.
std::vector<ModuloInstalado> modulosBiblicosInstalados();
