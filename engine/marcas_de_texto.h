#pragma once

#include "engine/funclib.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pen marks of a translation: sublinhados.bbl in the translation folder holds one
// record of four lines per stroke, in the order they were made: the key (the page in
// decimal and the column letter), the start offset in the column text, the length and the
// colour letter.
namespace marcasDeTexto {

// The mouse modes of the page columns.
namespace modoCursor {
inline constexpr int ponteiro = -1;
inline constexpr int pesquisaOnline = 100;
inline constexpr int caneta = 200;
inline constexpr int borracha = 300;
} // namespace modoCursor

inline constexpr char colunaEsquerda = 'e';
inline constexpr char colunaDireita = 'd';

// The colour letters of a record, and the pens' colours.
inline constexpr char letraVermelha = 'r';
inline constexpr char letraVerde = 'g';
inline constexpr char letraAzul = 'b';
inline constexpr char letraBorracha = 'e';
inline constexpr Funclib::Cor canetaVermelha = Funclib::corRGB(255, 0, 0);
inline constexpr Funclib::Cor canetaVerde = Funclib::corRGB(0, 128, 0);
inline constexpr Funclib::Cor canetaAzul = Funclib::corRGB(0, 0, 255);

// "1052e": the first line of every record of that column of that page.
std::string chave(int pagina, char coluna);

// The letter stored for a stroke of this colour: any colour but the three pens' is the
// eraser's.
char letraDaCor(Funclib::Cor cor);
// The colour a stored letter paints: the eraser gives back the text colour; an unknown
// letter paints nothing.
std::optional<Funclib::Cor> corDaLetra(char letra, Funclib::Cor corDoTexto);

struct Marca {
    int inicio;
    int tamanho;
    char letra;
    // Never overflows: records whose end passes the largest int are not read.
    int fim() const { return inicio + tamanho; }
    bool operator==(const Marca&) const = default;
};

// The records of one key in file order. A record whose start or length is missing or no
// number, whose length is not positive, whose end passes the largest int, or whose colour
// line is missing, is skipped.
std::vector<Marca> marcasDaChave(const Funclib::ListaDeLinhas& marcas, std::string_view chave);

void acrescentar(Funclib::ListaDeLinhas& marcas, int pagina, char coluna, int inicio, int tamanho,
                 char letra);

// A record with the page and column of its key.
struct MarcaDaPagina {
    int pagina;
    char coluna;
    Marca marca;
    bool operator==(const MarcaDaPagina&) const = default;
};
// Every good record of the store in file order, read as the painting reads them: a key is a
// page number and a column letter; a broken record is passed over line by line.
std::vector<MarcaDaPagina> todasAsMarcas(const Funclib::ListaDeLinhas& marcas);

bool temChave(const Funclib::ListaDeLinhas& marcas, std::string_view chave);
// Takes out every record of the key, the whole four lines of each good one (fewer at the
// end of a truncated store); of a broken record in the middle (one the painting passes
// over) only its key line goes, so the lines after it, which may begin the next good
// record, stay. Gives how many key lines went.
int apagarChave(Funclib::ListaDeLinhas& marcas, std::string_view chave);

// The store of one translation folder.
class Loja {
public:
    using Gravador = std::function<bool(const Funclib::ListaDeLinhas&, const std::string&)>;

    // A store larger than this is not read: a stroke takes some 20 bytes, so a million
    // strokes still fit, and the store's lines are held in memory.
    static constexpr std::size_t tamanhoMaximoDoArquivo = std::size_t{64} << 20;

    Loja() = default;
    explicit Loja(std::string pastaDaTraducao);

    const std::string& arquivo() const { return arquivo_; }
    // Reads the store; a missing one is created empty. False when it can be neither read
    // nor created (the lines are then empty). A store that is there but could not be read
    // (too large, a read error) refuses every save until it is read, so its marks are
    // never replaced by the empty list.
    bool carregar(Funclib::ListaDeLinhas& marcas) const;
    // Replaces the file whole (temporary file and rename): a failed write leaves the
    // marks on disk as they were.
    [[nodiscard]] bool gravar(const Funclib::ListaDeLinhas& marcas) const;
    // True when the file on disk is no longer the one last read or written here (a
    // restored backup, another copy of the program): the lines in memory are then stale
    // and must be read again before they are changed and saved.
    bool mudouNoDisco() const;

    // Tests make the writer fail; an empty function restores the file writer.
    void substituirGravador(Gravador gravador) { gravador_ = std::move(gravador); }

private:
    std::string arquivo_;
    Gravador gravador_;
    // Set by a load that found the store and could not read it.
    mutable bool naoLida_ = false;
    mutable Funclib::VersaoDoArquivo versao_;
};

// ---- The online word search ----

// The word a pointer at `posicao` of a line points at: from just after the nearest space
// before it (or the line's start) to just before the nearest space, CR, LF, ";", ",",
// ".", "?" or "!" at or after it (or the line's end), trimmed of spaces. A pointer on a
// space or a delimiter, or outside the line, gives the empty text.
std::string palavraNaPosicao(std::string_view linha, int posicao);

// The search service's address for a term: base + "/index.php?query=" + the term with
// every byte outside letters, digits and "-._~" written as "%" and two hexadecimal digits
// (the term's Windows-1252 bytes turned into UTF-8 first, as browsers expect).
std::string enderecoDaBusca(std::string_view base, std::string_view termo);

// Left edge of the floating label: the pointer's x, moved left in steps of 15 pixels
// while its right edge would pass the window's width (never left of 0).
int esquerdaDoRotulo(int xDoPonteiro, int larguraDoRotulo, int larguraDaJanela);

} // namespace marcasDeTexto
