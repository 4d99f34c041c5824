#include "tools/anotacoes.h"

#include "forms/caixa_de_mensagem.h"
#include "forms/impressao_avisada.h"
#include "platform/controles.h"
#include "platform/cores_e_fontes.h"
#include "platform/data_e_hora.h"
#include "platform/impressao.h"
#include "platform/janelas.h"
#include "platform/rtf.h"
#include "platform/texto_qt.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>
#include <string_view>

using notas::Comando;

namespace {

const char* const tituloDaImpressao = "Anotação Bíblica";

QString texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

bool lerArquivoDeNota(const std::string& arquivo, QTextDocument& documento, QWidget* dono) {
    documento.clear();
    const auto conteudo = Funclib::lerArquivo(arquivo);
    if (!conteudo) {
        caixaDeMensagem::mostrarErro(
            dono, plataforma::deQString(texto("Não foi possível ler a anotação: ")) + arquivo);
        return false;
    }
    plataforma::lerRtf(QByteArray::fromStdString(*conteudo), documento);
    return true;
}

bool gravarArquivoDeNota(const QTextDocument& documento, const std::string& arquivo,
                         QWidget* dono) {
    const QByteArray rtf = plataforma::escreverRtf(documento);
    if (Funclib::criarPastas(notas::pastaDasNotas()) &&
        Funclib::gravarArquivo(
            std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())), arquivo))
        return true;
    caixaDeMensagem::avisarFalhaAoGravar(dono, arquivo);
    return false;
}

Tfr_anotacoes::Tfr_anotacoes(Tfr_sub_menu_do_bloco_de_notas& menu, QWidget* pai)
    : QDialog(pai), sub_menu(menu) {
    setObjectName(QStringLiteral("fr_anotacoes"));
    setWindowTitle(texto("Bloco de Anotações"));
    setModal(true);
    resize(560, 480);
    auto* coluna = new QVBoxLayout(this);
    label_titulo = plataforma::criarControle<QLabel>(this, "label_titulo");
    bloco_de_notas = plataforma::criarControle<QTextEdit>(this, "bloco_de_notas");
    bloco_de_notas->setAcceptRichText(true);
    coluna->addWidget(label_titulo);
    coluna->addWidget(bloco_de_notas);

    timer_sub_menu = plataforma::criarControle<QTimer>(this, "timer_sub_menu");
    timer_sub_menu->setInterval(10);
    connect(timer_sub_menu, &QTimer::timeout, this, &Tfr_anotacoes::timer_sub_menuTimer);

    pop_anotacoes = plataforma::criarControle<QMenu>(this, "pop_anotacoes");
    Desfazer1 = acao("Desfazer1", "Desfazer", QKeySequence(Qt::CTRL | Qt::Key_Z));
    pop_anotacoes->addSeparator();
    Recortar1 = acao("Recortar1", "Recortar", QKeySequence(Qt::CTRL | Qt::Key_X));
    Copiar1 = acao("Copiar1", "Copiar", QKeySequence(Qt::CTRL | Qt::Key_C));
    colar1 = acao("colar1", "Colar", QKeySequence(Qt::CTRL | Qt::Key_V));
    Excluir1 = acao("Excluir1", "Excluir", QKeySequence(Qt::CTRL | Qt::Key_E));
    pop_anotacoes->addSeparator();
    Selecionartudo1 =
        acao("Selecionartudo1", "Selecionar tudo", QKeySequence(Qt::CTRL | Qt::Key_T));
    pop_anotacoes->addSeparator();
    Imprimir1 = acao("Imprimir1", "Imprimir", QKeySequence());
    connect(Desfazer1, &QAction::triggered, bloco_de_notas, &QTextEdit::undo);
    connect(Recortar1, &QAction::triggered, bloco_de_notas, &QTextEdit::cut);
    connect(Copiar1, &QAction::triggered, bloco_de_notas, &QTextEdit::copy);
    connect(colar1, &QAction::triggered, bloco_de_notas, &QTextEdit::paste);
    connect(Excluir1, &QAction::triggered, this,
            [this] { bloco_de_notas->textCursor().removeSelectedText(); });
    connect(Selecionartudo1, &QAction::triggered, bloco_de_notas, &QTextEdit::selectAll);
    connect(Imprimir1, &QAction::triggered, this, &Tfr_anotacoes::Imprimir1Click);
    bloco_de_notas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bloco_de_notas, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pop_anotacoes->popup(bloco_de_notas->mapToGlobal(p)); });
}

QAction* Tfr_anotacoes::acao(const char* nome, const char* rotulo, const QKeySequence& atalho) {
    auto* a = pop_anotacoes->addAction(texto(rotulo));
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcut(atalho);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    bloco_de_notas->addAction(a);
    return a;
}

bool Tfr_anotacoes::preparar(int livroDaPagina, int paginaDaNota, notas::Lado ladoDaNota,
                             const std::string& nomeDoLivro) {
    livro_ = livroDaPagina;
    pagina_ = paginaDaNota;
    lado_ = ladoDaNota;
    const char* coluna =
        ladoDaNota == notas::Lado::esquerdo ? " (Coluna Esquerda)." : " (Coluna Direita).";
    label_titulo->setText(texto("Anotação - ") + plataforma::paraQString(nomeDoLivro) +
                          texto(" Página ") + QString::number(paginaDaNota) + texto(coluna));
    bloco_de_notas->clear();
    carregarConfiguracao();
    if (!carregarNota())
        return false;
    if (bloco_de_notas->toPlainText().trimmed().isEmpty())
        executar(Comando::dataEHora);
    // The date line is the program's, not the reader's: closing without typing asks nothing.
    bloco_de_notas->document()->setModified(false);
    return true;
}

bool Tfr_anotacoes::alterado() const {
    return bloco_de_notas->document()->isModified();
}

// Shown again after the program was minimised and restored, the notebook keeps what was
// typed: the note is loaded by preparar only.
void Tfr_anotacoes::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    sub_menu.abrirComOBloco(plataforma::paraQColor(corDeFundo_));
    timer_sub_menu->start();
    // The menu is shown once the notebook is on the screen, so the window manager knows
    // its owner (and does not lift the book over it with the notebook).
    QMetaObject::invokeMethod(this, &Tfr_anotacoes::mostrarMenu, Qt::QueuedConnection);
    activateWindow();
    bloco_de_notas->setFocus();
}

// The menu belongs to the notebook: it stands beside it and takes clicks while the
// notebook runs modally.
void Tfr_anotacoes::mostrarMenu() {
    if (!isVisible())
        return;
    plataforma::definirDono(sub_menu, *this);
    plataforma::colocarAoLado(sub_menu, *this);
    sub_menu.show();
    sub_menu.raise();
    // Some platforms activate every window they show: the notebook keeps the keys.
    activateWindow();
}

// Every way of closing without saving (Esc, the close box, the menu's cancel, the desktop
// closing its tool windows) comes here: typed text is never dropped without asking.
void Tfr_anotacoes::done(int resultado) {
    if (resultado == QDialog::Rejected && alterado()) {
        switch (caixaDeMensagem::perguntarComCancelar(
            this, plataforma::deQString(
                      texto("A anotação foi alterada. Deseja gravar as alterações?")))) {
        case caixaDeMensagem::Resposta::sim:
            // A good save closes the notebook as accepted; a failed one keeps it open.
            gravar();
            break;
        case caixaDeMensagem::Resposta::cancelar:
            break;
        case caixaDeMensagem::Resposta::nao:
            fecharDeVez(resultado);
            return;
        }
        // Still open: the menu, which its own close box may have closed, comes back.
        mostrarMenu();
        return;
    }
    fecharDeVez(resultado);
}

void Tfr_anotacoes::fecharDeVez(int resultado) {
    timer_sub_menu->stop();
    sub_menu.fecharComOBloco();
    QDialog::done(resultado);
}

void Tfr_anotacoes::carregarConfiguracao() {
    corDeFundo_ = notas::carregarCorDoBlocoDeNotas(notas::arquivoDeConfiguracao());
    aplicarCorDeFundo();
    QFont fonte(QStringLiteral("Times New Roman"), 10);
    bloco_de_notas->document()->setDefaultFont(fonte);
    QTextCharFormat preto;
    preto.setForeground(Qt::black);
    bloco_de_notas->setCurrentCharFormat(preto);
}

void Tfr_anotacoes::aplicarCorDeFundo() {
    QPalette paleta = bloco_de_notas->palette();
    paleta.setColor(QPalette::Base, plataforma::paraQColor(corDeFundo_));
    paleta.setColor(QPalette::Text, Qt::black);
    bloco_de_notas->setPalette(paleta);
}

bool Tfr_anotacoes::carregarNota() {
    const std::string arquivo = arquivoDaNota();
    // Anything standing at the note's name (a folder, a file that gives read errors) is
    // there, and so cannot be a new note.
    std::error_code erro;
    if (!std::filesystem::exists(arquivo, erro))
        return true;
    return lerArquivoDeNota(arquivo, *bloco_de_notas->document(), this);
}

void Tfr_anotacoes::timer_sub_menuTimer() {
    executar(sub_menu.tomarComando());
}

void Tfr_anotacoes::executar(Comando comando) {
    switch (comando) {
    case Comando::nenhum:
        break;
    case Comando::limpar:
        bloco_de_notas->clear();
        bloco_de_notas->setFocus();
        break;
    case Comando::gravar:
        gravar();
        break;
    case Comando::cancelar:
        reject();
        break;
    case Comando::excluir:
        excluir();
        break;
    case Comando::imprimir:
        // Once printed the notebook closes as a cancel does (asking about unsaved text);
        // a cancelled print leaves it open.
        if (imprimir())
            reject();
        break;
    case Comando::corDeFundo:
        mudarCorDeFundo();
        bloco_de_notas->setFocus();
        break;
    case Comando::fonte:
        mudarFonte();
        bloco_de_notas->setFocus();
        break;
    case Comando::copiar:
        bloco_de_notas->copy();
        break;
    case Comando::colar:
        bloco_de_notas->paste();
        break;
    case Comando::dataEHora:
        acrescentarDataEHora();
        break;
    }
}

// A failed save keeps the notebook open with the text, and the old note stays whole.
void Tfr_anotacoes::gravar() {
    if (gravarArquivoDeNota(*bloco_de_notas->document(), arquivoDaNota(), this))
        accept();
}

void Tfr_anotacoes::excluir() {
    QFile::remove(plataforma::caminhoParaQString(arquivoDaNota()));
    accept();
}

bool Tfr_anotacoes::imprimir() {
    plataforma::TrabalhoDeImpressao trabalho;
    trabalho.titulo = texto(tituloDaImpressao);
    trabalho.documento = bloco_de_notas->document();
    trabalho.comDialogo = true;
    return imprimirEAvisar(trabalho, this);
}

void Tfr_anotacoes::Imprimir1Click() {
    static_cast<void>(imprimir());
}

void Tfr_anotacoes::mudarCorDeFundo() {
    corDeFundo_ = plataforma::deQColor(sub_menu.corEscolhida());
    aplicarCorDeFundo();
    if (!notas::gravarCorDoBlocoDeNotas(notas::arquivoDeConfiguracao(), corDeFundo_))
        caixaDeMensagem::mostrarErro(
            this,
            plataforma::deQString(texto(
                "Devido a um erro de acesso a arquivo não foi possível gravar Configurações do "
                "Bloco "
                "de Anotações! É possível continuar normalmente! Se o Problema Persistir, tente "
                "reiniciar o computador.")));
}

// With a selection the font changes it; without one, what is typed next.
void Tfr_anotacoes::mudarFonte() {
    QTextCharFormat formato;
    formato.setFont(sub_menu.fonteEscolhida());
    QTextCursor cursor = bloco_de_notas->textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(formato);
    else
        bloco_de_notas->mergeCurrentCharFormat(formato);
}

void Tfr_anotacoes::acrescentarDataEHora() {
    const QDateTime agora = QDateTime::currentDateTime();
    const QString linha = texto("Data: ") + plataforma::dataCurta(agora.date()) +
                          texto(" - Hora:") + plataforma::horaLonga(agora.time());
    QTextCursor cursor(bloco_de_notas->document());
    cursor.movePosition(QTextCursor::End);
    if (!bloco_de_notas->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(linha);
    bloco_de_notas->setTextCursor(cursor);
}
