#include "reading/painel_preferencias.h"

#include "engine/estado_pagina.h"
#include "engine/preferencias_de_leitura.h"
#include "engine/protocolo.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/cores_e_fontes.h"
#include "platform/escolhas.h"
#include "platform/texto_qt.h"
#include "reading/kit_marca_textos.h"
#include "reading/pag_aberta.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr int opcaoPreferencias = 3;
constexpr int espacosDaMensagem = 21;

QPushButton* criarBotao(QWidget* pai, const char* nome) {
    auto* bt = plataforma::criarControle<QPushButton>(pai, nome);
    bt->setFocusPolicy(Qt::NoFocus);
    return bt;
}

// Gives a column's whole text one size, as the zoom measures it on the whole selection.
void darTamanho(QTextEdit* coluna, int tamanho) {
    QTextCursor c(coluna->document());
    c.select(QTextCursor::Document);
    QTextCharFormat formato;
    formato.setFontPointSize(tamanho);
    c.mergeCharFormat(formato);
    QTextCursor recolhido = coluna->textCursor();
    recolhido.clearSelection();
    coluna->setTextCursor(recolhido);
}

} // namespace

TPainelPreferencias::TPainelPreferencias(Tfr_aberta& livro) : QGroupBox(&livro), livro_(livro) {
    setObjectName(QStringLiteral("gb_preferencias"));
    bt_definir_fonte = criarBotao(this, "bt_definir_fonte");
    bt_definir_cor_de_fundo_das_paginas = criarBotao(this, "bt_definir_cor_de_fundo_das_paginas");
    bt_definir_idioma = criarBotao(this, "bt_definir_idioma");
    label_mini_pertence_a = plataforma::criarControle<QLabel>(this, "label_mini_pertence_a");
    ed_pertence_a1 = plataforma::criarControle<QLineEdit>(this, "ed_pertence_a1");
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
    connect(ed_pertence_a1, &QLineEdit::returnPressed, this,
            &TPainelPreferencias::bt_gravar_pretence_a1Click);
    connect(livro.bt_gravar_pertence_a, &QPushButton::clicked, this,
            &TPainelPreferencias::bt_gravar_pertence_aClick);
    connect(livro.ed_pertence_a, &QLineEdit::returnPressed, this,
            &TPainelPreferencias::bt_gravar_pertence_aClick);
    connect(livro.bt_zoom_fonte_menos, &QPushButton::clicked, this, [this] { zoom(-1); });
    connect(livro.bt_zoom_fonte_mais, &QPushButton::clicked, this, [this] { zoom(+1); });
}

void TPainelPreferencias::bt_definir_fonteClick() {
    const auto fonte = plataforma::escolherFonte(livro_.fonte_texto, this);
    if (!fonte)
        return;
    const std::string arquivo = Funclib::caminhoDados("fontes.bbl");
    if (!Funclib::gravarFonte(arquivo, *fonte)) {
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivo);
        return;
    }
    livro_.carregarFontes();
    livro_.virar_pagina(ModoVirada::paginaAleatoria, protocolo::Som::silencio, "");
    livro_.virar_pagina(ModoVirada::indice, protocolo::Som::silencio, "");
    livro_.cb_opcoes->setCurrentIndex(opcaoPreferencias);
}

void TPainelPreferencias::bt_definir_cor_de_fundo_das_paginasClick() {
    const QColor atual = livro_.col1->palette().color(QPalette::Base);
    const Funclib::Cor cor = plataforma::deQColor(plataforma::escolherCor(atual, this));
    livro_.aplicarCorDasPaginas(cor);
    livro_.atualizar_moldura();
    if (!preferenciasDeLeitura::gravarCorDasPaginas(cor))
        caixaDeMensagem::avisarFalhaAoGravar(this, preferenciasDeLeitura::arquivoDaCorDasPaginas());
}

void TPainelPreferencias::bt_definir_idiomaClick() {
    livro_.pedido_ao_desktop[0] = protocolo::PedidoAoDesktop::escolherIdioma;
}

void TPainelPreferencias::mostrarFonteDoDono() {
    livro_.label_pertence_a->setFont(plataforma::paraQFont(livro_.fonte_pertence_a));
    QFont mini = label_mini_pertence_a->font();
    mini.setFamily(plataforma::paraQString(livro_.fonte_pertence_a.nome));
    label_mini_pertence_a->setFont(mini);
    const QColor cor = plataforma::paraQColor(livro_.fonte_pertence_a.cor);
    for (QLabel* rotulo : {livro_.label_pertence_a, label_mini_pertence_a})
        plataforma::usarCorDoTexto(rotulo, cor);
}

void TPainelPreferencias::bt_fonte_pertence_aClick() {
    const auto fonte = plataforma::escolherFonte(livro_.fonte_pertence_a, this);
    if (!fonte)
        return;
    const std::string arquivo = Funclib::caminhoDados("fonte_pertence_a.bbl");
    if (!Funclib::gravarFonte(arquivo, *fonte)) {
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivo);
        return;
    }
    livro_.fonte_pertence_a = *fonte;
    mostrarFonteDoDono();
}

bool TPainelPreferencias::gravarNome(const std::string& nome) {
    if (!preferenciasDeLeitura::gravarNomeDoDono(nome)) {
        caixaDeMensagem::mostrarErro(this, preferenciasDeLeitura::mensagemDeErroDoNome());
        return false;
    }
    livro_.label_pertence_a->setText(plataforma::paraQString(nome) + QStringLiteral("   "));
    return true;
}

void TPainelPreferencias::bt_gravar_pertence_aClick() {
    if (!gravarNome(plataforma::deQString(livro_.ed_pertence_a->text())))
        return;
    livro_.label_pertence_a->show();
    livro_.ed_pertence_a->hide();
    livro_.bt_gravar_pertence_a->hide();
}

void TPainelPreferencias::bt_gravar_pretence_a1Click() {
    livro_.ed_pertence_a->setText(ed_pertence_a1->text());
    const std::string nome = plataforma::deQString(ed_pertence_a1->text());
    if (!gravarNome(nome))
        return;
    livro_.label_pertence_a->hide();
    const std::string margem(espacosDaMensagem, ' ');
    caixaDeMensagem::mostrarMensagem(this, margem + plataforma::deQString(livro_.texto_pertence_a) +
                                               ": " + nome + margem);
}

void TPainelPreferencias::zoom(int passo) {
    const int atual = qRound(livro_.col1->textCursor().charFormat().fontPointSize());
    const auto tamanho = preferenciasDeLeitura::passoDeZoom(atual, passo);
    if (!tamanho)
        return;
    livro_.kit_marca_textos->ponteiroClick();
    darTamanho(livro_.col1, *tamanho);
    darTamanho(livro_.col2, *tamanho);
    livro_.lb_zoom_fonte->setText(QString::number(*tamanho));
}
