#pragma once

#include "engine/musica_fundo.h"
#include "platform/janelas.h"
#include "platform/tocador_de_musica.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TLinguagemInterface;

// The background music: chooses a sound file, plays and stops it, and keeps the repeat
// and play-at-start-up switches in cfgmusica.bbl. Created at start and kept for the run,
// so the music goes on while the window is closed; the desktop's timer runs the start-up
// routine, the repetition and the invalid-file message.
class Tfr_musica_fundo : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_musica_fundo(
        std::unique_ptr<plataforma::TocadorDeMusica> tocador = plataforma::criarTocadorDeMusica(),
        QWidget* pai = nullptr);
    ~Tfr_musica_fundo() override;

    // The captions, hints and chooser texts of linguagem_caixa_de_musica.bbl.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    // The start-up routine, run once by the desktop's timer.
    void iniciarMusica();
    bool iniciada() const { return iniciado_; }
    // The timer's repetition: with repeat ticked, plays again what ended, unless the
    // reader stopped it.
    void repetirSeParado();
    // Whether a file could not be played since the last call: the desktop tells the
    // reader once.
    bool tomarArquivoInvalido();

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    // The play action: the chosen file from its start, or arquivoInvalido (and no
    // repetition until the reader plays again).
    void tocar();
    void bt_stopClick();
    void bt_abrir_musicaClick();
    void fimDaMusica();
    void naoTocou();
    void check_repetirClick(bool marcado);
    void check_tocar_na_inicializacaoClick();
    Funclib::ListaDeLinhas itens() const;
    void gravarConfiguracao();

    std::unique_ptr<plataforma::TocadorDeMusica> tocador_;
    // Set while the settings are read, so declared before them.
    bool configuracaoGravada_ = true;
    ConfiguracaoMusica configuracao_;
    std::string arquivoAtual_;
    bool iniciado_ = false;
    bool paradoPeloUsuario_ = true;
    bool arquivoInvalido_ = false;
    plataforma::AberturaDeJanela abertura_;
    // The file chooser's filter and title, from the language file.
    QString filtroAbrirMusica_;
    QString tituloAbrirMusica_;

    QLabel* lb_fundo_musical;
    QComboBox* cb_musica;
    QPushButton* bt_abrir_musica;
    QCheckBox* check_repetir;
    QCheckBox* check_tocar_na_inicializacao;
    QPushButton* bt_play;
    QPushButton* bt_stop;
    QPushButton* bt_fechar;
};
