/*
 * Shows the notes folder as a list and lets the reader open, edit, save and delete one note at a
 * time. The list and the read-only view share one rectangle: verNota raises the view over the
 * list, and bt_back_to_menuClick hides it again. Editing is marked only by bt_gravar being
 * visible, which editando() reads and terminarEdicao() clears. A currentRowChanged handler caches
 * the selected entry's file name, and every file action builds its path from it through
 * caminhoDaNota.
 */
#include "tools/notas.h"

#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/imagens.h"
#include "platform/som.h"
#include "platform/texto_qt.h"
#include "tools/anotacoes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Played by both arrows, and by Left and Right through teclaDaJanela, even when there is nowhere
// to move.
const char* const somDasSetas = "dados/snd/fechar1.wav";

// The text buttons share the bottom row at y 404. Auto-default is off, so a focused button does
// not become the dialog's default for Enter.
QPushButton* botao(QWidget* pai, const char* nome, int x) {
    auto* b = plataforma::criarControle<QPushButton>(pai, nome);
    b->setGeometry(x, 404, 84, 28);
    b->setAutoDefault(false);
    return b;
}

QToolButton* botaoDeFigura(QWidget* pai, const char* nome, const QRect& lugar) {
    auto* b = plataforma::criarControle<QToolButton>(pai, nome);
    b->setGeometry(lugar);
    b->setAutoRaise(true);
    return b;
}

} // namespace

Tfr_notas::Tfr_notas(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("fr_notas"));
    setModal(true);
    setFixedSize(600, 450);
    using plataforma::criarControle;
    // The window has no frame and moves only when this picture is dragged; the picture fills the
    // window, and eventFilter sends its events to arrastar.
    Image1 = criarControle<QLabel>(this, "Image1");
    Image1->setGeometry(rect());
    Image1->setScaledContents(true);
    Image1->setPixmap(plataforma::figura(QStringLiteral("fundo_lista_notas.jpg")));
    Image1->installEventFilter(this);

    const QRect areaDaLista(30, 44, 540, 350);
    lista = criarControle<QListWidget>(this, "lista");
    lista->setGeometry(areaDaLista);
    lista->installEventFilter(this);
    re_view = criarControle<QTextEdit>(this, "re_view");
    re_view->setGeometry(areaDaLista);
    re_view->setReadOnly(true);
    re_view->installEventFilter(this);
    re_view->hide();

    bt_esq = botaoDeFigura(this, "bt_esq", QRect(30, 404, 32, 28));
    bt_esq->setArrowType(Qt::LeftArrow);
    bt_dir = botaoDeFigura(this, "bt_dir", QRect(66, 404, 32, 28));
    bt_dir->setArrowType(Qt::RightArrow);
    bt_edit = botao(this, "bt_edit", 120);
    bt_del = botao(this, "bt_del", 210);
    bt_gravar = botao(this, "bt_gravar", 300);
    bt_gravar->hide();
    bt_back_to_menu = botao(this, "bt_back_to_menu", 486);
    bt_fechar = botaoDeFigura(this, "bt_fechar", QRect(566, 8, 26, 24));
    bt_fechar->setText(QStringLiteral("X"));

    // A row of -1, as after clear(), empties the name, so caminhoDaNota then gives only the folder
    // and a slash.
    connect(lista, &QListWidget::currentRowChanged, this, [this](int linha) {
        arquivoSelecionado_ =
            linha < 0 ? std::string()
                      : notas::arquivoDaEntrada(plataforma::deQString(lista->item(linha)->text()));
    });
    connect(lista, &QListWidget::itemActivated, this, &Tfr_notas::verNota);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_notas::bt_editClick);
    connect(bt_gravar, &QPushButton::clicked, this, &Tfr_notas::bt_gravarClick);
    connect(bt_back_to_menu, &QPushButton::clicked, this, &Tfr_notas::bt_back_to_menuClick);
    connect(bt_del, &QPushButton::clicked, this, &Tfr_notas::bt_delClick);
    connect(bt_esq, &QToolButton::clicked, this, &Tfr_notas::bt_esqClick);
    connect(bt_dir, &QToolButton::clicked, this, &Tfr_notas::bt_dirClick);
    connect(bt_fechar, &QToolButton::clicked, this, &Tfr_notas::bt_fecharClick);
}

bool Tfr_notas::preencherLista(const notas::LivroDaNota& livroDaNota) {
    const auto nomes = Funclib::listarArquivosComuns(notas::pastaDasNotas(), "*");
    lista->clear();
    for (const std::string& entrada :
         notas::entradasDaLista(nomes, livroDaNota, {palavraDireita_, palavraEsquerda_}))
        lista->addItem(plataforma::paraQString(entrada));
    return lista->count() > 0;
}

bool Tfr_notas::editando() const {
    return !bt_gravar->isHidden();
}

bool Tfr_notas::vendo() const {
    return !re_view->isHidden();
}

std::string Tfr_notas::caminhoDaNota() const {
    return notas::pastaDasNotas() + "/" + arquivoSelecionado_;
}

void Tfr_notas::selecionar(int linha) {
    lista->setCurrentRow(linha);
}

// The list is disabled while a note is open, so its selection cannot change underneath it. Without
// a selected row nothing is shown and false is returned; otherwise the result is that of reading
// the file.
bool Tfr_notas::verNota() {
    terminarEdicao();
    if (lista->currentRow() < 0)
        return false;
    re_view->show();
    re_view->raise();
    re_view->setReadOnly(true);
    lista->setEnabled(false);
    return lerArquivoDeNota(caminhoDaNota(), *re_view->document(), this);
}

void Tfr_notas::terminarEdicao() {
    if (!editando())
        return;
    bt_gravar->hide();
    re_view->setReadOnly(true);
}

void Tfr_notas::bt_editClick() {
    if (lista->count() == 0)
        return;
    if (lista->currentRow() < 0)
        selecionar(0);
    // A note that could not be read is never offered for saving over.
    if (!verNota())
        return;
    re_view->setReadOnly(false);
    bt_gravar->show();
    re_view->setFocus();
}

// A failed save keeps the note open for editing with its text, and the old file whole.
void Tfr_notas::bt_gravarClick() {
    if (gravarArquivoDeNota(*re_view->document(), caminhoDaNota(), this))
        terminarEdicao();
}

void Tfr_notas::bt_back_to_menuClick() {
    terminarEdicao();
    re_view->hide();
    lista->setEnabled(true);
    if (lista->count() > 0)
        selecionar(0);
    lista->setFocus();
}

// From the first entry, or with none selected, it returns to the list rather than wrapping.
void Tfr_notas::bt_esqClick() {
    terminarEdicao();
    plataforma::tocarSom(somDasSetas);
    const int linha = lista->currentRow();
    if (linha <= 0) {
        bt_back_to_menuClick();
        return;
    }
    selecionar(linha - 1);
    verNota();
}

// With 3 entries and row 2 selected, proxima is 3 and nothing changes; with no selection, proxima
// is 0 and the first note opens.
void Tfr_notas::bt_dirClick() {
    terminarEdicao();
    plataforma::tocarSom(somDasSetas);
    const int proxima = lista->currentRow() + 1;
    if (proxima >= lista->count())
        return;
    selecionar(proxima);
    verNota();
}

void Tfr_notas::bt_delClick() {
    // Without a selected entry there is no file to delete.
    if (lista->currentRow() < 0 || !caixaDeMensagem::perguntar(this, perguntaExcluir_))
        return;
    // The entry leaves the list only after the file is removed without error.
    std::error_code erro;
    std::filesystem::remove(caminhoDaNota(), erro);
    if (erro) {
        caixaDeMensagem::mostrarErro(
            this, plataforma::deQString(QStringLiteral("Não foi possível excluir a anotação: ")) +
                      caminhoDaNota());
        return;
    }
    // Deleting row 2 selects row 1, deleting row 0 selects the new row 0, and an emptied list has
    // no selection. An open note is replaced by the new selection's note, or the list returns when
    // none is left.
    const int linha = lista->currentRow();
    delete lista->takeItem(linha);
    // With the first entry gone, the new first one takes its place.
    selecionar(lista->count() == 0 ? -1 : std::max(linha - 1, 0));
    if (!vendo())
        return;
    if (lista->count() > 0)
        verNota();
    else
        bt_back_to_menuClick();
}

void Tfr_notas::bt_fecharClick() {
    terminarEdicao();
    bt_back_to_menuClick();
    accept();
}

// Left and Right are refused while editing, so the text cursor still moves. Delete counts only
// when it comes from the list, so it is never taken through keyPressEvent, where alvo is the
// window.
bool Tfr_notas::teclaDaJanela(const QKeyEvent& tecla, QObject* alvo) {
    switch (tecla.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (editando())
            return false;
        tecla.key() == Qt::Key_Left ? bt_esqClick() : bt_dirClick();
        return true;
    case Qt::Key_Delete:
        if (alvo != lista)
            return false;
        bt_delClick();
        return true;
    default:
        return false;
    }
}

void Tfr_notas::keyPressEvent(QKeyEvent* evento) {
    if (!teclaDaJanela(*evento, this))
        QDialog::keyPressEvent(evento);
}

bool Tfr_notas::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == Image1)
        arrastar(evento);
    else if (evento->type() == QEvent::KeyPress &&
             teclaDaJanela(*static_cast<QKeyEvent*>(evento), alvo))
        return true;
    return QDialog::eventFilter(alvo, evento);
}

// A press at (100, 20) and a move to (110, 25) shift the window by (10, 5). The press point is in
// the picture's coordinates, which are the window's own, so the grabbed point stays under the
// pointer.
void Tfr_notas::arrastar(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        arrastando_ = true;
        arraste_ = static_cast<QMouseEvent*>(evento)->position().toPoint();
        break;
    case QEvent::MouseMove:
        if (arrastando_)
            move(pos() + static_cast<QMouseEvent*>(evento)->position().toPoint() - arraste_);
        break;
    case QEvent::MouseButtonRelease:
        arrastando_ = false;
        break;
    default:
        break;
    }
}
