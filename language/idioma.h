#pragma once

#include "platform/janelas.h"

#include <QDialog>
#include <string>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

// The choice of interface language and Bible translation. OK writes the pointer files
// of what changed; the desktop then follows the result fields.
class Tfr_idioma : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_idioma(QWidget* pai = nullptr);

    bool linguagemMudou = false;
    std::string novaLinguagem;
    bool traducaoMudou = false;

    QGroupBox* gb_interface;
    QComboBox* cb_idioma_da_interface;
    QGroupBox* gb_traducao;
    QComboBox* cb_traducao_biblica_atual;
    QComboBox* cb_versao_traducao;
    QPlainTextEdit* memo_versao_traducao;
    QPushButton* bt_ok;
    QPushButton* bt_cancelar;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void cb_traducao_biblica_atualChange();
    // The versions of the chosen translation language, the first one selected.
    void preencherVersoes();
    // The chosen version's description from its translation file; without that file
    // the choice cannot be confirmed.
    void mostrarDescricao();
    void cb_versao_traducaoChange();
    void bt_okClick();
    void mostrarLinhas(const std::vector<std::string>& linhas);

    plataforma::AberturaDeJanela abertura_;
};
