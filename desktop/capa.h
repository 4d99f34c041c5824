#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;
class QToolButton;

// The closed book's cover: a borderless window standing on top of the desktop. It never
// calls the desktop; it leaves a request in comandoPendente (1 open the book, 2 about
// box, 3 show the desktop, 4 quit) for the desktop's dispatcher.
class Tfr_capa : public QWidget {
    Q_OBJECT

public:
    explicit Tfr_capa(QWidget* pai = nullptr);

    // Shows the quick tips and gives 1 when they were closed with their open-the-Bible
    // button. Unless `sempre`, they are not shown while the reader has turned them off.
    static std::uint8_t mostrarDicasRapidas(bool sempre);

    std::uint8_t comandoPendente = 0;
    bool arrastando = false;
    int arrasteX = 0;
    int arrasteY = 0;
    // The question asked before quitting from the keyboard.
    QString perguntaSair;

    QLabel* shape_capa;
    QToolButton* bt_sobre;
    QPushButton* bt_fechar;
    QPushButton* bt_verDesktop;

protected:
    void keyReleaseEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void eventoDoMouse(QEvent* evento);
};
