/*
 * The export panel of the index page turns a whole book, or a passage chosen from chapter and
 * verse lists, into one web page written to a file the user picks. The constructor builds every
 * control, lays them out at fixed coordinates and hands the book list and the four chapter and
 * verse lists to a ListasDeTrecho, which keeps them in step. The whole-book radio starts checked,
 * so the passage lists stay disabled until the passage radio is clicked. On export the choices are
 * gathered into an exportacaoHtml::Pedido, the page is built in memory and saved in one write.
 */
#include "reading/painel_exportacao.h"

#include "configuracao_build.h"
#include "engine/biblia.h"
#include "engine/exportacao_html.h"
#include "engine/texto_1252.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/escolha_de_arquivo.h"
#include "platform/texto_qt.h"
#include "reading/listas_de_trecho.h"
#include "reading/livro_dos_paineis.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Colour names offered in the editable background box. The box starts with a hex value that is not
// in this list, and its text is sent as typed, so any colour text the user enters reaches the
// page.
const char* const coresDeFundo[] = {
    "White",      "Snow",   "Blue",  "Aqua",   "LightBlue", "DarkBlue", "Navy",  "Red",
    "LightRed",   "Yellow", "Brown", "Purple", "Teal",      "Fuschia",  "Gold",  "Green",
    "LightGreen", "Lime",   "Pink",  "Silver", "Gray",      "Olive",    "maroon"};

} // namespace

PainelExportacao::PainelExportacao(LivroDosPaineis& livro)
    : QGroupBox(&livro.janela()), livro_(livro) {
    using plataforma::criarControle;
    setObjectName(QStringLiteral("gb_exportar2html"));
    lb_exp_html = criarControle<QLabel>(this, "lb_exp_html");
    cb_livro_a_exportar_para_html = criarControle<QComboBox>(this, "cb_livro_a_exportar_para_html");
    cb_livro_a_exportar_para_html->setMaxVisibleItems(20);
    radio_livro_inteiro_blb2html =
        criarControle<QRadioButton>(this, "radio_livro_inteiro_blb2html");
    radio_livro_inteiro_blb2html->setChecked(true);
    radio_trecho_blb2html = criarControle<QRadioButton>(this, "radio_trecho_blb2html");
    lb_exp_html_de = criarControle<QLabel>(this, "lb_exp_html_de");
    cb_cap_de_blb2html = criarControle<QComboBox>(this, "cb_cap_de_blb2html");
    Label9 = criarControle<QLabel>(this, "Label9");
    cb_vers_de_blb2html = criarControle<QComboBox>(this, "cb_vers_de_blb2html");
    lb_exp_html_ate = criarControle<QLabel>(this, "lb_exp_html_ate");
    cb_cap_ate_blb2html = criarControle<QComboBox>(this, "cb_cap_ate_blb2html");
    Label8 = criarControle<QLabel>(this, "Label8");
    cb_vers_ate_blb2html = criarControle<QComboBox>(this, "cb_vers_ate_blb2html");
    for (QLabel* doisPontos : {Label9, Label8})
        doisPontos->setText(QStringLiteral(":"));
    lb_exp_html_fonte = criarControle<QLabel>(this, "lb_exp_html_fonte");
    FontName = criarControle<QComboBox>(this, "FontName");
    FontName->setEditable(true);
    FontName->setMaxVisibleItems(20);
    // Shown before preencherFontes fills the list; because the box is editable, any family name
    // can be typed.
    FontName->setEditText(QStringLiteral("Arial"));
    cb_font_size = criarControle<QComboBox>(this, "cb_font_size");
    cb_font_size->setEditable(true);
    numerar(cb_font_size, 8);
    // Only the box's text goes into the export request, so a size typed by hand is used as it
    // stands.
    cb_font_size->setCurrentIndex(2);
    lb_exp_html_cor_fundo = criarControle<QLabel>(this, "lb_exp_html_cor_fundo");
    ed_cor_fundo = criarControle<QComboBox>(this, "ed_cor_fundo");
    ed_cor_fundo->setEditable(true);
    for (const char* cor : coresDeFundo)
        ed_cor_fundo->addItem(QString::fromLatin1(cor));
    ed_cor_fundo->setEditText(QStringLiteral("#AFD7E0"));
    bt_exportar_para_html = criarControle<QPushButton>(this, "bt_exportar_para_html");

    // ListasDeTrecho fills and links the book, chapter and verse lists; it starts disabled because
    // the whole book is the default choice.
    listas =
        new ListasDeTrecho(livro.biblia(), cb_livro_a_exportar_para_html, cb_cap_de_blb2html,
                           cb_vers_de_blb2html, cb_cap_ate_blb2html, cb_vers_ate_blb2html, this);
    listas->habilitar(false);
    // Both radios share one handler, which reads only the passage radio, so a click on either sets
    // the lists' state.
    for (QRadioButton* r : {radio_livro_inteiro_blb2html, radio_trecho_blb2html})
        connect(r, &QRadioButton::clicked, this, &PainelExportacao::radio_trecho_blb2htmlClick);
    connect(bt_exportar_para_html, &QPushButton::clicked, this,
            &PainelExportacao::bt_exportar_para_htmlClick);
    dispor();
}

void PainelExportacao::dispor() {
    const int w = 300;
    lb_exp_html->setGeometry(8, 20, 60, 22);
    cb_livro_a_exportar_para_html->setGeometry(70, 20, w - 70, 24);
    radio_livro_inteiro_blb2html->setGeometry(8, 50, w / 2, 22);
    radio_trecho_blb2html->setGeometry(8 + w / 2, 50, w / 2, 22);
    // Lays out one "from" or "to" row (label, chapter box, colon, verse box) on a single line; the
    // rows sit at y 76 and 104.
    const auto linha = [](QLabel* rotulo, QComboBox* cap, QLabel* doisPontos, QComboBox* vers,
                          int y) {
        rotulo->setGeometry(8, y, 40, 24);
        cap->setGeometry(50, y, 60, 24);
        doisPontos->setGeometry(112, y, 8, 24);
        vers->setGeometry(122, y, 60, 24);
    };
    linha(lb_exp_html_de, cb_cap_de_blb2html, Label9, cb_vers_de_blb2html, 76);
    linha(lb_exp_html_ate, cb_cap_ate_blb2html, Label8, cb_vers_ate_blb2html, 104);
    lb_exp_html_fonte->setGeometry(8, 136, 90, 24);
    FontName->setGeometry(100, 136, w - 160, 24);
    cb_font_size->setGeometry(w - 56, 136, 50, 24);
    lb_exp_html_cor_fundo->setGeometry(8, 166, 90, 24);
    ed_cor_fundo->setGeometry(100, 166, w - 106, 24);
    bt_exportar_para_html->setGeometry(8, 200, w - 14, 28);
}

void PainelExportacao::preencherFontes() {
    // clear() would wipe the edit text, so the current font name is saved first and restored after
    // the refill, even if that family is not installed.
    const QString atual = FontName->currentText();
    QStringList familias = QFontDatabase::families();
    familias.sort(Qt::CaseInsensitive);
    FontName->clear();
    for (const QString& familia : familias)
        FontName->addItem(familia);
    FontName->setEditText(atual);
}

void PainelExportacao::aoMostrarOIndice() {
    // The lists are refreshed for the book only when escolherPrimeiroLivro returns true.
    if (listas->escolherPrimeiroLivro())
        listas->livroAlterado();
}

void PainelExportacao::radio_trecho_blb2htmlClick() {
    const bool trecho = radio_trecho_blb2html->isChecked();
    listas->habilitar(trecho);
    // When switching to a passage, the lists are refilled for the current book so the chapters and
    // verses match it.
    if (trecho)
        listas->livroAlterado();
}

void PainelExportacao::bt_exportar_para_htmlClick() {
    const QString arquivo = plataforma::escolherArquivoParaGravar(
        QStringLiteral("Hypertext (*.html;*.htm)|*.html;*.htm"), QStringLiteral("html"), this);
    // An empty name means the dialog was cancelled; nothing is built or written.
    if (arquivo.isEmpty())
        return;
    exportacaoHtml::Pedido pedido;
    // currentIndex is -1 when no book is selected; it is clamped, so -1 becomes 0 and the first
    // book is used.
    pedido.livro = std::max(cb_livro_a_exportar_para_html->currentIndex(), 0);
    pedido.trecho = radio_trecho_blb2html->isChecked();
    // The chapter and verse indices are read in either mode; pedido.trecho records which mode was
    // chosen.
    pedido.cap1 = cb_cap_de_blb2html->currentIndex();
    pedido.vers1 = cb_vers_de_blb2html->currentIndex();
    pedido.cap2 = cb_cap_ate_blb2html->currentIndex();
    pedido.vers2 = cb_vers_ate_blb2html->currentIndex();
    pedido.face = plataforma::deQString(FontName->currentText());
    pedido.tamanho = plataforma::deQString(cb_font_size->currentText());
    pedido.cor = plataforma::deQString(ed_cor_fundo->currentText());
    // The page is built in one string. It receives four strings from the build configuration, and
    // the second credit has a space put before it.
    const std::string documento = exportacaoHtml::documento(
        livro_.biblia(), pedido,
        {configuracao::siteEditora, configuracao::creditosAutor,
         std::string(" ") + configuracao::creditosAutor, configuracao::versao});
    const std::string caminho = plataforma::caminhoDeQString(arquivo);
    // If the write fails, the user is warned with the path and the success message is not shown.
    if (!Funclib::gravarLinha(documento, caminho)) {
        caixaDeMensagem::avisarFalhaAoGravar(this, caminho);
        return;
    }
    caixaDeMensagem::mostrarMensagem(this, texto1252::deUtf8("Exportação Concluída!"));
}
