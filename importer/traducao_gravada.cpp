/*
 * Writes an imported module as a translation folder. The lines of each .bbl file are built from
 * the ModuloImportado and written into a hidden sibling folder, and that folder is then renamed
 * over the destination. The reader's marks in an existing folder are read before anything is
 * written and copied into the new folder.
 */
#include "importer/traducao_gravada.h"

#include "engine/funclib.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Example: book 0, chapter 1, verse 1 gives "0 00 001 001 ", and the text follows right after the
// final blank.
std::string cabecalho(const VersiculoImportado& v) {
    char c[32];
    std::snprintf(c, sizeof c, "0 %02d %03d %03d ", v.livro, v.capitulo, v.versiculo);
    return c;
}

// A title field never holds the field separator; "@" stands for an empty title.
std::string campoDeTitulo(const std::vector<std::string>& titulos, std::size_t i) {
    return i < titulos.size() ? Funclib::trocarCaractere(titulos[i], ';', ',') : "@";
}

Funclib::ListaDeLinhas linhasDaBiblia(const ModuloImportado& m) {
    Funclib::ListaDeLinhas linhas{"[INFO]",   m.descricao, m.idioma,
                                  m.direitos, "[TEXT]",    "0 LL CCC VVV TEXTO"};
    for (const auto& v : m.versiculos)
        linhas.push_back(cabecalho(v) + v.texto);
    return linhas;
}

Funclib::ListaDeLinhas linhasDosTitulos(const ModuloImportado& m) {
    // The header line always comes first, so a list of size one means no verse has a heading, and
    // gravarArquivos then writes no titulos.bbl. Only the first three headings of a verse are
    // written.
    Funclib::ListaDeLinhas linhas{"0 LL CCC VVV TITULO1;TITULO2;TITULO3"};
    for (const auto& v : m.versiculos)
        if (!v.titulos.empty())
            linhas.push_back(cabecalho(v) + campoDeTitulo(v.titulos, 0) + ";" +
                             campoDeTitulo(v.titulos, 1) + ";" + campoDeTitulo(v.titulos, 2));
    return linhas;
}

Funclib::ListaDeLinhas linhasDeInformacao(const ModuloImportado& m) {
    Funclib::ListaDeLinhas linhas{m.descricao, "Idioma: " + m.idioma, "Direitos: " + m.direitos,
                                  m.origem};
    if (!m.sobre.empty())
        linhas.push_back(Funclib::substituirTudo(m.sobre, "\\par", " "));
    return linhas;
}

// The reader's marks of the folder being replaced, or none for a new folder.
std::optional<std::string> marcasDoLeitor(const fs::path& destino) {
    const std::string marcas = (destino / "sublinhados.bbl").string();
    return Funclib::arquivoExiste(marcas) ? Funclib::lerArquivo(marcas) : std::string();
}

bool gravarArquivos(const ModuloImportado& m, const fs::path& nova, const fs::path& destino) {
    const auto marcas = marcasDoLeitor(destino);
    const auto titulos = linhasDosTitulos(m);
    const std::string pasta = nova.string();
    // The steps run in this order and stop at the first one that fails; the old marks were read
    // before anything was written.
    return marcas && Funclib::criarPastas(pasta) &&
           Funclib::gravarLinhas(linhasDaBiblia(m), pasta + "/bible.bbl") &&
           Funclib::gravarLinhas(linhasDeInformacao(m), pasta + "/info.bbl") &&
           (titulos.size() == 1 || Funclib::gravarLinhas(titulos, pasta + "/titulos.bbl")) &&
           Funclib::gravarArquivo(*marcas, pasta + "/sublinhados.bbl");
}

// Puts the complete new folder at the destination; an old folder is moved aside first
// and moved back when the new one cannot take its place.
bool porNoLugar(const fs::path& nova, const fs::path& destino, const fs::path& antiga) {
    std::error_code erro;
    if (!fs::exists(destino, erro)) {
        fs::rename(nova, destino, erro);
        return !erro;
    }
    // Any .anterior folder left from before is removed, so the rename below has a free name.
    fs::remove_all(antiga, erro);
    fs::rename(destino, antiga, erro);
    if (erro)
        return false;
    // If the new folder cannot move in, the old one goes back under its own name; the error of
    // that rename is not checked.
    fs::rename(nova, destino, erro);
    if (erro) {
        std::error_code ignorado;
        fs::rename(antiga, destino, ignorado);
        return false;
    }
    // A failure to remove the old folder still returns true.
    fs::remove_all(antiga, erro);
    return true;
}

// Example: "/x/Bib" with ".importando" gives "/x/.Bib.importando".
fs::path irma(const fs::path& destino, const std::string& sufixo) {
    return destino.parent_path() / ("." + destino.filename().string() + sufixo);
}

} // namespace

bool gravarTraducao(const ModuloImportado& modulo, const std::string& pasta, std::string& erro) {
    // A trailing separator leaves an empty file name after normalising, so the parent is taken,
    // and "/x/Bib/" names the same folder as "/x/Bib".
    fs::path destino = fs::path(pasta).lexically_normal();
    if (destino.filename().empty())
        destino = destino.parent_path();
    std::error_code e;
    if (fs::exists(destino, e) && !fs::is_directory(destino, e)) {
        erro = pasta + " exists and is not a folder";
        return false;
    }
    const fs::path nova = irma(destino, ".importando");
    // A build folder left over from an earlier import is cleared before writing.
    fs::remove_all(nova, e);
    if (!gravarArquivos(modulo, nova, destino)) {
        fs::remove_all(nova, e);
        erro = "cannot write the translation into " + nova.string();
        return false;
    }
    if (!porNoLugar(nova, destino, irma(destino, ".anterior"))) {
        fs::remove_all(nova, e);
        erro = "cannot put the new translation in place of " + pasta;
        return false;
    }
    return true;
}
