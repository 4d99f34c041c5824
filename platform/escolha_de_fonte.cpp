/*
 * Opens Qt's font dialog on a QFont, or returns a test function's answer when one is set.
 */
#include "platform/escolha_de_fonte.h"

#include <QFontDialog>

namespace plataforma {
namespace {

std::function<std::optional<QFont>(const QFont&)>& substituta() {
    static std::function<std::optional<QFont>(const QFont&)> f;
    return f;
}

} // namespace

std::optional<QFont> escolherFonte(const QFont& fonte, QWidget* pai) {
    if (substituta())
        return substituta()(fonte);
    bool escolhida = false;
    const QFont nova = QFontDialog::getFont(&escolhida, fonte, pai);
    // getFont gives a font even on cancel; only the flag tells a choice from a cancel.
    if (!escolhida)
        return std::nullopt;
    return nova;
}

std::function<std::optional<QFont>(const QFont&)>
substituirEscolherFonteQt(std::function<std::optional<QFont>(const QFont&)> substituto) {
    std::swap(substituto, substituta());
    return substituto;
}

} // namespace plataforma
