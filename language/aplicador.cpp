/*
 * Carries the numbered lines of a language file into Qt controls and into strings kept by a form.
 * aplicar walks the assignment list once, in its order, fetches each line through linha and sends
 * it to a caption, a hint, an accessible name, an item list or a caller's string. A caption also
 * becomes the accessible name, except on text boxes. A hint becomes the accessible description,
 * and the name too when no caption or name entry in the same list targets that control. A combo
 * box is also named through a hidden buddy label, which is created on first use and found again by
 * object name afterwards.
 */
#include "language/aplicador.h"

#include "platform/janelas.h"
#include "platform/texto_qt.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace aplicador {
namespace {

// Screen readers on Linux speak a list box by the label it is the buddy of (its own name
// is its current item): a list named here gets a label of its own, kept out of sight when
// the window shows the name elsewhere. An editable list's text field is named with it.
void rotularLista(QComboBox& lista, const QString& nome) {
    // The label is found again by this derived name, so calling again on a later language change
    // reuses the same label instead of adding another.
    const QString nomeDoRotulo = lista.objectName() + QStringLiteral("_rotulo");
    QWidget* pai = lista.parentWidget();
    auto* rotulo =
        pai ? pai->findChild<QLabel*>(nomeDoRotulo, Qt::FindDirectChildrenOnly) : nullptr;
    // A list with no parent gets no label; only its text field, if it is editable, is named.
    if (!rotulo && pai) {
        rotulo = new QLabel(pai);
        rotulo->setObjectName(nomeDoRotulo);
        // Hidden so the window's layout is unchanged; the label exists only to be the list's
        // buddy.
        rotulo->hide();
        rotulo->setBuddy(&lista);
    }
    if (rotulo)
        rotulo->setText(nome);
    if (QLineEdit* campo = lista.lineEdit())
        campo->setAccessibleName(nome);
}

// A text box's caption is its contents, which a screen reader reads as its value.
bool caixaDeTexto(const QObject* controle) {
    return qobject_cast<const QLineEdit*>(controle) || qobject_cast<const QTextEdit*>(controle) ||
           qobject_cast<const QPlainTextEdit*>(controle);
}

// An action takes only a tooltip. A widget also gets the text as its accessible description, and
// as its name when tambemComoNome is set. Objects of any other kind are left unchanged.
void definirDica(QObject* controle, const QString& texto, bool tambemComoNome) {
    if (auto* acao = qobject_cast<QAction*>(controle)) {
        acao->setToolTip(texto);
    } else if (auto* w = qobject_cast<QWidget*>(controle)) {
        w->setToolTip(texto);
        w->setAccessibleDescription(texto);
        if (tambemComoNome)
            definirNome(w, texto);
    }
}

bool recebeNome(std::initializer_list<Atribuicao> atribuicoes, const QObject* controle) {
    return std::any_of(atribuicoes.begin(), atribuicoes.end(), [controle](const Atribuicao& a) {
        const auto* p = std::get_if<ParaControle>(&a.destino);
        return p && p->controle == controle &&
               ((p->alvo == Alvo::legenda && !caixaDeTexto(controle)) || p->alvo == Alvo::nome);
    });
}

// Combo boxes and list widgets are emptied and refilled, which drops their current selection. A
// menu keeps its actions and only renames them. Other kinds are ignored.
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
        // Example: actions [Open, separator, Close] with items [a, b, c]: Open becomes a, b is
        // skipped by the separator, and Close becomes c. Surplus items or surplus actions are left
        // alone.
        for (qsizetype i = 0; i < acoes.size() && i < itens.size(); ++i)
            if (!acoes[i]->isSeparator())
                acoes[i]->setText(itens[i]);
    }
}

// Reads quantidade consecutive lines from primeira on. Lines past the end come back empty, so the
// result always has quantidade items, or none when it is zero or negative.
QStringList linhasComoItens(const Funclib::ListaDeLinhas& linhas, int primeira, int quantidade) {
    QStringList itens;
    for (int i = 0; i < quantidade; ++i)
        itens.append(plataforma::paraQString(linha(linhas, primeira + i)));
    return itens;
}

} // namespace

// A combo box also gets the name on its buddy label and its text field, through rotularLista.
void definirNome(QObject* controle, const QString& nome) {
    auto* w = qobject_cast<QWidget*>(controle);
    if (!w)
        return; // a menu item is read by its own text
    w->setAccessibleName(nome);
    if (auto* lista = qobject_cast<QComboBox*>(w))
        rotularLista(*lista, nome);
}

std::string linha(const Funclib::ListaDeLinhas& linhas, int numero) {
    // Example: with three lines, 1 gives linhas[0] and 3 gives linhas[2], while 0, 4 or a negative
    // number give the empty string.
    if (numero < 1 || static_cast<std::size_t>(numero) > linhas.size())
        return {};
    return linhas[static_cast<std::size_t>(numero) - 1];
}

void definirLegenda(QObject* controle, const QString& texto) {
    // A text box's visible text is its value, so it is not also used as the box's name.
    plataforma::definirTexto(controle, texto);
    if (!caixaDeTexto(controle))
        definirNome(controle, texto);
}

// The current tooltip is read before it is replaced. If the accessible name equals it, the control
// was named by its hint, so the new hint becomes its name as well. outra then holds the old hint,
// ready for the next swap.
void trocarDica(QWidget* controle, QString& outra) {
    const QString atual = controle->toolTip();
    definirDica(controle, outra, controle->accessibleName() == atual);
    outra = atual;
}

// Entries run in list order, so a later entry for the same control and target overrides an earlier
// one.
void aplicar(const Funclib::ListaDeLinhas& linhas, std::initializer_list<Atribuicao> atribuicoes) {
    for (const Atribuicao& a : atribuicoes) {
        // The string slots receive the line as a QString or as the raw std::string, and no control
        // is touched.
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
                // The hint also becomes the name only when no other entry in this same list names
                // the control.
                definirDica(p.controle, texto, !recebeNome(atribuicoes, p.controle));
                break;
            case Alvo::nome:
                definirNome(p.controle, texto);
                break;
            case Alvo::itens:
                definirItens(p.controle, linhasComoItens(linhas, a.linha, p.quantidade));
                break;
            }
        }
    }
}

} // namespace aplicador
