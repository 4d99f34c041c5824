/*
 * Builds the modal dialog where the reader picks the interface language and a Bible translation
 * with its version, and saves the choice on OK. Each real opening refills the three lists from
 * escolhaDeIdioma and selects the current settings. The translation list drives the version list,
 * and the chosen pair drives the description box and whether OK is enabled. Lists are filled under
 * signal blockers, so the change handlers run only on the reader's own picks. The import dialog
 * owned here reports each new translation through selecionarTraducao, which selects it.
 */
#include "language/idioma.h"

#include "configuracao_build.h"
#include "engine/escolha_de_idioma.h"
#include "engine/linguagem_interface.h"
#include "engine/texto_1252.h"
#include "forms/caixa_de_mensagem.h"
#include "language/aplicador.h"
#include "language/importar_traducao.h"
#include "platform/controles.h"
#include "platform/texto_qt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

using plataforma::criarControle;

namespace {

// Signals are blocked so that clearing and refilling do not fire the change handlers for each
// intermediate index.
void preencher(QComboBox* lista, const Funclib::ListaDeLinhas& itens) {
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (const auto& item : itens)
        lista->addItem(plataforma::paraQString(item));
}

void selecionar(QComboBox* lista, const std::string& item) {
    const QSignalBlocker bloqueio(lista);
    // When the item is not found, findText gives -1, and the list is left with no selection.
    lista->setCurrentIndex(lista->findText(plataforma::paraQString(item), Qt::MatchExactly));
}

std::string escolhido(const QComboBox* lista) {
    // Empty when nothing is selected.
    return plataforma::deQString(lista->currentText());
}

std::string mensagemDeTraducaoInvalida() {
    // The three sentences are joined by runs of 21 spaces, and the publisher's site is appended at
    // the end.
    const std::string brancos(21, ' ');
    return texto1252::deUtf8("A Tradução solicitada é inválida ou não é mais compatível com esta "
                             "versão.") +
           brancos +
           texto1252::deUtf8("Será necessário reinstalar a versão mais atual desta tradução!") +
           brancos +
           texto1252::deUtf8("A Versão mais recente de uma tradução poderá ser envcontrada em ") +
           configuracao::siteEditora;
}

} // namespace

Tfr_idioma::Tfr_idioma(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("fr_idioma"));
    setModal(true);
    // Every control is placed at fixed coordinates below, so the window size is fixed to match.
    setFixedSize(202, 269);

    gb_interface = criarControle<QGroupBox>(this, "gb_interface");
    gb_interface->setGeometry(6, 4, 190, 50);
    cb_idioma_da_interface = criarControle<QComboBox>(gb_interface, "cb_idioma_da_interface");
    cb_idioma_da_interface->setGeometry(8, 20, 174, 24);

    gb_traducao = criarControle<QGroupBox>(this, "gb_traducao");
    gb_traducao->setGeometry(6, 58, 190, 140);
    cb_traducao_biblica_atual = criarControle<QComboBox>(gb_traducao, "cb_traducao_biblica_atual");
    cb_traducao_biblica_atual->setGeometry(8, 20, 174, 24);
    cb_versao_traducao = criarControle<QComboBox>(gb_traducao, "cb_versao_traducao");
    cb_versao_traducao->setGeometry(8, 48, 174, 24);
    memo_versao_traducao = criarControle<QPlainTextEdit>(gb_traducao, "memo_versao_traducao");
    memo_versao_traducao->setReadOnly(true);
    memo_versao_traducao->setGeometry(8, 76, 174, 56);
    connect(cb_traducao_biblica_atual, &QComboBox::currentIndexChanged, this,
            &Tfr_idioma::cb_traducao_biblica_atualChange);
    connect(cb_versao_traducao, &QComboBox::currentIndexChanged, this,
            &Tfr_idioma::cb_versao_traducaoChange);

    bt_importar_traducao = criarControle<QPushButton>(this, "bt_importar_traducao");
    bt_importar_traducao->setGeometry(6, 204, 190, 26);
    // With autoDefault off, Enter pressed while this button has focus still goes to the default
    // button instead of opening the import.
    bt_importar_traducao->setAutoDefault(false);
    // A translation just imported is the one offered, so OK makes it the current one.
    importacao_ = new Tfr_importar_traducao(*this, [this](const importacaoDeTraducao::Traducao& t) {
        selecionarTraducao(t.linguagem, t.versao);
    });
    // Created once here and reused; open shows it without blocking this call.
    connect(bt_importar_traducao, &QPushButton::clicked, importacao_, &QDialog::open);

    bt_ok = criarControle<QPushButton>(this, "bt_ok");
    bt_ok->setText(QStringLiteral("OK"));
    bt_ok->setGeometry(22, 236, 76, 26);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_idioma::bt_okClick);
    bt_cancelar = criarControle<QPushButton>(this, "bt_cancelar");
    bt_cancelar->setText(QStringLiteral("Cancelar"));
    bt_cancelar->setGeometry(104, 236, 76, 26);
    bt_cancelar->setAutoDefault(false);
    connect(bt_cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfr_idioma::hideEvent(QHideEvent* evento) {
    QDialog::hideEvent(evento);
    abertura_.aoEsconder(*evento);
}

void Tfr_idioma::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A restore from minimised keeps the reader's pending choices.
    if (!abertura_.aoMostrar(*evento))
        return;
    // The previous result is cleared so that an opening which ends in Cancel reports no change.
    escolha_ = {};
    preencher(cb_idioma_da_interface, escolhaDeIdioma::linguagensDaInterface());
    selecionar(cb_idioma_da_interface, escolhaDeIdioma::linguagemAtual());
    selecionarTraducao(escolhaDeIdioma::linguagemDaTraducaoAtual(), escolhaDeIdioma::versaoAtual());
}

void Tfr_idioma::selecionarTraducao(const std::string& linguagem, const std::string& versao) {
    preencher(cb_traducao_biblica_atual, escolhaDeIdioma::linguagensDaTraducao());
    selecionar(cb_traducao_biblica_atual, linguagem);
    preencherVersoes();
    // This runs after preencherVersoes has selected the first version, so a version the language
    // lacks leaves that first one selected.
    const int escolhida =
        cb_versao_traducao->findText(plataforma::paraQString(versao), Qt::MatchExactly);
    if (escolhida >= 0) {
        const QSignalBlocker bloqueio(cb_versao_traducao);
        cb_versao_traducao->setCurrentIndex(escolhida);
    }
    // The description is checked even when nothing was changed, so a current pair without one
    // disables OK at once.
    mostrarDescricao();
}

void Tfr_idioma::cb_traducao_biblica_atualChange() {
    preencherVersoes();
    mostrarDescricao();
}

void Tfr_idioma::preencherVersoes() {
    preencher(cb_versao_traducao, escolhaDeIdioma::versoes(escolhido(cb_traducao_biblica_atual)));
    const QSignalBlocker bloqueio(cb_versao_traducao);
    // Index 0 is set with signals blocked, so cb_versao_traducaoChange does not run here; the
    // callers show the description themselves.
    cb_versao_traducao->setCurrentIndex(cb_versao_traducao->count() > 0 ? 0 : -1);
}

void Tfr_idioma::mostrarDescricao() {
    const auto descricao = escolhaDeIdioma::descricaoDaBiblia(escolhido(cb_traducao_biblica_atual),
                                                              escolhido(cb_versao_traducao));
    // The reader is told, and OK stays disabled until a pair that has a description is chosen.
    if (!descricao) {
        caixaDeMensagem::mostrarErro(this, mensagemDeTraducaoInvalida());
        bt_ok->setEnabled(false);
        return;
    }
    bt_ok->setEnabled(true);
    mostrarLinhas(*descricao);
}

void Tfr_idioma::cb_versao_traducaoChange() {
    // Unlike mostrarDescricao, a version change shows the version's information lines and leaves
    // OK as it is. When there is no information, the box is emptied.
    const auto info = escolhaDeIdioma::informacoes(escolhido(cb_traducao_biblica_atual),
                                                   escolhido(cb_versao_traducao));
    mostrarLinhas(info.value_or(Funclib::ListaDeLinhas{}));
}

void Tfr_idioma::mostrarLinhas(const std::vector<std::string>& linhas) {
    QStringList texto;
    for (const auto& linha : linhas)
        texto.append(plataforma::paraQString(linha));
    memo_versao_traducao->setPlainText(texto.join(QLatin1Char('\n')));
}

void Tfr_idioma::bt_okClick() {
    // gravarEscolha returns what changed, including the files it could not write. Each of those
    // gets its own warning, and the dialog still closes as accepted.
    escolha_ = escolhaDeIdioma::gravarEscolha(escolhido(cb_idioma_da_interface),
                                              escolhido(cb_traducao_biblica_atual),
                                              escolhido(cb_versao_traducao));
    for (const auto& arquivo : escolha_.naoGravados)
        caixaDeMensagem::avisarFalhaAoGravar(this, arquivo);
    accept();
}

void Tfr_idioma::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_idioma.bbl"),
            {legenda(1, this), legenda(2, gb_interface), nome(2, cb_idioma_da_interface),
             legenda(3, gb_traducao), nome(6, cb_traducao_biblica_atual),
             nome(7, cb_versao_traducao), legenda(8, bt_importar_traducao), legenda(4, bt_ok),
             legenda(5, bt_cancelar)});
    // The import dialog reads the same language file for its own lines.
    importacao_->aplicarLinguagem(lingua);
}
