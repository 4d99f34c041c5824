#include "engine/pasta_de_dados.h"

#include "arquivos_do_leitor.h"
#include "engine/funclib.h"
#include "engine/texto_1252.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <regex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace pastaDeDados {
namespace {

// A digest is one line of hexadecimal digits; anything longer is no digest.
constexpr std::size_t tamanhoDaAssinatura = 256;

Local& localDeTeste() {
    static Local local;
    return local;
}

bool ehPasta(const fs::path& caminho) {
    std::error_code erro;
    return fs::is_directory(caminho, erro);
}

std::string variavel(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? valor : "";
}

std::string pastaPessoal(const Ambiente& ambiente) {
    if (!ambiente.home.empty())
        return ambiente.home;
    const passwd* conta = ::getpwuid(::getuid());
    return conta && conta->pw_dir ? conta->pw_dir : "";
}

// $XDG_DATA_HOME when it is an absolute path, as the XDG base directories ask; otherwise
// ~/.local/share. Empty when there is no home folder either.
std::string raizDosDadosDoUsuario(const Ambiente& ambiente) {
    if (!ambiente.xdgDataHome.empty() && ambiente.xdgDataHome.front() == '/')
        return ambiente.xdgDataHome;
    const std::string casa = pastaPessoal(ambiente);
    return casa.empty() ? "" : casa + "/.local/share";
}

const std::vector<std::regex>& padroesDoLeitor() {
    static const std::vector<std::regex> padroes = [] {
        std::vector<std::regex> lista;
        for (const char* padrao : configuracao::arquivosDoLeitor)
            lista.emplace_back(padrao, std::regex::ECMAScript);
        return lista;
    }();
    return padroes;
}

std::string falha(const std::string& caminho, const std::error_code& erro) {
    return texto1252::deUtf8("Não foi possível preparar a pasta de dados [") + caminho +
           "]: " + texto1252::deUtf8(erro.message());
}

// The same size and date: the copy of this shipped file, or a link to it, left as it was.
// One stat of each, since this runs for every shipped file at every start.
bool mesmaCopia(const fs::path& enviado, const fs::path& destino) {
    struct stat a {};
    struct stat b {};
    return ::stat(enviado.c_str(), &a) == 0 && ::stat(destino.c_str(), &b) == 0 &&
           a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The reader's folder links to the shipped files the program only reads (translations,
// languages, pictures, sounds, music), so the first start is quick and takes little room.
// A plug-in's files are copied: a plug-in finds its folder by its program's real path and
// writes there.
bool ehLigado(std::string_view relativo) {
    return relativo.substr(0, 8) != "plugins/";
}

// A hidden temporary name in the destination's folder, of the writers' kind, so a start
// killed midway leaves nothing a listing shows and the sweep of old temporaries removes it.
std::optional<fs::path> nomeTemporario(const fs::path& destino) {
    std::string modelo =
        (destino.parent_path() / ("." + destino.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(modelo.data());
    if (fd < 0)
        return std::nullopt;
    ::close(fd);
    return fs::path(modelo);
}

// Puts the shipped file in place through the temporary name and a rename, so an interrupted
// start leaves the old file or the new one: a link to it, or a copy that keeps its date,
// which tells the next start it is current, and its permissions (a plug-in's program stays
// executable), made writable by its owner.
std::error_code colocar(const fs::path& origem, const fs::path& destino, bool ligar) {
    std::error_code erro;
    const auto nome = nomeTemporario(destino);
    if (!nome)
        return {errno, std::generic_category()};
    const fs::path& temporario = *nome;
    if (ligar) {
        fs::remove(temporario, erro);
        if (!erro)
            fs::create_symlink(origem, temporario, erro);
    } else {
        fs::copy_file(origem, temporario, fs::copy_options::overwrite_existing, erro);
        if (!erro)
            fs::permissions(temporario, fs::status(origem).permissions() | fs::perms::owner_write,
                            erro);
        if (!erro)
            fs::last_write_time(temporario, fs::last_write_time(origem), erro);
    }
    if (!erro)
        fs::rename(temporario, destino, erro);
    if (erro) {
        std::error_code ignorado;
        fs::remove(temporario, ignorado);
    }
    return erro;
}

// One shipped file brought into the reader's folder when it must be; empty when all went well.
std::optional<std::string> trazer(const fs::directory_entry& enviado, const std::string& relativo,
                                  const fs::path& dados) {
    const fs::path destino = dados / relativo;
    std::error_code erro;
    if (enviado.path().filename() == ".keep") {
        fs::create_directories(destino.parent_path(), erro);
        return erro ? std::optional(falha(destino.parent_path().string(), erro)) : std::nullopt;
    }
    if (mesmaCopia(enviado.path(), destino))
        return std::nullopt;
    const bool existe = fs::exists(fs::symlink_status(destino, erro));
    const bool doLeitor = ehDoLeitor(relativo);
    if (existe && doLeitor)
        return std::nullopt;
    fs::create_directories(destino.parent_path(), erro);
    if (!erro)
        erro = colocar(enviado.path(), destino, ehLigado(relativo) && !doLeitor);
    return erro ? std::optional(falha(destino.string(), erro)) : std::nullopt;
}

// Every shipped file brought into the reader's folder as it must be.
std::optional<std::string> trazerTudo(const Local& local) {
    std::error_code erro;
    const fs::path enviados = local.enviados;
    fs::recursive_directory_iterator it(enviados, erro);
    if (erro)
        return falha(local.enviados, erro);
    for (; !erro && it != fs::recursive_directory_iterator(); it.increment(erro)) {
        if (!it->is_regular_file(erro))
            continue;
        const std::string relativo = it->path().lexically_relative(enviados).generic_string();
        if (auto problema = trazer(*it, relativo, local.dados))
            return problema;
    }
    return erro ? std::optional(falha(local.enviados, erro)) : std::nullopt;
}

} // namespace

Ambiente ambienteDoProcesso() {
    return {variavel("XDG_DATA_HOME"), variavel("HOME")};
}

Local portatil(const std::string& pastaDoPrograma) {
    return {false, pastaDoPrograma, pastaDoPrograma + "/dados",
            "",    pastaDoPrograma, pastaDoPrograma};
}

Local decidir(const std::string& pastaDoPrograma, const Ambiente& ambiente) {
    const fs::path aoLado = fs::path(pastaDoPrograma) / "dados";
    if (ehPasta(aoLado) && ::access(aoLado.c_str(), W_OK) == 0)
        return portatil(pastaDoPrograma);
    const fs::path prefixo = fs::path(pastaDoPrograma).parent_path();
    const fs::path compartilhado = prefixo / "share" / "korim";
    Local local;
    if (ehPasta(compartilhado / "dados")) {
        local.enviados = (compartilhado / "dados").string();
        local.recursos = compartilhado.string();
        local.modulos = (prefixo / "lib" / "korim" / "modulos").string();
    } else if (ehPasta(aoLado)) {
        local.enviados = aoLado.string();
        local.recursos = local.modulos = pastaDoPrograma;
    } else {
        return portatil(pastaDoPrograma);
    }
    local.instalado = true;
    const std::string raiz = raizDosDadosDoUsuario(ambiente);
    if (!raiz.empty()) {
        local.base = raiz + "/korim";
        local.dados = local.base + "/dados";
    }
    return local;
}

const Local& atual() {
    if (!localDeTeste().base.empty())
        return localDeTeste();
    static const Local local = decidir(Funclib::pastaDoPrograma(), ambienteDoProcesso());
    return local;
}

void usar(const Local& local) {
    localDeTeste() = local;
}

bool ehDoLeitor(std::string_view relativo) {
    const std::string caminho(relativo);
    for (const auto& padrao : padroesDoLeitor()) {
        if (std::regex_search(caminho, padrao))
            return true;
    }
    return false;
}

std::optional<std::string> preparar(const Local& local) {
    if (!local.instalado)
        return std::nullopt;
    if (local.dados.empty())
        return texto1252::deUtf8("Não foi possível preparar a pasta de dados: sem pasta pessoal "
                                 "($HOME).");
    // The package's digest of its data, unchanged since the last refresh: nothing to walk.
    const auto assinatura =
        Funclib::lerArquivo(local.enviados + ".assinatura", tamanhoDaAssinatura);
    const std::string guardada = local.base + "/dados.assinatura";
    if (assinatura && ehPasta(local.dados) &&
        Funclib::lerArquivo(guardada, tamanhoDaAssinatura) == assinatura)
        return std::nullopt;
    std::error_code erro;
    fs::create_directories(local.dados, erro);
    if (erro)
        return falha(local.dados, erro);
    if (auto problema = trazerTudo(local))
        return problema;
    // A digest that cannot be kept only makes the next start walk the files again.
    if (assinatura && !Funclib::gravarArquivo(*assinatura, guardada))
        fs::remove(guardada, erro);
    return std::nullopt;
}

} // namespace pastaDeDados
