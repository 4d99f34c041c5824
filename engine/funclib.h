#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File and text operations shared by the whole program. Texts are Windows-1252 bytes.
namespace Funclib {

using ListaDeLinhas = std::vector<std::string>;

// ---- Paths and files ----

// Folder of the running executable, without a trailing separator.
std::string pastaDoPrograma();

// Points the engine at another program folder, a portable one. Only tests call this; the
// program itself works from its executable's folder. An empty text restores the default.
void definirPastaDoProgramaParaTestes(const std::string& pasta);

// The data folder (see pastaDeDados) + "/" + the tail, the usual way to name a data file.
std::string caminhoDados(std::string_view cauda);

// No limit on the size of a file that is read.
inline constexpr std::size_t semLimite = static_cast<std::size_t>(-1);

std::string lerLinha(int indice, const std::string& arquivo);
std::optional<ListaDeLinhas> carregarLinhas(const std::string& arquivo,
                                            std::size_t limite = semLimite);

// Splits a whole file's bytes into lines: CR LF, a lone CR and a lone LF all end a
// line; a final line break adds no empty line.
ListaDeLinhas separarLinhas(std::string_view conteudo);
// The same lines as views into the content, for large files read once.
std::vector<std::string_view> separarLinhasSemCopiar(std::string_view conteudo);

// The same lines one at a time, for files too large to hold a list of their lines.
class LeitorDeLinhas {
public:
    explicit LeitorDeLinhas(std::string_view conteudo) : conteudo_(conteudo) {}
    // The next line; false after the last.
    bool proxima(std::string_view& linha);

private:
    std::string_view conteudo_;
    std::size_t inicio_ = 0;
    // The next CR and LF at or after inicio_ (npos when none), each found once.
    std::size_t cr_ = 0;
    std::size_t lf_ = 0;
    bool procurado_ = false;
};

// Line files are replaced whole through a temporary file in the same folder and a
// rename, so a crash or a full disk leaves the old file or the new one, never a torn one.
// Whatever stands at the name (a link, a named pipe) is replaced, never written through;
// a folder or a device is refused.
[[nodiscard]] bool gravarLinhas(const ListaDeLinhas& linhas, const std::string& arquivo);
[[nodiscard]] bool gravarLinha(const std::string& texto, const std::string& arquivo);
[[nodiscard]] bool gravarDuasLinhas(const std::string& linha1, const std::string& linha2,
                                    const std::string& arquivo);
// Replaces a file by exactly these bytes, with the same guarantee as gravarLinhas.
[[nodiscard]] bool gravarArquivo(std::string_view conteudo, const std::string& arquivo);
// The temporary files of those writers are hidden and end in ".tmp-" and six characters
// (".sublinhados.bbl.tmp-a1B2c3"), so no listing of the reader's files shows one; a
// writer killed midway leaves one behind (earlier versions of the program left them
// unhidden, "sublinhados.bbl.tmp-a1B2c3").
bool ehTemporario(std::string_view nome);
// Removes the writers' temporary files under the folder, its subfolders included, that
// were last changed at least `idadeEmSegundos` ago: a younger one may belong to a save
// still under way in another copy of the program.
void removerTemporariosAntigos(const std::string& pasta, long long idadeEmSegundos);
// The steps of that writer, in order: open the temporary file, write it (possibly in
// several calls), flush it to the disk, close it and rename it over the old file.
enum class EtapaDaGravacao { abrir, escrever, descarregar, fechar, renomear };

// A fault seam for tests, like a failing disk: while it lives, the n-th time (from 1) the
// file writer reaches the step, the step fails (a write first writes half of its bytes, a
// close still closes). Only one lives at a time.
class FalhaDeGravacao {
public:
    explicit FalhaDeGravacao(EtapaDaGravacao etapa, int enesima = 1);
    ~FalhaDeGravacao();
    FalhaDeGravacao(const FalhaDeGravacao&) = delete;
    FalhaDeGravacao& operator=(const FalhaDeGravacao&) = delete;

    // Whether the step failed: a writer that never reached it did not.
    bool disparou() const;
};

// Only regular files (a link is followed to one) are read: a named pipe or a device is
// never opened, so a read can neither block nor run without end. None when the file is
// larger than the limit, which is seen before anything is read.
std::optional<std::string> lerArquivo(const std::string& arquivo, std::size_t limite = semLimite);
// The last `tamanho` bytes of a regular file, the whole file when it is not larger.
std::optional<std::string> lerFimDoArquivo(const std::string& arquivo, std::size_t tamanho);
// At most the first `tamanho` bytes of a regular file, however large the file is.
std::optional<std::string> lerInicioDoArquivo(const std::string& arquivo, std::size_t tamanho);
// True for a regular file, or a link to one.
bool arquivoExiste(const std::string& arquivo);

// A file descriptor of a file opened for reading, closed on every way out, an exception's
// too.
class ArquivoAberto {
public:
    explicit ArquivoAberto(int fd) : fd_(fd) {}
    ~ArquivoAberto();
    ArquivoAberto(const ArquivoAberto&) = delete;
    ArquivoAberto& operator=(const ArquivoAberto&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

// A regular file (or a link to one) opened for reading, and its size; fd() is -1 for
// anything else or a file that cannot be opened. Checked before opening, since opening a
// named pipe blocks, and again on what was opened, since the name may have been replaced
// in between.
ArquivoAberto abrirArquivoComum(const std::string& arquivo, std::size_t& tamanho);

// What tells one version of a file from another: every save replaces the file through a
// rename, so a new version is a new inode even when size and time agree.
struct VersaoDoArquivo {
    unsigned long long dispositivo = 0;
    unsigned long long inode = 0;
    long long tamanho = -1;
    long long modificadoEmNs = 0;
    bool operator==(const VersaoDoArquivo&) const = default;
};
// The version of the file now; a missing file has the default one.
VersaoDoArquivo versaoDoArquivo(const std::string& arquivo);

bool criarPastas(const std::string& caminho);

// Folder listings, in the file system's order. Masks are wildcards ("*", "?"),
// compared without regard to case. The lists of regular files and of sounds leave hidden
// files and the writers' temporary files out.
ListaDeLinhas listarArquivos(const std::string& pasta, const std::string& mascara);
ListaDeLinhas listarArquivosComuns(const std::string& pasta, const std::string& mascara);
ListaDeLinhas listarSons(const std::string& pasta, const std::string& mascara);
ListaDeLinhas listarPastas(const std::string& pasta, const std::string& mascara);
bool confereMascara(std::string_view nome, std::string_view mascara);

std::string extensao(const std::string& arquivo);
std::string nomeSemExtensao(const std::string& arquivo);

// ---- Text ----

std::string campo(std::string_view texto, int indice, char separador);
std::string trocarCaractere(std::string texto, char de, char para);
std::string substituirTudo(std::string_view texto, std::string_view de, std::string_view para);
// Appends the text with "&", "<", ">" and '"' written as entities, as HTML and XML text and
// attribute values take it (bytewise, so UTF-8 passes through whole).
void anexarEscapado(std::string& destino, std::string_view texto);
std::string semAcentos(std::string texto);
std::string semEspacos(std::string_view texto);
bool soDigitos(std::string_view texto);
bool ehDigito(char c);
void trocarTextos(std::string& a, std::string& b);

// Decimal integer of a whole text (optional sign, digits only, fits in 32 bits).
std::optional<int> lerInteiro(std::string_view texto);

// ---- Colours and fonts ----

// A colour value laid out as 00BBGGRR; system colours have the high byte 0x80.
using Cor = std::uint32_t;

inline constexpr Cor corRGB(int r, int g, int b) {
    return static_cast<Cor>(r & 0xFF) | (static_cast<Cor>(g & 0xFF) << 8) |
           (static_cast<Cor>(b & 0xFF) << 16);
}
inline constexpr int vermelho(Cor c) {
    return static_cast<int>(c & 0xFF);
}
inline constexpr int verde(Cor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int azul(Cor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

Cor corInversa(Cor cor);
// Colour text: a standard or system colour name where the value has one, else "$"
// and eight upper-case hexadecimal digits.
std::string textoDaCor(Cor cor);
// Reads colour text: a colour name, "$" and hexadecimal digits, or a decimal number.
std::optional<Cor> corDoTexto(std::string_view texto);

struct Fonte {
    std::string nome;
    Cor cor = 0;
    int tamanho = 10;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    bool riscado = false;

    bool operator==(const Fonte&) const = default;
};

[[nodiscard]] bool gravarFonte(const std::string& arquivo, const Fonte& fonte);
// Each style is on or off as its line says, whatever the font had. Leaves the font
// unchanged and gives false when the file is missing, has fewer than seven lines, or its
// colour or size cannot be read.
bool lerFonte(const std::string& arquivo, Fonte& fonte);

} // namespace Funclib
