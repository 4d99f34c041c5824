/*
 * Applies the interface language to three tool windows: the tip of the day, the quick tips grid
 * and the about box. Each reads its own .bbl file and pairs line numbers with captions and hints.
 * The tip window also keeps every line from the sixth on as its list of tips. The quick tips
 * window fills its two-column grid from the third line on, two lines per row.
 */
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "platform/texto_qt.h"
#include "tools/dica_do_dia.h"
#include "tools/dicas_rapidas.h"
#include "tools/sobre.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Line number of the first tip, counted from 1 as legenda counts; index primeiraDica - 1 is the
// sixth line.
constexpr int primeiraDica = 6;
constexpr int primeiraCelula = 3;

} // namespace

void TDicaDoDia::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_dica_do_dia.bbl");
    aplicar(linhas,
            {legenda(1, this), legenda(2, lb_voce_sabia), legenda(3, check_mostrar_na_inicilizacao),
             legenda(4, bt_proxima_dica), legenda(5, bt_fechar)});
    // Emptied first so that a second language change replaces the tips instead of adding to them.
    dicas_.clear();
    for (std::size_t i = primeiraDica - 1; i < linhas.size(); ++i)
        dicas_.push_back(linhas[i]);
}

void Tfr_dicas_rapidas::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_dicas_rapidas.bbl");
    aplicar(linhas, {legenda(1, this), legenda(2, lb_titulo), nome(2, grid_help),
                     legenda(19, bt_abrir_biblia), legenda(20, bt_fechar),
                     legenda(21, cb_nao_mostrar_mais)});
    // Every cell of both columns must already hold an item, since item() is dereferenced without a
    // check.
    for (int linha = 0; linha < grid_help->rowCount(); ++linha)
        for (int coluna = 0; coluna < 2; ++coluna)
            grid_help->item(linha, coluna)
                ->setText(plataforma::paraQString(
                    aplicador::linha(linhas, primeiraCelula + 2 * linha + coluna)));
}

void Tfr_sobre::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_sobre.bbl"),
            {legenda(1, this), legenda(2, bt_leiame), legenda(3, bt_ok), slot(4, &tituloLeiame_),
             legenda(5, memo_mensagem)});
}
