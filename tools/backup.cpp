/*
 * Runs the backup window: eight buttons in a grid of three columns, each starting a backup,
 * restore, export or import through the engine's backup, packing and open-data functions. Every
 * action first asks for a file or folder and returns with nothing changed if the reader cancels.
 * Otherwise it shows the working text in the status bar, does the work in the same call, and ends
 * with concluir, which shows the done text, ERROR! or a wrong-file message. Each chooser's title,
 * filter and extension are stored in salvar_ or abrir_ before it opens, so they can be read back
 * afterwards.
 */
#include "tools/backup.h"

#include "engine/arquivo_empacotado.h"
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/marcas_de_texto.h"
#include "engine/texto_1252.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/escolha_de_arquivo.h"
#include "platform/escolhas.h"
#include "platform/notas_em_markdown.h"
#include "platform/texto_qt.h"

#include <QPushButton>
#include <QStatusBar>

using backup::Resultado;
using backup::Tipo;
using plataforma::criarControle;

namespace {

// Button size and spacing in pixels; the window size and each button's place are derived from
// these three values.
constexpr int larguraDoBotao = 200;
constexpr int alturaDoBotao = 30;
constexpr int margem = 10;

// Title of every restore chooser; the annotation filter below serves both the annotation backup
// and its restore.
const char* const tituloDeRestauracao = "Selecione o arquivo de Backup";
const char* const filtroDeAnotacoes = "Backup de anotações (*.bka)|*.bka";

// The whole notes folder under the data folder is what the annotation backup packs and the restore
// unpacks into.
std::string pastaDeNotas() {
    return Funclib::caminhoDados("notas");
}

// Marks belong to the current translation, so the file used is the one for the translation open
// when the button is pressed.
std::string arquivoDeMarcas() {
    return marcasDeTexto::Loja(Biblia::pastaDaTraducaoAtual()).arquivo();
}

std::string arquivoDoPortaVersiculos() {
    return Funclib::caminhoDados("portavers.bbl");
}

// Column and row place a button at x = 10 + coluna * 210 and y = 10 + linha * 40; column 2, row 1
// is at (430, 50).
QPushButton* criarBotao(QWidget* pai, const char* nome, int coluna, int linha) {
    auto* botao = criarControle<QPushButton>(pai, nome);
    botao->setGeometry(margem + coluna * (larguraDoBotao + margem),
                       margem + linha * (alturaDoBotao + margem), larguraDoBotao, alturaDoBotao);
    // Keeps the focused button from becoming the default, so Enter does not start a backup.
    botao->setAutoDefault(false);
    return botao;
}

} // namespace

Tfr_backup::Tfr_backup(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("fr_backup"));
    setModal(true);
    // Width 3 * 200 + 4 * 10 = 640; height 3 * 30 + 4 * 10 = 130 for the buttons plus 24 for the
    // status bar, 154 in all.
    setFixedSize(3 * larguraDoBotao + 4 * margem, 3 * alturaDoBotao + 4 * margem + 24);

    bt_realizar_backup_anotacoes = criarBotao(this, "bt_realizar_backup_anotacoes", 0, 0);
    bt_realizar_backup_sublinhados = criarBotao(this, "bt_realizar_backup_sublinhados", 1, 0);
    bt_realizar_backup_porta_versiculos =
        criarBotao(this, "bt_realizar_backup_porta_versiculos", 2, 0);
    bt_restaurar_backup_anotacoes = criarBotao(this, "bt_restaurar_backup_anotacoes", 0, 1);
    bt_restaurar_backup_sublinhados = criarBotao(this, "bt_restaurar_backup_sublinhados", 1, 1);
    bt_restaurar_backup_porta_versiculos =
        criarBotao(this, "bt_restaurar_backup_porta_versiculos", 2, 1);
    bt_exportar_tudo = criarBotao(this, "bt_exportar_tudo", 0, 2);
    bt_importar_dados = criarBotao(this, "bt_importar_dados", 1, 2);

    status = criarControle<QStatusBar>(this, "status");
    status->setSizeGripEnabled(false);
    // Placed after setFixedSize so that height() is already final: the bar sits at y = 154 - 24 =
    // 130, below the last row of buttons.
    status->setGeometry(0, height() - 24, width(), 24);
    status->showMessage(QStringLiteral("Pronto."));

    connect(bt_realizar_backup_anotacoes, &QPushButton::clicked, this,
            &Tfr_backup::bt_realizar_backup_anotacoesClick);
    connect(bt_restaurar_backup_anotacoes, &QPushButton::clicked, this,
            &Tfr_backup::bt_restaurar_backup_anotacoesClick);
    connect(bt_realizar_backup_sublinhados, &QPushButton::clicked, this,
            &Tfr_backup::bt_realizar_backup_sublinhadosClick);
    connect(bt_restaurar_backup_sublinhados, &QPushButton::clicked, this,
            &Tfr_backup::bt_restaurar_backup_sublinhadosClick);
    connect(bt_realizar_backup_porta_versiculos, &QPushButton::clicked, this,
            &Tfr_backup::bt_realizar_backup_porta_versiculosClick);
    connect(bt_restaurar_backup_porta_versiculos, &QPushButton::clicked, this,
            &Tfr_backup::bt_restaurar_backup_porta_versiculosClick);
    connect(bt_exportar_tudo, &QPushButton::clicked, this, &Tfr_backup::bt_exportar_tudoClick);
    connect(bt_importar_dados, &QPushButton::clicked, this, &Tfr_backup::bt_importar_dadosClick);
}

// Stores title, filter and extension in salvar_ before opening the chooser, then turns the chosen
// name into a path; an empty name means the reader cancelled.
std::optional<std::string> Tfr_backup::escolherParaSalvar(const char* titulo, const char* filtro,
                                                          Tipo tipo) {
    salvar_ = {QString::fromUtf8(titulo), QString::fromUtf8(filtro),
               QString::fromLatin1(backup::extensaoDe(tipo))};
    const QString escolhido = plataforma::escolherArquivoParaGravar(
        salvar_.filtro, salvar_.extensao, this, salvar_.titulo);
    if (escolhido.isEmpty())
        return std::nullopt;
    return plataforma::caminhoDeQString(escolhido);
}

// Like escolherParaSalvar, but the title is always the restore title, and the extension is stored
// in abrir_ without being passed to the open chooser.
std::optional<std::string> Tfr_backup::escolherParaAbrir(const char* filtro, Tipo tipo) {
    abrir_ = {QString::fromUtf8(tituloDeRestauracao), QString::fromUtf8(filtro),
              QString::fromLatin1(backup::extensaoDe(tipo))};
    const QString escolhido =
        plataforma::escolherArquivoParaAbrir(abrir_.filtro, abrir_.titulo, this);
    if (escolhido.isEmpty())
        return std::nullopt;
    return plataforma::caminhoDeQString(escolhido);
}

// Each archive message is shown as an error box owned by this window; the function captures this,
// so it must not be kept beyond the dialog's life.
Funclib::Relator Tfr_backup::relatarNaCaixa() {
    return [this](const std::string& mensagem) { caixaDeMensagem::mostrarErro(this, mensagem); };
}

void Tfr_backup::mostrarStatus(const QString& texto) {
    status->showMessage(texto);
    // The working text must be seen before the work holds the window up.
    status->repaint();
}

// The ERROR! text is fixed and does not come from the language file.
void Tfr_backup::concluir(bool feito) {
    mostrarStatus(feito ? textoConcluido_ : QStringLiteral("ERROR!"));
}

// Done and failed go through the bool version; a wrong extension and bad content both show the
// same wrong-file text.
void Tfr_backup::concluir(Resultado resultado) {
    switch (resultado) {
    case Resultado::feito:
    case Resultado::falhou:
        concluir(resultado == Resultado::feito);
        break;
    case Resultado::extensaoErrada:
    case Resultado::conteudoInvalido:
        mostrarStatus(QString::fromUtf8("O Arquivo parece não ser o correto"));
        break;
    }
}

void Tfr_backup::bt_realizar_backup_anotacoesClick() {
    const auto escolhido =
        escolherParaSalvar("Escolha o local e o nome do arquivo de backup das anotações",
                           filtroDeAnotacoes, Tipo::anotacoes);
    if (!escolhido)
        return;
    mostrarStatus(textoTrabalhando_);
    // alvoDoBackup gives the target path for the chosen name, and the notes folder is packed into
    // it, with any archive message shown over this window.
    concluir(Funclib::PackDirectoryIntoFile(
        pastaDeNotas(), backup::alvoDoBackup(*escolhido, Tipo::anotacoes), true, relatarNaCaixa()));
}

void Tfr_backup::bt_restaurar_backup_anotacoesClick() {
    const auto escolhido = escolherParaAbrir(filtroDeAnotacoes, Tipo::anotacoes);
    if (!escolhido)
        return;
    mostrarStatus(textoTrabalhando_);
    // The extension is checked before any folder is made or any file is unpacked, so a wrong file
    // changes nothing.
    if (!backup::extensaoCorreta(*escolhido, Tipo::anotacoes)) {
        concluir(Resultado::extensaoErrada);
        return;
    }
    // A program folder that has never held a note has no notes folder yet.
    const std::string destino = pastaDeNotas();
    // If the folder cannot be made, the reader is told which path failed and the status shows
    // ERROR!.
    if (!Funclib::criarPastas(destino)) {
        caixaDeMensagem::avisarFalhaAoGravar(this, destino);
        concluir(false);
        return;
    }
    concluir(Funclib::UnPackFile(*escolhido, destino, true, relatarNaCaixa()));
}

// Shared by the marks and verse holder backups: choose a target, show the working text, copy the
// file and show the result.
void Tfr_backup::copiarParaBackup(const std::string& origem, const char* titulo, const char* filtro,
                                  Tipo tipo) {
    const auto escolhido = escolherParaSalvar(titulo, filtro, tipo);
    if (!escolhido)
        return;
    mostrarStatus(textoTrabalhando_);
    concluir(backup::fazerCopia(origem, *escolhido, tipo));
}

// Counterpart of copiarParaBackup: the chosen file goes to destino, and backup::restaurarCopia's
// result picks the status text, a wrong file included.
void Tfr_backup::restaurarCopia(const std::string& destino, const char* filtro, Tipo tipo) {
    const auto escolhido = escolherParaAbrir(filtro, tipo);
    if (!escolhido)
        return;
    mostrarStatus(textoTrabalhando_);
    concluir(backup::restaurarCopia(*escolhido, destino, tipo));
}

void Tfr_backup::bt_realizar_backup_sublinhadosClick() {
    copiarParaBackup(arquivoDeMarcas(),
                     "Escolha o local e o nome do arquivo de backup dos sublinhados",
                     "Backup de sublinhados (*.bks)|*.bks", Tipo::sublinhados);
}

void Tfr_backup::bt_restaurar_backup_sublinhadosClick() {
    restaurarCopia(arquivoDeMarcas(), "Backup de anotações (*.bks)|*.bks", Tipo::sublinhados);
}

void Tfr_backup::bt_realizar_backup_porta_versiculosClick() {
    copiarParaBackup(arquivoDoPortaVersiculos(),
                     "Escolha o local e o nome do arquivo de backup do Porta Versículos",
                     "Backup de anotações (*.bpv)|*.bpv", Tipo::portaVersiculos);
}

void Tfr_backup::bt_restaurar_backup_porta_versiculosClick() {
    restaurarCopia(arquivoDoPortaVersiculos(), "Backup de anotações (*.bpv)|*.bpv",
                   Tipo::portaVersiculos);
}

std::optional<std::string> Tfr_backup::escolherPastaDeDados(const QPushButton* botao) {
    // The button's own caption is the chooser's title, so the title follows the language.
    const QString escolhida = plataforma::escolherPasta(botao->text(), this);
    if (escolhida.isEmpty())
        return std::nullopt;
    return plataforma::caminhoDeQString(escolhida);
}

void Tfr_backup::bt_exportar_tudoClick() {
    const auto pasta = escolherPastaDeDados(bt_exportar_tudo);
    if (!pasta)
        return;
    mostrarStatus(textoTrabalhando_);
    dadosAbertos::Contagem contagem;
    std::string erro;
    const bool feito =
        dadosAbertos::exportar(*pasta, textos_, plataforma::conversorDeNotas(), contagem, erro);
    if (!feito)
        caixaDeMensagem::mostrarErro(this, texto1252::deUtf8(erro));
    concluir(feito);
}

void Tfr_backup::bt_importar_dadosClick() {
    const auto pasta = escolherPastaDeDados(bt_importar_dados);
    if (!pasta)
        return;
    // Yes merges the folder's data into what is there, No replaces it, and Cancel stops before the
    // status changes.
    const auto resposta = caixaDeMensagem::perguntarComCancelar(this, perguntaDaImportacao_);
    if (resposta == caixaDeMensagem::Resposta::cancelar)
        return;
    mostrarStatus(textoTrabalhando_);
    const auto modo = resposta == caixaDeMensagem::Resposta::sim ? dadosAbertos::Modo::juntar
                                                                 : dadosAbertos::Modo::substituir;
    dadosAbertos::ResultadoDaImportacao resultado;
    std::string erro;
    const bool feito = dadosAbertos::importar(*pasta, modo, textos_, plataforma::conversorDeNotas(),
                                              resultado, erro);
    if (!feito)
        caixaDeMensagem::mostrarErro(this, texto1252::deUtf8(erro));
    else
        mostrarIgnoradas(resultado.ignoradas);
    concluir(feito);
}

// Lists each skipped line under the language's heading, one per line; nothing is shown when no
// line was skipped.
void Tfr_backup::mostrarIgnoradas(const std::vector<std::string>& ignoradas) {
    if (ignoradas.empty())
        return;
    std::string texto = textos_.linhasIgnoradas;
    for (const auto& linha : ignoradas)
        texto += "\n" + linha;
    caixaDeMensagem::mostrarMensagem(this, texto1252::deUtf8(texto));
}
