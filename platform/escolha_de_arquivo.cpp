/*
 * Opens a save chooser, or returns a test function's answer instead when one is set.
 */
#include "platform/escolha_de_arquivo.h"

#include "platform/escolhas.h"

#include <QFileDialog>

namespace plataforma {
namespace {

std::function<QString(const QString&)>& substituta() {
    static std::function<QString(const QString&)> f;
    return f;
}

} // namespace

QString escolherArquivoParaGravar(const QString& filtro, const QString& extensao, QWidget* pai,
                                  const QString& titulo, const QString& proposto) {
    // The replacement sees only the filter; title, extension and proposed name are ignored.
    if (substituta())
        return substituta()(filtro);
    QFileDialog dialogo(pai);
    if (!titulo.isEmpty())
        dialogo.setWindowTitle(titulo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(filtroDoEscolhedor(filtro));
    dialogo.setDefaultSuffix(extensao);
    if (!proposto.isEmpty())
        dialogo.selectFile(proposto);
    // An accepted dialog with no selected file still counts as a cancel.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

std::function<QString(const QString&)>
substituirEscolherArquivoParaGravar(std::function<QString(const QString&)> f) {
    // Swapping hands back the previous function so a test can restore it.
    std::swap(f, substituta());
    return f;
}

} // namespace plataforma
