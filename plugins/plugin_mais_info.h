#pragma once

#include "engine/korim_plugin_server.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The details of one plug-in: its descriptor, logo, further information and the
// author's links. One instance lives for the whole run.
class Tfr_plugin_mais_info : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_plugin_mais_info(QWidget* pai = nullptr);

    // Fills the form from the plug-in's descriptor, further information and logo.
    void preencher(const DescritorPlugin& info, const Funclib::ListaDeLinhas& maisInfo,
                   const QPixmap& logo);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QFrame* panel_topo;
    QLabel* img_plugin;
    QLineEdit* ed_nome;
    QLineEdit* ed_ver;
    QLineEdit* ed_data;
    QPlainTextEdit* ed_desc1;
    QPlainTextEdit* memo_info;
    QGroupBox* gb_autor;
    QLabel* lb_nome_autor;
    QLabel* lb_email_autor;
    QLabel* lb_hp_autor;
};
