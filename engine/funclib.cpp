/*
 * File, text, colour and font helpers over the program's data folder. Reads go through
 * abrirArquivoComum, which admits only regular files, and then through lerAteOFim with a byte
 * limit. Writes build the whole content first and put it in a hidden temporary file next to the
 * target, then rename it over the target. A reader therefore sees either the old file or the whole
 * new one. Every write step passes through falhar, where a FalhaDeGravacao object can make one
 * chosen step fail. The test folder and the armed fault are function-local statics shared by every
 * caller.
 */
#include "engine/funclib.h"

#include "engine/pasta_de_dados.h"
#include "engine/texto_1252.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Funclib {
namespace {

// Empty unless a test has set a folder; when set, pastaDoPrograma returns it instead of the
// executable's folder.
std::string& pastaDeTeste() {
    static std::string pasta;
    return pasta;
}

std::string pastaDoExecutavel() {
    std::error_code erro;
    // The /proc/self/exe link names the running executable. When it cannot be read, the current
    // folder is used.
    const fs::path exe = fs::read_symlink("/proc/self/exe", erro);
    if (erro)
        return fs::current_path(erro).string();
    return exe.parent_path().string();
}

// The fault armed by FalhaDeGravacao: the step that fails, how many calls of that step remain
// before it fails, and whether it has fired, so it fires only once.
struct FalhaArmada {
    bool armada = false;
    EtapaDaGravacao etapa = EtapaDaGravacao::abrir;
    int restantes = 0;
    bool disparou = false;
};

FalhaArmada& falhaArmada() {
    static FalhaArmada falha;
    return falha;
}

// True when the armed fault seam makes this step fail now.
bool falhar(EtapaDaGravacao etapa) {
    FalhaArmada& f = falhaArmada();
    // The countdown moves only on calls of the armed step. Armed with 3 for escrever, the first
    // two writes pass and the third fails; armed with 1 or 0, the first one fails.
    if (!f.armada || f.disparou || f.etapa != etapa || --f.restantes > 0)
        return false;
    f.disparou = true;
    // Sets errno as a real failing call would, so callers that read it see an I/O error.
    errno = EIO;
    return true;
}

int abrirTemporario(std::string& modelo) {
    return falhar(EtapaDaGravacao::abrir) ? -1 : ::mkstemp(modelo.data());
}

ssize_t escrever(int fd, const char* bytes, std::size_t tamanho) {
    if (!falhar(EtapaDaGravacao::escrever))
        return ::write(fd, bytes, tamanho);
    // A disk that fills up midway leaves part of the bytes written.
    static_cast<void>(::write(fd, bytes, tamanho / 2));
    errno = ENOSPC;
    return -1;
}

bool escreverTudo(int fd, std::string_view conteudo) {
    std::size_t escrito = 0;
    while (escrito < conteudo.size()) {
        const ssize_t n = escrever(fd, conteudo.data() + escrito, conteudo.size() - escrito);
        // A write interrupted by a signal is retried. A zero-byte write counts as failure, so the
        // loop cannot spin.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        escrito += static_cast<std::size_t>(n);
    }
    return true;
}

// Starts the new bytes on their way to the disk before the rename without waiting for them:
// a full fdatasync costs a pen stroke several milliseconds, and the file system already
// writes a file renamed over another before the rename itself.
bool descarregar(int fd) {
    return !falhar(EtapaDaGravacao::descarregar) &&
           ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0;
}

bool fechar(int fd) {
    // Closes before asking the seam, so the descriptor is released even when a fault is simulated.
    const bool fechou = ::close(fd) == 0;
    return !falhar(EtapaDaGravacao::fechar) && fechou;
}

bool renomear(const std::string& de, const std::string& para) {
    return !falhar(EtapaDaGravacao::renomear) && std::rename(de.c_str(), para.c_str()) == 0;
}

bool gravarSubstituindo(std::string_view conteudo, const std::string& arquivo) {
    // Without a slash, rfind gives npos and barra wraps to 0: "dados.txt" gives
    // ".dados.txt.tmp-XXXXXX" and "a/b.txt" gives "a/.b.txt.tmp-XXXXXX".
    const std::size_t barra = arquivo.rfind('/') + 1;
    // The temporary sits in the target's own folder, so the rename stays within one file system.
    // Its leading dot and the ".tmp-" plus six characters that mkstemp puts in place of XXXXXX are
    // what ehOculto and ehTemporario look for.
    std::string modelo = arquivo.substr(0, barra) + "." + arquivo.substr(barra) + ".tmp-XXXXXX";
    const int fd = abrirTemporario(modelo);
    if (fd < 0)
        return false;
    // mkstemp creates the file with mode 0600, so fchmod sets 0644 before the file takes the
    // target's place.
    const bool gravou = escreverTudo(fd, conteudo) && ::fchmod(fd, 0644) == 0 && descarregar(fd);
    const bool fechou = fechar(fd);
    // The rename is the last step, so any earlier failure leaves the target untouched, with only
    // the temporary file to delete.
    if (!gravou || !fechou || !renomear(modelo, arquivo)) {
        std::remove(modelo.c_str());
        return false;
    }
    return true;
}

// A folder or a device in the file's place is never replaced: it is no file of the reader's.
bool podeSerSubstituido(const std::string& arquivo) {
    struct stat info {};
    // A path that cannot be examined, such as one that does not exist yet, may be written. lstat
    // does not follow a link, so a link in the file's place is itself replaced by the rename.
    if (::lstat(arquivo.c_str(), &info) != 0)
        return true;
    return !S_ISDIR(info.st_mode) && !S_ISCHR(info.st_mode) && !S_ISBLK(info.st_mode);
}

bool ehArquivoComum(const std::string& arquivo) {
    struct stat info {};
    // stat follows links, so a link to a regular file counts as one.
    return ::stat(arquivo.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Reads from fd until `quantos` bytes are in or the file ends; how many came, none when a
// read fails.
std::optional<std::size_t> encher(int fd, char* destino, std::size_t quantos) {
    std::size_t lidos = 0;
    while (lidos < quantos) {
        const ssize_t n = ::read(fd, destino + lidos, quantos - lidos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        lidos += static_cast<std::size_t>(n);
    }
    return lidos;
}

// The bytes of an open file, up to its end; none when they pass the limit or a read fails.
// They are read straight into the text, with room for one byte more than the size, so the
// end is seen without growing; the size is a hint only: a file that grew meanwhile is read
// on, up to the limit.
std::optional<std::string> lerAteOFim(int fd, std::size_t tamanho, std::size_t limite) {
    constexpr std::size_t primeiraLeitura = 4096;
    // When limite is semLimite, teto stays semLimite itself instead of gaining one.
    const std::size_t teto = limite == semLimite ? limite : limite + 1;
    // With limite 100 and a 200-byte file, teto is 101 and the buffer 101: it fills, doubling is
    // refused, and the read fails. A 100-byte file stops at 100, short of 101, and is kept.
    std::string conteudo(std::min(std::max(tamanho + 1, primeiraLeitura), teto), '\0');
    std::size_t lidos = 0;
    for (;;) {
        // When the buffer is full, it doubles up to teto; once teto bytes are in, the file is past
        // limite and the read gives up.
        if (lidos == conteudo.size()) {
            if (lidos >= teto)
                return std::nullopt;
            conteudo.resize(std::min(conteudo.size() * 2, teto));
        }
        const auto n = encher(fd, conteudo.data() + lidos, conteudo.size() - lidos);
        if (!n)
            return std::nullopt;
        lidos += *n;
        // Short of the room: the file ended.
        if (lidos < conteudo.size())
            break;
    }
    if (lidos > limite)
        return std::nullopt;
    conteudo.resize(lidos);
    return conteudo;
}

// Reads a regular file from `inicio(tamanho)` on; none past the limit, or when the memory for
// it cannot be had.
template <typename Inicio>
std::optional<std::string> lerArquivoComum(const std::string& arquivo, std::size_t limite,
                                           Inicio inicio) {
    std::size_t tamanho = 0;
    const ArquivoAberto aberto = abrirArquivoComum(arquivo, tamanho);
    if (aberto.fd() < 0)
        return std::nullopt;
    // desde is where reading starts: 0 for the whole file, or the offset where the wanted last
    // bytes begin.
    const auto desde = static_cast<std::size_t>(inicio(tamanho));
    // Only the bytes after desde count against the limit, and the seek must succeed before any
    // read.
    if (tamanho - desde > limite || ::lseek(aberto.fd(), static_cast<off_t>(desde), SEEK_SET) < 0)
        return std::nullopt;
    // A file the memory cannot hold is one that cannot be read, like any other.
    try {
        return lerAteOFim(aberto.fd(), tamanho - desde, limite);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool ehOculto(const std::string& nome) {
    return !nome.empty() && nome[0] == '.';
}

bool confereLiteral(std::string_view nome, std::string_view mascara) {
    // Iterative wildcard match with one back-tracking point for the last "*".
    std::size_t n = 0, m = 0, estrela = std::string_view::npos, volta = 0;
    while (n < nome.size()) {
        // A "*" of the mask is a wildcard even where the name holds a "*" too.
        if (m < mascara.size() && mascara[m] == '*') {
            // Records where the "*" stands and the name position it started at; a later mismatch
            // retries with the "*" taking one more character.
            estrela = m++;
            volta = n;
        } else if (m < mascara.size() && (mascara[m] == '?' || texto1252::maiuscula(mascara[m]) ==
                                                                   texto1252::maiuscula(nome[n]))) {
            // Characters compare through texto1252::maiuscula, so case is ignored; "?" takes any
            // single character.
            ++n;
            ++m;
        } else if (estrela != std::string_view::npos) {
            // For example, "a*c" against "abxc": the "*" first takes "b", then "x" fails against
            // "c", so the "*" takes "bx" and "c" matches.
            m = estrela + 1;
            n = ++volta;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing, so "abc*" matches "abc".
    while (m < mascara.size() && mascara[m] == '*')
        ++m;
    return m == mascara.size();
}

enum class Filtro { qualquer, comuns, pastas };

ListaDeLinhas listar(const std::string& pasta, const std::string& mascara, Filtro filtro) {
    ListaDeLinhas nomes;
    std::error_code erro;
    fs::directory_iterator it(pasta, erro);
    if (erro)
        return nomes;
    // directory_iterator never yields "." and "..", so the any-kind listing adds them itself when
    // the mask matches them.
    if (filtro == Filtro::qualquer)
        for (const char* especial : {".", ".."})
            if (confereMascara(especial, mascara))
                nomes.emplace_back(especial);
    for (; it != fs::directory_iterator(); it.increment(erro)) {
        // An error while iterating ends the listing with the names found so far.
        if (erro)
            break;
        const std::string nome = it->path().filename().string();
        if (!confereMascara(nome, mascara))
            continue;
        std::error_code e2;
        const bool ehPasta = it->is_directory(e2);
        // Ordinary files leave out folders, hidden names, leftover temporaries and anything that
        // is not a regular file.
        if (filtro == Filtro::comuns &&
            (ehPasta || ehOculto(nome) || ehTemporario(nome) || !it->is_regular_file(e2)))
            continue;
        // Hidden folders are left out. is_directory follows links, so a link to a folder is
        // listed.
        if (filtro == Filtro::pastas && (!ehPasta || ehOculto(nome)))
            continue;
        nomes.push_back(nome);
    }
    return nomes;
}

struct NomeDeCor {
    Cor valor;
    const char* nome;
};

constexpr Cor sistema(Cor indice) {
    return 0xFF000000u | indice;
}

// textoDaCor scans this table in order by value, and corDoTexto by name ignoring case. A value
// missing from it is written in hex and read back through the "$" form.
constexpr std::array<NomeDeCor, 48> nomesDeCores{{
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {sistema(0), "clScrollBar"},
    {sistema(1), "clBackground"},
    {sistema(2), "clActiveCaption"},
    {sistema(3), "clInactiveCaption"},
    {sistema(4), "clMenu"},
    {sistema(5), "clWindow"},
    {sistema(6), "clWindowFrame"},
    {sistema(7), "clMenuText"},
    {sistema(8), "clWindowText"},
    {sistema(9), "clCaptionText"},
    {sistema(10), "clActiveBorder"},
    {sistema(11), "clInactiveBorder"},
    {sistema(12), "clAppWorkSpace"},
    {sistema(13), "clHighlight"},
    {sistema(14), "clHighlightText"},
    {sistema(15), "clBtnFace"},
    {sistema(16), "clBtnShadow"},
    {sistema(17), "clGrayText"},
    {sistema(18), "clBtnText"},
    {sistema(19), "clInactiveCaptionText"},
    {sistema(20), "clBtnHighlight"},
    {sistema(21), "cl3DDkShadow"},
    {sistema(22), "cl3DLight"},
    {sistema(23), "clInfoText"},
    {sistema(24), "clInfoBk"},
    {sistema(26), "clHotLight"},
    {sistema(27), "clGradientActiveCaption"},
    {sistema(28), "clGradientInactiveCaption"},
    {sistema(29), "clMenuHighlight"},
    {sistema(30), "clMenuBar"},
    {0x1FFFFFFF, "clNone"},
    {0x20000000, "clDefault"},
}};

// In the order of the four flags that gravarFonte and lerFonte walk.
const char* const estilos[4] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

} // namespace

// ---- Paths and files ----

std::string pastaDoPrograma() {
    if (!pastaDeTeste().empty())
        return pastaDeTeste();
    // Looked up once and kept; a test folder set later still takes precedence.
    static const std::string pasta = pastaDoExecutavel();
    return pasta;
}

void definirPastaDoProgramaParaTestes(const std::string& pasta) {
    pastaDeTeste() = pasta;
    // Also switches the data folder, to Local{} for an empty path or to portatil(pasta) otherwise,
    // so caminhoDados follows the test folder.
    pastaDeDados::usar(pasta.empty() ? pastaDeDados::Local{} : pastaDeDados::portatil(pasta));
}

std::string caminhoDados(std::string_view cauda) {
    // A "/" always goes between the data folder and cauda.
    std::string caminho = pastaDeDados::atual().dados + "/";
    caminho += cauda;
    return caminho;
}

bool arquivoExiste(const std::string& arquivo) {
    return ehArquivoComum(arquivo);
}

ArquivoAberto::~ArquivoAberto() {
    if (fd_ >= 0)
        ::close(fd_);
}

ArquivoAberto abrirArquivoComum(const std::string& arquivo, std::size_t& tamanho) {
    if (!ehArquivoComum(arquivo))
        return ArquivoAberto(-1);
    // Opens read-only and not inherited by child processes. O_NONBLOCK keeps the open from waiting
    // if the path was swapped for a pipe after the check.
    const int fd = ::open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    // The path may change between stat and open, so the open descriptor is checked again before
    // use.
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return ArquivoAberto(-1);
    }
    // When open failed, info is still zeroed and tamanho becomes 0; callers see fd() < 0.
    tamanho = static_cast<std::size_t>(info.st_size);
    return ArquivoAberto(fd);
}

bool ehTemporario(std::string_view nome) {
    constexpr std::string_view marca = ".tmp-";
    constexpr std::size_t sorteados = 6;
    // ".tmp-" and the six characters need at least one character before them, 12 in all:
    // ".a.tmp-Ab3x9Z" passes, ".tmp-Ab3x9Z" alone does not.
    if (nome.size() < marca.size() + sorteados + 1)
        return false;
    const std::string_view cauda = nome.substr(nome.size() - sorteados);
    return nome.substr(nome.size() - sorteados - marca.size(), marca.size()) == marca &&
           std::all_of(cauda.begin(), cauda.end(), [](char c) {
               // The six trailing characters must be ASCII letters or digits.
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

void removerTemporariosAntigos(const std::string& pasta, long long idadeEmSegundos) {
    std::error_code erro;
    // Files last written at or before now minus the age count as old: an age of 3600 removes
    // temporaries untouched for an hour or more.
    const auto limite = fs::file_time_type::clock::now() - std::chrono::seconds(idadeEmSegundos);
    // Links are not followed: only the program folder's own files are looked at.
    fs::recursive_directory_iterator it(pasta, fs::directory_options::skip_permission_denied, erro);
    // The first iteration error stops the sweep.
    for (; !erro && it != fs::recursive_directory_iterator(); it.increment(erro)) {
        std::error_code e2;
        // Each check writes e2, and the final !e2 keeps a file whose checks failed from being
        // removed.
        if (ehTemporario(it->path().filename().string()) && it->is_regular_file(e2) &&
            !it->is_symlink(e2) && it->last_write_time(e2) <= limite && !e2)
            fs::remove(it->path(), e2);
    }
}

VersaoDoArquivo versaoDoArquivo(const std::string& arquivo) {
    struct stat info {};
    if (::stat(arquivo.c_str(), &info) != 0)
        return {};
    // Device, inode, size and modification time in nanoseconds. A file replaced by rename gets a
    // new inode, so its version changes even when size and time match. The result is empty when
    // stat fails.
    return {static_cast<unsigned long long>(info.st_dev),
            static_cast<unsigned long long>(info.st_ino), static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

std::optional<std::string> lerArquivo(const std::string& arquivo, std::size_t limite) {
    // Starts at byte 0, so limite applies to the whole file.
    return lerArquivoComum(arquivo, limite, [](std::size_t) { return std::size_t{0}; });
}

std::optional<std::string> lerInicioDoArquivo(const std::string& arquivo, std::size_t tamanho) {
    std::size_t doArquivo = 0;
    const ArquivoAberto aberto = abrirArquivoComum(arquivo, doArquivo);
    if (aberto.fd() < 0)
        return std::nullopt;
    // Reads at most tamanho bytes, with no other limit; a shorter file gives all it has.
    std::string inicio(tamanho, '\0');
    const auto lidos = encher(aberto.fd(), inicio.data(), tamanho);
    if (!lidos)
        return std::nullopt;
    inicio.resize(*lidos);
    return inicio;
}

std::optional<std::string> lerFimDoArquivo(const std::string& arquivo, std::size_t tamanho) {
    return lerArquivoComum(arquivo, tamanho, [tamanho](std::size_t total) {
        // A 100-byte file asked for its last 30 bytes starts at 70, and a shorter file is read
        // whole. The limit equals tamanho, so a file growing past it during the read fails.
        return total > tamanho ? total - tamanho : std::size_t{0};
    });
}

bool LeitorDeLinhas::proxima(std::string_view& linha) {
    if (inicio_ >= conteudo_.size())
        return false;
    // The positions of the next CR and LF are cached and searched again only once reading has
    // passed them. npos is never behind, so a break kind that has run out is not searched for
    // again.
    if (!procurado_ || cr_ < inicio_)
        cr_ = conteudo_.find('\r', inicio_);
    if (!procurado_ || lf_ < inicio_)
        lf_ = conteudo_.find('\n', inicio_);
    procurado_ = true;
    // The line ends at whichever break comes first, or at the end of the text.
    const std::size_t fim = std::min(std::min(cr_, lf_), conteudo_.size());
    linha = conteudo_.substr(inicio_, fim - inicio_);
    // A CR directly followed by LF is one break: "a\r\nb" gives "a" and "b", while "a\r\rb" gives
    // "a", "" and "b". A final break adds no empty line.
    inicio_ = fim + (fim == cr_ && lf_ == fim + 1 ? 2 : 1);
    return true;
}

std::vector<std::string_view> separarLinhasSemCopiar(std::string_view conteudo) {
    // The views point into conteudo and are valid only while it lives.
    std::vector<std::string_view> linhas;
    LeitorDeLinhas leitor(conteudo);
    for (std::string_view linha; leitor.proxima(linha);)
        linhas.push_back(linha);
    return linhas;
}

ListaDeLinhas separarLinhas(std::string_view conteudo) {
    const auto vistas = separarLinhasSemCopiar(conteudo);
    return ListaDeLinhas(vistas.begin(), vistas.end());
}

std::optional<ListaDeLinhas> carregarLinhas(const std::string& arquivo, std::size_t limite) {
    // A file that is missing, unreadable or over limite gives none, not an empty list.
    auto conteudo = lerArquivo(arquivo, limite);
    if (!conteudo)
        return std::nullopt;
    return separarLinhas(*conteudo);
}

std::string lerLinha(int indice, const std::string& arquivo) {
    // A negative index, a missing file and a file too short all give an empty text, the same as an
    // empty line.
    if (indice < 0)
        return {};
    auto linhas = carregarLinhas(arquivo);
    if (!linhas || static_cast<std::size_t>(indice) >= linhas->size())
        return {};
    return std::move((*linhas)[static_cast<std::size_t>(indice)]);
}

bool gravarArquivo(std::string_view conteudo, const std::string& arquivo) {
    // Refuses folders and devices before any temporary file is made.
    return podeSerSubstituido(arquivo) && gravarSubstituindo(conteudo, arquivo);
}

FalhaDeGravacao::FalhaDeGravacao(EtapaDaGravacao etapa, int enesima) {
    // Arms the one shared fault. Arming another replaces it, and destroying either object disarms
    // it.
    falhaArmada() = {true, etapa, enesima, false};
}

FalhaDeGravacao::~FalhaDeGravacao() {
    falhaArmada() = {};
}

bool FalhaDeGravacao::disparou() const {
    return falhaArmada().disparou;
}

bool gravarLinhas(const ListaDeLinhas& linhas, const std::string& arquivo) {
    std::string conteudo;
    for (const auto& l : linhas) {
        conteudo += l;
        // Every line, the last included, ends in CR LF; an empty list writes an empty file.
        conteudo += "\r\n";
    }
    return gravarArquivo(conteudo, arquivo);
}

bool gravarLinha(const std::string& texto, const std::string& arquivo) {
    return gravarLinhas({texto}, arquivo);
}

bool gravarDuasLinhas(const std::string& linha1, const std::string& linha2,
                      const std::string& arquivo) {
    return gravarLinhas({linha1, linha2}, arquivo);
}

bool criarPastas(const std::string& caminho) {
    const std::string_view aparado = texto1252::aparar(caminho);
    // Surrounding blanks are trimmed first, and a path of blanks only is refused.
    if (aparado.empty())
        return false;
    std::error_code erro;
    fs::create_directories(fs::path(aparado), erro);
    // Success means a folder is there afterwards, so one that already existed also gives true.
    return fs::is_directory(fs::path(aparado), erro);
}

bool confereMascara(std::string_view nome, std::string_view mascara) {
    if (confereLiteral(nome, mascara))
        return true;
    // As on the reader's original platform, "name.*" also matches a name without a dot.
    if (mascara.size() >= 2 && mascara.substr(mascara.size() - 2) == ".*" &&
        nome.find('.') == std::string_view::npos)
        return confereLiteral(nome, mascara.substr(0, mascara.size() - 2));
    return false;
}

ListaDeLinhas listarArquivos(const std::string& pasta, const std::string& mascara) {
    return listar(pasta, mascara, Filtro::qualquer);
}

ListaDeLinhas listarArquivosComuns(const std::string& pasta, const std::string& mascara) {
    return listar(pasta, mascara, Filtro::comuns);
}

ListaDeLinhas listarSons(const std::string& pasta, const std::string& mascara) {
    ListaDeLinhas sons;
    for (auto& nome : listar(pasta, mascara, Filtro::comuns)) {
        const std::string ext = extensao(nome);
        // The extension comparison is case-sensitive: "a.WAV" is not listed.
        if (ext == "wav" || ext == "mp3" || ext == "mid")
            sons.push_back(std::move(nome));
    }
    return sons;
}

ListaDeLinhas listarPastas(const std::string& pasta, const std::string& mascara) {
    return listar(pasta, mascara, Filtro::pastas);
}

std::string extensao(const std::string& arquivo) {
    // Scans back for the last dot and returns what follows it: "a.b.mp3" gives "mp3" and "x."
    // gives "". The first character is never examined, so ".wav" and names without a dot give
    // ".erro".
    for (std::size_t i = arquivo.size(); i > 1; --i)
        if (arquivo[i - 1] == '.')
            return arquivo.substr(i);
    return ".erro";
}

std::string nomeSemExtensao(const std::string& arquivo) {
    // Cuts at the first dot, unlike extensao: "a.b.mp3" gives "a", and a name without a dot is
    // kept whole.
    return arquivo.substr(0, arquivo.find('.'));
}

// ---- Text ----

std::string campo(std::string_view texto, int indice, char separador) {
    if (indice < 0)
        return {};
    std::size_t inicio = 0;
    // Skips indice separators: campo("1 2 3", 1, ' ') gives "2". Adjacent separators give empty
    // fields, and an index past the last field gives "".
    for (int i = 0; i < indice; ++i) {
        const std::size_t p = texto.find(separador, inicio);
        if (p == std::string_view::npos)
            return {};
        inicio = p + 1;
    }
    const std::size_t fim = texto.find(separador, inicio);
    // The last field runs to the end of the text.
    return std::string(texto.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio));
}

std::string trocarCaractere(std::string texto, char de, char para) {
    for (char& c : texto)
        if (c == de)
            c = para;
    return texto;
}

void anexarEscapado(std::string& destino, std::string_view texto) {
    std::size_t inicio = 0;
    // Only &, <, > and " are escaped; the text between them is appended unchanged.
    for (std::size_t i = texto.find_first_of("&<>\""); i != std::string_view::npos;
         i = texto.find_first_of("&<>\"", inicio)) {
        destino.append(texto.substr(inicio, i - inicio));
        destino += texto[i] == '&'   ? "&amp;"
                   : texto[i] == '<' ? "&lt;"
                   : texto[i] == '>' ? "&gt;"
                                     : "&quot;";
        inicio = i + 1;
    }
    destino.append(texto.substr(inicio));
}

std::string substituirTudo(std::string_view texto, std::string_view de, std::string_view para) {
    // An empty pattern would match everywhere, so the text comes back as it is.
    if (de.empty())
        return std::string(texto);
    std::string r;
    std::size_t inicio = 0;
    // Matches do not overlap, since scanning resumes after each one: substituirTudo("aaa", "aa",
    // "b") gives "ba".
    for (std::size_t p; (p = texto.find(de, inicio)) != std::string_view::npos;
         inicio = p + de.size()) {
        r += texto.substr(inicio, p - inicio);
        r += para;
    }
    r += texto.substr(inicio);
    return r;
}

std::string semAcentos(std::string texto) {
    // Built once, on the first call; bytes not listed map to themselves.
    static const auto tabela = [] {
        std::array<char, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = static_cast<char>(i);
        auto faixa = [&t](std::initializer_list<int> codigos, char letra) {
            for (int c : codigos) {
                // Each listed byte maps to the given letter, and the byte 0x20 above it to that
                // letter plus 0x20; a space sets no second byte.
                t[c] = letra;
                if (letra != ' ')
                    t[c + 0x20] = static_cast<char>(letra + 0x20);
            }
        };
        faixa({0xC0, 0xC1, 0xC2, 0xC3, 0xC4}, 'A');
        faixa({0xC7}, 'C');
        faixa({0xC8, 0xC9, 0xCA, 0xCB}, 'E');
        faixa({0xCC, 0xCD, 0xCE, 0xCF}, 'I');
        faixa({0xD1}, 'N');
        faixa({0xD2, 0xD3, 0xD4, 0xD5, 0xD6}, 'O');
        faixa({0xD9, 0xDA, 0xDB, 0xDC}, 'U');
        faixa({'^', '`', '~', 0xA8, 0xB4}, ' ');
        return t;
    }();
    for (char& c : texto)
        c = tabela[static_cast<unsigned char>(c)];
    return texto;
}

std::string semEspacos(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    // Only the space character is removed; tabs and other blanks stay.
    for (char c : texto)
        if (c != ' ')
            r += c;
    return r;
}

bool ehDigito(char c) {
    return c >= '0' && c <= '9';
}

bool soDigitos(std::string_view texto) {
    // An empty text does not count as all digits.
    if (texto.empty())
        return false;
    for (char c : texto)
        if (!ehDigito(c))
            return false;
    return true;
}

void trocarTextos(std::string& a, std::string& b) {
    a.swap(b);
}

std::optional<int> lerInteiro(std::string_view texto) {
    // std::from_chars takes no leading "+", so one is dropped first. The whole rest must then
    // parse, so " 12", "12a" and values outside int give none.
    if (!texto.empty() && texto[0] == '+')
        texto.remove_prefix(1);
    int valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
        return std::nullopt;
    return valor;
}

// ---- Colours and fonts ----

Cor corInversa(Cor cor) {
    // Complements the low 24 bits and clears the top byte: 0x000000 gives 0xFFFFFF, and any
    // top-byte bits of the input are lost.
    return ~cor & 0x00FFFFFFu;
}

std::string textoDaCor(Cor cor) {
    for (const auto& [valor, nome] : nomesDeCores)
        if (valor == cor)
            return nome;
    char hex[16];
    // A value without a name becomes "$" and eight hex digits: 0x123456 gives "$00123456".
    std::snprintf(hex, sizeof hex, "$%08X", cor);
    return hex;
}

std::optional<Cor> corDoTexto(std::string_view texto) {
    texto = texto1252::aparar(texto);
    // Names match after trimming and with case ignored.
    const std::string procurado = texto1252::minusculas(texto);
    for (const auto& [valor, nome] : nomesDeCores)
        if (texto1252::minusculas(nome) == procurado)
            return valor;
    Cor valor = 0;
    const bool hex = !texto.empty() && texto[0] == '$';
    const std::string_view digitos = hex ? texto.substr(1) : texto;
    // Hex takes at most 8 digits after "$" and decimal at most 10. A value from_chars cannot fit
    // in Cor fails, and so does any text left unparsed.
    if (digitos.empty() || digitos.size() > (hex ? 8u : 10u))
        return std::nullopt;
    const auto [fim, erro] =
        std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor, hex ? 16 : 10);
    if (erro != std::errc() || fim != digitos.data() + digitos.size())
        return std::nullopt;
    return valor;
}

bool gravarFonte(const std::string& arquivo, const Fonte& fonte) {
    // Seven lines: the name, the colour as textoDaCor writes it, the size, then one line per style
    // holding its name or nothing.
    const bool tem[4] = {fonte.negrito, fonte.italico, fonte.sublinhado, fonte.riscado};
    ListaDeLinhas linhas{fonte.nome, textoDaCor(fonte.cor), std::to_string(fonte.tamanho)};
    for (int i = 0; i < 4; ++i)
        linhas.emplace_back(tem[i] ? estilos[i] : "");
    return gravarLinhas(linhas, arquivo);
}

bool lerFonte(const std::string& arquivo, Fonte& fonte) {
    const auto linhas = carregarLinhas(arquivo);
    // Fewer than seven lines fail; lines beyond the seventh are ignored.
    if (!linhas || linhas->size() < 7)
        return false;
    const auto cor = corDoTexto((*linhas)[1]);
    const auto tamanho = lerInteiro(texto1252::aparar((*linhas)[2]));
    // fonte is assigned only after colour and size both parse, so a failure leaves it unchanged.
    if (!cor || !tamanho)
        return false;
    fonte.nome = (*linhas)[0];
    fonte.cor = *cor;
    fonte.tamanho = *tamanho;
    bool* estilo[4] = {&fonte.negrito, &fonte.italico, &fonte.sublinhado, &fonte.riscado};
    // A style is on when its line holds anything, whatever the text.
    for (int i = 0; i < 4; ++i)
        *estilo[i] = !(*linhas)[3 + static_cast<std::size_t>(i)].empty();
    return true;
}

} // namespace Funclib
