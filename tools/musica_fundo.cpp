/*
 * Background-music window. It owns the player passed in, whose end and failure callbacks lead back
 * here. A ConfiguracaoMusica is loaded at construction and written again on each change. Each
 * fresh opening refills the combo with the files in the data folder's musicas subfolder. tocar
 * resolves the combo text to a file, plays it if it exists and keeps it as the last file.
 * iniciarMusica runs after the program's message box exists; it applies the start-up and repeat
 * settings and only then connects the start-up box. With repeat on, repetirSeParado restarts a
 * stopped track; with repeat off, a track's end moves to the next entry.
 */
#include "tools/musica_fundo.h"

#include "engine/funclib.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"
#include "platform/escolhas.h"
#include "platform/texto_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

using plataforma::criarControle;

namespace {

std::string pastaDeMusicas() {
    return Funclib::caminhoDados("musicas");
}

} // namespace

// configuracaoGravada_ receives whether the loaded settings could be written; iniciarMusica
// reports a failure later.
Tfr_musica_fundo::Tfr_musica_fundo(std::unique_ptr<plataforma::TocadorDeMusica> tocador,
                                   QWidget* pai)
    : QDialog(pai), tocador_(std::move(tocador)),
      configuracao_(ConfiguracaoMusica::carregar(ConfiguracaoMusica::arquivoPadrao(),
                                                 &configuracaoGravada_)) {
    setObjectName(QStringLiteral("Tfr_musica_fundo"));
    setWindowTitle(QStringLiteral("Fundo Musical"));
    setFixedSize(400, 170);
    // Both callbacks capture this; the destructor clears them.
    tocador_->aoTerminar = [this] { fimDaMusica(); };
    tocador_->aoFalhar = [this] { naoTocou(); };

    lb_fundo_musical = criarControle<QLabel>(this, "lb_fundo_musical");
    lb_fundo_musical->setGeometry(10, 10, 380, 20);
    cb_musica = criarControle<QComboBox>(this, "cb_musica");
    cb_musica->setEditable(true);
    cb_musica->setGeometry(10, 34, 280, 26);
    bt_abrir_musica = criarControle<QPushButton>(this, "bt_abrir_musica");
    bt_abrir_musica->setGeometry(300, 34, 90, 26);
    check_repetir = criarControle<QCheckBox>(this, "check_repetir");
    check_repetir->setGeometry(10, 70, 380, 22);
    check_tocar_na_inicializacao = criarControle<QCheckBox>(this, "check_tocar_na_inicializacao");
    check_tocar_na_inicializacao->setGeometry(10, 94, 380, 22);
    bt_play = criarControle<QPushButton>(this, "bt_play");
    bt_play->setGeometry(10, 130, 90, 28);
    bt_stop = criarControle<QPushButton>(this, "bt_stop");
    bt_stop->setGeometry(106, 130, 90, 28);
    bt_fechar = criarControle<QPushButton>(this, "bt_fechar");
    bt_fechar->setGeometry(300, 130, 90, 28);
    // Turns auto-default off for every button, so none becomes the default when it has focus.
    for (QPushButton* botao : findChildren<QPushButton*>())
        botao->setAutoDefault(false);

    connect(bt_abrir_musica, &QPushButton::clicked, this, &Tfr_musica_fundo::bt_abrir_musicaClick);
    connect(bt_play, &QPushButton::clicked, this, &Tfr_musica_fundo::tocar);
    connect(bt_stop, &QPushButton::clicked, this, &Tfr_musica_fundo::bt_stopClick);
    connect(bt_fechar, &QPushButton::clicked, this, &QDialog::close);
    // The start-up box is connected in iniciarMusica, not here.
    connect(check_repetir, &QCheckBox::clicked, this, &Tfr_musica_fundo::check_repetirClick);
}

Tfr_musica_fundo::~Tfr_musica_fundo() {
    // The player is destroyed after this body runs; clearing the callbacks first keeps it from
    // calling fimDaMusica or naoTocou on a window that is going away.
    tocador_->aoTerminar = nullptr;
    tocador_->aoFalhar = nullptr;
}

void Tfr_musica_fundo::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Coming back from minimised, the window keeps the entry the reader chose.
    if (!abertura_.aoMostrar(*evento))
        return;
    cb_musica->clear();
    for (const auto& som : Funclib::listarSons(pastaDeMusicas(), "*.*"))
        cb_musica->addItem(plataforma::caminhoParaQString(som));
    // The first file is selected, or none (-1) when the folder has no files.
    cb_musica->setCurrentIndex(cb_musica->count() > 0 ? 0 : -1);
}

void Tfr_musica_fundo::hideEvent(QHideEvent* evento) {
    abertura_.aoEsconder(*evento);
    QDialog::hideEvent(evento);
}

// The combo's entries as paths, used to resolve the typed name and to find the next entry.
Funclib::ListaDeLinhas Tfr_musica_fundo::itens() const {
    Funclib::ListaDeLinhas lista;
    for (int i = 0; i < cb_musica->count(); ++i)
        lista.push_back(plataforma::caminhoDeQString(cb_musica->itemText(i)));
    return lista;
}

void Tfr_musica_fundo::gravarConfiguracao() {
    if (!configuracao_.gravar(ConfiguracaoMusica::arquivoPadrao()))
        caixaDeMensagem::avisarFalhaAoGravar(this, ConfiguracaoMusica::arquivoPadrao());
}

void Tfr_musica_fundo::iniciarMusica() {
    // The defaults could not be written when the form was made, before the program's
    // message box existed; the reader hears of it now.
    if (!configuracaoGravada_) {
        configuracaoGravada_ = true;
        caixaDeMensagem::avisarFalhaAoGravar(this, ConfiguracaoMusica::arquivoPadrao());
    }
    if (configuracao_.tocarNaInicializacao()) {
        cb_musica->setEditText(plataforma::caminhoParaQString(configuracao_.ultimoArquivo()));
        tocar();
        // setChecked does not emit clicked, so setting the box here writes nothing.
        check_tocar_na_inicializacao->setChecked(true);
    } else {
        check_tocar_na_inicializacao->setChecked(false);
    }
    check_repetir->setChecked(configuracao_.repetir());
    iniciado_ = true;
    // UniqueConnection keeps a second call from connecting the slot twice; a double connection
    // would toggle the setting twice per click, leaving it unchanged.
    connect(check_tocar_na_inicializacao, &QCheckBox::clicked, this,
            &Tfr_musica_fundo::check_tocar_na_inicializacaoClick, Qt::UniqueConnection);
}

bool Tfr_musica_fundo::tomarArquivoInvalido() {
    // Gives the flag and clears it, so each failure is reported only once.
    return std::exchange(arquivoInvalido_, false);
}

void Tfr_musica_fundo::tocar() {
    // A track that is playing is stopped before another starts.
    if (tocador_->tocando())
        tocador_->parar();
    const std::string caminho = musica_fundo::caminhoDaMusica(
        plataforma::caminhoDeQString(cb_musica->currentText()), itens(), pastaDeMusicas());
    // A missing file leaves arquivoAtual_ empty and goes to naoTocou.
    arquivoAtual_ = Funclib::arquivoExiste(caminho) ? caminho : std::string();
    if (arquivoAtual_.empty()) {
        naoTocou();
        return;
    }
    tocador_->tocar(arquivoAtual_);
    // A repetition plays the same file again, every tick when the player cannot play at
    // all: the settings are written only when the file changes.
    if (configuracao_.ultimoArquivo() != arquivoAtual_) {
        configuracao_.definirUltimoArquivo(arquivoAtual_);
        gravarConfiguracao();
    }
    // Clearing the stop flag lets repetition run again.
    paradoPeloUsuario_ = false;
}

void Tfr_musica_fundo::repetirSeParado() {
    if (check_repetir->isChecked() && !paradoPeloUsuario_ && !tocador_->tocando())
        tocar();
}

void Tfr_musica_fundo::fimDaMusica() {
    // With repeat on, the end does nothing here; repetirSeParado plays the file again.
    if (check_repetir->isChecked())
        return;
    const auto proximo =
        musica_fundo::proximoItem(itens(), plataforma::caminhoDeQString(cb_musica->currentText()));
    // Without a next entry, the current text is played again.
    if (proximo)
        cb_musica->setCurrentIndex(*proximo);
    tocar();
}

// A file that cannot be played is reported once: the repetition waits, as after the
// stop button, until the reader plays again.
void Tfr_musica_fundo::naoTocou() {
    arquivoAtual_.clear();
    arquivoInvalido_ = true;
    paradoPeloUsuario_ = true;
}

void Tfr_musica_fundo::bt_stopClick() {
    // Stopping also holds back a repetition that is about to start again.
    paradoPeloUsuario_ = true;
    if (tocador_->tocando())
        tocador_->parar();
}

void Tfr_musica_fundo::bt_abrir_musicaClick() {
    const QString arquivo =
        plataforma::escolherArquivoParaAbrir(filtroAbrirMusica_, tituloAbrirMusica_, this);
    if (!arquivo.isEmpty())
        cb_musica->setEditText(arquivo);
}

void Tfr_musica_fundo::check_repetirClick(bool marcado) {
    configuracao_.definirRepetir(marcado);
    gravarConfiguracao();
}

void Tfr_musica_fundo::check_tocar_na_inicializacaoClick() {
    // The box takes the toggled value returned by the settings rather than its own click state, so
    // box and file always agree.
    check_tocar_na_inicializacao->setChecked(configuracao_.alternarTocarNaInicializacao());
    gravarConfiguracao();
}
