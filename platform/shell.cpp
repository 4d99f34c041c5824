/*
 * Opens a path or address with the desktop's handler, or starts an executable file directly,
 * unless a test has installed a replacement function, which then receives the path instead. The
 * replacement lives in one function-local static that executar reads and substituirExecutar swaps.
 */
#include "platform/shell.h"

#include "platform/texto_qt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <utility>

namespace plataforma {
namespace {

std::function<void(const std::string&)>& substituto() {
    static std::function<void(const std::string&)> f;
    return f;
}

bool ehEndereco(const QString& texto) {
    const QUrl url(texto);
    // A scheme of two or more characters is required, so a single-letter scheme, as QUrl reads the
    // drive letter in "C:/notas.txt", is treated as a file path and not as an address.
    return url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1;
}

} // namespace

void executar(const std::string& caminho) {
    if (substituto()) {
        substituto()(caminho);
        return;
    }
    const QString texto = paraQString(caminho);
    if (ehEndereco(texto)) {
        QDesktopServices::openUrl(QUrl(texto));
        return;
    }
    const QString arquivo = caminhoParaQString(caminho);
    const QFileInfo info(arquivo);
    // A missing or non-executable file goes to the desktop as a file URL; an executable is started
    // with its own folder as the working folder.
    if (info.isFile() && info.isExecutable())
        iniciarPrograma(caminho, caminhoDeQString(info.absolutePath()));
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

void iniciarPrograma(const std::string& programa, const std::string& pastaDeTrabalho) {
    QProcess::startDetached(caminhoParaQString(programa), {}, caminhoParaQString(pastaDeTrabalho));
}

std::function<void(const std::string&)>
substituirExecutar(std::function<void(const std::string&)> f) {
    return std::exchange(substituto(), std::move(f));
}

} // namespace plataforma
