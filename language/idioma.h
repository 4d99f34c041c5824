#pragma once

#include "engine/escolha_de_idioma.h"
#include "platform/janelas.h"

#include <QDialog>
#include <string>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class TLinguagemInterface;
class Tfr_importar_traducao;

// The choice of interface language and Bible translation. OK writes the pointer files
// of what changed; the desktop then follows the result fields.
class Tfr_idioma : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_idioma(QWidget* pai = nullptr);

    // What OK changed; nothing when the window was cancelled.
    const escolhaDeIdioma::Resultado& escolha() const { return escolha_; }

    void aplicarLinguagem(const TLinguagemInterface& lingua);

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    QGroupBox* gb_interface;
    QComboBox* cb_idioma_da_interface;
    QGroupBox* gb_traducao;
    QComboBox* cb_traducao_biblica_atual;
    QComboBox* cb_versao_traducao;
    QPlainTextEdit* memo_versao_traducao;
    QPushButton* bt_importar_traducao;
    QPushButton* bt_ok;
    QPushButton* bt_cancelar;
    Tfr_importar_traducao* importacao_;

    void cb_traducao_biblica_atualChange();
    // Fills the translation lists afresh with the given language and version selected (the
    // language's first version when it has no such one).
    void selecionarTraducao(const std::string& linguagem, const std::string& versao);
    // The versions of the chosen translation language, the first one selected.
    void preencherVersoes();
    // The chosen version's description from its translation file; without that file
    // the choice cannot be confirmed.
    void mostrarDescricao();
    void cb_versao_traducaoChange();
    void bt_okClick();
    void mostrarLinhas(const std::vector<std::string>& linhas);

    plataforma::AberturaDeJanela abertura_;
    escolhaDeIdioma::Resultado escolha_;
};
