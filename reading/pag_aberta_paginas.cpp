// Building, formatting and framing the pages; the opening, title and index pages.
#include "reading/pag_aberta.h"

#include "engine/arquivo_de_nota.h"
#include "engine/destaque.h"
#include "engine/preferencias_de_leitura.h"
#include "engine/texto_1252.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/cores_e_fontes.h"
#include "platform/texto_qt.h"
#include "reading/kit_marca_textos.h"
#include "reading/marcadores.h"
#include "reading/painel_exportacao.h"
#include "reading/painel_impressao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr int tamanhoDosTitulos = 10;
constexpr int tamanhoDoTituloDoLivro = 13;
// A chapter heading is taken as the first 12 positions of the model text from where the chapter
// starts.
constexpr int larguraDoCabecalhoDeCapitulo = 12;
// When both columns' model text is under 30 characters, the page is left without formatting.
constexpr int textoMinimoParaFormatar = 30;
// Ranges of the page model end after their line's CR LF; formatting stops before it so
// the alignment of the next paragraph is left alone.
constexpr int quebraDeLinha = 2;

// One range of a column, in document positions, formatted in one go.
class Formatador {
public:
    // ultima_ is the last position a cursor can take; characterCount counts the document's closing
    // paragraph separator, hence the minus one.
    Formatador(QTextEdit* coluna, const MapaDePosicoes& mapa)
        : cursor_(coluna->document()), mapa_(mapa),
          ultima_(coluna->document()->characterCount() - 1) {
        // Every change goes into one edit block, which the destructor closes. Each Formatador
        // therefore has to end before the column is shown again.
        cursor_.beginEditBlock();
    }
    ~Formatador() { cursor_.endEditBlock(); }
    Formatador(const Formatador&) = delete;
    Formatador& operator=(const Formatador&) = delete;

    // A range that ends with the column's last line break ends at the document's end.
    void selecionar(int inicio, int fim) {
        // Model offsets go through the column's map to document positions. A negative start counts
        // as 0, and both ends are clamped to the last position.
        cursor_.setPosition(std::min(mapa_.paraDocumento(std::max(0, inicio)), ultima_));
        cursor_.setPosition(std::min(mapa_.paraDocumento(fim), ultima_), QTextCursor::KeepAnchor);
    }
    void selecionarTudo() { cursor_.select(QTextCursor::Document); }
    void mesclar(const QTextCharFormat& formato) { cursor_.mergeCharFormat(formato); }
    void definir(const QTextCharFormat& formato) { cursor_.setCharFormat(formato); }
    void alinhar(Qt::Alignment alinhamento) {
        QTextBlockFormat bloco;
        bloco.setAlignment(alinhamento);
        cursor_.mergeBlockFormat(bloco);
    }

private:
    QTextCursor cursor_;
    const MapaDePosicoes& mapa_;
    int ultima_;
};

// Sets every font property from the given font, plus its colour, so setting this format replaces
// the whole character style.
QTextCharFormat formatoDaFonte(const Funclib::Fonte& fonte) {
    QTextCharFormat f;
    f.setFont(plataforma::paraQFont(fonte), QTextCharFormat::FontPropertiesAll);
    f.setForeground(plataforma::paraQColor(fonte.cor));
    return f;
}

// A size of 0 leaves the size out, so merging the format keeps the text's own size.
QTextCharFormat formatoColorido(const QColor& cor, int tamanho = 0) {
    QTextCharFormat f;
    f.setForeground(cor);
    if (tamanho > 0)
        f.setFontPointSize(tamanho);
    return f;
}

// Lines are joined by paragraph separators, with none after the last. The model text instead ends
// every line with CR LF: {"a","b"} gives a, separator, b here, but "a\r\nb\r\n" in textoDoModelo.
QString textoDoDocumento(const Funclib::ListaDeLinhas& linhas) {
    QString texto;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i > 0)
            texto.append(QChar::ParagraphSeparator);
        // A line feed inside a line (a book heading) breaks the line, not the paragraph.
        texto.append(
            plataforma::paraQString(linhas[i]).replace(QLatin1Char('\n'), QChar::LineSeparator));
    }
    return texto;
}

// Gives a column's whole text one size, as the zoom measures it on the whole selection.
void darTamanho(QTextEdit* coluna, int tamanho) {
    // Only the size is merged, so fonts, weights and colours are kept. The column's own cursor
    // then loses its selection but keeps its position.
    QTextCursor c(coluna->document());
    c.select(QTextCursor::Document);
    QTextCharFormat formato;
    formato.setFontPointSize(tamanho);
    c.mergeCharFormat(formato);
    QTextCursor recolhido = coluna->textCursor();
    recolhido.clearSelection();
    coluna->setTextCursor(recolhido);
}

std::string textoDoModelo(const Funclib::ListaDeLinhas& linhas) {
    std::string texto;
    for (const auto& l : linhas)
        texto += l + "\r\n";
    return texto;
}

} // namespace

void Tfr_aberta::definirLinhas(int coluna, const Funclib::ListaDeLinhas& linhas) {
    // The model text and the map come from the same lines as the document. Formatador and
    // destacar_texto rely on that when they turn model offsets into document positions.
    textoDaColuna_[coluna] = textoDoModelo(linhas);
    mapaDaColuna_[coluna] = MapaDePosicoes(linhas);
    QTextEdit* c = controleDaColuna(coluna);
    c->document()->setPlainText(textoDoDocumento(linhas));
}

void Tfr_aberta::exibir_pagina() {
    // The page model is built for pagina_atual and both columns are filled from it.
    biblia_->ferramentas.montarPagina(pagina_atual);
    definirLinhas(0, pagina().pagina.coluna[0].linhas);
    definirLinhas(1, pagina().pagina.coluna[1].linhas);
    if (!col1->isHidden())
        formatar_pagina();
}

void Tfr_aberta::formatar_pagina() {
    // Formatting is skipped only when both columns are short.
    if (textoDaColuna_[0].size() < textoMinimoParaFormatar &&
        textoDaColuna_[1].size() < textoMinimoParaFormatar)
        return;
    // While this runs, ocupado() reports true.
    formatando = true;
    // Repaints stay off during the many edits and come back once the cursor is at the start.
    col1->setUpdatesEnabled(false);
    col2->setUpdatesEnabled(false);
    formatarColuna(0);
    formatarColuna(1);
    lb_zoom_fonte->setText(QString::number(fonte_texto.tamanho));
    // Pen marks are applied after the formatting, so they sit on top of it. The right column is
    // skipped on the two testament title books.
    kit_marca_textos->aplicar_marcas(col1, marcasDeTexto::colunaEsquerda);
    if (livro_atual != EstadoPagina::livroTituloAntigoTestamento &&
        livro_atual != EstadoPagina::livroTituloNovoTestamento)
        kit_marca_textos->aplicar_marcas(col2, marcasDeTexto::colunaDireita);
    for (QTextEdit* c : {col1, col2}) {
        c->moveCursor(QTextCursor::Start);
        c->setUpdatesEnabled(true);
    }
    formatando = false;
}

void Tfr_aberta::formatarColuna(int indice) {
    const TPaginaBiblica::st_coluna& coluna = pagina().pagina.coluna[indice];
    const QColor cor = plataforma::paraQColor(fonte_texto.cor);
    Formatador f(controleDaColuna(indice), mapaDaColuna_[indice]);
    // The whole column first gets the text font. The titles, chapter headings and book title are
    // then merged over it, and the verses get the text font again last.
    f.selecionarTudo();
    f.definir(formatoDaFonte(fonte_texto));

    // Each loop stops at the model's count or the vector's size, whichever is smaller.
    for (int t = 0; t < coluna.qtdTitulos && t < static_cast<int>(coluna.titulos.size()); ++t) {
        const auto& titulo = coluna.titulos[static_cast<std::size_t>(t)];
        const std::array<std::pair<int, int>, 3> partes{{{titulo.inicio1, titulo.tamanho1},
                                                         {titulo.inicio2, titulo.tamanho2},
                                                         {titulo.inicio3, titulo.tamanho3}}};
        for (int parte = 0; parte < 3; ++parte) {
            const auto [inicio, tamanho] = partes[static_cast<std::size_t>(parte)];
            // A part of length 0 is absent and is skipped.
            if (tamanho == 0)
                continue;
            // Part 1 adds bold and part 3 italic to the text font's style; part 2 has none.
            QTextCharFormat formato = formatoColorido(cor, tamanhoDosTitulos);
            if (parte == 0)
                formato.setFontWeight(QFont::Bold);
            if (parte == 2)
                formato.setFontItalic(true);
            // Part 2 clears weight, italic, underline and strike-out, so none of the text font's
            // style shows in it.
            if (parte == 1) {
                formato.setFontWeight(QFont::Normal);
                formato.setFontItalic(false);
                formato.setFontUnderline(false);
                formato.setFontStrikeOut(false);
            }
            f.selecionar(inicio, inicio + tamanho);
            f.mesclar(formato);
            f.alinhar(Qt::AlignHCenter);
        }
    }
    QTextCharFormat negrito = formatoColorido(cor);
    negrito.setFontWeight(QFont::Bold);
    for (int c = 0; c < coluna.qtdCapitulos && c < static_cast<int>(coluna.inicioCapitulo.size());
         ++c) {
        const int inicio = coluna.inicioCapitulo[static_cast<std::size_t>(c)];
        // Chapter headings become bold and centred over their fixed width.
        f.selecionar(inicio, inicio + larguraDoCabecalhoDeCapitulo);
        f.mesclar(negrito);
        f.alinhar(Qt::AlignHCenter);
    }
    // A book title is formatted only when its start is above 0.
    if (coluna.inicioTituloLivro > 0) {
        QTextCharFormat titulo = negrito;
        titulo.setFontPointSize(tamanhoDoTituloDoLivro);
        f.selecionar(coluna.inicioTituloLivro,
                     coluna.inicioTituloLivro + coluna.tamanhoTituloLivro - quebraDeLinha);
        f.mesclar(titulo);
        f.alinhar(Qt::AlignHCenter);
    }
    // The running header: left on the left page, right on the right page.
    f.selecionar(0, 0);
    // Selecting position 0 puts the cursor in the first paragraph, and the alignment applies to
    // that block.
    f.alinhar(indice == 0 ? Qt::AlignLeft : Qt::AlignRight);
    const QTextCharFormat versos = formatoDaFonte(fonte_texto);
    for (int v = 0; v < coluna.qtdVersiculos && v < static_cast<int>(coluna.inicioVersiculo.size());
         ++v) {
        f.selecionar(coluna.inicioVersiculo[static_cast<std::size_t>(v)],
                     coluna.fimVersiculo[static_cast<std::size_t>(v)] - quebraDeLinha);
        f.definir(versos);
        f.alinhar(Qt::AlignLeft);
    }
}

void Tfr_aberta::destacar_texto(QTextEdit* coluna, const std::string& texto, const QColor& cor) {
    // col1 is index 0; any other control is treated as the right column.
    const int indice = coluna == col1 ? 0 : 1;
    if (texto.empty())
        return;
    coluna->setUpdatesEnabled(false);
    {
        Formatador f(coluna, mapaDaColuna_[indice]);
        QTextCharFormat formato = formatoColorido(cor);
        formato.setFontWeight(QFont::Bold);
        for (const destaque::Trecho& t :
             destaque::trechosDestacados(textoDaColuna_[indice], texto)) {
            f.selecionar(t.inicio, t.fim);
            f.mesclar(formato);
        }
    }
    // The inner block ends the edit block first; then the cursor goes to the start and the column
    // gives up focus.
    coluna->moveCursor(QTextCursor::Start);
    coluna->clearFocus();
    coluna->setUpdatesEnabled(true);
}

void Tfr_aberta::atualizar_moldura() {
    QPalette paleta = palette();
    // The window background takes the page colour.
    paleta.setColor(QPalette::Window, plataforma::paraQColor(cor_das_paginas));
    setPalette(paleta);
    const bool paginaBiblica = ehPaginaBiblica(livro_atual);
    // The book-turn, print, pen and zoom controls appear only on Bible pages.
    for (QWidget* w :
         {static_cast<QWidget*>(bt_livro_a_esquerda), static_cast<QWidget*>(bt_livro_a_direita),
          static_cast<QWidget*>(bt_print_left), static_cast<QWidget*>(bt_print_right),
          static_cast<QWidget*>(kit_marca_textos), static_cast<QWidget*>(kit_zoom_fonte)})
        w->setVisible(paginaBiblica);
    const auto temNota = [this](notas::Lado lado) {
        return Funclib::arquivoExiste(notas::caminhoDoArquivo({pagina_atual, lado}));
    };
    // Each side shows its clip when its note file exists for pagina_atual, and its pencil
    // otherwise. Pages that are not Bible pages show neither.
    const bool notaEsquerda = paginaBiblica && temNota(notas::Lado::esquerdo);
    const bool notaDireita = paginaBiblica && temNota(notas::Lado::direito);
    bt_clip_esq->setVisible(notaEsquerda);
    bt_lapis_esq->setVisible(paginaBiblica && !notaEsquerda);
    bt_clip_dir->setVisible(notaDireita);
    bt_lapis_dir->setVisible(paginaBiblica && !notaDireita);
    ferramenta_marcador->atualizar();
    if (paginaBiblica)
        manterZoom();
}

// A zoomed page stays zoomed: the size in the zoom label wins over the text's own.
void Tfr_aberta::manterZoom() {
    // The zoom label holds the size in force. A blank or non-numeric label reads as 0, and nothing
    // is done.
    const int tamanho = lb_zoom_fonte->text().toInt();
    if (col1->isHidden() || tamanho <= 0)
        return;
    const auto tamanhoNoCursor = [](const QTextEdit* c) {
        return qRound(c->textCursor().charFormat().fontPointSize());
    };
    // Only the character format at each column's cursor is checked. With a label of 14 and a size
    // of 10 at the cursor, 14 is merged over both columns.
    if (tamanhoNoCursor(col1) == tamanho && tamanhoNoCursor(col2) == tamanho)
        return;
    QTextCharFormat zoom;
    zoom.setFontPointSize(tamanho);
    for (int coluna : {0, 1}) {
        Formatador f(controleDaColuna(coluna), mapaDaColuna_[static_cast<std::size_t>(coluna)]);
        f.selecionarTudo();
        f.mesclar(zoom);
    }
}

void Tfr_aberta::zoom(int passo) {
    // The current size is read at col1's cursor. passoDeZoom gives no value when the step is
    // refused, and the method then returns before the pen kit or the sizes change.
    const int atual = qRound(col1->textCursor().charFormat().fontPointSize());
    const auto tamanho = preferenciasDeLeitura::passoDeZoom(atual, passo);
    if (!tamanho)
        return;
    kit_marca_textos->ponteiroClick();
    darTamanho(col1, *tamanho);
    darTamanho(col2, *tamanho);
    // The label keeps the new size, so manterZoom and formatar_pagina's label can reapply it.
    lb_zoom_fonte->setText(QString::number(*tamanho));
}

void Tfr_aberta::mostrarTitulo(const QString& nome) {
    // The name follows the eight lines the list starts with, which puts it lower on the right
    // page.
    Funclib::ListaDeLinhas linhas(8);
    linhas.push_back(plataforma::deQString(nome));
    definirLinhas(1, linhas);
    QTextCharFormat formato =
        formatoColorido(plataforma::paraQColor(fonte_texto.cor), tamanhoDoTituloDoLivro);
    formato.setFontWeight(QFont::Bold);
    Formatador f(col2, mapaDaColuna_[1]);
    f.selecionarTudo();
    f.mesclar(formato);
    f.alinhar(Qt::AlignHCenter);
}

void Tfr_aberta::mostrar_titulo_at() {
    // The Old Testament title shows the right column before the title is written.
    col2->show();
    mostrarTitulo(nomeAntigoTestamento);
}

void Tfr_aberta::mostrar_titulo_nt() {
    // The New Testament title is written while the right column is hidden, and the column is then
    // shown again.
    col2->hide();
    mostrarTitulo(nomeNovoTestamento);
    col2->show();
}

void Tfr_aberta::posicionarCreditos(int centro) {
    for (QLabel* rotulo : {label_pag2d_data, label_pag2d_programadapor, label_pag2d_link_site}) {
        // Each credit label is centred horizontally on centro and keeps its height. width()/4
        // centres them on the left page for the index, and 3/4 on the right for page 2.
        rotulo->move(centro - rotulo->width() / 2, rotulo->y());
        rotulo->show();
    }
}

void Tfr_aberta::mostrar_indice() {
    posicionarCreditos(width() / 4);
    for (QWidget* w : std::initializer_list<QWidget*>{
             memo_pag3e, lb_nao_esqueca_de_orar_antes_de_ler_a_biblia, label_titulo_do_indice,
             label_at, cb_livro_at, cb_cap_at, label_2pontos_at, cb_vers_at, bt_ok_do_at, label_nt,
             cb_livro_nt, cb_cap_nt, label_2pontos_nt, cb_vers_nt, bt_ok_do_nt, label_opcoes,
             cb_opcoes})
        w->show();
    // With nothing chosen and at least one option, the first option is selected when the index
    // shows.
    if (cb_opcoes->currentIndex() < 0 && cb_opcoes->count() > 0)
        cb_opcoes->setCurrentIndex(0);
    gb_impressao->aoMostrarOIndice();
    gb_exportar2html->aoMostrarOIndice();
}

void Tfr_aberta::esconder_indice() {
    for (QWidget* w : std::initializer_list<QWidget*>{label_pag2d_data,
                                                      label_pag2d_programadapor,
                                                      label_pag2d_link_site,
                                                      memo_pag3e,
                                                      lb_nao_esqueca_de_orar_antes_de_ler_a_biblia,
                                                      label_titulo_do_indice,
                                                      label_at,
                                                      cb_livro_at,
                                                      cb_cap_at,
                                                      label_2pontos_at,
                                                      cb_vers_at,
                                                      bt_ok_do_at,
                                                      label_nt,
                                                      cb_livro_nt,
                                                      cb_cap_nt,
                                                      label_2pontos_nt,
                                                      cb_vers_nt,
                                                      bt_ok_do_nt,
                                                      label_opcoes,
                                                      cb_opcoes})
        w->hide();
    // Clearing the choice and calling mostrarOpcao(-1) hides all four option panels.
    cb_opcoes->setCurrentIndex(-1);
    mostrarOpcao(-1);
}

void Tfr_aberta::tirarPaginaDeAbertura(int pagina) {
    // Pages 0 and 1 share the owner's controls, so leaving either hides them.
    if (pagina == 0 || pagina == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{label_titulo_pertence_a, label_pertence_a,
                                                          ed_pertence_a, bt_gravar_pertence_a})
            w->hide();
    } else if (pagina == 2) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 label_pag2d_abibliasagrada, label_pag2d_antigoenovotestamento, label_pag2d_versao,
                 label_pag2d_traducao1, label_pag2d_traducao2, label_pag2d_traducao3,
                 label_pag2d_data, label_pag2d_programadapor, label_pag2d_link_site})
            w->hide();
    } else if (pagina == EstadoPagina::paginaDoIndice) {
        esconder_indice();
    }
}

void Tfr_aberta::porPaginaDeAbertura(int pagina) {
    if (pagina == 1) {
        label_titulo_pertence_a->show();
        // Page 1 shows its title, and lerNomeDoDono decides between the name label and the box to
        // type a name.
        lerNomeDoDono();
    } else if (pagina == 2) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 label_pag2d_abibliasagrada, label_pag2d_antigoenovotestamento, label_pag2d_versao,
                 label_pag2d_traducao1, label_pag2d_traducao2, label_pag2d_traducao3})
            w->show();
        posicionarCreditos(width() * 3 / 4);
    } else if (pagina == EstadoPagina::paginaDoIndice) {
        mostrar_indice();
    }
}

void Tfr_aberta::lerNomeDoDono() {
    using preferenciasDeLeitura::NomeDoDono;
    const NomeDoDono dono = preferenciasDeLeitura::lerNomeDoDono();
    // An unreadable name file shows an error. Any state other than lido leaves the owner controls
    // as they were.
    nomeDoDonoIlegivel_ = dono.estado == NomeDoDono::Estado::ilegivel;
    if (nomeDoDonoIlegivel_)
        caixaDeMensagem::mostrarErro(this, preferenciasDeLeitura::mensagemDeErroDoNome());
    if (dono.estado != NomeDoDono::Estado::lido)
        return;
    // With an empty name, the box and save button show instead of the label.
    const bool semNome = dono.nome.empty();
    label_pertence_a->setText(plataforma::paraQString(dono.nome));
    label_pertence_a->setVisible(!semNome);
    ed_pertence_a->setVisible(semNome);
    bt_gravar_pertence_a->setVisible(semNome);
}

bool Tfr_aberta::gravarNome(const std::string& nome) {
    if (!preferenciasDeLeitura::gravarNomeDoDono(nome)) {
        caixaDeMensagem::mostrarErro(this, preferenciasDeLeitura::mensagemDeErroDoNome());
        return false;
    }
    // The label gets the saved name followed by three spaces.
    label_pertence_a->setText(plataforma::paraQString(nome) + QStringLiteral("   "));
    return true;
}

void Tfr_aberta::bt_gravar_pertence_aClick() {
    // The owner page switches to the label only when the save succeeded.
    if (!gravarNome(plataforma::deQString(ed_pertence_a->text())))
        return;
    label_pertence_a->show();
    ed_pertence_a->hide();
    bt_gravar_pertence_a->hide();
}

bool Tfr_aberta::gravarNomeDoDono(const QString& nome) {
    // The name is put in the owner page's box before saving, so the box holds it even when the
    // save fails.
    ed_pertence_a->setText(nome);
    if (!gravarNome(plataforma::deQString(nome)))
        return false;
    label_pertence_a->hide();
    return true;
}

void Tfr_aberta::mostrarFonteDoDono() {
    // The label takes the owner's font and its colour.
    label_pertence_a->setFont(plataforma::paraQFont(fonte_pertence_a));
    plataforma::usarCorDoTexto(label_pertence_a, plataforma::paraQColor(fonte_pertence_a.cor));
}

void Tfr_aberta::definirFonteDoDono(const Funclib::Fonte& fonte) {
    fonte_pertence_a = fonte;
    mostrarFonteDoDono();
}
