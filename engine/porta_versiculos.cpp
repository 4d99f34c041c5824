/*
 * Keeps a verse collection as one byte buffer: a header whose first byte is the show-at-start flag
 * and whose int32 at offset 4 counts the live records, followed by fixed-size records numbered
 * from 1. Excluding a record only clears its live byte, and the header count is recomputed from
 * the live bytes after each load, inclusion and exclusion. The free functions build and parse the
 * list entries shown for records, check typed references, pick the next entry to show, and
 * schedule the periodic display.
 */
#include "engine/porta_versiculos.h"

#include "engine/biblia.h"
#include "engine/funclib.h"

#include <algorithm>

namespace porta_versiculos {

namespace {

// The first offset is into the header; the others are into a record, whose live byte is its first,
// as the header's flag is.
constexpr std::size_t posicaoDaContagem = 4;
constexpr std::size_t posicaoDoNumero = 4;
constexpr std::size_t posicaoDoComentario = 8;
constexpr std::size_t larguraDoComentario = 1000;
constexpr std::size_t posicaoDoLivro = 1008;
constexpr std::size_t posicaoDoCapitulo = 1012;
constexpr std::size_t posicaoDoVersiculo = 1016;
// Pushes an entry's number far to the right of its reference; numeroDaEntrada finds it again after
// the last space.
constexpr std::size_t espacosAntesDoNumero = 88;
// A collection never grows near this size through the program; a larger file is not a
// verse holder and is read as far as this.
constexpr std::size_t maximoDeBytes = 64u * 1024u * 1024u;

// Little-endian whatever the host: bytes 01 00 00 00 read as 1. The caller keeps posicao + 4
// within the bytes.
std::int32_t lerInt32(std::string_view bytes, std::size_t posicao) {
    std::uint32_t valor = 0;
    for (std::size_t i = 0; i < 4; ++i)
        valor |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[posicao + i]))
                 << (8 * i);
    return static_cast<std::int32_t>(valor);
}

void escreverInt32(std::string& bytes, std::size_t posicao, std::int32_t valor) {
    const auto v = static_cast<std::uint32_t>(valor);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[posicao + i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
}

// Records count from 1: record 1 starts right after the header, and record 2 starts one record
// width later.
std::size_t inicioDoRegistro(int n) {
    return tamanhoDoCabecalho + static_cast<std::size_t>(n - 1) * tamanhoDoRegistro;
}

// Unused comment width is zero-filled, so a stored comment ends at its first NUL. Either way, at
// most maximoDoComentario bytes are kept.
std::string_view cortarComentario(std::string_view comentario) {
    const auto nul = comentario.find('\0');
    if (nul != std::string_view::npos)
        comentario = comentario.substr(0, nul);
    return comentario.substr(0, std::min(comentario.size(), maximoDoComentario));
}

} // namespace

ArquivoPortaVersiculos::ArquivoPortaVersiculos() : bytes_(tamanhoDoCabecalho, '\0') {}

// A file shorter than a header reads as an empty collection. A trailing partial record is dropped,
// and the count is recomputed rather than taken from the file.
ArquivoPortaVersiculos::ArquivoPortaVersiculos(std::string_view bytes) {
    if (bytes.size() < tamanhoDoCabecalho) {
        bytes_.assign(tamanhoDoCabecalho, '\0');
        return;
    }
    const std::size_t registros = (bytes.size() - tamanhoDoCabecalho) / tamanhoDoRegistro;
    bytes_.assign(bytes.substr(0, tamanhoDoCabecalho + registros * tamanhoDoRegistro));
    gravarContagem(static_cast<std::int32_t>(registrosVivos().size()));
}

// When the file exists but cannot be read, the empty result remembers that, so gravar refuses to
// overwrite the file with nothing.
ArquivoPortaVersiculos ArquivoPortaVersiculos::ler(const std::string& arquivo) {
    const auto bytes = Funclib::lerArquivo(arquivo, maximoDeBytes);
    if (bytes)
        return ArquivoPortaVersiculos(*bytes);
    ArquivoPortaVersiculos vazio;
    vazio.naoLido_ = Funclib::arquivoExiste(arquivo);
    return vazio;
}

bool ArquivoPortaVersiculos::gravar(const std::string& arquivo) const {
    if (naoLido_)
        return false;
    return Funclib::gravarArquivo(bytes_, arquivo);
}

bool ArquivoPortaVersiculos::exibirNaInicializacao() const {
    return bytes_[0] == 1;
}

void ArquivoPortaVersiculos::definirExibirNaInicializacao(bool exibir) {
    bytes_[0] = exibir ? 1 : 0;
}

std::int32_t ArquivoPortaVersiculos::quantidadeNoCabecalho() const {
    return lerInt32(bytes_, posicaoDaContagem);
}

void ArquivoPortaVersiculos::gravarContagem(std::int32_t quantidade) {
    escreverInt32(bytes_, posicaoDaContagem, quantidade);
}

int ArquivoPortaVersiculos::quantidadeDeRegistros() const {
    return static_cast<int>((bytes_.size() - tamanhoDoCabecalho) / tamanhoDoRegistro);
}

std::optional<Registro> ArquivoPortaVersiculos::registro(int n) const {
    if (n < 1 || n > quantidadeDeRegistros())
        return std::nullopt;
    const std::string_view r =
        std::string_view(bytes_).substr(inicioDoRegistro(n), tamanhoDoRegistro);
    Registro registro;
    // Only the byte value 1 marks a live record; any other value reads as excluded.
    registro.vivo = static_cast<signed char>(r[0]) == 1;
    registro.numero = lerInt32(r, posicaoDoNumero);
    registro.comentario =
        std::string(cortarComentario(r.substr(posicaoDoComentario, larguraDoComentario)));
    registro.livro = lerInt32(r, posicaoDoLivro);
    registro.capitulo = lerInt32(r, posicaoDoCapitulo);
    registro.versiculo = lerInt32(r, posicaoDoVersiculo);
    return registro;
}

std::vector<int> ArquivoPortaVersiculos::registrosVivos() const {
    std::vector<int> vivos;
    const int total = quantidadeDeRegistros();
    for (int n = 1; n <= total; ++n)
        if (bytes_[inicioDoRegistro(n)] == 1)
            vivos.push_back(n);
    return vivos;
}

// The number stored is n itself, not registro.numero. An n past the last record is appended; any
// other n overwrites in place. Building a whole zeroed record clears what a longer earlier comment
// left behind.
void ArquivoPortaVersiculos::escreverRegistro(int n, const Registro& registro) {
    std::string r(tamanhoDoRegistro, '\0');
    r[0] = registro.vivo ? 1 : 0;
    escreverInt32(r, posicaoDoNumero, n);
    const auto comentario = cortarComentario(registro.comentario);
    std::copy(comentario.begin(), comentario.end(),
              r.begin() + static_cast<std::ptrdiff_t>(posicaoDoComentario));
    escreverInt32(r, posicaoDoLivro, registro.livro);
    escreverInt32(r, posicaoDoCapitulo, registro.capitulo);
    escreverInt32(r, posicaoDoVersiculo, registro.versiculo);
    if (n > quantidadeDeRegistros())
        bytes_ += r;
    else
        bytes_.replace(inicioDoRegistro(n), tamanhoDoRegistro, r);
}

int ArquivoPortaVersiculos::incluir(int livro, int capitulo, int versiculo,
                                    std::string_view comentario) {
    // A new record always goes after every record, dead ones included, so existing numbers never
    // shift.
    const int n = quantidadeDeRegistros() + 1;
    escreverRegistro(n, Registro{true, n, std::string(comentario), livro, capitulo, versiculo});
    gravarContagem(static_cast<std::int32_t>(registrosVivos().size()));
    return n;
}

bool ArquivoPortaVersiculos::trocarComentario(int n, std::string_view comentario) {
    auto atual = registro(n);
    if (!atual)
        return false;
    atual->comentario = std::string(comentario);
    escreverRegistro(n, *atual);
    return true;
}

bool ArquivoPortaVersiculos::excluir(int n) {
    auto atual = registro(n);
    if (!atual || !atual->vivo)
        return false;
    atual->vivo = false;
    escreverRegistro(n, *atual);
    const auto vivos = static_cast<std::int32_t>(registrosVivos().size());
    gravarContagem(vivos);
    // Once no live record is left, the dead ones are dropped, so the next inclusion is numbered 1
    // again.
    if (vivos == 0)
        bytes_.resize(tamanhoDoCabecalho);
    return true;
}

// Chapter and verse are stored from 0 and shown from 1: capitulo 2 and versiculo 15 give "3:16"
// after the book name.
std::string referenciaDoRegistro(const std::string& nomeDoLivro, const Registro& registro) {
    // The numbers come from the file as they stand, so the largest one must still count on.
    return nomeDoLivro + " " + std::to_string(std::int64_t{registro.capitulo} + 1) + ":" +
           std::to_string(std::int64_t{registro.versiculo} + 1);
}

std::string textoDaEntrada(const std::string& nomeDoLivro, const Registro& registro, int numero) {
    return referenciaDoRegistro(nomeDoLivro, registro) + std::string(espacosAntesDoNumero, ' ') +
           std::to_string(numero);
}

std::optional<int> numeroDaEntrada(std::string_view entrada) {
    const auto espaco = entrada.rfind(' ');
    if (espaco == std::string_view::npos)
        return std::nullopt;
    return Funclib::lerInteiro(entrada.substr(espaco + 1));
}

// The reference ends at the first space after the colon, so a book name with spaces survives: "1
// Coríntios 13:4", then the padding and "12", gives "1 Coríntios 13:4". An entry without a colon
// is returned whole.
std::string parteVisivel(std::string_view entrada) {
    const auto doisPontos = entrada.find(':');
    if (doisPontos == std::string_view::npos)
        return std::string(entrada);
    const auto espaco = entrada.find(' ', doisPontos);
    return std::string(entrada.substr(0, espaco));
}

// With two or more entries, the result is never the shown one. For quantidade 5 and selecionado 2,
// the draw is 0..3, and 2 and 3 become 3 and 4. An out-of-range selecionado counts as 0.
int escolherAleatorio(int quantidade, int selecionado, std::mt19937& gerador) {
    if (quantidade <= 0)
        return -1;
    if (quantidade == 1)
        return 0;
    const int lembrado = selecionado < 0 || selecionado >= quantidade ? 0 : selecionado;
    // Drawing among the others directly always ends and never repeats the shown entry.
    std::uniform_int_distribution<int> sorteio(0, quantidade - 2);
    const int i = sorteio(gerador);
    return i >= lembrado ? i + 1 : i;
}

// Wraps around: from 0, or from an out-of-range selection, to the last entry. Returns -1 for an
// empty list.
int escolherAnterior(int quantidade, int selecionado) {
    if (quantidade <= 0)
        return -1;
    return selecionado <= 0 || selecionado >= quantidade ? quantidade - 1 : selecionado - 1;
}

// Wraps around from the last entry, or from an out-of-range one, back to 0.
int escolherProximo(int quantidade, int selecionado) {
    if (quantidade <= 0)
        return -1;
    return selecionado < 0 || selecionado >= quantidade - 1 ? 0 : selecionado + 1;
}

// Picks a random reference in 0-based record numbering: one of the first two chapters and five
// verses of a book index from 0 to 65.
Registro registroPadrao(std::mt19937& gerador) {
    Registro r;
    r.livro = std::uniform_int_distribution<int>(0, 65)(gerador);
    r.capitulo = std::uniform_int_distribution<int>(0, 1)(gerador);
    r.versiculo = std::uniform_int_distribution<int>(0, 4)(gerador);
    return r;
}

// Text that is neither empty nor an integer becomes "1", so the field holds either nothing or
// something lerInteiro accepts.
std::string sanearCampo(std::string_view texto) {
    if (texto.empty() || Funclib::lerInteiro(texto))
        return std::string(texto);
    return "1";
}

Validacao validarDigitado(const std::string& nomeDoLivro, const std::string& capitulo,
                          const std::string& versiculo, const std::vector<std::string>& entradas) {
    if (capitulo.empty() || versiculo.empty())
        return Validacao::campoVazio;
    // Built the same way parteVisivel cuts entries, so a reference typed again matches the entry
    // already listed.
    const std::string digitado = nomeDoLivro + " " + capitulo + ":" + versiculo;
    for (const auto& entrada : entradas)
        if (parteVisivel(entrada) == digitado)
            return Validacao::jaIncluido;
    return Validacao::ok;
}

std::optional<VersiculoDigitado> versiculoExistente(const Biblia& biblia, int livro,
                                                    std::string_view capitulo,
                                                    std::string_view versiculo) {
    const auto cap = Funclib::lerInteiro(capitulo);
    const auto vers = Funclib::lerInteiro(versiculo);
    if (!cap || !vers || livro < 0 || livro > 65)
        return std::nullopt;
    // Typed numbers count from 1 and stored ones from 0. Zero, negatives, and numbers past the
    // book's chapters or the chapter's verses give nothing.
    const VersiculoDigitado v{livro, *cap - 1, *vers - 1};
    if (v.capitulo < 0 || v.versiculo < 0 || v.capitulo >= biblia.qtdCapitulos(livro) ||
        v.versiculo >= biblia.qtdVersiculos(livro, v.capitulo))
        return std::nullopt;
    return v;
}

std::string perguntaDeImpressao(std::string_view pergunta, int quantidade) {
    return Funclib::substituirTudo(pergunta, "[X]", std::to_string(quantidade));
}

std::string textoDaLista(const ArquivoPortaVersiculos& arquivo, const Biblia& biblia) {
    const auto& nomes = biblia.ferramentas.listaDeNomes();
    std::string lista;
    for (const int n : arquivo.registrosVivos()) {
        // registrosVivos returns only numbers in range, so the record exists. A book index outside
        // the names gives an empty name instead of failing.
        const Registro r = *arquivo.registro(n);
        const auto livro = static_cast<std::size_t>(r.livro);
        lista += referenciaDoRegistro(livro < nomes.size() ? nomes[livro] : std::string(), r) +
                 " " + biblia.lista.procurarVersiculo(r.livro, r.capitulo, r.versiculo).texto +
                 "\n";
    }
    return lista;
}

// The reference is the last line of the view's text, with parentheses removed, wrapped in
// backslash-escaped quotes. Text without a newline yields nothing.
std::optional<std::string> termoDaBuscaOnline(std::string_view textoDaView) {
    const auto fim = textoDaView.find_last_of('\n');
    if (fim == std::string_view::npos)
        return std::nullopt;
    std::string referencia;
    for (const char c : textoDaView.substr(fim + 1))
        if (c != '(' && c != ')')
            referencia += c;
    return "\\\"" + referencia + "\\\"";
}

std::optional<std::chrono::seconds> intervaloDoIndice(int indice) {
    using namespace std::chrono_literals;
    // Index 0 is a zero interval, which passo treats as off.
    static constexpr std::chrono::seconds intervalos[quantidadeDeIntervalos] = {
        0s, 1min, 2min, 4min, 7min, 15min, 30min, 1h};
    if (indice < 0 || indice >= quantidadeDeIntervalos)
        return std::nullopt;
    return intervalos[indice];
}

int lerPeriodico(const std::string& arquivo) {
    const auto indice = Funclib::lerInteiro(Funclib::semEspacos(Funclib::lerLinha(0, arquivo)));
    // A missing, unparsable or out-of-range index reads as 0, which turns the periodic display
    // off.
    return indice && intervaloDoIndice(*indice) ? *indice : 0;
}

bool gravarPeriodico(int indice, const std::string& arquivo) {
    return Funclib::gravarLinha(std::to_string(indice), arquivo);
}

// An invalid index keeps the current interval but still restarts the wait from agora.
void AgendaPeriodica::definirIndice(int indice, Relogio::time_point agora) {
    if (const auto intervalo = intervaloDoIndice(indice))
        intervalo_ = *intervalo;
    proxima_ = agora + intervalo_;
}

AgendaPeriodica::Passo AgendaPeriodica::passo(Relogio::time_point agora, bool ocupado) {
    using namespace std::chrono_literals;
    if (intervalo_ == 0s || agora < proxima_)
        return Passo::nada;
    // While the program is busy, the display is retried in ten seconds instead of after another
    // full interval.
    if (ocupado) {
        proxima_ = agora + 10s;
        return Passo::adiado;
    }
    proxima_ = agora + intervalo_;
    return Passo::exibir;
}

} // namespace porta_versiculos
