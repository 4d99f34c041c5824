/*
 * The print panel offers four choices: the whole book, one whole chapter, a verse range within one
 * chapter, or a passage across chapters. The first three use lists filled here. The cross-chapter
 * passage uses a ListasDeTrecho. Each radio enables only its own lists and refills them. The two
 * single-chapter verse lists are kept ordered through the regrasDeImpressao rules. Printing
 * gathers the checked choice into a regrasDeImpressao::Escolha, builds the text and passes it to
 * imprimirEAvisar. imprimirColuna prints a column of the book as it is shown, in the text's font
 * and colour.
 */
#include "reading/painel_impressao.h"

#include "configuracao_build.h"
#include "engine/biblia.h"
#include "engine/regras_de_impressao.h"
#include "forms/impressao_avisada.h"
#include "platform/controles.h"
#include "platform/cores_e_fontes.h"
#include "platform/texto_qt.h"
#include "reading/listas_de_trecho.h"
#include "reading/livro_dos_paineis.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

PainelImpressao::PainelImpressao(LivroDosPaineis& livro)
    : QGroupBox(&livro.janela()), livro_(livro) {
    using plataforma::criarControle;
    setObjectName(QStringLiteral("gb_impressao"));
    lb_imprimir = criarControle<QLabel>(this, "lb_imprimir");
    cb_livro_a_imprimir = criarControle<QComboBox>(this, "cb_livro_a_imprimir");
    cb_livro_a_imprimir->setMaxVisibleItems(20);
    radio_livro_inteiro = criarControle<QRadioButton>(this, "radio_livro_inteiro");
    radio_livro_inteiro->setChecked(true);
    radio_imprimir_capitulo_inteiro =
        criarControle<QRadioButton>(this, "radio_imprimir_capitulo_inteiro");
    cb_imprimir_capitulo_inteiro = criarControle<QComboBox>(this, "cb_imprimir_capitulo_inteiro");
    radio_imprimir_trecho_de_um_capitulo =
        criarControle<QRadioButton>(this, "radio_imprimir_trecho_de_um_capitulo");
    lb_imprimir_cap = criarControle<QLabel>(this, "lb_imprimir_cap");
    cb_capitulo_imprimir_trecho_de_um_capitulo =
        criarControle<QComboBox>(this, "cb_capitulo_imprimir_trecho_de_um_capitulo");
    lb_imprimir_cap_de = criarControle<QLabel>(this, "lb_imprimir_cap_de");
    cb_vers_de_imprimir_trecho_de_um_capitulo =
        criarControle<QComboBox>(this, "cb_vers_de_imprimir_trecho_de_um_capitulo");
    lb_imprimir_cap_ate = criarControle<QLabel>(this, "lb_imprimir_cap_ate");
    cb_vers_ate_imprimir_trecho_de_um_capitulo =
        criarControle<QComboBox>(this, "cb_vers_ate_imprimir_trecho_de_um_capitulo");
    radio_trecho = criarControle<QRadioButton>(this, "radio_trecho");
    lb_imprimir_de = criarControle<QLabel>(this, "lb_imprimir_de");
    cb_cap_de = criarControle<QComboBox>(this, "cb_cap_de");
    Label4 = criarControle<QLabel>(this, "Label4");
    cb_vers_de = criarControle<QComboBox>(this, "cb_vers_de");
    lb_imprimir_ate = criarControle<QLabel>(this, "lb_imprimir_ate");
    cb_cap_ate = criarControle<QComboBox>(this, "cb_cap_ate");
    Label3 = criarControle<QLabel>(this, "Label3");
    cb_vers_ate = criarControle<QComboBox>(this, "cb_vers_ate");
    for (QLabel* doisPontos : {Label4, Label3})
        doisPontos->setText(QStringLiteral(":"));
    bt_imprimir_especial = criarControle<QPushButton>(this, "bt_imprimir_especial");
    bt_imprimir_especial->setToolTip(
        QStringLiteral("Clique para imprimir o livro ou trecho bíblico delimitado"));

    // ListasDeTrecho handles only the cross-chapter passage lists; the single-chapter lists are
    // filled by cb_livro_a_imprimirChange and cb_capitulo_imprimir_trecho_de_um_capituloChange.
    listas = new ListasDeTrecho(livro.biblia(), cb_livro_a_imprimir, cb_cap_de, cb_vers_de,
                                cb_cap_ate, cb_vers_ate, this);
    // Every chapter and verse list starts disabled to match the checked whole-book radio;
    // radio_trechoClick enables them by mode.
    for (QComboBox* lista :
         {cb_imprimir_capitulo_inteiro, cb_capitulo_imprimir_trecho_de_um_capitulo,
          cb_vers_de_imprimir_trecho_de_um_capitulo, cb_vers_ate_imprimir_trecho_de_um_capitulo,
          cb_cap_de, cb_vers_de, cb_cap_ate, cb_vers_ate})
        lista->setEnabled(false);
    // QComboBox::activated is emitted only when the user makes a choice, not when setCurrentIndex
    // is called, so the refills below do not set off these handlers again.
    connect(cb_livro_a_imprimir, &QComboBox::activated, this,
            &PainelImpressao::cb_livro_a_imprimirChange);
    for (QRadioButton* r : {radio_livro_inteiro, radio_imprimir_capitulo_inteiro,
                            radio_imprimir_trecho_de_um_capitulo, radio_trecho})
        connect(r, &QRadioButton::clicked, this, &PainelImpressao::radio_trechoClick);
    connect(cb_capitulo_imprimir_trecho_de_um_capitulo, &QComboBox::activated, this,
            &PainelImpressao::cb_capitulo_imprimir_trecho_de_um_capituloChange);
    connect(cb_vers_de_imprimir_trecho_de_um_capitulo, &QComboBox::activated, this, [this] {
        // The rule adjusts the pair in place after the first verse changes; only the "to" index is
        // written back, because the user just set the "from" box.
        regrasDeImpressao::TrechoDoCapitulo t{
            cb_vers_de_imprimir_trecho_de_um_capitulo->currentIndex(),
            cb_vers_ate_imprimir_trecho_de_um_capitulo->currentIndex()};
        regrasDeImpressao::aoMudarPrimeiroVersiculo(t);
        cb_vers_ate_imprimir_trecho_de_um_capitulo->setCurrentIndex(t.ate);
    });
    connect(cb_vers_ate_imprimir_trecho_de_um_capitulo, &QComboBox::activated, this, [this] {
        // Mirror of the handler above: after the last verse changes, only the "from" index is
        // taken back from the rule.
        regrasDeImpressao::TrechoDoCapitulo t{
            cb_vers_de_imprimir_trecho_de_um_capitulo->currentIndex(),
            cb_vers_ate_imprimir_trecho_de_um_capitulo->currentIndex()};
        regrasDeImpressao::aoMudarUltimoVersiculo(t);
        cb_vers_de_imprimir_trecho_de_um_capitulo->setCurrentIndex(t.de);
    });
    connect(bt_imprimir_especial, &QPushButton::clicked, this,
            &PainelImpressao::bt_imprimir_especialClick);
    dispor();
}

void PainelImpressao::dispor() {
    const int w = 300;
    lb_imprimir->setGeometry(8, 20, 60, 22);
    cb_livro_a_imprimir->setGeometry(70, 20, w - 70, 24);
    radio_livro_inteiro->setGeometry(8, 48, w, 22);
    radio_imprimir_capitulo_inteiro->setGeometry(8, 72, 200, 22);
    cb_imprimir_capitulo_inteiro->setGeometry(210, 72, 60, 24);
    radio_imprimir_trecho_de_um_capitulo->setGeometry(8, 98, w, 22);
    lb_imprimir_cap->setGeometry(20, 122, 60, 24);
    cb_capitulo_imprimir_trecho_de_um_capitulo->setGeometry(80, 122, 50, 24);
    lb_imprimir_cap_de->setGeometry(134, 122, 24, 24);
    cb_vers_de_imprimir_trecho_de_um_capitulo->setGeometry(158, 122, 50, 24);
    lb_imprimir_cap_ate->setGeometry(212, 122, 28, 24);
    cb_vers_ate_imprimir_trecho_de_um_capitulo->setGeometry(240, 122, 50, 24);
    radio_trecho->setGeometry(8, 150, w, 22);
    const auto linha = [](QLabel* rotulo, QComboBox* cap, QLabel* doisPontos, QComboBox* vers,
                          int y) {
        rotulo->setGeometry(20, y, 40, 24);
        cap->setGeometry(60, y, 60, 24);
        doisPontos->setGeometry(122, y, 8, 24);
        vers->setGeometry(132, y, 60, 24);
    };
    linha(lb_imprimir_de, cb_cap_de, Label4, cb_vers_de, 174);
    linha(lb_imprimir_ate, cb_cap_ate, Label3, cb_vers_ate, 202);
    bt_imprimir_especial->setGeometry(8, 236, w - 14, 28);
}

void PainelImpressao::cb_livro_a_imprimirChange() {
    // Clamps a missing selection (-1) to the first book.
    const int livro = std::max(cb_livro_a_imprimir->currentIndex(), 0);
    for (QComboBox* lista :
         {cb_imprimir_capitulo_inteiro, cb_capitulo_imprimir_trecho_de_um_capitulo}) {
        // The list's signals are silenced while it is refilled and reset to its first chapter.
        const QSignalBlocker bloqueio(lista);
        numerar(lista, livro_.biblia().qtdCapitulos(livro));
        lista->setCurrentIndex(0);
    }
    // Order matters: the single-chapter chapter list is already back at index 0 here, so the verse
    // lists are refilled for that first chapter.
    listas->livroAlterado();
    cb_capitulo_imprimir_trecho_de_um_capituloChange();
}

void PainelImpressao::aoMostrarOIndice() {
    // Everything is refilled only when escolherPrimeiroLivro returns true; the passage is sent
    // back to its start in either case.
    if (listas->escolherPrimeiroLivro())
        cb_livro_a_imprimirChange();
    listas->voltarAoInicio();
}

void PainelImpressao::radio_trechoClick() {
    // Each group of lists is enabled only while its radio is checked; the whole-book choice leaves
    // every list disabled.
    cb_imprimir_capitulo_inteiro->setEnabled(radio_imprimir_capitulo_inteiro->isChecked());
    const bool parte = radio_imprimir_trecho_de_um_capitulo->isChecked();
    for (QComboBox* lista :
         {cb_capitulo_imprimir_trecho_de_um_capitulo, cb_vers_de_imprimir_trecho_de_um_capitulo,
          cb_vers_ate_imprimir_trecho_de_um_capitulo})
        lista->setEnabled(parte);
    listas->habilitar(radio_trecho->isChecked());
    // Each mode refreshes its own lists: whole chapter refills from the book, part of a chapter
    // goes back to chapter 0 and recounts its verses, and a passage moves both chapters to the
    // first and lets the lists refill the verses. The whole-book choice refreshes nothing.
    if (radio_imprimir_capitulo_inteiro->isChecked()) {
        cb_livro_a_imprimirChange();
    } else if (parte) {
        cb_capitulo_imprimir_trecho_de_um_capitulo->setCurrentIndex(0);
        cb_capitulo_imprimir_trecho_de_um_capituloChange();
    } else if (radio_trecho->isChecked()) {
        cb_cap_de->setCurrentIndex(0);
        cb_cap_ate->setCurrentIndex(0);
        listas->capituloDeAlterado();
        listas->capituloAteAlterado();
    }
}

void PainelImpressao::cb_capitulo_imprimir_trecho_de_um_capituloChange() {
    const int livro = std::max(cb_livro_a_imprimir->currentIndex(), 0);
    // The verse count of the chapter chosen in the single-chapter list sets how both verse lists
    // are refilled; both then return to index 0.
    const int versiculos = livro_.biblia().qtdVersiculos(
        livro, cb_capitulo_imprimir_trecho_de_um_capitulo->currentIndex());
    for (QComboBox* lista :
         {cb_vers_de_imprimir_trecho_de_um_capitulo, cb_vers_ate_imprimir_trecho_de_um_capitulo}) {
        numerar(lista, versiculos);
        lista->setCurrentIndex(0);
    }
}

void PainelImpressao::bt_imprimir_especialClick() {
    using regrasDeImpressao::Porcao;
    // With the whole book checked no branch matches, and e keeps its initial portion and its
    // chapter and verse fields.
    regrasDeImpressao::Escolha e;
    e.livro = std::max(cb_livro_a_imprimir->currentIndex(), 0);
    if (radio_imprimir_capitulo_inteiro->isChecked()) {
        e.porcao = Porcao::capituloInteiro;
        e.cap1 = cb_imprimir_capitulo_inteiro->currentIndex();
    } else if (radio_imprimir_trecho_de_um_capitulo->isChecked()) {
        e.porcao = Porcao::trechoDoCapitulo;
        e.cap1 = cb_capitulo_imprimir_trecho_de_um_capitulo->currentIndex();
        e.vers1 = cb_vers_de_imprimir_trecho_de_um_capitulo->currentIndex();
        e.vers2 = cb_vers_ate_imprimir_trecho_de_um_capitulo->currentIndex();
    } else if (radio_trecho->isChecked()) {
        e.porcao = Porcao::trecho;
        e.cap1 = cb_cap_de->currentIndex();
        e.vers1 = cb_vers_de->currentIndex();
        e.cap2 = cb_cap_ate->currentIndex();
        e.vers2 = cb_vers_ate->currentIndex();
    }
    const Biblia& biblia = livro_.biblia();
    // The book name is the title and the text built from the choice is the body.
    imprimirEAvisar({plataforma::paraQString(biblia.ferramentas.nomeLivro(e.livro)),
                     plataforma::paraQString(regrasDeImpressao::documento(biblia, e)), std::nullopt,
                     true},
                    this);
}

void PainelImpressao::imprimirColuna(QTextEdit* coluna) {
    // The book is returned to its pointer before the column is read.
    livro_.voltarAoPonteiro();
    // The whole column is copied to the clipboard, then the selection is cleared so the column is
    // not left highlighted.
    coluna->selectAll();
    coluna->copy();
    QTextCursor cursor = coluna->textCursor();
    cursor.clearSelection();
    coluna->setTextCursor(cursor);
    // Prints the column's plain text under a title that carries the build version, in the book's
    // text font and colour.
    imprimirEAvisar(
        {.titulo = QStringLiteral("KORIM V") + plataforma::paraQString(configuracao::versao),
         .texto = coluna->toPlainText(),
         .fonte = plataforma::paraQFont(livro_.fonteDoTexto()),
         .cor = plataforma::paraQColor(livro_.fonteDoTexto().cor)},
        this);
}
