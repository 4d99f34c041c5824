/*
 * Drives the import of a translation. The source's kind is guessed from the path, the matching
 * reader fills a TextoDaFonte, the verses are placed on the grid, and the module is saved to a
 * folder. Each stage is reported through the progress callback. textoDoRelatorio turns the grid
 * report into text lines, and pastaDaTraducaoNova picks a folder name not yet taken.
 */
#include "importer/importacao.h"

#include "engine/funclib.h"
#include "engine/importacao_de_traducao.h"
#include "engine/texto_1252.h"
#include "importer/arquivo_xml.h"
#include "importer/leitor_osis.h"
#include "importer/leitor_usfm.h"
#include "importer/leitor_zefania.h"
#include "importer/limpeza_osis.h"
#include "importer/traducao_gravada.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

using importacaoDeTraducao::Frase;
using importacaoDeTraducao::frase;

namespace {

bool lerFonte(const std::string& fonte, TipoDeFonte tipo, TextoDaFonte& texto, std::string& erro) {
    if (tipo == TipoDeFonte::zefania)
        return lerZefania(fonte, texto, erro);
    if (tipo == TipoDeFonte::osis)
        return lerOsis(fonte, texto, erro);
    // A single USFM file goes through the same reader as a folder, as a list of one.
    const auto arquivos = tipo == TipoDeFonte::pastaUsfm ? arquivosUsfmDaPasta(fonte)
                                                         : std::vector<std::string>{fonte};
    // Only a folder can reach this, since a one-file list is never empty.
    if (arquivos.empty()) {
        erro = fonte + ": no .usfm or .sfm file in the folder";
        return false;
    }
    return lerUsfm(arquivos, texto, erro);
}

std::string nomeDoTipo(TipoDeFonte tipo) {
    switch (tipo) {
    case TipoDeFonte::zefania:
        return "Zefania XML";
    case TipoDeFonte::osis:
        return "OSIS XML";
    default:
        return "USFM";
    }
}

// A folder name from a title: letters without their accents, digits, single blanks and
// "()-", at most a few words long; the fallback when nothing is left. No dot, so no title
// names another folder ("..").
std::string nomeDePasta(const std::string& texto, const std::string& semNada) {
    constexpr std::size_t tamanhoMaximo = 48;
    std::string nome;
    // Accents are removed before filtering. Each run of rejected characters becomes one blank, and
    // no blank is added at the start.
    for (const char c : Funclib::semAcentos(texto)) {
        const bool aceito =
            std::isalnum(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == '-';
        if (aceito)
            nome += c;
        else if (!nome.empty() && nome.back() != ' ')
            nome += ' ';
    }
    // Cutting at 48 bytes can leave a trailing blank, which is removed next. A title with nothing
    // accepted ends empty and gets the fallback.
    nome = nome.substr(0, tamanhoMaximo);
    while (!nome.empty() && nome.back() == ' ')
        nome.pop_back();
    return nome.empty() ? semNada : nome;
}

std::string lista(const std::vector<std::string>& nomes) {
    std::string r;
    for (const auto& n : nomes)
        r += (r.empty() ? "" : ", ") + n;
    // An empty list reads as the nenhum phrase rather than as nothing.
    return r.empty() ? frase(Frase::nenhum, {}) : r;
}

} // namespace

TipoDeFonte tipoDaFonte(const std::string& fonte) {
    // The error_code overload keeps a missing or unreadable path from throwing; such a path is
    // simply not a folder.
    std::error_code erro;
    if (fs::is_directory(fonte, erro))
        return TipoDeFonte::pastaUsfm;
    // Lowercased so that ".USFM" or ".Xml" match too.
    const std::string extensao = texto1252::minusculas(fs::path(fonte).extension().string());
    if (extensao == ".usfm" || extensao == ".sfm")
        return TipoDeFonte::arquivoUsfm;
    if (extensao == ".osis")
        return TipoDeFonte::osis;
    // Both XML kinds are often named .xml; the root element tells them apart.
    if (extensao == ".xml")
        return elementoRaiz(fonte) == "osis" ? TipoDeFonte::osis : TipoDeFonte::zefania;
    // Anything else, including a path with no extension, is taken as moduloSword.
    return TipoDeFonte::moduloSword;
}

std::optional<ModuloImportado> lerArquivos(const std::string& fonte, TipoDeFonte tipo,
                                           RelatorioDaGrade& relatorio, std::string& erro,
                                           const Progresso& progresso) {
    progresso(frase(Frase::lendo, {fonte}));
    TextoDaFonte texto;
    if (!lerFonte(fonte, tipo, texto, erro))
        return std::nullopt;
    // A source that read without error may still hold no verse of a grid book, and that is
    // reported as an error.
    if (texto.versiculos.empty()) {
        erro = fonte + ": no verse of a book of the grid";
        return std::nullopt;
    }
    if (texto.titulo.empty())
        texto.titulo = aproximar1252(fs::path(fonte).filename().string());
    progresso(frase(Frase::encaixando, {std::to_string(texto.versiculos.size())}));
    ModuloImportado modulo = encaixarNaGrade(texto, relatorio);
    // Records the kind and the file name, for example "OSIS XML bible.osis".
    modulo.origem = nomeDoTipo(tipo) + " " + aproximar1252(fs::path(fonte).filename().string());
    return modulo;
}

bool importarArquivos(const std::string& fonte, TipoDeFonte tipo, const std::string& pasta,
                      RelatorioDaGrade& relatorio, std::string& erro, const Progresso& progresso) {
    const auto modulo = lerArquivos(fonte, tipo, relatorio, erro, progresso);
    if (!modulo)
        return false;
    progresso(frase(Frase::gravando, {pasta}));
    // Nothing is written until the whole source has been read and placed, so a failed read never
    // touches the target folder.
    return gravarTraducao(*modulo, pasta, erro);
}

std::string pastaDaTraducaoNova(const std::string& pastaDasTraducoes,
                                const ModuloImportado& modulo) {
    const std::string idioma = nomeDePasta(modulo.idioma, "Outros");
    const std::string titulo = nomeDePasta(modulo.descricao, "Traducao");
    const std::string base = pastaDasTraducoes + "/" + idioma + "/" + titulo;
    std::string pasta = base;
    std::error_code erro;
    // Appends " 2", " 3" and so on until a name is free: if "Base" exists, "Base 2" is tried next.
    // An error while checking counts as free.
    for (int n = 2; fs::exists(pasta, erro); ++n)
        pasta = base + " " + std::to_string(n);
    return pasta;
}

std::string textoDoRelatorio(const RelatorioDaGrade& r) {
    const auto linha = [](Frase qual, std::initializer_list<std::string_view> valores) {
        return frase(qual, valores) + "\n";
    };
    // Each report field gives one line ending in "\n"; the book lines join names with ", ".
    return linha(Frase::livrosEncontrados,
                 {std::to_string(r.livrosEncontrados.size()), lista(r.livrosEncontrados)}) +
           linha(Frase::livrosAusentes,
                 {std::to_string(r.livrosAusentes.size()), lista(r.livrosAusentes)}) +
           linha(Frase::livrosIgnorados, {lista(r.livrosIgnorados)}) +
           linha(Frase::versiculosJuntados, {std::to_string(r.versiculosJuntados)}) +
           linha(Frase::lugaresVazios, {std::to_string(r.lugaresVazios)});
}
