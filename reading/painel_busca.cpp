/*
 * Implements a search panel with two parts: a group box of options, and a results frame parented
 * to the book window that holds a two-column grid backed by ModeloDeOcorrencias. The OK button,
 * Enter, or the immediate-search timer all run bt_procurarClick. That method reads the options,
 * asks regrasDeBusca for the book range and search variant, stores the result in resultado_, and
 * resets the model. The model keeps a pointer to resultado_ rather than a copy, so each
 * reassignment of that member must be followed by definir. dispor lays out both parts with fixed
 * pixel offsets whenever either of them is resized. Double-click or Enter on a row records the
 * verse in ocorrencia_ and asks the desktop to show the verse box, while hovering moves the
 * selection and the tooltip to the row under the pointer.
 */
#include "reading/painel_busca.h"

#include "configuracao_build.h"
#include "engine/biblia.h"
#include "engine/protocolo.h"
#include "engine/texto_1252.h"
#include "forms/impressao_avisada.h"
#include "platform/controles.h"
#include "platform/dicas.h"
#include "platform/imagens.h"
#include "platform/shell.h"
#include "platform/som.h"
#include "platform/texto_qt.h"
#include "reading/livro_dos_paineis.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace {

// Maximum number of characters the term field accepts, applied through setMaxLength.
constexpr int tamanhoMaximoDoTermo = 450;
// Delay in milliseconds of the single-shot immediate-search timer, counted from the first key
// release while it is idle.
constexpr int esperaDaBuscaImediata = 1000;
// Floor for the reference column width; larguraDaReferencia starts from this value and only grows.
constexpr int larguraMinimaDaReferencia = 101;
// Fixed pixel width of the verse column; word wrap is off, so longer verses stay on one row.
constexpr int larguraDoTexto = 1076;
// Over the results grid a verse shows almost at once and stays long enough to be read.
constexpr int tempoDaDicaNaGrade = 30;
// Display time in milliseconds, passed with tempoDaDicaNaGrade to mudarTempoDasDicas while the
// pointer moves over the grid.
constexpr int exibicaoDaDicaNaGrade = 10000;
// Played by bt_procurarClick when a search finds nothing; the next file is played when it finds at
// least one occurrence.
const char* const somSemOcorrencias = "dados/snd/bip1.wav";
const char* const somComOcorrencias = "dados/snd/bip2.wav";

} // namespace

// ---- Results grid ----

ModeloDeOcorrencias::ModeloDeOcorrencias(const Biblia& biblia, QObject* pai)
    : QAbstractTableModel(pai), biblia_(biblia) {}

// The reset brackets the pointer change so attached views discard cached rows and query rowCount
// again. The panel passes the same address after each reassignment, so the reset is still needed.
// The model does not own the result, which must outlive the binding.
void ModeloDeOcorrencias::definir(const ResultadoPesquisa* resultado) {
    beginResetModel();
    resultado_ = resultado;
    endResetModel();
}

// Returns an empty string when there are no occurrences or the row is out of range; otherwise
// formats the verse's book, chapter and verse with the Bible's tools.
std::string ModeloDeOcorrencias::referencia(int linha) const {
    if (!temOcorrencias() || linha < 0 || linha >= resultado_->quantidade())
        return {};
    const Versiculo v = resultado_->versiculo(linha);
    return regrasDeBusca::referencia(biblia_.ferramentas, v.livro, v.capitulo, v.versiculo);
}

// Same guard as referencia; the verse text comes from regrasDeBusca::textoDaOcorrencia.
std::string ModeloDeOcorrencias::texto(int linha) const {
    if (!temOcorrencias() || linha < 0 || linha >= resultado_->quantidade())
        return {};
    return regrasDeBusca::textoDaOcorrencia(biblia_, resultado_->versiculo(linha));
}

// The model is a flat table with no child rows. With no occurrences it still reports one row,
// whose cells come back empty through the guards in referencia and texto. For example, 0 hits
// gives 1 blank row and 37 hits give 37 rows.
int ModeloDeOcorrencias::rowCount(const QModelIndex& pai) const {
    if (pai.isValid())
        return 0;
    return temOcorrencias() ? resultado_->quantidade() : 1;
}

int ModeloDeOcorrencias::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : 2;
}

// Only the display role is answered: column 0 shows the reference and any other column shows the
// verse text.
QVariant ModeloDeOcorrencias::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid())
        return {};
    if (papel == Qt::DisplayRole)
        return plataforma::paraQString(indice.column() == 0 ? referencia(indice.row())
                                                            : texto(indice.row()));
    return {};
}

// ---- Panel ----

// The reference column holds the longest reference whole: the longest book name with the
// most digits a chapter and a verse can have.
int PainelBusca::larguraDaReferencia() const {
    const QFontMetrics medida = lista_de_referencias_encontradas->fontMetrics();
    constexpr int margem = 12;
    int largura = larguraMinimaDaReferencia;
    // Every book from 0 through protocolo::ultimoLivro inclusive is measured in the grid's font,
    // adding a 12 px margin. For example, if the widest text measures 120 px the width is 132, and
    // if every text measures under 89 px the width stays at 101.
    for (int livro = 0; livro <= protocolo::ultimoLivro; ++livro) {
        const auto texto = regrasDeBusca::referencia(livro_.biblia().ferramentas, livro, 149, 175);
        largura =
            std::max(largura, medida.horizontalAdvance(plataforma::paraQString(texto)) + margem);
    }
    return largura;
}

// Order matters: criarResultados needs livro_ to build the model. cb_exataClick then syncs the
// exact-only checkboxes with the unchecked exact box. atualizarDicaDoProcurar hides the range
// combos and sets the OK tooltip.
PainelBusca::PainelBusca(LivroDosPaineis& livro) : QGroupBox(&livro.janela()), livro_(livro) {
    setObjectName(QStringLiteral("gb_busca"));
    criarOpcoes();
    criarResultados();
    cb_exataClick();
    atualizarDicaDoProcurar();
}

void PainelBusca::criarOpcoes() {
    using plataforma::criarControle;
    label_op_busca_procurar = criarControle<QLabel>(this, "label_op_busca_procurar");
    ed_busca = criarControle<QLineEdit>(this, "ed_busca");
    ed_busca->setMaxLength(tamanhoMaximoDoTermo);
    // Key releases in the field are caught in eventFilter and routed to ed_buscaKeyUp.
    ed_busca->installEventFilter(this);
    bt_procurar = criarControle<QPushButton>(this, "bt_procurar");
    bt_procurar->setText(QStringLiteral("OK"));
    bt_procurar_korim_buscaonline =
        criarControle<QPushButton>(this, "bt_procurar_korim_buscaonline");
    bt_procurar_korim_buscaonline->setIcon(plataforma::icone(QStringLiteral("pesquisa_online")));
    bt_procurar_korim_buscaonline->setToolTip(QStringLiteral("Pesquisar On-Line"));
    bt_procurar_korim_buscaonline->setAccessibleName(QStringLiteral("Pesquisar On-Line"));

    cb_exata = criarControle<QCheckBox>(this, "cb_exata");
    cb_busca_flex = criarControle<QCheckBox>(this, "cb_busca_flex");
    // Flexible search starts on; exact search starts off, and cb_exataClick keeps the two
    // opposite.
    cb_busca_flex->setChecked(true);
    rd_busca_flex = criarControle<QGroupBox>(this, "rd_busca_flex");
    // The group numbers the two radios 0 and 1; bt_procurarClick passes checkedId into the search
    // variant.
    itens_busca_flex = new QButtonGroup(rd_busca_flex);
    for (int i = 0; i < 2; ++i) {
        auto* item = criarControle<QRadioButton>(rd_busca_flex, i == 0 ? "rd_busca_flex_item0"
                                                                       : "rd_busca_flex_item1");
        itens_busca_flex->addButton(item, i);
    }
    itens_busca_flex->button(0)->setChecked(true);
    cb_palavra_inteira = criarControle<QCheckBox>(this, "cb_palavra_inteira");
    cb_diferenciar_maiusculas_de_minusculas =
        criarControle<QCheckBox>(this, "cb_diferenciar_maiusculas_de_minusculas");
    cb_diferenciar_maiusculas_de_minusculas->setChecked(true);
    cb_imediata = criarControle<QCheckBox>(this, "cb_imediata");

    radio_busca_biblia_toda = criarControle<QRadioButton>(this, "radio_busca_biblia_toda");
    radio_busca_at = criarControle<QRadioButton>(this, "radio_busca_at");
    radio_busca_nt = criarControle<QRadioButton>(this, "radio_busca_nt");
    radio_busca_int = criarControle<QRadioButton>(this, "radio_busca_int");
    radio_busca_biblia_toda->setChecked(true);
    cb_busca_intervalo_de = criarControle<QComboBox>(this, "cb_busca_intervalo_de");
    lb_busca_ate = criarControle<QLabel>(this, "lb_busca_ate");
    cb_busca_intervalo_ate = criarControle<QComboBox>(this, "cb_busca_intervalo_ate");
    for (QComboBox* lista : {cb_busca_intervalo_de, cb_busca_intervalo_ate})
        lista->setMaxVisibleItems(20);

    // Started only from ed_buscaKeyUp when immediate search is on; its timeout runs
    // timer_busca_imediataTimer.
    timer_busca_imediata = new QTimer(this);
    timer_busca_imediata->setObjectName(QStringLiteral("timer_busca_imediata"));
    timer_busca_imediata->setSingleShot(true);
    timer_busca_imediata->setInterval(esperaDaBuscaImediata);

    connect(bt_procurar, &QPushButton::clicked, this, &PainelBusca::bt_procurarClick);
    connect(bt_procurar_korim_buscaonline, &QPushButton::clicked, this,
            &PainelBusca::bt_procurar_korim_buscaonlineClick);
    connect(timer_busca_imediata, &QTimer::timeout, this, &PainelBusca::timer_busca_imediataTimer);
    // clicked is emitted only for user interaction, not for setChecked, so the toggles made inside
    // cb_exataClick and cb_busca_flexClick do not re-enter these handlers.
    connect(cb_exata, &QCheckBox::clicked, this, &PainelBusca::cb_exataClick);
    connect(cb_busca_flex, &QCheckBox::clicked, this, &PainelBusca::cb_busca_flexClick);
    // Each scope radio refreshes the range-combo visibility and the OK tooltip, which names the
    // scope.
    for (QRadioButton* r :
         {radio_busca_biblia_toda, radio_busca_at, radio_busca_nt, radio_busca_int})
        connect(r, &QRadioButton::clicked, this, &PainelBusca::atualizarDicaDoProcurar);
    // activated fires only on a user choice, so the setCurrentIndex calls inside the handlers do
    // not trigger them again.
    connect(cb_busca_intervalo_de, &QComboBox::activated, this,
            &PainelBusca::cb_busca_intervalo_deChange);
    connect(cb_busca_intervalo_ate, &QComboBox::activated, this,
            &PainelBusca::cb_busca_intervalo_ateChange);
}

void PainelBusca::criarResultados() {
    using plataforma::criarControle;
    // The frame is a child of the book window, not of this group box, so the owner can place it
    // through disporResultados. Its Resize events reach eventFilter, which reruns dispor.
    panel_referencias_encontradas =
        criarControle<QFrame>(&livro_.janela(), "panel_referencias_encontradas");
    panel_referencias_encontradas->setAutoFillBackground(true);
    panel_referencias_encontradas->installEventFilter(this);
    label_referencias_encontradas =
        criarControle<QLabel>(panel_referencias_encontradas, "label_referencias_encontradas");
    bt_expandir_lista_de_referencias_encontradas = criarControle<QToolButton>(
        panel_referencias_encontradas, "bt_expandir_lista_de_referencias_encontradas");
    bt_expandir_lista_de_referencias_encontradas->setArrowType(Qt::LeftArrow);
    bt_imprimir_lista_de_ocorrencias = criarControle<QPushButton>(
        panel_referencias_encontradas, "bt_imprimir_lista_de_ocorrencias");
    bt_imprimir_lista_de_ocorrencias->setText(QStringLiteral("P"));
    // Hidden until a search finds at least one occurrence.
    bt_imprimir_lista_de_ocorrencias->hide();

    lista_de_referencias_encontradas = criarControle<QTableView>(
        panel_referencias_encontradas, "lista_de_referencias_encontradas");
    modelo = new ModeloDeOcorrencias(livro_.biblia(), this);
    auto* grade = lista_de_referencias_encontradas;
    grade->setModel(modelo);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->horizontalHeader()->hide();
    grade->verticalHeader()->hide();
    // Fixed row heights and column widths: the grid never measures its rows.
    grade->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one line of the grid's font plus 4 px.
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 4);
    grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade->setColumnWidth(0, larguraDaReferencia());
    grade->setColumnWidth(1, larguraDoTexto);
    grade->setWordWrap(false);
    // Tab leaves the grid for the next control; the arrows move between the rows.
    grade->setTabKeyNavigation(false);
    // Tracking delivers MouseMove without a pressed button, which the hover selection and tooltip
    // depend on.
    grade->setMouseTracking(true);
    grade->installEventFilter(this);
    // Mouse events of a table arrive at its viewport, while key, leave and focus events arrive at
    // the table itself, so both need the filter.
    grade->viewport()->installEventFilter(this);
    plataforma::esperarPeloTempoDasDicas(grade->viewport());

    connect(grade, &QTableView::doubleClicked, this, &PainelBusca::abrirOcorrencia);
    connect(bt_expandir_lista_de_referencias_encontradas, &QToolButton::clicked, this,
            &PainelBusca::bt_expandir_lista_de_referencias_encontradasClick);
    connect(bt_imprimir_lista_de_ocorrencias, &QPushButton::clicked, this,
            &PainelBusca::bt_imprimir_lista_de_ocorrenciasClick);
    // The initial empty result binds the grid, so it starts with one blank row.
    modelo->definir(&resultado_);
}

void PainelBusca::mostrarPainel(bool mostrar) {
    setVisible(mostrar);
    // The results frame is not a child of this box, so it has to be shown or hidden separately.
    panel_referencias_encontradas->setVisible(mostrar);
}

void PainelBusca::disporResultados(const QRect& lugar) {
    panel_referencias_encontradas->setGeometry(lugar);
}

void PainelBusca::resizeEvent(QResizeEvent* evento) {
    QGroupBox::resizeEvent(evento);
    dispor();
}

// Controls are placed at fixed offsets from the current width. For w = 260 the field is 174 px
// wide, OK sits at x 186 and the online button at x 226. Each range combo is (260 - 60) / 2 = 100
// px wide, with "até" at x 114 and the second combo at x 152.
void PainelBusca::dispor() {
    const int w = width();
    label_op_busca_procurar->setGeometry(8, 20, w - 16, 18);
    ed_busca->setGeometry(8, 40, w - 86, 24);
    bt_procurar->setGeometry(w - 74, 40, 36, 24);
    bt_procurar_korim_buscaonline->setGeometry(w - 34, 40, 26, 24);
    cb_exata->setGeometry(8, 72, w / 2 - 12, 20);
    cb_busca_flex->setGeometry(w / 2, 72, w / 2 - 8, 20);
    cb_palavra_inteira->setGeometry(20, 94, w / 2 - 24, 20);
    cb_diferenciar_maiusculas_de_minusculas->setGeometry(20, 116, w / 2 - 24, 20);
    rd_busca_flex->setGeometry(w / 2, 92, w / 2 - 8, 50);
    itens_busca_flex->button(0)->setGeometry(6, 6, rd_busca_flex->width() - 12, 20);
    itens_busca_flex->button(1)->setGeometry(6, 26, rd_busca_flex->width() - 12, 20);
    cb_imediata->setGeometry(8, 146, w - 16, 20);
    radio_busca_biblia_toda->setGeometry(8, 170, w / 2 - 12, 20);
    radio_busca_at->setGeometry(w / 2, 170, w / 2 - 8, 20);
    radio_busca_nt->setGeometry(8, 192, w / 2 - 12, 20);
    radio_busca_int->setGeometry(w / 2, 192, w / 2 - 8, 20);
    const int larguraDaLista = (w - 60) / 2;
    cb_busca_intervalo_de->setGeometry(8, 216, larguraDaLista, 24);
    lb_busca_ate->setGeometry(14 + larguraDaLista, 216, 36, 24);
    cb_busca_intervalo_ate->setGeometry(w - 8 - larguraDaLista, 216, larguraDaLista, 24);

    // The results frame has a 26 px header row for the label and two buttons, and the grid fills
    // the rest.
    const QSize p = panel_referencias_encontradas->size();
    label_referencias_encontradas->setGeometry(4, 2, p.width() - 64, 22);
    bt_imprimir_lista_de_ocorrencias->setGeometry(p.width() - 56, 2, 24, 22);
    bt_expandir_lista_de_referencias_encontradas->setGeometry(p.width() - 28, 2, 24, 22);
    lista_de_referencias_encontradas->setGeometry(0, 26, p.width(), p.height() - 26);
}

// Only Enter or Return on the grid is consumed, returning true; every other event, handled or not,
// continues to the base filter.
bool PainelBusca::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == ed_busca && evento->type() == QEvent::KeyRelease) {
        ed_buscaKeyUp(static_cast<QKeyEvent*>(evento)->key());
    } else if (alvo == panel_referencias_encontradas && evento->type() == QEvent::Resize) {
        dispor();
    } else if (evento->type() == QEvent::MouseMove &&
               alvo == lista_de_referencias_encontradas->viewport()) {
        lista_de_referencias_encontradasMouseMove(
            static_cast<QMouseEvent*>(evento)->position().toPoint());
    } else if ((evento->type() == QEvent::Leave || evento->type() == QEvent::FocusOut) &&
               alvo == lista_de_referencias_encontradas) {
        // Leaving the grid or losing focus restores the default tooltip timing that the hover
        // handler shortened.
        lista_de_referencias_encontradas1Exit();
    } else if (alvo == lista_de_referencias_encontradas && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            abrirOcorrencia();
            return true;
        }
    }
    return QGroupBox::eventFilter(alvo, evento);
}

// ---- Options ----

void PainelBusca::cb_exataClick() {
    // Exact and flexible modes are kept opposite. In exact mode the flexible radios are disabled,
    // and whole-word is cleared while the whole-word and case checkboxes become visible. In
    // flexible mode both checkboxes are hidden.
    const bool exata = cb_exata->isChecked();
    cb_busca_flex->setChecked(!exata);
    rd_busca_flex->setEnabled(!exata);
    if (exata)
        cb_palavra_inteira->setChecked(false);
    cb_palavra_inteira->setVisible(exata);
    cb_diferenciar_maiusculas_de_minusculas->setVisible(exata);
}

void PainelBusca::cb_busca_flexClick() {
    // The flexible box drives the exact box, then the same syncing runs.
    cb_exata->setChecked(!cb_busca_flex->isChecked());
    cb_exataClick();
}

regrasDeBusca::Escopo PainelBusca::escopo() const {
    using regrasDeBusca::Escopo;
    // The radios are checked in order: Old Testament, New Testament, range; anything else means
    // the whole Bible.
    if (radio_busca_at->isChecked())
        return Escopo::antigoTestamento;
    if (radio_busca_nt->isChecked())
        return Escopo::novoTestamento;
    if (radio_busca_int->isChecked())
        return Escopo::intervalo;
    return Escopo::bibliaToda;
}

QString PainelBusca::legendaDoEscopo() const {
    switch (escopo()) {
    case regrasDeBusca::Escopo::antigoTestamento:
        return radio_busca_at->text();
    case regrasDeBusca::Escopo::novoTestamento:
        return radio_busca_nt->text();
    case regrasDeBusca::Escopo::intervalo:
        // For a range the caption joins the radio text, the first book, the "até" label and the
        // last book, separated by spaces.
        return radio_busca_int->text() + QLatin1Char(' ') + cb_busca_intervalo_de->currentText() +
               QLatin1Char(' ') + lb_busca_ate->text() + QLatin1Char(' ') +
               cb_busca_intervalo_ate->currentText();
    case regrasDeBusca::Escopo::bibliaToda:
        break;
    }
    return radio_busca_biblia_toda->text();
}

std::string PainelBusca::termoDigitado() const {
    // The field text is converted from QString and trimmed with texto1252::aparar, so a
    // whitespace-only entry becomes empty.
    return std::string(texto1252::aparar(plataforma::deQString(ed_busca->text())));
}

void PainelBusca::atualizarDicaDoProcurar() {
    // The range combos are shown only while the range radio is checked.
    const bool intervalo = radio_busca_int->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{cb_busca_intervalo_de, lb_busca_ate,
                                                      cb_busca_intervalo_ate})
        w->setVisible(intervalo);
    // The tooltip is built from the current term, the empty-term text, the tooltip opening and the
    // scope caption.
    bt_procurar->setToolTip(plataforma::paraQString(regrasDeBusca::dicaDoProcurar(
        termoDigitado(), plataforma::deQString(textoVazio), plataforma::deQString(aberturaDaDica),
        plataforma::deQString(legendaDoEscopo()))));
}

void PainelBusca::cb_busca_intervalo_deChange() {
    // regrasDeBusca returns the adjusted pair after the first book changes, and either index may
    // move; both combos are rewritten.
    const auto [de, ate] = regrasDeBusca::aposEscolherPrimeiroLivro(
        cb_busca_intervalo_de->currentIndex(), cb_busca_intervalo_ate->currentIndex());
    cb_busca_intervalo_ate->setCurrentIndex(ate);
    cb_busca_intervalo_de->setCurrentIndex(de);
}

void PainelBusca::cb_busca_intervalo_ateChange() {
    // Same as above for a change of the last book.
    const auto [de, ate] = regrasDeBusca::aposEscolherUltimoLivro(
        cb_busca_intervalo_de->currentIndex(), cb_busca_intervalo_ate->currentIndex());
    cb_busca_intervalo_de->setCurrentIndex(de);
    cb_busca_intervalo_ate->setCurrentIndex(ate);
}

// ---- Searching ----

void PainelBusca::ed_buscaKeyUp(int tecla) {
    // Runs on every key release, so the OK tooltip tracks the typed term.
    atualizarDicaDoProcurar();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    // In immediate mode every key, Enter included, only arms the timer, so Enter does not search
    // at once. For example, keys at 0, 300 and 800 ms give one search at 1000 ms that reads the
    // field as it is then.
    if (cb_imediata->isChecked()) {
        // A running timer is not restarted: the search runs 1000 ms after the first key.
        if (!timer_busca_imediata->isActive())
            timer_busca_imediata->start();
    } else if (enter) {
        bt_procurarClick();
    }
}

void PainelBusca::timer_busca_imediataTimer() {
    timer_busca_imediata->stop();
    // An empty field is skipped. Whitespace-only text still reaches bt_procurarClick, which trims
    // it and shows textoVazio.
    if (!ed_busca->text().isEmpty())
        bt_procurarClick();
}

void PainelBusca::bt_procurarClick() {
    // The print button is hidden first, so it reappears only after this search finds occurrences.
    bt_imprimir_lista_de_ocorrencias->hide();
    termo_busca = termoDigitado();
    if (termo_busca.empty()) {
        label_referencias_encontradas->setText(textoVazio);
        return;
    }
    label_referencias_encontradas->setText(textoBuscando);
    // The repaint draws the "searching" text right away, before the search blocks the event loop.
    label_referencias_encontradas->repaint();

    const Biblia& biblia = livro_.biblia();
    const auto [de, ate] =
        regrasDeBusca::faixa(biblia, escopo(), cb_busca_intervalo_de->currentIndex(),
                             cb_busca_intervalo_ate->currentIndex());
    const regrasDeBusca::Variante variante = regrasDeBusca::variante(
        {cb_exata->isChecked(), cb_palavra_inteira->isChecked(),
         cb_diferenciar_maiusculas_de_minusculas->isChecked(), itens_busca_flex->checkedId()});
    // Exact mode keeps the whole term as one word. Flexible mode splits it with palavrasDoTermo
    // and stores the count in qtd_palavras; an exact search leaves qtd_palavras unchanged.
    if (cb_exata->isChecked()) {
        tipo_busca = 1;
        palavras_busca = {termo_busca};
    } else {
        tipo_busca = 2;
        palavras_busca = regrasDeBusca::palavrasDoTermo(termo_busca);
        qtd_palavras = static_cast<std::uint8_t>(palavras_busca.size());
    }
    // resultado_ is replaced in place, and the reset in definir makes the grid reread it.
    resultado_ = regrasDeBusca::pesquisar(biblia, variante, termo_busca, de, ate);
    modelo->definir(&resultado_);
    // The book names are the interface language's, which may have changed since.
    lista_de_referencias_encontradas->setColumnWidth(0, larguraDaReferencia());
    lista_de_referencias_encontradas->scrollToTop();
    // Row 0 is selected even with zero hits, where it is the blank row.
    selecionarLinha(0);
    // The header shows the occurrence count built by linhaDeResultado, then a sound plays; only a
    // non-empty result shows the print button.
    if (resultado_.quantidade() > 0) {
        label_referencias_encontradas->setText(
            plataforma::paraQString(regrasDeBusca::linhaDeResultado(
                resultado_.quantidade(), plataforma::deQString(palavraOcorrencias))));
        plataforma::tocarSom(somComOcorrencias);
        bt_imprimir_lista_de_ocorrencias->show();
    } else {
        label_referencias_encontradas->setText(textoNenhum);
        plataforma::tocarSom(somSemOcorrencias);
    }
}

int PainelBusca::linhaSelecionada() const {
    const QModelIndex atual = lista_de_referencias_encontradas->currentIndex();
    // Returns -1 when the grid has no current index.
    return atual.isValid() ? atual.row() : -1;
}

void PainelBusca::selecionarLinha(int linha) {
    // Setting the current index keeps keyboard navigation and linhaSelecionada in step with the
    // highlighted row.
    lista_de_referencias_encontradas->setCurrentIndex(modelo->index(linha, 0));
    lista_de_referencias_encontradas->selectRow(linha);
}

void PainelBusca::abrirOcorrencia() {
    const int linha = linhaSelecionada();
    // Does nothing on the blank row or with no selection.
    if (!modelo->temOcorrencias() || linha < 0)
        return;
    const Versiculo v = resultado_.versiculo(linha);
    // The verse is stored in ocorrencia_, the grid's tooltip is set to its text, and the desktop
    // is asked to show the verse box.
    definirOcorrencia(v.livro, v.capitulo, v.versiculo);
    lista_de_referencias_encontradas->setToolTip(plataforma::paraQString(modelo->texto(linha)));
    livro_.pedirAoDesktop(protocolo::PedidoAoDesktop::mostrarCaixaDeVersiculos);
}

void PainelBusca::definirOcorrencia(int livro, int capitulo, int versiculo) {
    ocorrencia_ = {livro, capitulo, versiculo};
}

// ---- Results panel ----

void PainelBusca::lista_de_referencias_encontradasMouseMove(QPoint ponto) {
    // Does nothing without a selection or with no occurrences. Otherwise it shortens the tooltip
    // delay, then selects the row under the pointer if it differs from the selected row. The old
    // tooltip is hidden so the new verse text replaces it. If the text equals the current tooltip,
    // selection and tooltip are left unchanged.
    if (linhaSelecionada() < 0 || !modelo->temOcorrencias())
        return;
    plataforma::mudarTempoDasDicas({tempoDaDicaNaGrade, exibicaoDaDicaNaGrade});
    auto* grade = lista_de_referencias_encontradas;
    const int linha = grade->rowAt(ponto.y());
    if (linha < 0 || linha == linhaSelecionada())
        return;
    const QString texto = plataforma::paraQString(modelo->texto(linha));
    if (texto == grade->toolTip())
        return;
    selecionarLinha(linha);
    QToolTip::hideText();
    grade->setToolTip(texto);
}

void PainelBusca::lista_de_referencias_encontradas1Exit() {
    plataforma::mudarTempoDasDicas({});
}

void PainelBusca::bt_expandir_lista_de_referencias_encontradasClick() {
    auto* seta = bt_expandir_lista_de_referencias_encontradas;
    // A left arrow means collapsed: the geometry is saved and the frame is stretched to the
    // window's full width, keeping its y and height. A right arrow restores the saved geometry.
    if (seta->arrowType() == Qt::LeftArrow) {
        geometriaRecolhida_ = panel_referencias_encontradas->geometry();
        panel_referencias_encontradas->setGeometry(
            0, geometriaRecolhida_.y(), livro_.janela().width(), geometriaRecolhida_.height());
        seta->setArrowType(Qt::RightArrow);
    } else {
        panel_referencias_encontradas->setGeometry(geometriaRecolhida_);
        seta->setArrowType(Qt::LeftArrow);
    }
    // Raising keeps the widened frame above the widgets it now overlaps.
    panel_referencias_encontradas->raise();
    dispor();
    // The button's tooltip and accessible name swap with dicaAlternativa, so each state offers the
    // other action's caption.
    const QString dica = seta->toolTip();
    seta->setToolTip(dicaAlternativa);
    seta->setAccessibleName(dicaAlternativa);
    dicaAlternativa = dica;
}

void PainelBusca::bt_imprimir_lista_de_ocorrenciasClick() {
    // One reference/text pair is built per occurrence in grid order, then formatted by
    // listaParaImpressao and passed to imprimirEAvisar under a fixed title.
    std::vector<std::pair<std::string, std::string>> linhas;
    linhas.reserve(static_cast<std::size_t>(resultado_.quantidade()));
    for (int i = 0; i < resultado_.quantidade(); ++i)
        linhas.emplace_back(modelo->referencia(i), modelo->texto(i));
    imprimirEAvisar({QStringLiteral("Lista de Ocorrências"),
                     plataforma::paraQString(regrasDeBusca::listaParaImpressao(linhas)),
                     std::nullopt, false},
                    this);
}

void PainelBusca::bt_procurar_korim_buscaonlineClick() {
    // Uses the same trimmed term as the local search, and an empty term only sets the header to
    // textoVazio. Otherwise the address from enderecoOnline, built with the configured service, is
    // passed to plataforma::executar.
    const std::string termo = termoDigitado();
    if (termo.empty()) {
        label_referencias_encontradas->setText(textoVazio);
        return;
    }
    plataforma::executar(regrasDeBusca::enderecoOnline(configuracao::servicoBusca, termo));
}
