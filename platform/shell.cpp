#include "platform/shell.h"

#include "platform/texto_qt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace plataforma {
namespace {

std::function<void(const std::string&)>& substituto() {
    static std::function<void(const std::string&)> f;
    return f;
}

bool ehEndereco(const QString& texto) {
    const QUrl url(texto);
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
    if (info.isFile() && info.isExecutable())
        QProcess::startDetached(arquivo, {}, info.absolutePath());
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

void substituirExecutar(std::function<void(const std::string&)> f) {
    substituto() = std::move(f);
}

} // namespace plataforma
