#pragma once

#include "reading/janelas_do_livro.h"

#include <memory>

class QWidget;
class Tfr_anotacoes;
class Tfr_sub_menu_do_bloco_de_notas;

// The notebook and its floating menu as the open book asks for them: created once, owned
// by the book's window, and shown modally over it.
class BlocoDeNotasDoLivro : public JanelasDoLivro {
public:
    explicit BlocoDeNotasDoLivro(QWidget& livro);
    ~BlocoDeNotasDoLivro() override;

    bool abrirAnotacao(int livro, int pagina, notas::Lado lado,
                       const std::string& nomeDoLivro) override;

    Tfr_anotacoes& bloco() { return *fr_anotacoes_; }
    Tfr_sub_menu_do_bloco_de_notas& menu() { return *sub_menu_; }

private:
    std::unique_ptr<Tfr_sub_menu_do_bloco_de_notas> sub_menu_;
    std::unique_ptr<Tfr_anotacoes> fr_anotacoes_;
};
