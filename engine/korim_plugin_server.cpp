/*
 * Finds plug-ins by the layout of their folders, reads their descriptor and flag files, starts
 * them through the injected IniciarPrograma, and answers the request files they leave in work/. A
 * scan lists the plug-ins, lists each one's *.req files, reads each file as lines, classifies it
 * against the formas table, builds an answer from the Bible and the open book through
 * AnfitriaoPlugins, and writes it as a .res file before removing the request. Starting and
 * stopping only create or delete flag files such as work/finalize, wasexecuted.flg and
 * korimisrunning.flg. The only state kept between calls is the plug-ins folder path taken at
 * construction.
 */
#include "engine/korim_plugin_server.h"

#include "engine/biblia.h"
#include "engine/estado_pagina.h"
#include "engine/passagem_biblica.h"
#include "engine/pasta_de_dados.h"
#include "engine/texto_1252.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// tipoDoPlugin compares the first line of conf/plugintype.txt with these exactly, so a line that
// differs only in case or spacing makes the plug-in neither executable nor activatable.
constexpr const char* tipoExecutavel = "[PLUGIN_TYPE_CAN_BE_EXECUTED]";
constexpr const char* tipoAtivavel = "[PLUGIN_TYPE_CAN_BE_ACTIVATED]";
constexpr const char* tipoExecutavelEAtivavel = "[PLUGIN_TYPE_CAN_BE_EXECUTED_AND_ACTIVATED]";

// Entry i must stay at descriptor position i of infoPlugin, and each entry must already be in the
// form normalizarChave produces, or readPluginInfo never matches it.
constexpr std::array<std::string_view, infoPlugin::quantidade> chavesDoDescritor{
    "[NAME]", "[DESC1]", "[DESC2]", "[VER]", "[DATE]", "[AUT]", "[EMAIL]", "[HP]", "[COUNTRY]"};

// Purple, the colour of a verse a plug-in points at.
constexpr Funclib::Cor corDoDestaque = Funclib::corRGB(128, 0, 128);

using Tipo = KORIMpluginServer::TipoDeRequisicao;

// A request keyword, the lines it needs at least and how many lines after the keyword
// must be numbers.
struct FormaDaRequisicao {
    std::string_view palavra;
    Tipo tipo;
    std::size_t linhas;
    std::size_t numeros;
};

constexpr std::array<FormaDaRequisicao, 8> formas{{
    {"VERSICULO", Tipo::versiculo, 4, 3},
    {"TRECHO", Tipo::trecho, 7, 6},
    {"CAPITULO", Tipo::capitulo, 3, 2},
    {"REFERENCIA", Tipo::referencia, 2, 0},
    {"BOOLQUESTION", Tipo::boolQuestion, 3, 1},
    {"INTQUESTION", Tipo::intQuestion, 3, 1},
    {"STRINGLISTQUESTION", Tipo::stringListQuestion, 3, 1},
    {"COMMAND", Tipo::command, 3, 1},
}};

// The error_code overload turns a missing path or denied permission into false instead of an
// exception.
bool ehPasta(const std::string& caminho) {
    std::error_code erro;
    return fs::is_directory(caminho, erro);
}

// The tests that make a folder a plug-in, in order; listarArquivos counts folders that
// match *.exe too.
bool ehPastaDePlugin(const std::string& pasta) {
    // The && chain stops at the first failed test, so the *.exe listing runs only for folders that
    // passed the cheaper checks.
    return ehPasta(pasta + "/work") && ehPasta(pasta + "/conf") &&
           Funclib::arquivoExiste(pasta + "/conf/info.txt") &&
           Funclib::arquivoExiste(pasta + "/conf/logo.jpg") &&
           Funclib::listarArquivos(pasta, "*.exe").size() == 1;
}

// Digits only, and small enough for a 32-bit integer.
bool ehNumero(const std::string& linha) {
    // numero() dereferences lerInteiro's result without a check, so every line it reads must have
    // passed both tests here.
    return Funclib::soDigitos(linha) && Funclib::lerInteiro(linha).has_value();
}

// Line i (from 0) of a request already classified as valid.
int numero(const Funclib::ListaDeLinhas& linhas, std::size_t i) {
    return *Funclib::lerInteiro(linhas[i]);
}

// A plain file that the system can run: a binary, or a script with a "#!" line.
bool ehExecutavel(const std::string& programa) {
    std::error_code erro;
    // X_OK asks whether the process may execute the file, so a *.exe entry without execute
    // permission, or one that is a folder, is refused.
    return fs::is_regular_file(programa, erro) && ::access(programa.c_str(), X_OK) == 0;
}

// Keys are compared after this normalisation, so a key written as "[name]" still matches "[NAME]".
std::string normalizarChave(const std::string& chave) {
    return texto1252::maiusculas(Funclib::semEspacos(Funclib::semAcentos(chave)));
}

std::string simOuNao(bool sim) {
    return sim ? "TRUE" : "FALSE";
}

// Static, so the conversion from UTF-8 into the 1252 encoding runs once; every error answer is an
// #ERROR line followed by a Portuguese and an English line.
const std::string& requisicaoDesconhecida() {
    static const std::string texto =
        texto1252::deUtf8("#ERROR\nREQUISIÇÃO DESCONHECIDA\nUNKNOWN REQUEST");
    return texto;
}

const std::string& requisicaoInvalida() {
    static const std::string texto =
        texto1252::deUtf8("#ERROR\nREQUISIÇÃO INVÁLIDA\nINVALID REQUEST");
    return texto;
}

std::string referenciaDesconhecida(const std::string& referencia) {
    return texto1252::deUtf8(
               "#ERROR\nREFERÊNCIA BÍBLICA DESCONHECIDA\nUNKNOWN BIBLICAL REFERENCE\n") +
           referencia + "?";
}

// Every plug-in file goes through the size cap, so an oversize request, descriptor or type file
// reads as absent.
std::optional<Funclib::ListaDeLinhas> linhasDoPlugin(const std::string& arquivo) {
    return Funclib::carregarLinhas(arquivo, KORIMpluginServer::tamanhoMaximoDeArquivo);
}

// For example, 1, 2 and 3 give "1 2 3", the text handed to virarPagina for a reference turn.
std::string triplo(int livro, int capitulo, int versiculo) {
    return std::to_string(livro) + " " + std::to_string(capitulo) + " " + std::to_string(versiculo);
}

} // namespace

KORIMpluginServer::KORIMpluginServer(AnfitriaoPlugins& anfitriao, IniciarPrograma iniciarPrograma)
    : anfitriao_(anfitriao), iniciarPrograma_(std::move(iniciarPrograma)),
      pastaDosPlugins_(Funclib::caminhoDados("plugins")) {}

KORIMpluginServer::~KORIMpluginServer() {
    finalizeAll();
}

std::string KORIMpluginServer::pastaDoPlugin(const std::string& plugin) const {
    return pastaDosPlugins_ + "/" + plugin;
}

// ---- Folders and descriptors ----

Funclib::ListaDeLinhas KORIMpluginServer::listPlugins() const {
    // A folder missing logo.jpg, or holding two *.exe entries, is left out here and therefore out
    // of every scan, start and stop.
    Funclib::ListaDeLinhas plugins;
    for (auto& nome : Funclib::listarPastas(pastaDosPlugins_, "*.*"))
        if (ehPastaDePlugin(pastaDoPlugin(nome)))
            plugins.push_back(std::move(nome));
    return plugins;
}

DescritorPlugin KORIMpluginServer::readPluginInfo(const std::string& plugin) const {
    DescritorPlugin descritor;
    const auto linhas = linhasDoPlugin(pastaDoPlugin(plugin) + "/conf/info.txt");
    // A missing or unreadable info.txt gives a descriptor whose fields are all empty.
    if (!linhas)
        return descritor;
    for (const auto& linha : *linhas) {
        // The key runs up to and including the first ']' and the value is the rest of the line as
        // written, so "[VER]1.2" sets versao to "1.2"; lines without ']' and unknown keys are
        // skipped.
        const std::size_t fim = linha.find(']');
        if (fim == std::string::npos)
            continue;
        const std::string chave = normalizarChave(linha.substr(0, fim + 1));
        for (std::size_t i = 0; i < chavesDoDescritor.size(); ++i)
            if (chave == chavesDoDescritor[i])
                descritor[i] = linha.substr(fim + 1);
    }
    return descritor;
}

Funclib::ListaDeLinhas KORIMpluginServer::readMoreInfo(const std::string& plugin) const {
    return linhasDoPlugin(pastaDoPlugin(plugin) + "/conf/moreinfo.txt")
        .value_or(Funclib::ListaDeLinhas{});
}

std::optional<std::string> KORIMpluginServer::loadLogo(const std::string& plugin) const {
    return Funclib::lerArquivo(pastaDoPlugin(plugin) + "/conf/logo.jpg", tamanhoMaximoDeArquivo);
}

std::string KORIMpluginServer::tipoDoPlugin(const std::string& plugin) const {
    const auto linhas = linhasDoPlugin(pastaDoPlugin(plugin) + "/conf/plugintype.txt");
    // Only the first line counts; an empty or unreadable file gives the empty text, which matches
    // no plug-in type.
    return linhas && !linhas->empty() ? linhas->front() : std::string();
}

bool KORIMpluginServer::canBeExecuted(const std::string& plugin) const {
    const std::string tipo = tipoDoPlugin(plugin);
    return tipo == tipoExecutavel || tipo == tipoExecutavelEAtivavel;
}

bool KORIMpluginServer::canBeActivated(const std::string& plugin) const {
    const std::string tipo = tipoDoPlugin(plugin);
    return tipo == tipoAtivavel || tipo == tipoExecutavelEAtivavel;
}

bool KORIMpluginServer::isActive(const std::string& plugin) const {
    return Funclib::arquivoExiste(pastaDoPlugin(plugin) + "/conf/isactive.flg");
}

// ---- Starting and stopping ----

bool KORIMpluginServer::apagarArquivo(const std::string& arquivo) {
    std::error_code erro;
    // fs::remove reports no error for a file that is not there, so a missing file counts as
    // removed.
    fs::remove(arquivo, erro);
    return !erro;
}

void KORIMpluginServer::iniciar(const std::string& plugin, const char* sinal) {
    const std::string pasta = pastaDoPlugin(plugin);
    const auto programas = Funclib::listarArquivos(pasta, "*.exe");
    // The *.exe test is repeated here because a caller may pass any folder name, not only one from
    // listPlugins.
    if (programas.size() != 1)
        return;
    const std::string programa = pasta + "/" + programas.front();
    if (!ehExecutavel(programa))
        return;
    // A finalize file that cannot be removed does not stop the start.
    apagarArquivo(pasta + "/work/finalize");
    // A program started without its signal could not tell how it was started.
    if (Funclib::gravarLinha("", pasta + "/work/" + sinal))
        iniciarPrograma_(programa, pastaDeDados::atual().base);
}

void KORIMpluginServer::executePlugin(const std::string& plugin) {
    iniciar(plugin, "wasexecuted.flg");
}

void KORIMpluginServer::activatePlugin(const std::string& plugin) {
    iniciar(plugin, "wasactivated.flg");
}

void KORIMpluginServer::deactivatePlugin(const std::string& plugin) {
    // The flag goes first, so the isActive test in finalizePlugin already sees it gone and
    // work/finalize is written only when conf/isexecuting.flg exists.
    apagarArquivo(pastaDoPlugin(plugin) + "/conf/isactive.flg");
    finalizePlugin(plugin);
}

void KORIMpluginServer::finalizePlugin(const std::string& plugin) {
    const std::string pasta = pastaDoPlugin(plugin);
    // A signal that cannot be written has no one to be told about it: the host may be on
    // its own thread, and the plug-in's folder is no file of the reader's.
    if (Funclib::arquivoExiste(pasta + "/conf/isexecuting.flg") || isActive(plugin))
        static_cast<void>(Funclib::gravarLinha("", pasta + "/work/finalize"));
}

void KORIMpluginServer::finalizeAll() {
    // Every listed plug-in is told to finish, whatever its state, and failures to write or remove
    // are ignored.
    for (const auto& plugin : listPlugins()) {
        finalizePlugin(plugin);
        apagarArquivo(pastaDoPlugin(plugin) + "/korimisrunning.flg");
    }
}

void KORIMpluginServer::announceHost() {
    for (const auto& plugin : listPlugins()) {
        // Active plug-ins are started again through iniciar before the running flag is written
        // into their folder.
        if (isActive(plugin))
            activatePlugin(plugin);
        static_cast<void>(Funclib::gravarLinha("", pastaDoPlugin(plugin) + "/korimisrunning.flg"));
    }
}

// ---- Requests ----

void KORIMpluginServer::scanRequests() {
    // Requests are answered one at a time in listing order; any request left in place is tried
    // again on the next scan.
    for (const auto& plugin : listPlugins())
        for (const auto& arquivo :
             Funclib::listarArquivos(pastaDoPlugin(plugin) + "/work", "*.req"))
            handleRequest(plugin, arquivo);
}

void KORIMpluginServer::handleRequest(const std::string& plugin, const std::string& arquivo) {
    const std::string caminho = pastaDoPlugin(plugin) + "/work/" + arquivo;
    // The file may be gone between the listing and this check, for instance removed by the
    // plug-in.
    if (!Funclib::arquivoExiste(caminho))
        return;
    auto linhas = linhasDoPlugin(caminho);
    // A plug-in may be replacing the file right now: one more try, then the next scan.
    if (!linhas && Funclib::arquivoExiste(caminho))
        linhas = linhasDoPlugin(caminho);
    if (!linhas)
        return;
    // No answer, or an answer that cannot be written, leaves the request in place for the next
    // scan.
    if (const auto resposta = responder(*linhas))
        writeAnswer(plugin, arquivo, *resposta);
}

KORIMpluginServer::TipoDeRequisicao
KORIMpluginServer::classifyRequest(const Funclib::ListaDeLinhas& linhas) {
    // An empty request file counts as unknown, not invalid.
    if (linhas.empty())
        return Tipo::desconhecida;
    // The loop returns on the first entry whose keyword matches, and lines past the needed count
    // are ignored. For example, "VERSICULO", "1", "2" is invalid (3 lines, 4 needed), "VERSICULO",
    // "1", "x", "3" is invalid, and "versiculo" is unknown.
    for (const auto& forma : formas) {
        if (linhas.front() != forma.palavra)
            continue;
        if (linhas.size() < forma.linhas)
            return Tipo::invalida;
        for (std::size_t i = 1; i <= forma.numeros; ++i)
            if (!ehNumero(linhas[i]))
                return Tipo::invalida;
        return forma.tipo;
    }
    return Tipo::desconhecida;
}

bool KORIMpluginServer::writeAnswer(const std::string& plugin, const std::string& arquivo,
                                    const std::string& resposta) {
    const std::string trabalho = pastaDoPlugin(plugin) + "/work/";
    // The answer takes the request's name with .res in place of its extension, so "q1.req" is
    // answered in "q1.res"; it is written before the request is removed, so a failed write leaves
    // the request to be retried.
    if (!Funclib::gravarLinha(resposta, trabalho + Funclib::nomeSemExtensao(arquivo) + ".res"))
        return false;
    const std::string requisicao = trabalho + arquivo;
    // The scan lists only *.req, so a renamed request is not answered again; if the rename also
    // fails, the request is answered again on the next scan.
    if (!apagarArquivo(requisicao)) {
        std::error_code erro;
        fs::rename(requisicao, requisicao + ".ok", erro);
    }
    return true;
}

std::optional<std::string> KORIMpluginServer::responder(const Funclib::ListaDeLinhas& linhas) {
    const BibliaTools& ferramentas = anfitriao_.biblia().ferramentas;
    // Unknown and invalid requests still get an error answer, so the plug-in does not wait for
    // one.
    switch (classifyRequest(linhas)) {
    case Tipo::desconhecida:
        return requisicaoDesconhecida();
    case Tipo::invalida:
        return requisicaoInvalida();
    case Tipo::versiculo:
        return textoDoVersiculo(numero(linhas, 1), numero(linhas, 2), numero(linhas, 3));
    case Tipo::trecho:
        return ferramentas.textoTrechoEntreLivros(numero(linhas, 1), numero(linhas, 2),
                                                  numero(linhas, 3), numero(linhas, 4),
                                                  numero(linhas, 5), numero(linhas, 6));
    case Tipo::capitulo:
        return ferramentas.textoCapitulo(numero(linhas, 1), numero(linhas, 2));
    case Tipo::referencia:
        return textoDaReferencia(linhas[1]);
    case Tipo::boolQuestion:
        return simOuNao(boolQuestion(numero(linhas, 1), linhas[2]));
    case Tipo::intQuestion:
        return intQuestion(numero(linhas, 1));
    case Tipo::stringListQuestion:
        return stringListQuestion(numero(linhas, 1));
    case Tipo::command:
        return simOuNao(command(numero(linhas, 1), linhas[2]));
    }
    return requisicaoDesconhecida();
}

std::string KORIMpluginServer::textoDoVersiculo(int livro, int capitulo, int versiculo) const {
    return anfitriao_.biblia().lista.procurarVersiculo(livro, capitulo, versiculo).texto;
}

std::string KORIMpluginServer::textoDaReferencia(const std::string& referencia) const {
    // A trecho reference names a single chapter, so that chapter is passed as both the first and
    // the last.
    const st_passagem p = interpretarReferencia(referencia);
    const BibliaTools& ferramentas = anfitriao_.biblia().ferramentas;
    switch (p.tipo) {
    case st_passagem::tipoVersiculo:
        return textoDoVersiculo(p.livro, p.capitulo, p.versiculo_de);
    case st_passagem::tipoTrecho:
        return ferramentas.textoTrecho(p.livro, p.capitulo, p.versiculo_de, p.capitulo,
                                       p.versiculo_ate);
    case st_passagem::tipoCapitulo:
        return ferramentas.textoCapitulo(p.livro, p.capitulo);
    default:
        return referenciaDesconhecida(referencia);
    }
}

// The open book shows a Bible page, the testament title pages included.
bool KORIMpluginServer::paginaBiblicaVisivel() const {
    return anfitriao_.livroAbertoVisivel() && anfitriao_.livroAtual() >= 0;
}

bool KORIMpluginServer::boolQuestion(int pergunta, const std::string& referencia) const {
    // Question 0 asks whether the open book shows, 1 whether it does not, and 2 whether the verse
    // named in the reference is on the current page; ranges, chapters and unknown questions give
    // false.
    switch (pergunta) {
    case 0:
        return anfitriao_.livroAbertoVisivel();
    case 1:
        return !anfitriao_.livroAbertoVisivel();
    case 2: {
        if (!paginaBiblicaVisivel())
            return false;
        const st_passagem p = interpretarReferencia(referencia);
        return p.tipo == st_passagem::tipoVersiculo &&
               pagina_do_versiculo(anfitriao_.biblia().lista, p.livro, p.capitulo,
                                   p.versiculo_de) == anfitriao_.paginaAtual();
    }
    default:
        return false;
    }
}

std::optional<std::string> KORIMpluginServer::intQuestion(int pergunta) const {
    // Question 0 gives the current page, or -1 while the book is closed; question 1 gives the page
    // only when a Bible page shows.
    const bool aberto = anfitriao_.livroAbertoVisivel();
    const std::string pagina = std::to_string(anfitriao_.paginaAtual());
    switch (pergunta) {
    case 0:
        return aberto ? pagina : "-1";
    case 1:
        // Waits for the book to be opened: the request stays for the next scans.
        if (!aberto)
            return std::nullopt;
        return paginaBiblicaVisivel() ? pagina : "-1";
    default:
        return "-1";
    }
}

std::string KORIMpluginServer::stringListQuestion(int pergunta) const {
    if (pergunta != 0)
        return "-1";
    std::string lista;
    // With no current page the answer is the empty text, which differs from the "-1" of an unknown
    // question.
    if (anfitriao_.paginaAtual() < 0)
        return lista;
    const BibliaTools& ferramentas = anfitriao_.biblia().ferramentas;
    // The references of column 0 come first, then those of column 1, each followed by a carriage
    // return and line feed.
    for (int coluna = 0; coluna < 2; ++coluna)
        for (const auto& referencia : anfitriao_.referenciasDaColuna(coluna))
            lista += ferramentas.formatarReferencia(referencia) + "\r\n";
    return lista;
}

bool KORIMpluginServer::command(int comando, const std::string& referencia) {
    const st_passagem p = interpretarReferencia(referencia);
    switch (comando) {
    case 0: {
        if (p.tipo == st_passagem::tipoInvalido)
            return false;
        // A chapter reference turns to verse 0, so book 1, chapter 2 gives "1 2 0"; a range turns
        // to its first verse.
        const int versiculo = p.tipo == st_passagem::tipoCapitulo ? 0 : p.versiculo_de;
        // The tool windows are closed and the cover is opened before the turn, and the highlight
        // comes after it.
        anfitriao_.fecharJanelasDeFerramentas();
        if (anfitriao_.capaExiste())
            anfitriao_.abrirLivro();
        // Plug-ins turn the book without the page-turn sound.
        anfitriao_.virarPagina(ModoVirada::referencia, protocolo::Som::silencio,
                               triplo(p.livro, p.capitulo, versiculo));
        destacarVersiculo(p.livro, p.capitulo, versiculo);
        return true;
    }
    case 1:
        // Command 1 only highlights, and only a single verse while a Bible page shows.
        if (!paginaBiblicaVisivel() || p.tipo != st_passagem::tipoVersiculo)
            return false;
        destacarVersiculo(p.livro, p.capitulo, p.versiculo_de);
        return true;
    default:
        return false;
    }
}

void KORIMpluginServer::destacarVersiculo(int livro, int capitulo, int versiculo) {
    // The verse is found on the page by its text, which is passed to the host together with the
    // highlight colour.
    anfitriao_.destacarTexto(textoDoVersiculo(livro, capitulo, versiculo), corDoDestaque);
}
