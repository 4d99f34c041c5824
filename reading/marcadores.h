#pragma once

#include "engine/estado_pagina.h"
#include "engine/marcadores.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <string>

class LivroDosPaineis;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TLinguagemInterface;

// The open book's two bookmarks: the "M" buttons that set them, their big ribbons on
// their pages and small ribbons elsewhere, the switch-off button and the resume-point
// panel. The controls lie on the book's window; this object owns their behaviour.
class TMarcadores : public QObject {
    Q_OBJECT

public:
    explicit TMarcadores(LivroDosPaineis& livro);

    void aplicarLinguagem(const TLinguagemInterface& lingua);

    // The bookmark files: 0 for success, -1 for an index other than 0 and 1 (told as a
    // programmer's error) or a file that could not be written (told as such).
    int gravar_marcador(int indice, int livro, int pagina, const std::string& referencia);
    int ler_marcador(int indice);
    void lerMarcadores();

    // The bookmarks that are on, as the turning step takes them.
    std::array<std::optional<EstadoPagina>, 2> ativos() const;

    // The bookmark step of the frame around the pages.
    void atualizar();

private:
    void bt_marcadorClick(int indice);
    void img_mini_marcadorClick(int indice);
    void bt_desativar_marcadorClick();
    void cb_voceparou_refsChange(int item);
    void bt_voceparou_okClick();
    void bt_voceparou_onde_pareiClick();

    void criarControles();
    void dispor();
    void estreitarColunas(bool estreitas);
    void preencherPainel();
    bool naPagina(int indice) const;

    std::array<Marcador, 2> marcadores;
    // From the language file: the switch-off question.
    std::string pergunta_desativar;

    QPushButton* bt_marcador;
    QPushButton* bt_marcador2;
    QLabel* img_marcador;
    QLabel* img_marcador2;
    QToolButton* img_mini_marcador;
    QToolButton* img_mini_marcador2;
    QPushButton* bt_desativar_marcador;
    QFrame* panel_marcador_voceparou;
    QLabel* lb_panel_marcador_voceparou_titulo;
    QComboBox* cb_voceparou_refs;
    QPushButton* bt_voceparou_ok;
    QPushButton* bt_voceparou_onde_parei;

    // The bookmark the panel edits (the panel's Tag).
    int indiceDoPainel = 0;

    LivroDosPaineis& livro_;
    // The verse triples behind the panel's items, in their order.
    Funclib::ListaDeLinhas referenciasDoPainel_;
};
