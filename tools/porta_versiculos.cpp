/*
 * Runs the verse holder, a collapsible window that shows one saved verse with its comment and
 * keeps the saved verses in portavers.bbl and the periodic-display choice in periodico.bbl. Most
 * buttons and keys do not act at once: they leave a Pedido in comandoPendente_, which tomarPedido
 * hands out once. The work itself is in public operations such as mostrarProximo and
 * incluirVersiculo. Each record operation reads the whole file, changes it and writes it back, and
 * the list is rebuilt from the file. Verse texts and book names come from the Bible that
 * fonteDaBiblia_ returns at each use.
 */
#include "tools/porta_versiculos.h"

#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/regras_de_busca.h"
#include "forms/caixa_de_mensagem.h"
#include "forms/impressao_avisada.h"
#include "platform/controles.h"
#include "platform/imagens.h"
#include "platform/shell.h"
#include "platform/texto_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariantAnimation>
#include <chrono>
#include <utility>

using plataforma::criarControle;
using plataforma::deQString;
using plataforma::paraQString;
using Pedido = protocolo::PedidoDoPortaVersiculos;
namespace pv = porta_versiculos;

namespace {

// The comment box, the list and the inclusion row, down to y 478, lie below the collapsed height
// of 291 and stay cut off until the window grows to 486.
constexpr int largura = 440;
constexpr int alturaRecolhida = 291;
// The expanded holder is 195 pixels taller; folding stops one pixel above the collapsed
// height before it is set exactly.
constexpr int alturaExpandida = alturaRecolhida + 195;
constexpr int duracaoDaAnimacao = 195;
constexpr int digitosDoCampo = 3;
const char* const tituloDaLista = "KORIM PRINT JOB";

// Clock ticks since the epoch, keeping only their low 32 bits.
std::uint32_t sementeDoRelogio() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Only for key events: the pointer is cast without a type check, so callers first test for a key
// release.
bool ehEnter(const QEvent* evento) {
    const auto* tecla = static_cast<const QKeyEvent*>(evento);
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

} // namespace

// The window starts collapsed, with the inclusion row, comment box and list disabled until
// bt_clickClick expands it. The animation only reports heights, and alturaAnimada applies them.
Tfr_porta_versiculos::Tfr_porta_versiculos(QWidget* pai)
    : QDialog(pai), arquivo_(Funclib::caminhoDados("portavers.bbl")),
      arquivoPeriodico_(Funclib::caminhoDados("periodico.bbl")), gerador_(sementeDoRelogio()) {
    setObjectName(QStringLiteral("Tfr_porta_versiculos"));
    setWindowTitle(QString::fromUtf8("Porta Versículos"));
    setFixedSize(largura, alturaRecolhida);
    criarControles();
    ligarControles();
    fecharInclusao();
    memo_comentario->setEnabled(false);
    lista_porta_versiculos->setEnabled(false);
    animacao_ = new QVariantAnimation(this);
    animacao_->setDuration(duracaoDaAnimacao);
    connect(animacao_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& valor) { alturaAnimada(valor.toInt()); });
}

Tfr_porta_versiculos::~Tfr_porta_versiculos() = default;

void Tfr_porta_versiculos::criarControles() {
    view = criarControle<QPlainTextEdit>(this, "view");
    view->setReadOnly(true);
    view->setGeometry(10, 10, 420, 150);

    bt_anterior = criarControle<QPushButton>(this, "bt_anterior");
    bt_anterior->setText(QStringLiteral("<<"));
    bt_anterior->setGeometry(10, 168, 44, 28);
    bt_aleatorio = criarControle<QPushButton>(this, "bt_aleatorio");
    bt_aleatorio->setGeometry(58, 168, 110, 28);
    bt_proximo = criarControle<QPushButton>(this, "bt_proximo");
    bt_proximo->setText(QStringLiteral(">>"));
    bt_proximo->setGeometry(172, 168, 44, 28);
    bt_copiar = criarControle<QPushButton>(this, "bt_copiar");
    bt_copiar->setGeometry(222, 168, 56, 28);
    bt_imprimir_versiculo = criarControle<QPushButton>(this, "bt_imprimir_versiculo");
    bt_imprimir_versiculo->setGeometry(280, 168, 56, 28);
    bt_fechar = criarControle<QPushButton>(this, "bt_fechar");
    bt_fechar->setGeometry(340, 168, 90, 28);

    cb_periodicidade = criarControle<QComboBox>(this, "cb_periodicidade");
    cb_periodicidade->setGeometry(10, 206, 260, 24);
    check_exibir_na_inicializacao = criarControle<QCheckBox>(this, "check_exibir_na_inicializacao");
    check_exibir_na_inicializacao->setGeometry(10, 238, 260, 24);
    // Its hint is the same in every language.
    bt_pesquisar_online = criarControle<QToolButton>(this, "bt_pesquisar_online");
    bt_pesquisar_online->setIcon(plataforma::icone(QStringLiteral("pesquisa_online")));
    bt_pesquisar_online->setToolTip(QStringLiteral("Pesquisar On-Line"));
    bt_pesquisar_online->setAccessibleName(QStringLiteral("Pesquisar On-Line"));
    bt_pesquisar_online->setGeometry(280, 206, 30, 24);
    bt_click = criarControle<QToolButton>(this, "bt_click");
    bt_click->setArrowType(Qt::DownArrow);
    bt_click->setGeometry(400, 256, 30, 26);

    label_comentario = criarControle<QLabel>(this, "label_comentario");
    label_comentario->setGeometry(10, 294, 200, 18);
    memo_comentario = criarControle<QPlainTextEdit>(this, "memo_comentario");
    memo_comentario->setGeometry(10, 314, 200, 100);
    bt_gravar_comentario = criarControle<QPushButton>(this, "bt_gravar_comentario");
    bt_gravar_comentario->setGeometry(10, 418, 97, 26);
    bt_gravar_comentario->setEnabled(false);
    bt_clear = criarControle<QPushButton>(this, "bt_clear");
    bt_clear->setGeometry(113, 418, 97, 26);

    label_conteudo = criarControle<QLabel>(this, "label_conteudo");
    label_conteudo->setGeometry(220, 294, 210, 18);
    lista_porta_versiculos = criarControle<QListWidget>(this, "lista_porta_versiculos");
    lista_porta_versiculos->setGeometry(220, 314, 210, 100);
    lista_porta_versiculos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The record number at the end of an entry stays out of sight, without an ellipsis.
    lista_porta_versiculos->setTextElideMode(Qt::ElideNone);
    bt_delete = criarControle<QToolButton>(this, "bt_delete");
    bt_delete->setText(QStringLiteral("X"));
    bt_delete->setGeometry(400, 418, 30, 26);
    bt_imprimir_lista = criarControle<QToolButton>(this, "bt_imprimir_lista");
    bt_imprimir_lista->setText(QStringLiteral("P"));
    bt_imprimir_lista->setGeometry(366, 418, 30, 26);

    bt_incluir = criarControle<QPushButton>(this, "bt_incluir");
    bt_incluir->setGeometry(10, 452, 80, 26);
    cb_livro = criarControle<QComboBox>(this, "cb_livro");
    cb_livro->setGeometry(95, 452, 150, 26);
    ed_cap = criarControle<QLineEdit>(this, "ed_cap");
    ed_cap->setMaxLength(digitosDoCampo);
    ed_cap->setGeometry(250, 452, 40, 26);
    ed_vers = criarControle<QLineEdit>(this, "ed_vers");
    ed_vers->setMaxLength(digitosDoCampo);
    ed_vers->setGeometry(295, 452, 40, 26);
    bt_gravar_versiculo = criarControle<QPushButton>(this, "bt_gravar_versiculo");
    bt_gravar_versiculo->setGeometry(340, 452, 90, 26);

    // No push button becomes the default on focus, so Enter does not press whichever button last
    // had focus; Enter in the fields is handled in eventFilter.
    for (QPushButton* botao : findChildren<QPushButton*>())
        botao->setAutoDefault(false);
}

void Tfr_porta_versiculos::ligarControles() {
    connect(bt_fechar, &QPushButton::clicked, this, &QDialog::close);
    // These buttons only record a request; pedir also turns off the comment save until new comment
    // text enables it.
    connect(bt_aleatorio, &QPushButton::clicked, this, [this] { pedir(Pedido::aleatorio); });
    connect(bt_anterior, &QPushButton::clicked, this, [this] { pedir(Pedido::anterior); });
    connect(bt_proximo, &QPushButton::clicked, this, [this] { pedir(Pedido::proximo); });
    connect(bt_copiar, &QPushButton::clicked, this, &Tfr_porta_versiculos::bt_copiarClick);
    connect(bt_imprimir_versiculo, &QPushButton::clicked, this,
            &Tfr_porta_versiculos::bt_imprimir_versiculoClick);
    connect(bt_imprimir_lista, &QToolButton::clicked, this,
            &Tfr_porta_versiculos::bt_imprimir_listaClick);
    connect(bt_pesquisar_online, &QToolButton::clicked, this,
            &Tfr_porta_versiculos::bt_pesquisar_onlineClick);
    connect(lista_porta_versiculos, &QListWidget::itemClicked, this,
            [this] { comandoPendente_ = Pedido::mostrarSelecionado; });
    // The save button follows the comment text, including text set by exibir, and is off for an
    // empty comment.
    connect(memo_comentario, &QPlainTextEdit::textChanged, this, [this] {
        bt_gravar_comentario->setEnabled(!memo_comentario->toPlainText().isEmpty());
    });
    connect(bt_click, &QToolButton::clicked, this, &Tfr_porta_versiculos::bt_clickClick);
    connect(bt_gravar_comentario, &QPushButton::clicked, this,
            &Tfr_porta_versiculos::bt_gravar_comentarioClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_porta_versiculos::bt_clearClick);
    connect(bt_delete, &QToolButton::clicked, this, &Tfr_porta_versiculos::bt_deleteClick);
    connect(bt_incluir, &QPushButton::clicked, this, &Tfr_porta_versiculos::bt_incluirClick);
    connect(bt_gravar_versiculo, &QPushButton::clicked, this,
            &Tfr_porta_versiculos::bt_gravar_versiculoClick);
    connect(cb_periodicidade, &QComboBox::activated, this,
            &Tfr_porta_versiculos::cb_periodicidadeChange);
    connect(check_exibir_na_inicializacao, &QCheckBox::clicked, this,
            &Tfr_porta_versiculos::check_exibir_na_inicializacaoClick);
    // In the list, eventFilter handles Delete and key releases; in the book box it handles Enter;
    // in the two number fields it cleans the text and handles Enter.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lista_porta_versiculos, cb_livro, ed_cap, ed_vers})
        w->installEventFilter(this);
}

void Tfr_porta_versiculos::definirFonteDaBiblia(std::function<const Biblia*()> fonte) {
    fonteDaBiblia_ = std::move(fonte);
}

void Tfr_porta_versiculos::definirEnderecoBuscaOnline(std::string endereco) {
    enderecoBuscaOnline_ = std::move(endereco);
}

// Returns the pending request and leaves nenhum, so each request is taken once; a newer request
// overwrites one not yet taken.
Pedido Tfr_porta_versiculos::tomarPedido() {
    return std::exchange(comandoPendente_, Pedido::nenhum);
}

void Tfr_porta_versiculos::pedirAleatorio() {
    comandoPendente_ = Pedido::aleatorio;
}

// ---- Record operations ----

pv::ArquivoPortaVersiculos Tfr_porta_versiculos::lerArquivo() const {
    return pv::ArquivoPortaVersiculos::ler(arquivo_);
}

void Tfr_porta_versiculos::gravar(const pv::ArquivoPortaVersiculos& arquivo) const {
    if (!arquivo.gravar(arquivo_))
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivo_);
}

// Empty without a Bible or for an index outside its list of names, so callers get a blank name
// instead of an out-of-range read.
std::string Tfr_porta_versiculos::nomeDoLivro(int livro) const {
    const Biblia* biblia = fonteDaBiblia_ ? fonteDaBiblia_() : nullptr;
    if (!biblia || livro < 0 ||
        static_cast<std::size_t>(livro) >= biblia->ferramentas.listaDeNomes().size())
        return {};
    return biblia->ferramentas.listaDeNomes()[static_cast<std::size_t>(livro)];
}

// The first good read resets avisouLeitura_, so a later failure is told again. Each entry carries
// its record number n, which numeroDoSelecionado reads back from the text.
void Tfr_porta_versiculos::carregarLista() {
    lista_porta_versiculos->clear();
    const auto arquivo = lerArquivo();
    // Told once, not at every refresh of the list, while the file stays unreadable.
    if (arquivo.naoLido() && !avisouLeitura_)
        caixaDeMensagem::avisarFalhaAoLer(this, arquivo_);
    avisouLeitura_ = arquivo.naoLido();
    for (const int n : arquivo.registrosVivos())
        lista_porta_versiculos->addItem(paraQString(
            pv::textoDaEntrada(nomeDoLivro(arquivo.registro(n)->livro), *arquivo.registro(n), n)));
}

int Tfr_porta_versiculos::selecionado() const {
    return lista_porta_versiculos->currentRow();
}

void Tfr_porta_versiculos::selecionar(int indice) {
    lista_porta_versiculos->setCurrentRow(indice);
}

// The record number comes from the entry's text, not from its row; with no current item the result
// is nullopt.
std::optional<int> Tfr_porta_versiculos::numeroDoSelecionado() const {
    const QListWidgetItem* item = lista_porta_versiculos->currentItem();
    return item ? pv::numeroDaEntrada(deQString(item->text())) : std::nullopt;
}

// The view shows the verse text in quotes, then the reference in brackets on a new line. Without a
// Bible the quotes are empty and the reference has no book name. Setting the comment fires
// textChanged, which sets the save button from the new text.
void Tfr_porta_versiculos::exibir(const pv::Registro& registro) {
    registroAtual_ = registro;
    const Biblia* biblia = fonteDaBiblia_ ? fonteDaBiblia_() : nullptr;
    const std::string texto =
        biblia
            ? biblia->lista.procurarVersiculo(registro.livro, registro.capitulo, registro.versiculo)
                  .texto
            : std::string();
    const std::string referencia =
        "(" + porta_versiculos::referenciaDoRegistro(nomeDoLivro(registro.livro), registro) + ")";
    view->setPlainText(paraQString("\"" + texto + "\"\n" + referencia));
    memo_comentario->setPlainText(paraQString(registro.comentario));
}

// The record is read fresh from the file by its number. If the entry has no number or the file
// lacks that record, the selection moves but the view keeps what it had.
void Tfr_porta_versiculos::exibirEntrada(int indice) {
    selecionar(indice);
    const auto n = numeroDoSelecionado();
    if (const auto registro = n ? lerArquivo().registro(*n) : std::nullopt)
        exibir(*registro);
}

// Each move falls back to this on an empty list: a record from registroPadrao, drawn with the
// shared generator.
void Tfr_porta_versiculos::exibirPadrao() {
    exibir(pv::registroPadrao(gerador_));
}

void Tfr_porta_versiculos::mostrarAleatorio() {
    const int quantidade = lista_porta_versiculos->count();
    if (quantidade == 0) {
        exibirPadrao();
        return;
    }
    // Reseeded from the clock at each draw, then given the count and the current selection.
    gerador_.seed(sementeDoRelogio());
    exibirEntrada(pv::escolherAleatorio(quantidade, selecionado(), gerador_));
}

void Tfr_porta_versiculos::mostrarAnterior() {
    const int quantidade = lista_porta_versiculos->count();
    if (quantidade == 0)
        exibirPadrao();
    else
        exibirEntrada(pv::escolherAnterior(quantidade, selecionado()));
}

void Tfr_porta_versiculos::mostrarProximo() {
    const int quantidade = lista_porta_versiculos->count();
    if (quantidade == 0)
        exibirPadrao();
    else
        exibirEntrada(pv::escolherProximo(quantidade, selecionado()));
}

// The comment is cleared first, so when no record is found neither the memo nor registroAtual_
// keeps the previous verse's comment. With no selection, the first entry is shown.
void Tfr_porta_versiculos::mostrarSelecionado() {
    memo_comentario->clear();
    registroAtual_.comentario.clear();
    const int quantidade = lista_porta_versiculos->count();
    if (quantidade == 0)
        exibirPadrao();
    else
        exibirEntrada(selecionado() < 0 ? 0 : selecionado());
}

// Writes nothing and returns false without a Bible, or when the book index and the typed chapter
// and verse name no existing verse. The comment box's text is saved with the new record.
bool Tfr_porta_versiculos::incluirVersiculo() {
    const Biblia* biblia = fonteDaBiblia_ ? fonteDaBiblia_() : nullptr;
    const auto versiculo =
        biblia ? pv::versiculoExistente(*biblia, cb_livro->currentIndex(),
                                        deQString(ed_cap->text()), deQString(ed_vers->text()))
               : std::nullopt;
    if (!versiculo)
        return false;
    auto arquivo = lerArquivo();
    arquivo.incluir(versiculo->livro, versiculo->capitulo, versiculo->versiculo,
                    deQString(memo_comentario->toPlainText()));
    gravar(arquivo);
    carregarLista();
    fecharInclusao();
    // The reloaded list has no selection: the new verse, the last entry, is shown.
    if (selecionado() < 0)
        selecionar(lista_porta_versiculos->count() - 1);
    mostrarSelecionado();
    return true;
}

// The printed list needs the Bible for its verse texts, so without one nothing is printed.
void Tfr_porta_versiculos::imprimirLista() {
    const Biblia* biblia = fonteDaBiblia_ ? fonteDaBiblia_() : nullptr;
    if (!biblia)
        return;
    imprimirEAvisar({QString::fromLatin1(tituloDaLista),
                     paraQString(pv::textoDaLista(lerArquivo(), *biblia)), std::nullopt, false},
                    this);
}

bool Tfr_porta_versiculos::exibirNaInicializacao() const {
    return lerArquivo().exibirNaInicializacao();
}

bool Tfr_porta_versiculos::carregarExibirNaInicializacao() {
    const bool exibir = exibirNaInicializacao();
    check_exibir_na_inicializacao->setChecked(exibir);
    return exibir;
}

// ---- Periodic display ----

void Tfr_porta_versiculos::carregarPeriodicidade() {
    // setCurrentIndex does not emit activated, so the change handler is called directly to set the
    // schedule; for an index with an interval it also writes that index back.
    const int indice = pv::lerPeriodico(arquivoPeriodico_);
    cb_periodicidade->setCurrentIndex(indice);
    cb_periodicidadeChange(indice);
}

pv::AgendaPeriodica::Passo
Tfr_porta_versiculos::passoPeriodico(pv::AgendaPeriodica::Relogio::time_point agora, bool ocupado) {
    return agenda_.passo(agora, ocupado);
}

// The schedule restarts from now at every choice. The index is saved only when intervaloDoIndice
// gives it an interval, so a choice without one leaves the last saved value in the file.
void Tfr_porta_versiculos::cb_periodicidadeChange(int indice) {
    agenda_.definirIndice(indice, pv::AgendaPeriodica::Relogio::now());
    if (pv::intervaloDoIndice(indice) && !pv::gravarPeriodico(indice, arquivoPeriodico_))
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivoPeriodico_);
}

// ---- Handlers ----

void Tfr_porta_versiculos::showEvent(QShowEvent* evento) {
    // A box with items but no choice shows its first item; the change handler is not called, so
    // the schedule stays as it was.
    QDialog::showEvent(evento);
    if (cb_periodicidade->currentIndex() < 0 && cb_periodicidade->count() > 0)
        cb_periodicidade->setCurrentIndex(0);
}

void Tfr_porta_versiculos::pedir(Pedido pedido) {
    comandoPendente_ = pedido;
    bt_gravar_comentario->setEnabled(false);
}

void Tfr_porta_versiculos::check_exibir_na_inicializacaoClick(bool marcado) {
    auto arquivo = lerArquivo();
    arquivo.definirExibirNaInicializacao(marcado);
    gravar(arquivo);
}

// Nothing happens on an empty list. The button goes off before the file is read, so a missing
// number or a record that trocarComentario refuses leaves it off with nothing written.
void Tfr_porta_versiculos::bt_gravar_comentarioClick() {
    if (lista_porta_versiculos->count() == 0)
        return;
    bt_gravar_comentario->setEnabled(false);
    const auto n = numeroDoSelecionado();
    auto arquivo = lerArquivo();
    if (!n || !arquivo.trocarComentario(*n, deQString(memo_comentario->toPlainText())))
        return;
    gravar(arquivo);
}

// Only a non-empty comment is cleared, after the reader confirms, and the empty text is then saved
// through the normal save path.
void Tfr_porta_versiculos::bt_clearClick() {
    if (memo_comentario->toPlainText().isEmpty() ||
        !caixaDeMensagem::perguntar(this, perguntaApagarComentario_))
        return;
    memo_comentario->clear();
    bt_gravar_comentarioClick();
}

void Tfr_porta_versiculos::bt_deleteClick() {
    const auto n = numeroDoSelecionado();
    if (!n || !caixaDeMensagem::perguntar(this, perguntaExcluir_))
        return;
    auto arquivo = lerArquivo();
    if (arquivo.excluir(*n))
        gravar(arquivo);
    delete lista_porta_versiculos->takeItem(selecionado());
    selecionar(0);
    // After a deletion the first entry is selected and a request to show it is left.
    comandoPendente_ = Pedido::mostrarSelecionado;
}

void Tfr_porta_versiculos::bt_incluirClick() {
    bt_incluir->setEnabled(false);
    // On the first inclusion, with no book chosen yet, the fields start at the first book, chapter
    // 1, verse 1; later openings keep the last values.
    if (cb_livro->currentIndex() < 0 && cb_livro->count() > 0) {
        cb_livro->setCurrentIndex(0);
        ed_cap->setText(QStringLiteral("1"));
        ed_vers->setText(QStringLiteral("1"));
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{cb_livro, ed_cap, ed_vers, bt_gravar_versiculo})
        w->setEnabled(true);
    cb_livro->setFocus();
}

void Tfr_porta_versiculos::bt_copiarClick() {
    plataforma::copiarTudo(view);
}

void Tfr_porta_versiculos::bt_imprimir_versiculoClick() {
    imprimirEAvisar({windowTitle(), view->toPlainText(), std::nullopt, false}, this);
}

void Tfr_porta_versiculos::bt_imprimir_listaClick() {
    const int quantidade = lista_porta_versiculos->count();
    if (quantidade > 0 && caixaDeMensagem::perguntar(
                              this, pv::perguntaDeImpressao(perguntaImprimirLista_, quantidade)))
        comandoPendente_ = Pedido::imprimirLista;
}

void Tfr_porta_versiculos::bt_pesquisar_onlineClick() {
    const auto termo = pv::termoDaBuscaOnline(deQString(view->toPlainText()));
    // Searches only when a term can be taken from the displayed text and an address has been set.
    if (termo && !enderecoBuscaOnline_.empty())
        plataforma::executar(regrasDeBusca::enderecoOnline(enderecoBuscaOnline_, *termo));
}

// Takes zero-based chapter and verse numbers and shows them one-based: 2 and 15 become 3 and 16,
// while the book index goes to the box as it is. It expands the window if needed, opens the
// inclusion row and runs the save button's validation, so success leaves an incluir request.
void Tfr_porta_versiculos::copiarVersiculo(int livro, int capitulo, int versiculo) {
    // A holder that is not on screen may hold a list older than the file, and the
    // duplicate check reads the list.
    if (!isVisible())
        carregarLista();
    if (!expandido_)
        bt_clickClick();
    bt_incluirClick();
    cb_livro->setCurrentIndex(livro);
    ed_cap->setText(QString::number(capitulo + 1));
    ed_vers->setText(QString::number(versiculo + 1));
    bt_gravar_versiculoClick();
}

void Tfr_porta_versiculos::mostrarErroDoPortaVersiculos(const std::string& linha) {
    // Pads the message with nine spaces before it, and an exclamation mark and ten spaces after
    // it.
    caixaDeMensagem::mostrarErro(this, std::string(9, ' ') + linha + "!" + std::string(10, ' '));
}

// Duplicates are checked against the texts now in the list, not against the file. Nothing is
// written here: a valid entry only leaves the incluir request.
void Tfr_porta_versiculos::bt_gravar_versiculoClick() {
    std::vector<std::string> entradas;
    for (int i = 0; i < lista_porta_versiculos->count(); ++i)
        entradas.push_back(deQString(lista_porta_versiculos->item(i)->text()));
    switch (pv::validarDigitado(deQString(cb_livro->currentText()), deQString(ed_cap->text()),
                                deQString(ed_vers->text()), entradas)) {
    case pv::Validacao::campoVazio:
        mostrarErroDoPortaVersiculos(mensagemCampoVazio_);
        break;
    case pv::Validacao::jaIncluido:
        mostrarErroDoPortaVersiculos(mensagemJaIncluido_);
        break;
    case pv::Validacao::ok:
        comandoPendente_ = Pedido::incluir;
        break;
    }
}

void Tfr_porta_versiculos::fecharInclusao() {
    bt_incluir->setEnabled(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{bt_gravar_versiculo, cb_livro, ed_cap, ed_vers})
        w->setEnabled(false);
}

// The tooltip and dicaAlternativa_ swap, so the two hints take turns. The animation starts from
// the current height, so a click during a fold turns back from where it is; from collapsed, it
// runs from 291 to 486. Collapsing also closes the inclusion row.
void Tfr_porta_versiculos::bt_clickClick() {
    const QString dica = bt_click->toolTip();
    bt_click->setToolTip(dicaAlternativa_);
    bt_click->setAccessibleName(dicaAlternativa_);
    dicaAlternativa_ = dica;
    expandido_ = !expandido_;
    animacao_->stop();
    animacao_->setStartValue(height());
    animacao_->setEndValue(expandido_ ? alturaExpandida : alturaRecolhida);
    animacao_->start();
    bt_click->setArrowType(expandido_ ? Qt::UpArrow : Qt::DownArrow);
    memo_comentario->setEnabled(expandido_);
    lista_porta_versiculos->setEnabled(expandido_);
    if (!expandido_)
        fecharInclusao();
}

// The window's size is fixed, so each animation step sets both fixed bounds to the new height.
void Tfr_porta_versiculos::alturaAnimada(int altura) {
    setFixedSize(largura, altura);
}

// Delete in the list is taken on the key press and never reaches the list. Other work waits for
// the key release, when the widget has already acted: the list has moved its selection, and a
// number field holds the new character, which sanearCampo may strip.
bool Tfr_porta_versiculos::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && alvo == lista_porta_versiculos &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        bt_deleteClick();
        return true;
    }
    if (evento->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(alvo, evento);
    if (alvo == lista_porta_versiculos) {
        // Any key released in the list, arrows included, asks for the selected entry to be shown.
        comandoPendente_ = Pedido::mostrarSelecionado;
    } else if (alvo == cb_livro) {
        if (ehEnter(evento))
            ed_cap->setFocus();
    } else if (auto* campo = qobject_cast<QLineEdit*>(alvo)) {
        const QString saneado = paraQString(pv::sanearCampo(deQString(campo->text())));
        if (saneado != campo->text())
            campo->setText(saneado);
        // Enter moves from the chapter field to the verse field; in the verse field it validates
        // as the save button does.
        if (ehEnter(evento)) {
            if (campo == ed_cap)
                ed_vers->setFocus();
            else
                bt_gravar_versiculoClick();
        }
    }
    return QDialog::eventFilter(alvo, evento);
}
