/*
 * Applies the interface language to the verse holder window while keeping what the reader has
 * chosen. The interval list and the book list are refilled from the language and then set back to
 * the index they held. The click button's hint follows expandido_, and the hint of the other state
 * is kept in dicaAlternativa_. Controls shown only as pictures or as fields get accessible names
 * from their hint or prompt lines, and the chapter and verse fields are named from the language's
 * passage words.
 */
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "language/aplicadores.h"
#include "platform/texto_qt.h"
#include "tools/porta_versiculos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <utility>

namespace {

// Line of the first interval name; itens fills quantidadeDeIntervalos entries from this line on.
constexpr int linhaDaPrimeiraPeriodicidade = 27;
constexpr int linhaDaDicaRecolhida = 13;
constexpr int linhaDaDicaExpandida = 14;

// Sets each control's name to one line of the language file, given as line and control pairs.
void nomear(const Funclib::ListaDeLinhas& linhas,
            std::initializer_list<std::pair<int, QWidget*>> nomes) {
    for (const auto& [linha, controle] : nomes)
        aplicador::definirNome(controle, plataforma::paraQString(aplicador::linha(linhas, linha)));
}

} // namespace

void Tfr_porta_versiculos::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_porta_versiculos.bbl");
    // Saved before the list is refilled so that the chosen interval is set back afterwards.
    const int periodicidade = cb_periodicidade->currentIndex();
    const int dicaMostrada = expandido_ ? linhaDaDicaExpandida : linhaDaDicaRecolhida;
    const int dicaGuardada = expandido_ ? linhaDaDicaRecolhida : linhaDaDicaExpandida;
    aplicar(linhas, {legenda(1, this),
                     legenda(2, check_exibir_na_inicializacao),
                     dica(3, bt_anterior),
                     dica(4, bt_proximo),
                     legenda(5, bt_aleatorio),
                     dica(6, bt_aleatorio),
                     legenda(7, bt_copiar),
                     dica(8, bt_copiar),
                     legenda(9, bt_imprimir_versiculo),
                     dica(10, bt_imprimir_versiculo),
                     legenda(11, bt_fechar),
                     dica(12, bt_fechar),
                     dica(dicaMostrada, bt_click),
                     slot(dicaGuardada, &dicaAlternativa_),
                     legenda(15, label_comentario),
                     legenda(16, label_conteudo),
                     legenda(17, bt_gravar_comentario),
                     dica(18, bt_gravar_comentario),
                     legenda(19, bt_clear),
                     dica(20, bt_clear),
                     legenda(21, bt_incluir),
                     dica(22, bt_incluir),
                     legenda(23, bt_gravar_versiculo),
                     dica(24, bt_gravar_versiculo),
                     dica(25, bt_delete),
                     slot(26, &perguntaExcluir_),
                     itens(linhaDaPrimeiraPeriodicidade, porta_versiculos::quantidadeDeIntervalos,
                           cb_periodicidade),
                     slot(35, &perguntaApagarComentario_),
                     slot(36, &mensagemCampoVazio_),
                     slot(37, &mensagemVersiculoInexistente_),
                     slot(38, &mensagemJaIncluido_),
                     dica(39, bt_imprimir_lista),
                     slot(40, &perguntaImprimirLista_)});
    // Sets back the interval that was chosen before the list was refilled.
    cb_periodicidade->setCurrentIndex(periodicidade);
    // Picture-only buttons and fields without a caption take their hint or the line that
    // tells the reader what to type as their name.
    nomear(linhas, {{41, view},
                    {2, check_exibir_na_inicializacao},
                    {3, bt_anterior},
                    {4, bt_proximo},
                    {5, bt_aleatorio},
                    {7, bt_copiar},
                    {9, bt_imprimir_versiculo},
                    {11, bt_fechar},
                    {dicaMostrada, bt_click},
                    {15, memo_comentario},
                    {16, lista_porta_versiculos},
                    {18, bt_gravar_comentario},
                    {19, bt_clear},
                    {21, bt_incluir},
                    {22, cb_livro},
                    {24, bt_gravar_versiculo},
                    {25, bt_delete},
                    {39, bt_imprimir_lista},
                    {linhaDaPrimeiraPeriodicidade, cb_periodicidade}});
    aplicadores::nomearCapituloEVersiculo(aplicadores::palavrasDoTrecho(lingua),
                                          plataforma::paraQString(aplicador::linha(linhas, 36)),
                                          ed_cap, ed_vers);
    // The book list is rebuilt with the book names of the new language, and its index is kept so
    // the same book stays chosen.
    const int livro = cb_livro->currentIndex();
    Funclib::ListaDeLinhas livros;
    lingua.nomesDosLivros(livros, "TUDO");
    cb_livro->clear();
    for (const auto& nome : livros)
        cb_livro->addItem(plataforma::paraQString(nome));
    // With no book chosen before, the index was -1, and setting -1 leaves the list with no
    // selection.
    cb_livro->setCurrentIndex(livro);
}
