/*
 * Shows a floating, always-on-top column of buttons beside the notebook. Each button leaves a
 * single command in comandoMenu_. Buttons without a handler leave it directly when clicked. Delete
 * asks first, and colour and font first open a chooser and store the result. The notebook calls
 * abrirComOBloco as it opens, then polls tomarComando and reads corEscolhida or fonteEscolhida for
 * those two commands. It closes the menu with fecharComOBloco. A command not yet taken is
 * overwritten by the next click.
 */
#include "tools/sub_menu_do_bloco_de_notas.h"

#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/escolha_de_fonte.h"
#include "platform/escolhas.h"
#include "platform/texto_qt.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

using notas::Comando;

Tfr_sub_menu_do_bloco_de_notas::Tfr_sub_menu_do_bloco_de_notas(QWidget* pai)
    : QWidget(pai, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("fr_sub_menu_do_bloco_de_notas"));
    setWindowTitle(QString::fromUtf8("Menu do Bloco de Anotações"));
    // The keyboard stays in the notebook's text while the menu is shown beside it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* coluna = new QVBoxLayout(this);
    bt_limpar = botao("bt_limpar", "Limpar", Comando::limpar);
    // Buttons given nenhum get no direct command here; their handlers are connected below.
    bt_imprimir = botao("bt_imprimir", "Imprimir", Comando::nenhum);
    bt_cor_de_fundo = botao("bt_cor_de_fundo", "Cor de Fundo", Comando::nenhum);
    bt_fonte = botao("bt_fonte", "Fonte", Comando::nenhum);
    bt_copiar = botao("bt_copiar", "Copiar", Comando::copiar);
    bt_colar = botao("bt_colar", "Colar", Comando::colar);
    bt_data_e_hora = botao("bt_data_e_hora", "Data e Hora", Comando::dataEHora);
    bt_excluir = botao("bt_excluir", "Excluir", Comando::nenhum);
    bt_gravar = botao("bt_gravar", "Gravar", Comando::gravar);
    bt_cancelar = botao("bt_cancelar", "Cancelar", Comando::cancelar);
    for (QPushButton* b : {bt_limpar, bt_imprimir, bt_cor_de_fundo, bt_fonte, bt_copiar, bt_colar,
                           bt_data_e_hora, bt_excluir, bt_gravar, bt_cancelar})
        coluna->addWidget(b);
    connect(bt_excluir, &QPushButton::clicked, this,
            &Tfr_sub_menu_do_bloco_de_notas::bt_excluirClick);
    connect(bt_imprimir, &QPushButton::clicked, this,
            &Tfr_sub_menu_do_bloco_de_notas::bt_imprimirClick);
    connect(bt_cor_de_fundo, &QPushButton::clicked, this,
            &Tfr_sub_menu_do_bloco_de_notas::bt_cor_de_fundoClick);
    connect(bt_fonte, &QPushButton::clicked, this, &Tfr_sub_menu_do_bloco_de_notas::bt_fonteClick);
    // Fixed width; the height follows the layout of the ten buttons.
    setFixedWidth(150);
}

QPushButton* Tfr_sub_menu_do_bloco_de_notas::botao(const char* nome, const char* texto,
                                                   Comando comando) {
    auto* b = plataforma::criarControle<QPushButton>(this, nome);
    b->setText(QString::fromUtf8(texto));
    b->setAutoDefault(false);
    // With no focus, a click leaves the keyboard in the notebook's text.
    b->setFocusPolicy(Qt::NoFocus);
    if (comando != Comando::nenhum)
        connect(b, &QPushButton::clicked, this, [this, comando] { comandoMenu_ = comando; });
    return b;
}

void Tfr_sub_menu_do_bloco_de_notas::bt_excluirClick() {
    // The delete command is left only when the reader confirms the question.
    if (caixaDeMensagem::perguntar(this, plataforma::deQString(perguntaExcluir_)))
        comandoMenu_ = Comando::excluir;
}

void Tfr_sub_menu_do_bloco_de_notas::bt_imprimirClick() {
    comandoMenu_ = Comando::imprimir;
}

void Tfr_sub_menu_do_bloco_de_notas::bt_cor_de_fundoClick() {
    const QColor cor = plataforma::escolherCor(corEscolhida_, this);
    if (cor == corEscolhida_)
        return; // cancelled, or nothing to change
    // Kept so the notebook can read it, and so the next chooser starts on this colour.
    corEscolhida_ = cor;
    comandoMenu_ = Comando::corDeFundo;
}

void Tfr_sub_menu_do_bloco_de_notas::bt_fonteClick() {
    // An empty result leaves both the font and the pending command unchanged.
    if (const auto fonte = plataforma::escolherFonte(fonteEscolhida_, this)) {
        fonteEscolhida_ = *fonte;
        comandoMenu_ = Comando::fonte;
    }
}

void Tfr_sub_menu_do_bloco_de_notas::abrirComOBloco(const QColor& corDoBloco) {
    // Drops any command left from an earlier session so it is not run on the new note.
    comandoMenu_ = Comando::nenhum;
    corEscolhida_ = corDoBloco;
}

Comando Tfr_sub_menu_do_bloco_de_notas::tomarComando() {
    // Returns the pending command and resets it to nenhum, so each is run once.
    return std::exchange(comandoMenu_, Comando::nenhum);
}

void Tfr_sub_menu_do_bloco_de_notas::fecharComOBloco() {
    // close() delivers closeEvent before it returns, so the flag keeps that event from leaving
    // cancelar. It is cleared afterwards so a later close by the reader cancels again.
    fechandoComOBloco_ = true;
    close();
    fechandoComOBloco_ = false;
}

void Tfr_sub_menu_do_bloco_de_notas::closeEvent(QCloseEvent* evento) {
    // The reader's close box cancels the note, as the cancel button does.
    if (!fechandoComOBloco_)
        comandoMenu_ = Comando::cancelar;
    QWidget::closeEvent(evento);
}
