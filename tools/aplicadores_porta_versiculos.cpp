#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "language/aplicadores.h"
#include "platform/texto_qt.h"
#include "tools/aplicadores_das_ferramentas.h"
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

namespace aplicadores {
namespace {

constexpr int linhaDaPrimeiraPeriodicidade = 27;
constexpr int linhaDaDicaRecolhida = 13;
constexpr int linhaDaDicaExpandida = 14;

void nomear(const Funclib::ListaDeLinhas& linhas,
            std::initializer_list<std::pair<int, QWidget*>> nomes) {
    for (const auto& [linha, controle] : nomes)
        aplicador::definirNome(controle, plataforma::paraQString(aplicador::linha(linhas, linha)));
}

} // namespace

void aplicarPortaVersiculos(const TLinguagemInterface& lingua, Tfr_porta_versiculos& p) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_porta_versiculos.bbl");
    const int periodicidade = p.cb_periodicidade->currentIndex();
    const int dicaMostrada = p.expandido() ? linhaDaDicaExpandida : linhaDaDicaRecolhida;
    const int dicaGuardada = p.expandido() ? linhaDaDicaRecolhida : linhaDaDicaExpandida;
    aplicar(linhas, {legenda(1, &p),
                     legenda(2, p.check_exibir_na_inicializacao),
                     dica(3, p.bt_anterior),
                     dica(4, p.bt_proximo),
                     legenda(5, p.bt_aleatorio),
                     dica(6, p.bt_aleatorio),
                     legenda(7, p.bt_copiar),
                     dica(8, p.bt_copiar),
                     legenda(9, p.bt_imprimir_versiculo),
                     dica(10, p.bt_imprimir_versiculo),
                     legenda(11, p.bt_fechar),
                     dica(12, p.bt_fechar),
                     dica(dicaMostrada, p.bt_click),
                     slot(dicaGuardada, &p.dicaAlternativa),
                     legenda(15, p.label_comentario),
                     legenda(16, p.label_conteudo),
                     legenda(17, p.bt_gravar_comentario),
                     dica(18, p.bt_gravar_comentario),
                     legenda(19, p.bt_clear),
                     dica(20, p.bt_clear),
                     legenda(21, p.bt_incluir),
                     dica(22, p.bt_incluir),
                     legenda(23, p.bt_gravar_versiculo),
                     dica(24, p.bt_gravar_versiculo),
                     dica(25, p.bt_delete),
                     slot(26, &p.perguntaExcluir),
                     itens(linhaDaPrimeiraPeriodicidade, porta_versiculos::quantidadeDeIntervalos,
                           p.cb_periodicidade),
                     slot(35, &p.perguntaApagarComentario),
                     slot(36, &p.mensagemCampoVazio),
                     slot(37, &p.mensagemVersiculoInexistente),
                     slot(38, &p.mensagemJaIncluido),
                     dica(39, p.bt_imprimir_lista),
                     slot(40, &p.perguntaImprimirLista)});
    p.cb_periodicidade->setCurrentIndex(periodicidade);
    // Picture-only buttons and fields without a caption take their hint or the line that
    // tells the reader what to type as their name.
    nomear(linhas, {{41, p.view},
                    {2, p.check_exibir_na_inicializacao},
                    {3, p.bt_anterior},
                    {4, p.bt_proximo},
                    {5, p.bt_aleatorio},
                    {7, p.bt_copiar},
                    {9, p.bt_imprimir_versiculo},
                    {11, p.bt_fechar},
                    {dicaMostrada, p.bt_click},
                    {15, p.memo_comentario},
                    {16, p.lista_porta_versiculos},
                    {18, p.bt_gravar_comentario},
                    {19, p.bt_clear},
                    {21, p.bt_incluir},
                    {22, p.cb_livro},
                    {24, p.bt_gravar_versiculo},
                    {25, p.bt_delete},
                    {39, p.bt_imprimir_lista},
                    {linhaDaPrimeiraPeriodicidade, p.cb_periodicidade}});
    nomearCapituloEVersiculo(palavrasDoTrecho(lingua),
                             plataforma::paraQString(aplicador::linha(linhas, 36)), p.ed_cap,
                             p.ed_vers);
    const int livro = p.cb_livro->currentIndex();
    Funclib::ListaDeLinhas livros;
    lingua.nomesDosLivros(livros, "TUDO");
    p.cb_livro->clear();
    for (const auto& nome : livros)
        p.cb_livro->addItem(plataforma::paraQString(nome));
    p.cb_livro->setCurrentIndex(livro);
}

} // namespace aplicadores
