#include "language/aplicador.h"

#include "platform/janelas.h"
#include "platform/texto_qt.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QWidget>

namespace aplicador {
namespace {

void definirDica(QObject* controle, const QString& texto) {
    if (auto* acao = qobject_cast<QAction*>(controle))
        acao->setToolTip(texto);
    else if (auto* w = qobject_cast<QWidget*>(controle))
        w->setToolTip(texto);
}

void definirItens(QObject* controle, const QStringList& itens) {
    if (auto* combo = qobject_cast<QComboBox*>(controle)) {
        combo->clear();
        combo->addItems(itens);
    } else if (auto* lista = qobject_cast<QListWidget*>(controle)) {
        lista->clear();
        lista->addItems(itens);
    } else if (auto* menu = qobject_cast<QMenu*>(controle)) {
        // Menu items keep their order; separators are counted but keep their line.
        const auto acoes = menu->actions();
        for (qsizetype i = 0; i < acoes.size() && i < itens.size(); ++i)
            if (!acoes[i]->isSeparator())
                acoes[i]->setText(itens[i]);
    }
}

QStringList linhasComoItens(const Funclib::ListaDeLinhas& linhas, int primeira, int quantidade) {
    QStringList itens;
    for (int i = 0; i < quantidade; ++i)
        itens.append(plataforma::paraQString(linha(linhas, primeira + i)));
    return itens;
}

} // namespace

std::string linha(const Funclib::ListaDeLinhas& linhas, int numero) {
    if (numero < 1 || static_cast<std::size_t>(numero) > linhas.size())
        return {};
    return linhas[static_cast<std::size_t>(numero) - 1];
}

void definirLegenda(QObject* controle, const QString& texto) {
    plataforma::definirTexto(controle, texto);
}

void aplicar(const Funclib::ListaDeLinhas& linhas, std::initializer_list<Atribuicao> atribuicoes) {
    for (const Atribuicao& a : atribuicoes) {
        if (auto* qtexto = std::get_if<QString*>(&a.destino)) {
            **qtexto = plataforma::paraQString(linha(linhas, a.linha));
        } else if (auto* bruto = std::get_if<std::string*>(&a.destino)) {
            **bruto = linha(linhas, a.linha);
        } else {
            const auto& p = std::get<ParaControle>(a.destino);
            const QString texto = plataforma::paraQString(linha(linhas, a.linha));
            switch (p.alvo) {
            case Alvo::legenda:
                definirLegenda(p.controle, texto);
                break;
            case Alvo::dica:
                definirDica(p.controle, texto);
                break;
            case Alvo::itens:
                definirItens(p.controle, linhasComoItens(linhas, a.linha, p.quantidade));
                break;
            case Alvo::nome:
                if (auto* w = qobject_cast<QWidget*>(p.controle))
                    w->setAccessibleName(texto);
                break;
            }
        }
    }
}

} // namespace aplicador
