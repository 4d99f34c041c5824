#pragma once

#include "engine/funclib.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TLinguagemInterface;

// The reader's data in open formats: the pen marks of the current translation, the notes,
// the two bookmarks with their resume verses, the verse holder and the history, written to
// a folder as CSV (RFC 4180, UTF-8), Markdown beside each note's RTF, one readable HTML page
// and a JSON manifest, and read back from such a folder. Every row carries, after the
// columns a reader reads, the store's own values, so a folder read back gives the stores
// again as they were.
namespace dadosAbertos {

inline constexpr int versaoDoFormato = 1;

// ---- CSV ----

// One record: the fields quoted where they hold a comma, a quote or a line break, CR LF
// at the end.
std::string linhaCsv(const std::vector<std::string>& campos);

struct RegistroCsv {
    int linha; // where the record starts in its file, from 1
    std::vector<std::string> campos;
};
struct TabelaCsv {
    std::vector<RegistroCsv> registros; // the header's record first
    // The line of a quoted field never closed; the records before it are kept.
    std::optional<int> linhaSemFim;
};
TabelaCsv lerCsv(std::string_view texto);

// ---- What the program gives ----

// The texts of the exported files in the interface language (linguagem_backup.bbl).
struct Textos {
    std::array<std::string, 4> cores;   // red, green, blue pen; the eraser
    std::array<std::string, 5> secoes;  // marks, notes, bookmarks, verse holder, history
    std::string tituloDaPagina;         // the HTML page's title
    std::array<std::string, 2> colunas; // "left column", "right column"
    std::string pagina;                 // "Page"
    std::string marcador;               // "Bookmark"
    std::string linhasIgnoradas;        // heading of the rows that could not be read
    std::string falhaAoGravar;          // message before a path that could not be written
    std::string falhaAoLer;             // message before a path that could not be read
    // Why a row or a file of an import was skipped: not a mark, a bookmark, a held verse, a
    // history entry; a quoted field never closed; a note that cannot be read; a file too
    // large to read.
    std::array<std::string, 7> motivos;
    std::array<std::string, 10> ferramentas; // the history's tool names, codes -1..8
};
Textos textosDoIdioma(const TLinguagemInterface& lingua);

// The note conversions, which need the platform's rich text: RTF bytes to Markdown, and
// Markdown back to RTF bytes. None when the text cannot be converted.
struct Conversor {
    std::function<std::optional<std::string>(const std::string& rtf)> paraMarkdown;
    std::function<std::optional<std::string>(const std::string& markdown)> paraRtf;
};

struct Contagem {
    int marcas = 0;
    int notas = 0;
    int marcadores = 0;
    int portaVersiculos = 0;
    int historico = 0;
    bool operator==(const Contagem&) const = default;
};

// ---- Export ----

// Writes the folder (made when missing; files of the same names are replaced) from the
// stores of the data folder and the current translation. False, with the message naming
// the file, when the translation cannot be loaded or a file cannot be written.
[[nodiscard]] bool exportar(const std::string& pasta, const Textos& textos,
                            const Conversor& conversor, Contagem& contagem, std::string& erro);

// ---- Import ----

enum class Modo {
    juntar,     // the folder's records are added to the reader's; a note or a switched-on
                // bookmark of the folder takes the place of the reader's one
    substituir, // the reader's stores become the folder's
};

struct ResultadoDaImportacao {
    Contagem contagem;                  // the records read from the folder
    std::vector<std::string> ignoradas; // "file:line: reason" of each row not read
    std::string copiaDeSeguranca;       // the folder that holds the stores as they were
};

// A file of the folder larger than this is not read (the largest stores export to some
// megabytes).
inline constexpr std::size_t tamanhoMaximoDoArquivo = std::size_t{256} << 20;

// Reads the folder and writes the stores. The marks go to the translation the manifest
// names when it is installed, else to the current one. Before any store is written, every store is
// copied to a new folder under dados/backups (the notes as the backup archive, the marks
// and the verse holder as their backup copies, the bookmarks and the history as they are).
// A row that cannot be read is skipped and named; a store whose file the folder lacks is
// left alone. False, with the message, when the folder is no export or a write fails; the
// stores written before stay, the copy holds them as they were.
[[nodiscard]] bool importar(const std::string& pasta, Modo modo, const Textos& textos,
                            const Conversor& conversor, ResultadoDaImportacao& resultado,
                            std::string& erro);

} // namespace dadosAbertos
