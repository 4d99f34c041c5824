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
#include <QShowEvent>
#include <QTextEdit>
#include <QWidget>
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
