#pragma once

#include "engine/protocolo.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QPixmap;
class TLinguagemInterface;
class QPushButton;
class QToolButton;

// The closed book's cover: a borderless window standing on top of the desktop. It never
// calls the desktop; it leaves a request in comandoPendente for the desktop's dispatcher.
class Tfr_capa : public QWidget {
    Q_OBJECT

public:
    explicit Tfr_capa(QWidget* pai = nullptr);

    // Shows the quick tips and gives 1 when they were closed with their open-the-Bible
    // button. Unless `sempre`, they are not shown while the reader has turned them off.
    static std::uint8_t mostrarDicasRapidas(bool sempre);

    // One of the cover's handlers waits on a window it opened (the quick tips or the quit
    // question). A plug-in request handled meanwhile may open the book.
    bool esperandoJanela() const { return janelasAbertas_ > 0; }
    // Takes the cover away while one of its handlers waits on its window: it hides at
    // once and destroys itself when that window has closed, dropping what was answered.
    void descartar();

    // The request the cover has left for the desktop; taking it leaves none.
    protocolo::PedidoDaCapa tomarPedido();
    // Leaves a request as the cover's own buttons and keys do.
    void pedir(protocolo::PedidoDaCapa pedido) { comandoPendente_ = pedido; }

    // While the desktop is hidden the cover offers its button to show it, with the about
    // button moved beside it.
    void mostrarBotaoDoDesktop();
    // The cover's picture; on a large screen the cover takes its large size, its buttons
    // at its right edge.
    void mostrarFigura(const QPixmap& figura);
    void usarTamanhoGrande(const QSize& tamanho);
    QPixmap figura() const;
    // The about button takes the colour of the picture beneath it.
    void colorirBotaoSobre(const QColor& cor);

    void aplicarLinguagem(const TLinguagemInterface& lingua);

protected:
    void keyReleaseEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void eventoDoMouse(QEvent* evento);
    // Runs a window of the cover's own; false when the cover was taken away meanwhile.
    bool esperarJanela(const std::function<void()>& janela);
    bool abrirDicasRapidas();

    int janelasAbertas_ = 0;
    bool descartada_ = false;
    protocolo::PedidoDaCapa comandoPendente_ = protocolo::PedidoDaCapa::nenhum;
    bool arrastando_ = false;
    int arrasteX_ = 0;
    int arrasteY_ = 0;
    // The question asked before quitting from the keyboard.
    QString perguntaSair_;

    QLabel* shape_capa;
    QToolButton* bt_sobre;
    QPushButton* bt_fechar;
    QPushButton* bt_verDesktop;
};
