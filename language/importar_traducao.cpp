/*
 * Runs an external importer program that turns a file, a folder or an installed module into a
 * translation in the translations folder. Each real opening clears the last report and lists the
 * installed modules by running the importer and waiting for it. An import instead starts the
 * importer without waiting, shows each output line in the step label, and ends in terminar. While
 * an import runs, ocupar disables every control and the window refuses both closing and reject. A
 * result that traducaoDaPasta accepts is passed to the owner's callback.
 */
#include "language/importar_traducao.h"

#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/texto_1252.h"
#include "forms/caixa_de_mensagem.h"
#include "language/aplicador.h"
#include "platform/controles.h"
#include "platform/escolhas.h"
#include "platform/processo.h"
#include "platform/texto_qt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

using plataforma::criarControle;

namespace {

// The importer writes UTF-8.
QString deUtf8(const std::string& texto) {
    // Passing the size converts the whole string, including any embedded null bytes.
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

std::string pastaDasTraducoes() {
    return Funclib::caminhoDados("bbl");
}

} // namespace

Tfr_importar_traducao::Tfr_importar_traducao(QWidget& dono, AoImportar aoImportar)
    : QDialog(&dono), aoImportar_(std::move(aoImportar)) {
    setObjectName(QStringLiteral("fr_importar_traducao"));
    // Window-modal: it blocks only its owner and that window's ancestors, not the whole
    // application.
    setWindowModality(Qt::WindowModal);
    setFixedSize(320, 358);

    bt_arquivo = criarControle<QPushButton>(this, "bt_arquivo");
    bt_arquivo->setGeometry(10, 10, 300, 26);
    bt_arquivo->setAutoDefault(false);
    connect(bt_arquivo, &QPushButton::clicked, this, &Tfr_importar_traducao::bt_arquivoClick);
    bt_pasta = criarControle<QPushButton>(this, "bt_pasta");
    bt_pasta->setGeometry(10, 40, 300, 26);
    bt_pasta->setAutoDefault(false);
    connect(bt_pasta, &QPushButton::clicked, this, &Tfr_importar_traducao::bt_pastaClick);

    lb_modulo = criarControle<QLabel>(this, "lb_modulo");
    lb_modulo->setGeometry(10, 74, 300, 18);
    cb_modulo = criarControle<QComboBox>(this, "cb_modulo");
    cb_modulo->setGeometry(10, 92, 300, 24);
    lb_modulo->setBuddy(cb_modulo);
    bt_importar_modulo = criarControle<QPushButton>(this, "bt_importar_modulo");
    bt_importar_modulo->setGeometry(10, 120, 300, 26);
    bt_importar_modulo->setAutoDefault(false);
    connect(bt_importar_modulo, &QPushButton::clicked, this,
            &Tfr_importar_traducao::bt_importar_moduloClick);

    pb_progresso = criarControle<QProgressBar>(this, "pb_progresso");
    pb_progresso->setGeometry(10, 156, 300, 18);
    // The range 0..1 shows an empty bar at rest and a full one after a success; ocupar switches it
    // to 0..0 for the busy state.
    pb_progresso->setRange(0, 1);
    pb_progresso->setValue(0);
    pb_progresso->setTextVisible(false);
    lb_etapa = criarControle<QLabel>(this, "lb_etapa");
    lb_etapa->setGeometry(10, 178, 300, 18);
    memo_relatorio = criarControle<QPlainTextEdit>(this, "memo_relatorio");
    memo_relatorio->setReadOnly(true);
    memo_relatorio->setGeometry(10, 200, 300, 116);

    bt_fechar = criarControle<QPushButton>(this, "bt_fechar");
    bt_fechar->setGeometry(234, 324, 76, 26);
    // Closing goes through the reject override, which does nothing while an import runs.
    connect(bt_fechar, &QPushButton::clicked, this, &Tfr_importar_traducao::reject);
}

void Tfr_importar_traducao::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A restore from minimised keeps the list and the reader's pick in it.
    if (!abertura_.aoMostrar(*evento))
        return;
    limpar();
    preencherModulos();
}

void Tfr_importar_traducao::hideEvent(QHideEvent* evento) {
    QDialog::hideEvent(evento);
    abertura_.aoEsconder(*evento);
}

void Tfr_importar_traducao::closeEvent(QCloseEvent* evento) {
    // Ignoring the event keeps the title-bar close from hiding the window in the middle of an
    // import.
    if (importando_)
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

void Tfr_importar_traducao::reject() {
    if (!importando_)
        QDialog::reject();
}

// The SWORD modules installed now; none when the importer cannot list them.
void Tfr_importar_traducao::preencherModulos() {
    // The call returns only when the importer exits; a nonzero code leaves the list empty.
    const auto fim = plataforma::executarProcesso(importacaoDeTraducao::programa(),
                                                  importacaoDeTraducao::argumentosDaLista());
    cb_modulo->clear();
    if (fim.codigo == 0)
        for (const auto& m : importacaoDeTraducao::lerModulos(fim.saida))
            cb_modulo->addItem(deUtf8(m.descricao.empty() ? m.nome : m.nome + " - " + m.descricao),
                               deUtf8(m.nome));
    // Re-enables the controls, and keeps the module list and its button off when no module was
    // found.
    ocupar(false);
}

void Tfr_importar_traducao::bt_arquivoClick() {
    const QString arquivo = plataforma::escolherArquivoParaAbrir(
        descricaoDoFiltro_ + QStringLiteral("|*.xml;*.osis;*.usfm;*.sfm"), bt_arquivo->text(),
        this);
    // An empty string means the reader cancelled the picker.
    if (!arquivo.isEmpty())
        importar(plataforma::caminhoDeQString(arquivo));
}

void Tfr_importar_traducao::bt_pastaClick() {
    const QString pasta = plataforma::escolherPasta(bt_pasta->text(), this);
    if (!pasta.isEmpty())
        importar(plataforma::caminhoDeQString(pasta));
}

void Tfr_importar_traducao::bt_importar_moduloClick() {
    importar(cb_modulo->currentData().toString().toStdString());
}

void Tfr_importar_traducao::importar(const std::string& fonte) {
    // The previous report is cleared before ocupar switches the bar into its busy state.
    limpar();
    ocupar(true);
    // The call returns at once. The first callback receives each line the importer prints, and the
    // second receives its ending.
    plataforma::iniciarProcesso(
        importacaoDeTraducao::programa(),
        importacaoDeTraducao::argumentos(fonte, pastaDasTraducoes()), *this,
        {[this](const std::string& linha) { lb_etapa->setText(noIdioma(linha)); },
         [this](const plataforma::FimDoProcesso& fim) { terminar(fim); }});
}

void Tfr_importar_traducao::terminar(const plataforma::FimDoProcesso& fim) {
    // The controls come back before any message box is shown, whatever the outcome.
    ocupar(false);
    if (fim.codigo == 0) {
        concluir(importacaoDeTraducao::lerResultado(fim.saida));
        return;
    }
    pb_progresso->setValue(0);
    // The importer's error text is UTF-8 and is converted to the engine's encoding for the message
    // box.
    const std::string erros = texto1252::deUtf8(importacaoDeTraducao::mensagemDeErro(fim.erros));
    // A program that never ran says nothing of its own; the reader is told which one.
    caixaDeMensagem::mostrarErro(
        this, fim.codigo < 0
                  ? falhaAoExecutar_ + " " + texto1252::deUtf8(importacaoDeTraducao::programa()) +
                        "\n" + erros
                  : erros);
}

void Tfr_importar_traducao::concluir(const importacaoDeTraducao::Resultado& resultado) {
    QStringList linhas;
    for (const auto& linha : resultado.relatorio)
        linhas.append(noIdioma(linha));
    memo_relatorio->setPlainText(linhas.join(QLatin1Char('\n')));
    const auto traducao =
        importacaoDeTraducao::traducaoDaPasta(resultado.pasta, pastaDasTraducoes());
    if (!traducao) {
        pb_progresso->setValue(0);
        caixaDeMensagem::mostrarErro(this,
                                     pastaInvalida_ + " " + texto1252::deUtf8(resultado.pasta));
        return;
    }
    pb_progresso->setValue(1);
    // The owner is told only when the import succeeded and the folder was accepted.
    aoImportar_(*traducao);
}

QString Tfr_importar_traducao::noIdioma(const std::string& linha) const {
    return deUtf8(importacaoDeTraducao::noIdioma(linha, frases_));
}

void Tfr_importar_traducao::limpar() {
    lb_etapa->clear();
    memo_relatorio->clear();
    pb_progresso->setValue(0);
}

void Tfr_importar_traducao::ocupar(bool ocupada) {
    importando_ = ocupada;
    // A busy bar while the importer works: it tells its steps, not how far it is.
    pb_progresso->setRange(0, ocupada ? 0 : 1);
    bt_arquivo->setEnabled(!ocupada);
    bt_pasta->setEnabled(!ocupada);
    // The module list and its button stay off when no module is listed, even when the window is
    // idle.
    cb_modulo->setEnabled(!ocupada && cb_modulo->count() > 0);
    bt_importar_modulo->setEnabled(!ocupada && cb_modulo->count() > 0);
    bt_fechar->setEnabled(!ocupada);
}

void Tfr_importar_traducao::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    const auto linhas = lingua.lerArquivo("linguagem_idioma.bbl");
    // Rebuilt on each language change with one entry per importer phrase, read from line
    // primeiraFrase of the language file on and stored as UTF-8.
    frases_.clear();
    for (std::size_t i = 0; i < importacaoDeTraducao::frasesDoImportador.size(); ++i)
        frases_.push_back(
            texto1252::paraUtf8(aplicador::linha(linhas, primeiraFrase + static_cast<int>(i))));
    aplicar(linhas, {legenda(9, this), legenda(10, bt_arquivo), legenda(11, bt_pasta),
                     legenda(12, lb_modulo), nome(12, cb_modulo), legenda(13, bt_importar_modulo),
                     nome(14, pb_progresso), nome(15, lb_etapa), nome(16, memo_relatorio),
                     legenda(17, bt_fechar), slot(18, &descricaoDoFiltro_),
                     slot(19, &falhaAoExecutar_), slot(20, &pastaInvalida_)});
}
