/*
 * Builds and reads a packed archive: a file that opens with CR LF and then holds records, each a
 * tag ("[STRID]=" for text, "[FILEID]=" for bytes), an id, ';', the byte length in decimal, ';'
 * and the bytes. PackDirectoryIntoFile walks a folder tree and appends, for each file, a name
 * record and a data record numbered from 0, then the packed folder's path and the file count; a
 * failure after the archive was started deletes it. UnPackFile reads the archive once into an
 * Arquivo, and Desempacotador recreates each numbered file under the destination, refusing targets
 * that would leave it. Errors reach the Relator only when mostrarErros is set.
 */
#include "engine/arquivo_empacotado.h"

#include "engine/funclib.h"
#include "engine/texto_1252.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Funclib {
namespace {

// The bare tags are used to build headers; the marca forms include the '=' that follows a tag in a
// written record.
constexpr std::string_view palavraTexto = "[STRID]";
constexpr std::string_view palavraArquivo = "[FILEID]";
constexpr std::string_view marcaTexto = "[STRID]=";
constexpr std::string_view marcaArquivo = "[FILEID]=";
// Per-file ids are these prefixes plus the file's number: nome_fileid0 holds the first packed
// path, dados_fileid0 its bytes.
constexpr std::string_view idNome = "nome_fileid";
constexpr std::string_view idDados = "dados_fileid";
// Holds the packed folder's path as it was given when packing; restoring replaces it with the
// destination.
constexpr std::string_view idNivel = "levelInfoPath";
// Holds the number of files in decimal, which tells the unpacker how many numbered pairs to read.
constexpr std::string_view idQuantidade = "number__of__files__packed";

bool contem(std::string_view texto, std::string_view parte) {
    return texto.find(parte) != std::string_view::npos;
}

// ';' is refused because it ends the id and length fields of a header.
bool temPalavraReservada(std::string_view texto, std::string_view palavra) {
    return contem(texto, palavra) || contem(texto, ";");
}

// Example: cabecalho("[STRID]", "x", 5) gives "[STRID]=x;5;", and the 5 bytes follow it.
std::string cabecalho(std::string_view palavra, std::string_view id, std::size_t tamanho) {
    std::string c(palavra);
    c += '=';
    c += id;
    c += ';';
    c += std::to_string(tamanho);
    c += ';';
    return c;
}

// All parts are appended in order through one opening of the file; after a failed write the
// remaining parts are skipped, and the result is also false when only fclose fails.
bool anexar(const std::string& arquivo, std::initializer_list<std::string_view> partes) {
    std::FILE* f = std::fopen(arquivo.c_str(), "ab");
    if (!f)
        return false;
    bool escreveu = true;
    for (std::string_view parte : partes)
        escreveu = escreveu && std::fwrite(parte.data(), 1, parte.size(), f) == parte.size();
    return std::fclose(f) == 0 && escreveu;
}

void relatarSe(const Relator& relatar, const std::string& mensagem) {
    if (relatar)
        relatar(mensagem);
}

// An archive read once, by walking its records by their lengths from the first byte after
// the opening CR LF, so tags inside a record's bytes are never taken for records. The
// walk stops at the first byte that does not start a well-formed record; the records
// before it stay readable. For each id the first record wins.
class Arquivo {
public:
    // The indices hold views into bytes_, which this object owns, and are filled at once.
    explicit Arquivo(std::string bytes) : bytes_(std::move(bytes)) { percorrer(); }

    std::optional<std::string_view> texto(std::string_view id) const {
        auto conteudo = registro(textos_, id);
        // A text record ends at its first NUL byte: a stored "abc\0def" reads as "abc".
        if (conteudo)
            conteudo = conteudo->substr(0, conteudo->find('\0'));
        return conteudo;
    }
    std::string textoOuVazio(std::string_view id) const {
        return std::string(texto(id).value_or(std::string_view()));
    }
    std::optional<std::string_view> dados(std::string_view id) const {
        return registro(dados_, id);
    }

private:
    using Indice = std::unordered_map<std::string, std::string_view>;

    static std::optional<std::string_view> registro(const Indice& indice, std::string_view id) {
        const auto it = indice.find(std::string(id));
        if (it == indice.end())
            return std::nullopt;
        return it->second;
    }

    // Example: "\r\n[STRID]=a;3;xyz[FILEID]=b;0;" gives text a = "xyz" and data b = "", the walk
    // ending exactly at the last byte.
    void percorrer() {
        const std::string_view bytes = bytes_;
        // The opening CR LF written by PackDirectoryIntoFile is skipped; without it the walk
        // starts at byte 0.
        std::size_t p = bytes.starts_with("\r\n") ? 2 : 0;
        while (p < bytes.size()) {
            const bool ehTexto = bytes.substr(p).starts_with(marcaTexto);
            // Anything that is not a tag where a record should start ends the walk, trailing
            // garbage included.
            if (!ehTexto && !bytes.substr(p).starts_with(marcaArquivo))
                return;
            const std::size_t inicio = p + (ehTexto ? marcaTexto : marcaArquivo).size();
            const std::size_t fimDoId = bytes.find(';', inicio);
            if (fimDoId == std::string_view::npos)
                return;
            const std::size_t fimDoTamanho = bytes.find(';', fimDoId + 1);
            if (fimDoTamanho == std::string_view::npos)
                return;
            const std::string_view campo = bytes.substr(fimDoId + 1, fimDoTamanho - fimDoId - 1);
            std::size_t tamanho = 0;
            const auto lido = std::from_chars(campo.data(), campo.data() + campo.size(), tamanho);
            // The field must be all digits, since from_chars alone accepts a leading run such as
            // the 12 of "12x"; the length must also fit in the bytes after the second ';', so a
            // truncated archive stops the walk instead of reading past the end. fimDoTamanho is
            // below the size, so the subtraction cannot wrap.
            if (!soDigitos(campo) || lido.ec != std::errc() ||
                tamanho > bytes.size() - fimDoTamanho - 1)
                return;
            (ehTexto ? textos_ : dados_)
                .emplace(std::string(bytes.substr(inicio, fimDoId - inicio)),
                         bytes.substr(fimDoTamanho + 1, tamanho));
            // emplace leaves an id already in the index untouched, which is how the first record
            // of an id wins; the next record starts right after this one's bytes.
            p = fimDoTamanho + 1 + tamanho;
        }
    }

    std::string bytes_;
    Indice textos_;
    Indice dados_;
};

std::optional<Arquivo> abrir(const std::string& arquivo) {
    // The whole file is read into memory; an unreadable file gives no archive.
    auto bytes = lerArquivo(arquivo);
    if (!bytes)
        return std::nullopt;
    return Arquivo(std::move(*bytes));
}

// ---- Packing ----

std::string mensagemDoEmpacotamento(std::string_view detalhe) {
    return "PackDirectoryIntoFile :: ERRO\n\n " + std::string(detalhe);
}

// The error_code form reports a failure as false instead of throwing.
bool ehPasta(const std::string& caminho) {
    std::error_code erro;
    return fs::is_directory(fs::path(caminho), erro);
}

struct Identidade {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    bool operator==(const Identidade&) const = default;
};

// Device and inode identify the archive file however its path is spelled.
std::optional<Identidade> identidade(const std::string& arquivo) {
    struct stat info {};
    if (::stat(arquivo.c_str(), &info) != 0)
        return std::nullopt;
    return Identidade{info.st_dev, info.st_ino};
}

class Empacotador {
public:
    // The archive must already exist, so that it is known when it lies in the packed folder.
    Empacotador(const std::string& arquivo, Relator relatar)
        : arquivo_(arquivo), relatar_(std::move(relatar)), identidade_(identidade(arquivo)) {}

    // A folder's files are packed before its subfolders, depth first; the first failure stops the
    // walk, and that failure has already removed the archive through falhar.
    bool empacotar(const std::string& pasta) {
        if (!ehPasta(pasta))
            return falhar(texto1252::deUtf8("DIRETÓRIO \"") + pasta +
                          texto1252::deUtf8("\" não existe"));
        for (const std::string& nome : listarArquivosComuns(pasta, "*"))
            if (!empacotarArquivo(pasta + "/" + nome))
                return false;
        for (const std::string& nome : listarPastas(pasta, "*")) {
            const std::string subpasta = pasta + "/" + nome;
            // A linked folder would pack its target twice or loop forever.
            std::error_code erro;
            if (fs::is_symlink(fs::path(subpasta), erro))
                continue;
            if (!empacotar(subpasta))
                return false;
        }
        return true;
    }

    // Runs only after every file is in; the level and count records close the archive.
    bool fechar(const std::string& pasta) {
        if (!addStringToBinaryFile(arquivo_, idNivel, pasta, relatar_))
            return falhar("addStringToBinaryFile FALHOU.");
        if (!addStringToBinaryFile(arquivo_, idQuantidade, std::to_string(contador_), relatar_))
            return falhar(texto1252::deUtf8("adicionado informações da quantidade de arquivos"));
        return true;
    }

private:
    bool empacotarArquivo(const std::string& caminho) {
        // The archive never packs a partial copy of itself.
        if (identidade_ && identidade(caminho) == identidade_)
            return true;
        // The counter numbers the pairs consecutively from 0, so after n files the count record
        // holds n and the ids run from 0 to n-1.
        const std::string n = std::to_string(contador_);
        if (!addStringToBinaryFile(arquivo_, std::string(idNome) + n, caminho, relatar_) ||
            !addFileToBinaryFile(arquivo_, std::string(idDados) + n, caminho, relatar_))
            return falhar("adicionado arquivo \"" + caminho + "\".");
        ++contador_;
        return true;
    }

    // Reports through relatar_ when one is set, deletes the partial archive and gives false for
    // the caller to return.
    bool falhar(const std::string& detalhe) {
        relatarSe(relatar_, mensagemDoEmpacotamento(detalhe));
        std::remove(arquivo_.c_str());
        return false;
    }

    // A reference to the caller's path string, which must outlive the packer; the parameter of
    // PackDirectoryIntoFile does.
    const std::string& arquivo_;
    Relator relatar_;
    std::optional<Identidade> identidade_;
    long long contador_ = 0;
};

// ---- Unpacking ----

bool ehSeparador(char c) {
    return c == '/' || c == '\\';
}

// Every occurrence of the packed folder's path replaced by destino, as substituirTudo
// does; the stored pieces between them get "/" for "\".
std::string reescrever(std::string_view armazenado, std::string_view nivel,
                       std::string_view destino) {
    // Example: stored "p\\q/a" with nivel "/a" and destino "/d" gives "p/q/d".
    std::string r;
    std::size_t inicio = 0;
    // nivel must not be empty, since find would then match at inicio each time and the loop would
    // never advance; restaurar refuses an empty level before any call.
    for (std::size_t p; (p = armazenado.find(nivel, inicio)) != std::string_view::npos;
         inicio = p + nivel.size()) {
        r += trocarCaractere(std::string(armazenado.substr(inicio, p - inicio)), '\\', '/');
        r += destino;
    }
    r += trocarCaractere(std::string(armazenado.substr(inicio)), '\\', '/');
    return r;
}

bool temPassoAcima(std::string_view caminho) {
    // Only '/' separates steps here, because reescrever has already turned '\\' into '/'. The
    // bound includes the size so the last step is checked: "a/../b" and "a/.." give true, "a..b"
    // gives false.
    for (std::size_t inicio = 0; inicio <= caminho.size();) {
        const std::size_t fim = std::min(caminho.find('/', inicio), caminho.size());
        if (caminho.substr(inicio, fim - inicio) == "..")
            return true;
        inicio = fim + 1;
    }
    return false;
}

struct Alvo {
    std::string caminho;
    bool dentroDoDestino;
};

// Where a stored path is restored. Only a path below the packed folder, with no ".."
// step, stays inside destino.
Alvo alvoRestaurado(std::string_view armazenado, std::string_view nivel,
                    const std::string& destino) {
    // The stored path must be longer than nivel, start with it and have a separator at the joint,
    // so a level "/a" does not take "/ab/x" as its child.
    const bool abaixoDoNivel = armazenado.size() > nivel.size() &&
                               armazenado.substr(0, nivel.size()) == nivel &&
                               (ehSeparador(nivel.back()) || ehSeparador(armazenado[nivel.size()]));
    if (!abaixoDoNivel)
        return {reescrever(armazenado, nivel, destino), false};
    // Only the part below the level is rewritten, and one '/' is added between destino and it when
    // neither side has one. Example: destino "/d", nivel "/a" and stored "/a\\n.bbl" give
    // "/d/n.bbl".
    const std::string abaixo = reescrever(armazenado.substr(nivel.size()), nivel, destino);
    std::string caminho = destino;
    if (!caminho.ends_with('/') && !abaixo.starts_with('/'))
        caminho += '/';
    // A ".." step anywhere below the level marks the target as outside the destination.
    return {caminho + abaixo, !temPassoAcima(abaixo)};
}

// The count record as a number; huge counts saturate, since the files run out first.
unsigned long long quantidadeDeArquivos(std::string_view texto) {
    unsigned long long n = 0;
    const auto lido = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    // The digits were checked before; a count too large for unsigned long long becomes the
    // maximum, and the restore loop then stops at the first missing name record.
    return lido.ec == std::errc() ? n : std::numeric_limits<unsigned long long>::max();
}

bool falharAoDesempacotar(const Relator& relatar, const std::string& detalhe) {
    relatarSe(relatar, "UnPackFile :: ERRO\n\n " + detalhe);
    return false;
}

// True when a folder, once its links are resolved, lies below the (resolved) destination;
// a folder that does not exist yet is judged by the part of it that does.
bool abaixoDe(const std::string& pasta, const fs::path& destinoReal) {
    std::error_code erro;
    // weakly_canonical resolves the links in the part of the path that exists and keeps the rest
    // as written.
    const fs::path real = fs::weakly_canonical(fs::path(pasta), erro);
    if (erro)
        return false;
    auto d = destinoReal.begin();
    // Every component of the destination must equal the folder's component at the same place:
    // "/home/u/d" is not a prefix of "/home/u/dx", since "d" and "dx" differ.
    for (auto r = real.begin(); d != destinoReal.end(); ++d, ++r)
        if (r == real.end() || *r != *d)
            return false;
    return true;
}

class Desempacotador {
public:
    Desempacotador(const Arquivo& arquivo, const std::string& destino, fs::path destinoReal,
                   const Relator& relatar)
        : arquivo_(arquivo), destino_(destino), destinoReal_(std::move(destinoReal)),
          relatar_(relatar) {}

    // Files are restored in number order, and the first failure stops the loop; files restored
    // before it stay written.
    bool restaurar() {
        const std::string quantidade = arquivo_.textoOuVazio(idQuantidade);
        if (!soDigitos(quantidade))
            return falhar("Quantidade de arquivos informada incorretamente");
        const std::string nivel = arquivo_.textoOuVazio(idNivel);
        if (nivel.empty())
            return falhar(texto1252::deUtf8("Path Relativo Inválido."));
        const unsigned long long total = quantidadeDeArquivos(quantidade);
        for (unsigned long long n = 0; n < total; ++n)
            if (!restaurarArquivo(std::to_string(n), nivel))
                return false;
        return true;
    }

private:
    bool falhar(const std::string& detalhe) const {
        return falharAoDesempacotar(relatar_, detalhe);
    }

    bool restaurarArquivo(const std::string& n, const std::string& nivel) const {
        const std::string id = std::string(idNome) + n;
        const std::string armazenado = arquivo_.textoOuVazio(id);
        if (armazenado.empty())
            return falhar("Erro recuperando nome de arquivo [" + id + "]");
        const Alvo alvo = alvoRestaurado(armazenado, nivel, destino_);
        // The folder part keeps its closing '/': "/d/notas/1_esq.bbl" gives "/d/notas/". The
        // target is checked against the destination before any folder is created, so no folder is
        // made outside it.
        const std::string pasta = alvo.caminho.substr(0, alvo.caminho.rfind('/') + 1);
        // A folder of the destination that links elsewhere is refused like a ".." step.
        if (!alvo.dentroDoDestino || !abaixoDe(pasta, destinoReal_) ||
            (!ehPasta(pasta) && !criarPastas(pasta)))
            return falhar("Erro criando path [" + pasta + "]");
        // The data record carries the same number as the name record.
        const auto dados = arquivo_.dados(std::string(idDados) + n);
        // Each restored file replaces the old one whole, as every save does: a full disk or a
        // crash midway leaves the old note or the new one, never a mix of both.
        if (!dados || !gravarArquivo(*dados, alvo.caminho))
            return falhar(texto1252::deUtf8("Erro extraíndo arquivo [") + alvo.caminho + "]");
        return true;
    }

    const Arquivo& arquivo_;
    const std::string& destino_;
    const fs::path destinoReal_;
    const Relator& relatar_;
};

} // namespace

bool addStringToBinaryFile(const std::string& arquivo, std::string_view id, std::string_view texto,
                           const Relator& relatar) {
    // Both the id and the text are refused when they contain "[STRID]" or ';'.
    if (temPalavraReservada(id, palavraTexto) || temPalavraReservada(texto, palavraTexto)) {
        relatarSe(relatar, texto1252::deUtf8("Não é possível inserir Conteúdo. Palavra(s) "
                                             "reservada(s) encontrada(s).\nNão é permitido "
                                             "inserir \"[STRID]\" nem \";\" "));
        return false;
    }
    return anexar(arquivo, {cabecalho(palavraTexto, id, texto.size()), texto});
}

bool addFileToBinaryFile(const std::string& arquivo, std::string_view id, const std::string& origem,
                         const Relator& relatar) {
    // Only the id is checked; the file's bytes are length-delimited and may hold any byte.
    if (temPalavraReservada(id, palavraArquivo)) {
        relatarSe(relatar, texto1252::deUtf8("Não é possível inserir Arquivo. Palavra(s) "
                                             "reservada(s) encontrada(s).\nNão é permitido "
                                             "inserir \"[FILEID]\" nem \";\" "));
        return false;
    }
    const auto bytes = lerArquivo(origem);
    // An unreadable source file appends nothing and gives false.
    return bytes && anexar(arquivo, {cabecalho(palavraArquivo, id, bytes->size()), *bytes});
}

std::string getStringFromBinaryFile(const std::string& arquivo, std::string_view id) {
    // Each call reads and indexes the whole archive again; a missing archive or id gives an empty
    // string.
    const auto lido = abrir(arquivo);
    return lido ? lido->textoOuVazio(id) : std::string();
}

bool extractFileFromBinaryFile(const std::string& arquivo, std::string_view id,
                               const std::string& destino) {
    const auto lido = abrir(arquivo);
    const auto dados = lido ? lido->dados(id) : std::nullopt;
    return dados && gravarArquivo(*dados, destino);
}

bool PackDirectoryIntoFile(const std::string& pasta, const std::string& arquivo, bool mostrarErros,
                           const Relator& relatar) {
    const Relator mostrar = mostrarErros ? relatar : Relator();
    // When the archive cannot even be started, an old archive of that name stays as it was.
    if (!gravarArquivo("\r\n", arquivo)) {
        relatarSe(mostrar, mensagemDoEmpacotamento("addStringToBinaryFile FALHOU."));
        return false;
    }
    Empacotador empacotador(arquivo, mostrar);
    // fechar runs only after every file has been packed.
    return empacotador.empacotar(pasta) && empacotador.fechar(pasta);
}

bool UnPackFile(const std::string& arquivo, const std::string& destino, bool mostrarErros,
                const Relator& relatar) {
    const Relator mostrar = mostrarErros ? relatar : Relator();
    std::error_code erro;
    // canonical needs a destination that exists and resolves its links; abaixoDe compares each
    // target folder against this resolved path.
    fs::path destinoReal = fs::canonical(fs::path(destino), erro);
    if (erro || !ehPasta(destino))
        return falharAoDesempacotar(mostrar, texto1252::deUtf8("DIRETÓRIO \"") + destino +
                                                 texto1252::deUtf8("\" não existe"));
    const auto lido = abrir(arquivo);
    if (!lido)
        return falharAoDesempacotar(mostrar, "ARQUIVO \"PACKED\" [\"" + arquivo +
                                                 texto1252::deUtf8("\"] não existe"));
    return Desempacotador(*lido, destino, std::move(destinoReal), mostrar).restaurar();
}

} // namespace Funclib
