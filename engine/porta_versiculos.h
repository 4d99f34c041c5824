#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class Biblia;

// The verse holder's collection, dados/portavers.bbl: an 8-byte header (byte 0: show at
// start-up; bytes 4..7: the number of live records, little-endian) and 1020-byte records
// (byte 0: state, 1 live; bytes 4..7: the record's own number; bytes 8..1007: the comment,
// NUL-terminated; then book, chapter and verse indexes, 32 bits each). Records keep their
// places; record n starts at 8 + (n - 1) * 1020. When no live record is left the file is
// cut back to its header, so numbering starts again at 1.
//
// The collection is worked on as a byte buffer and written back whole through a
// temporary file and a rename, so a crash at any moment leaves the old set or the new one.
namespace porta_versiculos {

inline constexpr std::size_t tamanhoDoCabecalho = 8;
inline constexpr std::size_t tamanhoDoRegistro = 1020;
inline constexpr std::size_t maximoDoComentario = 999;

struct Registro {
    bool vivo = true;
    int numero = 0;
    std::string comentario;
    int livro = 0;
    int capitulo = 0;
    int versiculo = 0;

    bool operator==(const Registro&) const = default;
};

class ArquivoPortaVersiculos {
public:
    // An empty collection (header only).
    ArquivoPortaVersiculos();
    // The collection held in these bytes. A short header reads as an empty collection; a
    // torn last record is dropped; the live count is taken from the records themselves,
    // never from a header that disagrees with them.
    explicit ArquivoPortaVersiculos(std::string_view bytes);

    // Reads the file; a missing or unreadable file is an empty collection. A file that is
    // there but could not be read (too large, a read error) gives a collection that refuses
    // every save, so the reader's verses are never replaced by an empty list.
    static ArquivoPortaVersiculos ler(const std::string& arquivo);
    bool naoLido() const { return naoLido_; }
    // Replaces the file by the collection (temporary file and rename).
    [[nodiscard]] bool gravar(const std::string& arquivo) const;

    const std::string& bytes() const { return bytes_; }

    bool exibirNaInicializacao() const;
    void definirExibirNaInicializacao(bool exibir);
    // The live count as the header states it.
    std::int32_t quantidadeNoCabecalho() const;

    // Records over all places, live and deleted.
    int quantidadeDeRegistros() const;
    // The record at place n (from 1), or none outside 1..quantidadeDeRegistros().
    std::optional<Registro> registro(int n) const;
    // The places of the live records, in file order.
    std::vector<int> registrosVivos() const;

    // Appends a live record; its number is its place. The comment is cut at 999
    // characters. Gives the new record's number.
    int incluir(int livro, int capitulo, int versiculo, std::string_view comentario);
    // Replaces the comment of the record at place n (cut at 999). False outside the file.
    bool trocarComentario(int n, std::string_view comentario);
    // Marks the record at place n deleted; at zero live records the buffer is cut back to
    // the header. False when n names no live record.
    bool excluir(int n);

private:
    bool naoLido_ = false;
    void gravarContagem(std::int32_t quantidade);
    void escreverRegistro(int n, const Registro& registro);

    std::string bytes_;
};

// ---- List entries ----

// Book name, " ", chapter + 1, ":", verse + 1, 88 blanks and the record number.
// "Book C:V" of a record, its chapter and verse counted from 1.
std::string referenciaDoRegistro(const std::string& nomeDoLivro, const Registro& registro);
std::string textoDaEntrada(const std::string& nomeDoLivro, const Registro& registro, int numero);
// The number after the last blank of an entry, or none.
std::optional<int> numeroDaEntrada(std::string_view entrada);
// The characters up to the first blank after the ":" (the part the reader sees).
std::string parteVisivel(std::string_view entrada);

// ---- Choosing an entry (indexes of the list, -1 for none selected) ----

// A random entry other than the selected one; with one entry, that entry. -1 for none.
int escolherAleatorio(int quantidade, int selecionado, std::mt19937& gerador);
int escolherAnterior(int quantidade, int selecionado);
int escolherProximo(int quantidade, int selecionado);
// The verse shown when the holder is empty: a random book, chapter 1 or 2, verse 1 to 5.
Registro registroPadrao(std::mt19937& gerador);

// ---- Adding ----

// A chapter or verse field: a non-empty text that is not an integer becomes "1".
std::string sanearCampo(std::string_view texto);

enum class Validacao { ok, campoVazio, jaIncluido };
// The form's check before the desktop adds: empty fields, then the same visible text as
// an entry already in the list ("01" and "1" differ).
Validacao validarDigitado(const std::string& nomeDoLivro, const std::string& capitulo,
                          const std::string& versiculo, const std::vector<std::string>& entradas);

struct VersiculoDigitado {
    int livro = 0;
    int capitulo = 0;
    int versiculo = 0;
};
// The typed verse as indexes when it exists in the translation, none otherwise.
std::optional<VersiculoDigitado> versiculoExistente(const Biblia& biblia, int livro,
                                                    std::string_view capitulo,
                                                    std::string_view versiculo);

// The print-list question: every "[X]" replaced by the number of entries.
std::string perguntaDeImpressao(std::string_view pergunta, int quantidade);

// The printed list: one line per live record in file order, book name, " ", chapter + 1,
// ":", verse + 1, " " and the verse text of the translation.
std::string textoDaLista(const ArquivoPortaVersiculos& arquivo, const Biblia& biblia);

// ---- Online search ----

// The online search term of the shown verse: the last line of the view (its reference)
// without "(" and ")", between a backslash and a double quote on each side. None when
// the view holds fewer than two lines.
std::optional<std::string> termoDaBuscaOnline(std::string_view textoDaView);

// ---- Periodic display ----

inline constexpr int quantidadeDeIntervalos = 8;
// The interval of an index 0..7 (0: none), or none outside.
std::optional<std::chrono::seconds> intervaloDoIndice(int indice);
// Line 1 of dados/periodico.bbl; a missing file, a non-number or an index outside 0..7
// gives 0 (no periodic display).
int lerPeriodico(const std::string& arquivo);
[[nodiscard]] bool gravarPeriodico(int indice, const std::string& arquivo);

// When the holder shows itself next. Moments are real date-times, so a display due after
// midnight still comes.
class AgendaPeriodica {
public:
    using Relogio = std::chrono::system_clock;
    enum class Passo { nada, adiado, exibir };

    // An index outside 0..7 keeps the old interval; the next display is now + interval.
    void definirIndice(int indice, Relogio::time_point agora);
    std::chrono::seconds intervalo() const { return intervalo_; }
    Relogio::time_point proximaExibicao() const { return proxima_; }

    // One tick: when a display is due, postpone it by 10 seconds while busy, else move the
    // next display one interval ahead and say to show the holder.
    Passo passo(Relogio::time_point agora, bool ocupado);

private:
    std::chrono::seconds intervalo_{0};
    Relogio::time_point proxima_{};
};

} // namespace porta_versiculos
