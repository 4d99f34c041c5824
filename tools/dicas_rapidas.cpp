/*
 * Builds the quick-tips dialog: an 8-by-2 read-only grid, a do-not-show-again box backed by a flag
 * file, and two buttons that close it. mostrarDicasRapidas creates a new dialog on each call and
 * runs it modally. Unless `sempre` is set, it first checks the flag and returns 0 without showing
 * anything. Afterwards it reads abrirBiblia_ to tell whether the open-the-Bible button closed the
 * dialog.
 */
#include "tools/dicas_rapidas.h"

#include "engine/bandeiras.h"
#include "engine/linguagem_interface.h"
#include "forms/caixa_de_mensagem.h"
#include "platform/controles.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using plataforma::criarControle;

namespace {

// Rows stretch to share the grid's height equally.
constexpr int linhasDaGrade = 8;

} // namespace

Tfr_dicas_rapidas::Tfr_dicas_rapidas(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("fr_dicas_rapidas"));
    setModal(true);
    setFixedSize(560, 372);

    lb_titulo = criarControle<QLabel>(this, "lb_titulo");
    lb_titulo->setGeometry(12, 8, 536, 28);
    lb_titulo->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold;"));

    grid_help = criarControle<QTableWidget>(this, "grid_help");
    grid_help->setGeometry(12, 42, 536, 276);
    grid_help->setRowCount(linhasDaGrade);
    grid_help->setColumnCount(2);
    grid_help->horizontalHeader()->hide();
    grid_help->verticalHeader()->hide();
    grid_help->setColumnWidth(0, 140);
    grid_help->horizontalHeader()->setStretchLastSection(true);
    grid_help->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_help->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_help->setWordWrap(true);
    // Every cell gets an empty item here, so later code only has to set text on items that already
    // exist.
    for (int linha = 0; linha < linhasDaGrade; ++linha)
        for (int coluna = 0; coluna < 2; ++coluna)
            grid_help->setItem(linha, coluna, new QTableWidgetItem);

    cb_nao_mostrar_mais = criarControle<QCheckBox>(this, "cb_nao_mostrar_mais");
    cb_nao_mostrar_mais->setGeometry(12, 332, 300, 24);
    connect(cb_nao_mostrar_mais, &QCheckBox::clicked, this,
            &Tfr_dicas_rapidas::cb_nao_mostrar_maisClick);

    bt_abrir_biblia = criarControle<QPushButton>(this, "bt_abrir_biblia");
    bt_abrir_biblia->setGeometry(318, 328, 120, 32);
    // The flag is set before close() so that mostrarDicasRapidas sees it once exec() returns.
    connect(bt_abrir_biblia, &QPushButton::clicked, this, [this] {
        abrirBiblia_ = true;
        close();
    });
    bt_fechar = criarControle<QPushButton>(this, "bt_fechar");
    bt_fechar->setGeometry(446, 328, 102, 32);
    bt_fechar->setAutoDefault(false);
    connect(bt_fechar, &QPushButton::clicked, this, &QDialog::close);

    // Each dialog applies its own language file, since a new dialog is made for every showing.
    const TLinguagemInterface lingua;
    aplicarLinguagem(lingua);
}

bool Tfr_dicas_rapidas::event(QEvent* evento) {
    // Each activation clears the flag, so only a closing by that button counts.
    if (evento->type() == QEvent::WindowActivate)
        abrirBiblia_ = false;
    return QDialog::event(evento);
}

void Tfr_dicas_rapidas::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The box is reloaded from the flag file at every show, so it always matches what the file
    // holds.
    cb_nao_mostrar_mais->setChecked(bandeiras::dicasRapidasDispensadas());
}

void Tfr_dicas_rapidas::cb_nao_mostrar_maisClick(bool marcado) {
    if (!bandeiras::gravarDicasRapidasDispensadas(marcado))
        caixaDeMensagem::avisarFalhaAoGravar(this, bandeiras::arquivoDasDicasRapidas());
}

std::uint8_t mostrarDicasRapidas(bool sempre) {
    if (!sempre && bandeiras::dicasRapidasDispensadas())
        return 0;
    // The dialog has no parent and lives on the stack, so it is destroyed when this function
    // returns.
    Tfr_dicas_rapidas dicas;
    dicas.exec();
    return dicas.abrirBiblia_ ? 1 : 0;
}
