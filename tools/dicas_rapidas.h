#pragma once

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TLinguagemInterface;

// The quick tips: a grid of short explanations, shown by the cover until the reader asks
// not to see them again, and by the desktop's button whenever asked.
class Tfr_dicas_rapidas : public QDialog {
    Q_OBJECT

public:
    // Applies its language file itself.
    explicit Tfr_dicas_rapidas(QWidget* pai = nullptr);

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    friend std::uint8_t mostrarDicasRapidas(bool sempre);

    // The captions and the grid's cells of linguagem_dicas_rapidas.bbl.
    void aplicarLinguagem(const TLinguagemInterface& lingua);
    void cb_nao_mostrar_maisClick(bool marcado);

    // Closed with the open-the-Bible button.
    bool abrirBiblia_ = false;

    QLabel* lb_titulo;
    QTableWidget* grid_help;
    QPushButton* bt_abrir_biblia;
    QPushButton* bt_fechar;
    QCheckBox* cb_nao_mostrar_mais;
};

// Shows the quick tips modally and gives 1 when they were closed with their
// open-the-Bible button, else 0. Unless `sempre`, nothing is shown (and 0 given) while
// dados/help_flag.bbl says "OK".
std::uint8_t mostrarDicasRapidas(bool sempre);
