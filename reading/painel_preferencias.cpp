/*
 * The preferences panel lets the user choose the text font, the page colour and the language, and
 * edit the owner's name and its font. The font choices are written to a file first; only after a
 * successful write does the book take them up, so a failed write leaves the screen unchanged. The
 * page colour is the exception: it is applied before it is saved. A language change is only a
 * request to the desktop. The layout uses fixed coordinates set in the constructor.
 */
#include "reading/painel_preferencias.h"

#include "engine/estado_pagina.h"
#include "engine/preferencias_de_leitura.h"
#include "engine/protocolo.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/cores_e_fontes.h"
#include "platform/escolhas.h"
#include "platform/texto_qt.h"
#include "reading/livro_dos_paineis.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Passed to escolherOpcao after the pages are turned, so the index opens again on this option.
constexpr int opcaoPreferencias = 3;
// Spaces put on each side of the saved-name message.
constexpr int espacosDaMensagem = 21;

// The panel's buttons take no keyboard focus, so clicking them leaves focus where it was.
QPushButton* criarBotao(QWidget* pai, const char* nome) {
    auto* bt = plataforma::criarControle<QPushButton>(pai, nome);
    bt->setFocusPolicy(Qt::NoFocus);
    return bt;
}

} // namespace

TPainelPreferencias::TPainelPreferencias(LivroDosPaineis& livro)
    : QGroupBox(&livro.janela()), livro_(livro) {
    setObjectName(QStringLiteral("gb_preferencias"));
    bt_definir_fonte = criarBotao(this, "bt_definir_fonte");
    bt_definir_cor_de_fundo_das_paginas = criarBotao(this, "bt_definir_cor_de_fundo_das_paginas");
    bt_definir_idioma = criarBotao(this, "bt_definir_idioma");
    label_mini_pertence_a = plataforma::criarControle<QLabel>(this, "label_mini_pertence_a");
    ed_pertence_a1 = plataforma::criarControle<QLineEdit>(this, "ed_pertence_a1");
    // Typing is limited to preferenciasDeLeitura::tamanhoMaximoDoNome characters.
    ed_pertence_a1->setMaxLength(static_cast<int>(preferenciasDeLeitura::tamanhoMaximoDoNome));
    bt_gravar_pretence_a1 = criarBotao(this, "bt_gravar_pretence_a1");
    bt_gravar_pretence_a1->setText(QStringLiteral("OK"));
    bt_fonte_pertence_a = criarBotao(this, "bt_fonte_pertence_a");
    bt_fonte_pertence_a->setText(QStringLiteral("F"));

    bt_definir_fonte->setGeometry(12, 28, 200, 26);
    bt_definir_cor_de_fundo_das_paginas->setGeometry(12, 60, 200, 26);
    bt_definir_idioma->setGeometry(12, 92, 200, 26);
    label_mini_pertence_a->setGeometry(12, 132, 260, 20);
    ed_pertence_a1->setGeometry(12, 154, 220, 24);
    bt_gravar_pretence_a1->setGeometry(236, 154, 36, 24);
    bt_fonte_pertence_a->setGeometry(276, 154, 24, 24);

    connect(bt_definir_fonte, &QPushButton::clicked, this,
            &TPainelPreferencias::bt_definir_fonteClick);
    connect(bt_definir_cor_de_fundo_das_paginas, &QPushButton::clicked, this,
            &TPainelPreferencias::bt_definir_cor_de_fundo_das_paginasClick);
    connect(bt_definir_idioma, &QPushButton::clicked, this,
            &TPainelPreferencias::bt_definir_idiomaClick);
    connect(bt_fonte_pertence_a, &QPushButton::clicked, this,
            &TPainelPreferencias::bt_fonte_pertence_aClick);
    connect(bt_gravar_pretence_a1, &QPushButton::clicked, this,
            &TPainelPreferencias::bt_gravar_pretence_a1Click);
    // Pressing Enter in the name box saves it, the same as the OK button.
    connect(ed_pertence_a1, &QLineEdit::returnPressed, this,
            &TPainelPreferencias::bt_gravar_pretence_a1Click);
}

void TPainelPreferencias::bt_definir_fonteClick() {
    const auto fonte = plataforma::escolherFonte(livro_.fonteDoTexto(), this);
    // An empty result means the font dialog was cancelled.
    if (!fonte)
        return;
    const std::string arquivo = Funclib::caminhoDados("fontes.bbl");
    if (!Funclib::gravarFonte(arquivo, *fonte)) {
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivo);
        return;
    }
    // The book reloads its fonts from the file. It then turns silently to a page and back to the
    // index, and reselects this option so the user stays on the preferences.
    livro_.carregarFontes();
    livro_.virar_pagina(ModoVirada::paginaAleatoria, protocolo::Som::silencio, "");
    livro_.virar_pagina(ModoVirada::indice, protocolo::Som::silencio, "");
    livro_.escolherOpcao(opcaoPreferencias);
}

void TPainelPreferencias::bt_definir_cor_de_fundo_das_paginasClick() {
    // The dialog starts from the current colour, read from the base colour of column 0's palette.
    const QColor atual = livro_.coluna(0)->palette().color(QPalette::Base);
    const Funclib::Cor cor = plataforma::deQColor(plataforma::escolherCor(atual, this));
    // The colour is applied and the frame refreshed before saving, so if the save fails the new
    // colour still shows and the warning names the colour file.
    livro_.aplicarCorDasPaginas(cor);
    livro_.atualizar_moldura();
    if (!preferenciasDeLeitura::gravarCorDasPaginas(cor))
        caixaDeMensagem::avisarFalhaAoGravar(this, preferenciasDeLeitura::arquivoDaCorDasPaginas());
}

void TPainelPreferencias::bt_definir_idiomaClick() {
    livro_.pedirAoDesktop(protocolo::PedidoAoDesktop::escolherIdioma);
}

void TPainelPreferencias::mostrarFonteDoDono(const QColor& cor) {
    // Only the family changes; the label keeps its own size and style.
    QFont mini = label_mini_pertence_a->font();
    mini.setFamily(plataforma::paraQString(livro_.fonteDoDono().nome));
    label_mini_pertence_a->setFont(mini);
    plataforma::usarCorDoTexto(label_mini_pertence_a, cor);
}

void TPainelPreferencias::mostrarNomeDoDono(const QString& nome) {
    ed_pertence_a1->setText(nome);
}

void TPainelPreferencias::bt_fonte_pertence_aClick() {
    const auto fonte = plataforma::escolherFonte(livro_.fonteDoDono(), this);
    if (!fonte)
        return;
    const std::string arquivo = Funclib::caminhoDados("fonte_pertence_a.bbl");
    if (!Funclib::gravarFonte(arquivo, *fonte)) {
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivo);
        return;
    }
    // Like the text font, the owner's font is applied only after it has been written.
    livro_.definirFonteDoDono(*fonte);
    mostrarFonteDoDono(plataforma::paraQColor(fonte->cor));
}

void TPainelPreferencias::bt_gravar_pretence_a1Click() {
    const QString nome = ed_pertence_a1->text();
    // When gravarNomeDoDono returns false, this handler shows nothing more.
    if (!livro_.gravarNomeDoDono(nome))
        return;
    // The message is padded with 21 spaces on each side of "text: name", for example 21 spaces,
    // the owner label, ": ", the name, then 21 spaces.
    const std::string margem(espacosDaMensagem, ' ');
    caixaDeMensagem::mostrarMensagem(this, margem + plataforma::deQString(livro_.textoPertenceA()) +
                                               ": " + plataforma::deQString(nome) + margem);
}
