// The program's memory at its peak, with the King James text: after it has shown itself,
// one search of each kind through the search panel, a page turn in each testament and
// every tool window of the whole run opened once, it prints its peak resident memory and
// ends. bench/memoria runs it under X11 and /usr/bin/time.
#include "app/aplicacao.h"
#include "bench/medicao_de_inicio.h"
#include "desktop/bloco_de_notas_do_livro.h"
#include "desktop/desktop.h"
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/protocolo.h"
#include "plugins/plugin_mais_info.h"
#include "reading/caixa_versiculos.h"
#include "reading/pag_aberta.h"
#include "reading/painel_busca.h"
#include "tools/anotacoes.h"
#include "tools/dica_do_dia.h"
#include "tools/musica_fundo.h"
#include "tools/porta_versiculos.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int intervalo = 50;

// The six kinds of search, as the panel's choices select them.
struct Escolha {
    bool exata, palavraInteira, diferenciar;
    int itemFlexivel; // -1: not a flexible search
    const char* termo;
};
constexpr Escolha escolhas[] = {
    {true, false, true, -1, "love"},        {true, false, false, -1, "love"},
    {true, true, true, -1, "love"},         {true, true, false, -1, "love"},
    {false, false, false, 0, "faith hope"}, {false, false, false, 1, "faith hope"},
};

void pesquisarDeCadaModo(Tfr_aberta& a) {
    a.virar_pagina(ModoVirada::indice, protocolo::Som::silencio, "");
    a.findChild<QComboBox*>(QStringLiteral("cb_opcoes"))->setCurrentIndex(0);
    PainelBusca& b = a.busca();
    const auto caixa = [&b](const char* nome) {
        return b.findChild<QCheckBox*>(QString::fromLatin1(nome));
    };
    for (const Escolha& e : escolhas) {
        caixa("cb_exata")->setChecked(e.exata);
        caixa("cb_busca_flex")->setChecked(e.itemFlexivel >= 0);
        caixa("cb_palavra_inteira")->setChecked(e.palavraInteira);
        caixa("cb_diferenciar_maiusculas_de_minusculas")->setChecked(e.diferenciar);
        if (e.itemFlexivel >= 0)
            b.findChild<QRadioButton*>(QStringLiteral("rd_busca_flex_item%1").arg(e.itemFlexivel))
                ->setChecked(true);
        b.findChild<QLineEdit*>(QStringLiteral("ed_busca"))->setText(QString::fromLatin1(e.termo));
        b.findChild<QPushButton*>(QStringLiteral("bt_procurar"))->click();
    }
}

void abrirUmaVez(QWidget* janela) {
    if (!janela)
        return;
    // Painted at once, with no event loop, in which a timer could open a modal window.
    janela->show();
    janela->repaint();
    janela->hide();
}

void exercitar(Tfr_KORIMdesktop& desktop) {
    Tfr_aberta& a = *desktop.aberta();
    desktop.abrirLivro();
    pesquisarDeCadaModo(a);
    a.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, "18 118 100");
    a.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, "42 2 15");
    for (QWidget* janela :
         {static_cast<QWidget*>(desktop.caixa()), static_cast<QWidget*>(desktop.portaVersiculos()),
          static_cast<QWidget*>(desktop.musicaFundo()), static_cast<QWidget*>(desktop.dicaDoDia()),
          static_cast<QWidget*>(&desktop.pluginMaisInfo()),
          static_cast<QWidget*>(&desktop.blocoDeNotas()->bloco()),
          static_cast<QWidget*>(&desktop.blocoDeNotas()->menu())})
        abrirUmaVez(janela);
    std::printf("peak memory: %ld kB\n", medicaoDeInicio::memoriaDePico());
    std::fflush(stdout);
    desktop.sair();
}

// Waits until the windows of the whole run exist and the first paint and the first tick
// have run; the tip of the day the first tick may open (a modal window) is closed.
void quandoPronto(Tfr_KORIMdesktop* desktop) {
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    else if (desktop->aberta() && desktop->dicaDoDia() && !desktop->primeiraPintura &&
             !desktop->primeiroTique) {
        exercitar(*desktop);
        return;
    }
    QTimer::singleShot(intervalo, [desktop] { quandoPronto(desktop); });
}

} // namespace

int main(int argc, char** argv) {
    Funclib::definirPastaDoProgramaParaTestes(KORIM_PASTA_DO_PROGRAMA);
    CargaAntecipada carga;
    KorimApplication app(argc, argv);
    medicaoDeInicio::PrimeiraPintura filtro(QStringLiteral("fr_KORIMdesktop"), [] {
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (auto* desktop = qobject_cast<Tfr_KORIMdesktop*>(janela))
                QTimer::singleShot(0, [desktop] { quandoPronto(desktop); });
    });
    app.installEventFilter(&filtro);
    return executarKorim(app, carga);
}
