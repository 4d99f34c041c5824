/*
 * Shows the verse history in a read-only QTableView backed by ModeloDoHistorico. Its rows come
 * from gradeDoHistorico::linhas, built from the history file, the current Bible's verses and book
 * names, and the tool names. Rebuilds hang on the recarregar_ flag: handlers and pedirRecarga set
 * it, and a one-second timer (also run on each show) rebuilds only when it is set, so several
 * changes cost one rebuild. Opening a row stores its book, chapter and verse in the
 * PedidoDeVersiculo fields and closes the window. The limit edit checks the typed count, writes it
 * and trims the history.
 */
#include "tools/historico_versiculos.h"

#include "engine/biblia.h"
#include "engine/funclib.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/area_de_transferencia.h"
#include "platform/controles.h"
#include "platform/texto_qt.h"

#include <QAbstractTableModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>
#include <vector>

using plataforma::criarControle;
using plataforma::paraQString;
namespace g = gradeDoHistorico;

// The grid's rows: the entries newest first, or one empty row when there is none. Cells
// become Qt text only when the view asks for them, so a long history fills at once.
class ModeloDoHistorico : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A model reset wraps the swap of both rows and titles, so the view drops its old indices and
    // rereads everything. Titles are converted once here; cells are converted later, in data().
    void definir(std::vector<g::Linha> linhas, const std::array<std::string, 4>& titulos) {
        beginResetModel();
        linhas_ = std::move(linhas);
        for (std::size_t i = 0; i < titulos.size(); ++i)
            titulos_[i] = paraQString(titulos[i]);
        endResetModel();
    }

    // Gives null for any row outside linhas_, including the blank row shown for an empty history.
    const g::Linha* linha(int r) const {
        return r >= 0 && static_cast<std::size_t>(r) < linhas_.size()
                   ? &linhas_[static_cast<std::size_t>(r)]
                   : nullptr;
    }

    int rowCount(const QModelIndex& pai = {}) const override {
        // Never fewer than one row: with no entries the view still shows one row, and data()
        // leaves its cells empty.
        return pai.isValid() ? 0 : std::max(1, static_cast<int>(linhas_.size()));
    }
    int columnCount(const QModelIndex& pai = {}) const override {
        // Columns follow the titles array, so there are 4.
        return pai.isValid() ? 0 : static_cast<int>(titulos_.size());
    }

    QVariant data(const QModelIndex& indice, int papel) const override {
        const g::Linha* l = linha(indice.row());
        if (!l || (papel != Qt::DisplayRole && papel != Qt::ToolTipRole))
            return {};
        // Only the verse text is long enough to need its whole text in a hint.
        if (papel == Qt::ToolTipRole && indice.column() != 2)
            return {};
        // The column number indexes celulas directly: 0 date and time, 1 reference, 2 verse text,
        // 3 tool.
        return paraQString(l->celulas[static_cast<std::size_t>(indice.column())]);
    }

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override {
        if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 ||
            secao >= static_cast<int>(titulos_.size()))
            return {};
        return titulos_[static_cast<std::size_t>(secao)];
    }

private:
    std::vector<g::Linha> linhas_;
    std::array<QString, 4> titulos_;
};

namespace {

constexpr QSize tamanhoInicial(780, 420);
constexpr int alturaDoPainel = 64;
// Milliseconds between checks of recarregar_.
constexpr int intervaloDaRecarga = 1000;
constexpr int larguraDaDataHora = 150;
constexpr int larguraDaReferencia = 150;
constexpr int larguraDaFerramenta = 130;
// Rows as close as a grid's: the text's height and a little air.
constexpr int margemDaLinha = 6;
// Put back into the edit after an invalid entry.
constexpr const char* limitePadrao = "5";

// These messages are engine text, passed to caixaDeMensagem as they are, not converted to UTF-8.
const std::string mensagemLimiteInvalido =
    "Informe um valor v\xE1lido para a quantidade de linhas do hist\xF3rico.";
const std::string mensagemLimitePequeno =
    "Informe um valor maior para a quantidade de linhas do hist\xF3rico.";
const std::string perguntaLimpar = "Voc\xEA realmente deseja limpar o hist\xF3rico?";

// With auto-default off, a focused button does not become the dialog's default, so Enter in the
// limit edit does not press it.
QPushButton* criarBotao(QWidget* pai, const char* nome, const QString& legenda) {
    auto* bt = criarControle<QPushButton>(pai, nome);
    bt->setText(legenda);
    bt->setAutoDefault(false);
    return bt;
}

} // namespace

Tfr_historico_versiculos::Tfr_historico_versiculos(QWidget* pai)
    : QDialog(pai), modelo_(new ModeloDoHistorico(this)) {
    setObjectName(QStringLiteral("Tfr_historico_versiculos"));
    resize(tamanhoInicial);
    criarControles();
    ligarControles();
    // The timer ticks even while the window is hidden; a tick does nothing unless recarregar_ is
    // set.
    reloadTimer->start();
}

Tfr_historico_versiculos::~Tfr_historico_versiculos() = default;

void Tfr_historico_versiculos::criarControles() {
    auto* painel = new QWidget(this);
    painel->setFixedHeight(alturaDoPainel);

    gb_qtd_linhas = criarControle<QGroupBox>(painel, "gb_qtd_linhas");
    gb_qtd_linhas->setTitle(QString::fromUtf8("Quantidade de Linhas do Histórico"));
    ed_qtd_linhas = criarControle<QLineEdit>(gb_qtd_linhas, "ed_qtd_linhas");
    // The edit shows a number only; the group's title says what it is.
    ed_qtd_linhas->setAccessibleName(gb_qtd_linhas->title());
    bt_ok_qtd_linhas = criarBotao(gb_qtd_linhas, "bt_ok_qtd_linhas", QStringLiteral("OK"));
    auto* linhaDoLimite = new QHBoxLayout(gb_qtd_linhas);
    linhaDoLimite->addWidget(ed_qtd_linhas);
    linhaDoLimite->addWidget(bt_ok_qtd_linhas);

    bt_abrir_no_versiculo = criarBotao(painel, "bt_abrir_no_versiculo",
                                       QString::fromUtf8("Abrir Bíblia no versículo selecionado"));
    bt_copiar = criarBotao(painel, "bt_copiar", QString::fromUtf8("Copiar Versículo Selecionado"));
    bt_limpar_historico =
        criarBotao(painel, "bt_limpar_historico", QString::fromUtf8("Limpar Histórico"));
    QFont negrito = bt_limpar_historico->font();
    negrito.setBold(true);
    bt_limpar_historico->setFont(negrito);
    QPalette vermelho = bt_limpar_historico->palette();
    vermelho.setColor(QPalette::ButtonText, Qt::red);
    // A bold red caption marks the one button that destroys data.
    bt_limpar_historico->setPalette(vermelho);

    auto* linhaDoPainel = new QHBoxLayout(painel);
    linhaDoPainel->setContentsMargins(0, 0, 0, 0);
    linhaDoPainel->addWidget(gb_qtd_linhas);
    for (QPushButton* bt : {bt_abrir_no_versiculo, bt_copiar, bt_limpar_historico})
        linhaDoPainel->addWidget(bt, 0, Qt::AlignBottom);

    grid_actions = criarControle<QTableView>(this, "grid_actions");
    grid_actions->setModel(modelo_);
    grid_actions->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_actions->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_actions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_actions->setWordWrap(false);
    grid_actions->verticalHeader()->hide();
    // Fixed row height: the font height plus margemDaLinha, whatever the cell text.
    grid_actions->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_actions->verticalHeader()->setDefaultSectionSize(grid_actions->fontMetrics().height() +
                                                          margemDaLinha);
    QHeaderView* titulos = grid_actions->horizontalHeader();
    titulos->resizeSection(0, larguraDaDataHora);
    titulos->resizeSection(1, larguraDaReferencia);
    // Columns 0, 1 and 3 keep fixed widths; the verse column takes the rest of the window's width.
    titulos->resizeSection(3, larguraDaFerramenta);
    titulos->setSectionResizeMode(2, QHeaderView::Stretch);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(painel);
    coluna->addWidget(grid_actions, 1);

    reloadTimer = new QTimer(this);
    reloadTimer->setObjectName(QStringLiteral("reloadTimer"));
    reloadTimer->setInterval(intervaloDaRecarga);
}

void Tfr_historico_versiculos::ligarControles() {
    connect(reloadTimer, &QTimer::timeout, this, &Tfr_historico_versiculos::reloadTimerTimer);
    connect(bt_ok_qtd_linhas, &QPushButton::clicked, this,
            &Tfr_historico_versiculos::bt_ok_qtd_linhasClick);
    connect(bt_limpar_historico, &QPushButton::clicked, this,
            &Tfr_historico_versiculos::bt_limpar_historicoClick);
    connect(bt_copiar, &QPushButton::clicked, this, &Tfr_historico_versiculos::bt_copiarClick);
    connect(bt_abrir_no_versiculo, &QPushButton::clicked, this,
            &Tfr_historico_versiculos::bt_abrir_no_versiculoClick);
    connect(grid_actions, &QTableView::doubleClicked, this,
            &Tfr_historico_versiculos::bt_abrir_no_versiculoClick);
}

void Tfr_historico_versiculos::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Coming back from minimised, the window keeps a limit the reader was typing.
    if (abertura_.aoMostrar(*evento)) {
        // A fresh opening loads the stored limit, from the limit file's first line, into the edit.
        ed_qtd_linhas->setText(paraQString(Funclib::lerLinha(0, arquivoLimite())));
        // -1 means no verse asked for, so a request from an earlier opening is not acted on again.
        livroPedido = capituloPedido = versiculoPedido = -1;
    }
    // A history changed while the window was hidden shows at once, not a second later.
    reloadTimerTimer();
}

void Tfr_historico_versiculos::hideEvent(QHideEvent* evento) {
    abertura_.aoEsconder(*evento);
    QDialog::hideEvent(evento);
}

std::string Tfr_historico_versiculos::nomeDoLivro(int livro) const {
    // The book name is empty when no source is set or the source gives no Bible.
    const Biblia* biblia = fonteDaBiblia_ ? fonteDaBiblia_() : nullptr;
    return biblia ? biblia->ferramentas.nomeLivro(livro) : std::string();
}

void Tfr_historico_versiculos::definirFonteDaBiblia(std::function<const Biblia*()> fonte) {
    fonteDaBiblia_ = std::move(fonte);
}

void Tfr_historico_versiculos::reloadTimerTimer() {
    if (recarregar_)
        recarregar();
}

void Tfr_historico_versiculos::recarregar() {
    // The flag is cleared first, so later ticks do nothing until something asks again.
    recarregar_ = false;
    // A static empty list gives g::linhas a valid reference when no translation is loaded.
    static const ListaVersiculos semTraducao;
    const Biblia* biblia = fonteDaBiblia_ ? fonteDaBiblia_() : nullptr;
    modelo_->definir(g::linhas(
                         historico_.carregar(), biblia ? biblia->lista : semTraducao,
                         [this](int livro) { return nomeDoLivro(livro); }, nomesDasFerramentas_),
                     titulosDasColunas_);
    // Like a grid, the window always has a row selected: the newest.
    grid_actions->selectRow(0);
}

const g::Linha* Tfr_historico_versiculos::linhaSelecionada() const {
    const g::Linha* linha = modelo_->linha(grid_actions->currentIndex().row());
    // A row whose date cell is empty counts as no entry, so copying and opening do nothing for it.
    return linha && !linha->celulas[0].empty() ? linha : nullptr;
}

void Tfr_historico_versiculos::bt_ok_qtd_linhasClick() {
    const auto limite = g::lerLimiteDigitado(plataforma::deQString(ed_qtd_linhas->text()));
    switch (limite.tipo) {
    case g::LimiteDigitado::Tipo::invalido:
        caixaDeMensagem::mostrarErro(this, mensagemLimiteInvalido);
        // An invalid entry resets the edit to the default; a too-small one is left in place for
        // the reader to correct.
        ed_qtd_linhas->setText(QString::fromLatin1(limitePadrao));
        ed_qtd_linhas->setFocus();
        return;
    case g::LimiteDigitado::Tipo::pequeno:
        caixaDeMensagem::mostrarMensagem(this, mensagemLimitePequeno);
        ed_qtd_linhas->setFocus();
        return;
    case g::LimiteDigitado::Tipo::valido:
        break;
    }
    // If the limit cannot be written, the history is not trimmed and the grid is not reloaded.
    if (!historico_.gravarLimite(limite.valor)) {
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivoLimite());
        return;
    }
    // A failed trim still reloads, so the grid shows what the file actually holds.
    if (!historico_.manterUltimas(limite.valor))
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivoHistorico());
    // The grid changes at the next tick, within a second.
    recarregar_ = true;
}

void Tfr_historico_versiculos::bt_limpar_historicoClick() {
    if (!caixaDeMensagem::perguntar(this, perguntaLimpar))
        return;
    if (!historico_.limpar())
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivoHistorico());
    // The grid is reloaded even after a failed clear, so it shows what the file still holds.
    recarregar_ = true;
}

void Tfr_historico_versiculos::bt_copiarClick() {
    if (const g::Linha* linha = linhaSelecionada())
        plataforma::copiarTexto(g::textoCopiado(*linha));
}

void Tfr_historico_versiculos::bt_abrir_no_versiculoClick() {
    const g::Linha* linha = linhaSelecionada();
    if (!linha)
        return;
    capituloPedido = linha->entrada.capitulo;
    versiculoPedido = linha->entrada.versiculo;
    livroPedido = linha->entrada.livro;
    // The desktop's timer picks up the request; the next fresh opening resets it to -1.
    close();
}
