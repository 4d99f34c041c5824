#include "platform/janelas.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace plataforma {
namespace {

std::function<void(std::string_view)>& substituto() {
    static std::function<void(std::string_view)> f;
    return f;
}

std::vector<QPointer<QWidget>>& janelasEscondidas() {
    static std::vector<QPointer<QWidget>> janelas;
    return janelas;
}

bool escondida = false;

bool ficaPorCima(const QWidget& janela) {
    return janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// True when dono's chain of owners reaches janela, which would make the two owners of
// each other.
bool dependeDe(const QWidget& dono, const QWidget& janela) {
    for (const QWindow* w = dono.windowHandle(); w; w = w->transientParent())
        if (w == janela.windowHandle())
            return true;
    return false;
}

// A window at the bottom: neither on top nor owned (the desktop behind the book).
bool emBaixo(const QWidget& janela) {
    return !ficaPorCima(janela) &&
           !(janela.windowHandle() && janela.windowHandle()->transientParent());
}

// Not a menu, tip, splash or the screen itself: a window the reader works in.
bool janelaComum(const QWidget& janela) {
    switch (janela.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

bool precisaDeDono(const QWidget& janela) {
    if (!janela.isWindow() || ficaPorCima(janela))
        return false;
    // A window made with a parent belongs to it, unless the parent is at the bottom, under
    // the stay-on-top book or cover.
    if (const QWidget* pai = janela.parentWidget(); pai && !emBaixo(*pai->window()))
        return false;
    return janelaComum(janela);
}

// The window a window being opened now belongs to: the modal window that runs, else the
// active window unless it is a bottom window (the desktop), else the visible stay-on-top
// window (the cover or the open book), else any visible window; null when the program
// shows nothing.
QWidget* donoAtual(const QWidget* excluida) {
    const auto serve = [excluida](QWidget* w) {
        return w && w != excluida && w->isVisible() && janelaComum(*w);
    };
    if (QWidget* modal = QApplication::activeModalWidget(); serve(modal))
        return modal;
    // A window at the bottom (the desktop behind the book) would leave what it opens under
    // the stay-on-top book or cover: the window on top owns it instead.
    QWidget* ativa = QApplication::activeWindow();
    if (serve(ativa) && !emBaixo(*ativa))
        return ativa;
    QWidget* qualquer = serve(ativa) ? ativa : nullptr;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (!serve(janela))
            continue;
        if (ficaPorCima(*janela))
            return janela;
        if (!qualquer)
            qualquer = janela;
    }
    return qualquer;
}

// Gives each window without a parent (or whose parent is at the bottom) its owner as it is
// shown: the show event comes before the window is mapped, so the window manager learns
// the owner in time. When it closes, the keyboard goes back where it was.
class DonosDasJanelas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const auto tipo = evento->type();
        if ((tipo != QEvent::Show && tipo != QEvent::Hide) || !objeto->isWidgetType())
            return false;
        auto* janela = static_cast<QWidget*>(objeto);
        if (!precisaDeDono(*janela))
            return false;
        if (tipo == QEvent::Show)
            aoMostrar(*janela);
        else
            aoEsconder(*janela);
        return false;
    }

private:
    void aoMostrar(QWidget& janela) {
        if (QWidget* dono = donoAtual(&janela)) {
            definirDono(janela, *dono);
            // The owner may be the book over the desktop the window was opened from.
            QWidget* ativa = QApplication::activeWindow();
            ativasAntes_[&janela] = ativa != &janela ? ativa : nullptr;
        }
    }

    // The keyboard goes back to the window the closed one was opened from, as the window
    // manager would give it to the owner instead.
    void aoEsconder(QWidget& janela) {
        const auto antes = ativasAntes_.find(&janela);
        if (antes == ativasAntes_.end())
            return;
        const QPointer<QWidget> anterior = antes->second;
        ativasAntes_.erase(antes);
        if (anterior && anterior->isVisible() && !aplicacaoEscondida())
            anterior->activateWindow();
    }

    std::map<const QWidget*, QPointer<QWidget>> ativasAntes_;
};

bool registrado(std::string_view acao) {
    if (!substituto())
        return false;
    substituto()(acao);
    return true;
}

} // namespace

void esconderAplicacao() {
    if (escondida || registrado("esconder"))
        return;
    escondida = true;
    janelasEscondidas().clear();
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible()) {
            janelasEscondidas().emplace_back(janela);
            janela->hide();
        }
    }
}

void mostrarAplicacao() {
    if (registrado("mostrar"))
        return;
    escondida = false;
    for (const auto& janela : janelasEscondidas())
        if (janela)
            janela->showNormal();
    janelasEscondidas().clear();
}

bool aplicacaoEscondida() {
    return escondida;
}

void minimizarERestaurarAplicacao() {
    if (registrado("minimizarERestaurar"))
        return;
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible())
            janela->update();
}

void encerrarAplicacao() {
    if (registrado("encerrar"))
        return;
    QApplication::exit(0);
}

std::function<void(std::string_view)>
substituirAcoesDaAplicacao(std::function<void(std::string_view)> f) {
    return std::exchange(substituto(), std::move(f));
}

// Minimising and restoring send spontaneous events; hiding the application into the
// notification area hides its windows without closing them.
void AberturaDeJanela::aoEsconder(const QHideEvent& evento) {
    if (!evento.spontaneous() && !aplicacaoEscondida())
        fechada_ = true;
}

bool AberturaDeJanela::aoMostrar(const QShowEvent& evento) {
    if (evento.spontaneous() || !fechada_)
        return false;
    fechada_ = false;
    return true;
}

void definirDono(QWidget& janela, QWidget& dono) {
    QWidget* doDono = dono.window();
    if (doDono == &janela || dependeDe(*doDono, janela))
        return;
    janela.winId();
    doDono->winId();
    if (janela.windowHandle() && doDono->windowHandle())
        janela.windowHandle()->setTransientParent(doDono->windowHandle());
}

void colocarAoLado(QWidget& janela, const QWidget& referencia) {
    // The window manager's frame is not known before the window is mapped: leave room for it.
    constexpr int folga = 12;
    janela.adjustSize();
    const QRect ref = referencia.frameGeometry();
    const int largura = janela.frameGeometry().width() + folga;
    int x = ref.right() + 1 + folga;
    int y = ref.top();
    if (const QScreen* tela = referencia.screen()) {
        const QRect area = tela->availableGeometry();
        if (x + largura > area.right() + 1)
            x = std::max(area.left(), ref.left() - largura);
        y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() - janela.height()));
    }
    janela.move(x, y);
}

void instalarDonosDasJanelas() {
    static QPointer<DonosDasJanelas> filtro;
    if (filtro)
        return;
    filtro = new DonosDasJanelas(qApp);
    qApp->installEventFilter(filtro);
}

void definirTexto(QObject* controle, const QString& texto) {
    if (auto* botao = qobject_cast<QAbstractButton*>(controle))
        botao->setText(texto);
    else if (auto* rotulo = qobject_cast<QLabel*>(controle))
        rotulo->setText(texto);
    else if (auto* grupo = qobject_cast<QGroupBox*>(controle))
        grupo->setTitle(texto);
    else if (auto* edicao = qobject_cast<QLineEdit*>(controle))
        edicao->setText(texto);
    else if (auto* textoRico = qobject_cast<QTextEdit*>(controle))
        textoRico->setPlainText(texto);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(controle))
        memo->setPlainText(texto);
    else if (auto* acao = qobject_cast<QAction*>(controle))
        acao->setText(texto);
    else if (auto* menu = qobject_cast<QMenu*>(controle))
        menu->setTitle(texto);
    else if (auto* janela = qobject_cast<QWidget*>(controle))
        janela->setWindowTitle(texto);
}

} // namespace plataforma
