#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "platform/texto_qt.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/dica_do_dia.h"
#include "tools/dicas_rapidas.h"
#include "tools/sobre.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace aplicadores {
namespace {

constexpr int primeiraDica = 6;
constexpr int primeiraCelula = 3;

} // namespace

void aplicarDicaDoDia(const TLinguagemInterface& lingua, TDicaDoDia& d) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_dica_do_dia.bbl");
    aplicar(linhas, {legenda(1, &d), legenda(2, d.lb_voce_sabia),
                     legenda(3, d.check_mostrar_na_inicilizacao), legenda(4, d.bt_proxima_dica),
                     legenda(5, d.bt_fechar)});
    d.dicas.clear();
    for (std::size_t i = primeiraDica - 1; i < linhas.size(); ++i)
        d.dicas.push_back(linhas[i]);
}

void aplicarDicasRapidas(const TLinguagemInterface& lingua, Tfr_dicas_rapidas& d) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_dicas_rapidas.bbl");
    aplicar(linhas, {legenda(1, &d), legenda(2, d.lb_titulo), nome(2, d.grid_help),
                     legenda(19, d.bt_abrir_biblia), legenda(20, d.bt_fechar),
                     legenda(21, d.cb_nao_mostrar_mais)});
    for (int linha = 0; linha < d.grid_help->rowCount(); ++linha)
        for (int coluna = 0; coluna < 2; ++coluna)
            d.grid_help->item(linha, coluna)
                ->setText(plataforma::paraQString(
                    aplicador::linha(linhas, primeiraCelula + 2 * linha + coluna)));
}

void aplicarSobre(const TLinguagemInterface& lingua, Tfr_sobre& s) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_sobre.bbl"),
            {legenda(1, &s), legenda(2, s.bt_leiame), legenda(3, s.bt_ok), slot(4, &s.tituloLeiame),
             legenda(5, s.memo_mensagem)});
}

} // namespace aplicadores
