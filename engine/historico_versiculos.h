#pragma once

#include "engine/funclib.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The history of accessed verses: dados/ultimos_versiculos_acessados.bbl holds a header
// line and then one entry per line, oldest first, each "date and time;book;chapter;verse;
// tool code;" (numbers from 0; the tool code is the turning mode that showed the page).
// dados/cfg/limite_historico_versiculos.var holds how many entries are kept.
class HistoricoVersiculos {
public:
    // The two files of the program folder, fixed when the store is made.
    HistoricoVersiculos();
    HistoricoVersiculos(std::string arquivoHistorico, std::string arquivoLimite);

    // The history never keeps more entries than this, limit file or not, so the file a page
    // turn rewrites stays small; a larger file made elsewhere is read from its newest end
    // only, up to tamanhoMaximoLido bytes.
    static constexpr int maximoDeEntradas = 100000;
    static constexpr std::size_t tamanhoMaximoLido = std::size_t{16} << 20;

    static const std::string& cabecalho();
    // The date-and-time field of an entry: the system's short date, "::" and its long
    // time (with seconds).
    static std::string dataHora(std::string_view dataCurta, std::string_view horaLonga);

    const std::string& arquivoHistorico() const { return arquivoHistorico_; }
    const std::string& arquivoLimite() const { return arquivoLimite_; }

    // Appends one entry; refused (false, the file untouched) while the history file is
    // there but cannot be read, so its entries are never replaced by this one. When the history
    // already held at least the limit's number of entries, the oldest one goes. A missing history
    // file is made anew with its header; a missing or unreadable limit keeps every entry.
    // `dataHora` is the moment as the reader's locale writes it; a ";" or line break in it becomes
    // a space. Beyond maximoDeEntradas the oldest entries go too. False when the file cannot be
    // written.
    [[nodiscard]] bool registrar(int livro, int capitulo, int versiculo, int ferramenta,
                                 std::string_view dataHora) const;

    // The history file's lines; only its header when it is missing, empty or unreadable.
    // Of a file larger than tamanhoMaximoLido, the header and its newest entries.
    Funclib::ListaDeLinhas carregar() const;
    // Leaves the header alone in the history file.
    [[nodiscard]] bool limpar() const;
    // Writes a new limit (one line).
    [[nodiscard]] bool gravarLimite(int limite) const;
    // Keeps the newest `limite` entries; a history that holds no more is not rewritten, nor
    // one that cannot be read.
    [[nodiscard]] bool manterUltimas(int limite) const;

private:
    // The lines to change and write back; none when the file is there but unreadable.
    std::optional<Funclib::ListaDeLinhas> lerParaGravar() const;

    std::string arquivoHistorico_;
    std::string arquivoLimite_;
};
