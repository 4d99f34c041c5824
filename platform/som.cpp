#include "platform/som.h"

#include "engine/funclib.h"
#include "platform/texto_qt.h"

#include <QCoreApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace plataforma {
namespace {

std::function<void(const std::string&)>& substituto() {
    static std::function<void(const std::string&)> f;
    return f;
}

// One effect per file, kept for the run, so a page turn does not reload its sound.
QSoundEffect& efeito(const std::string& relativo) {
    static QHash<QString, QSoundEffect*> efeitos;
    const QString caminho = caminhoParaQString(Funclib::pastaDoPrograma() + "/" + relativo);
    QSoundEffect*& e = efeitos[caminho];
    if (!e) {
        e = new QSoundEffect(QCoreApplication::instance());
        e->setSource(QUrl::fromLocalFile(caminho));
    }
    return *e;
}

} // namespace

void tocarSom(const std::string& relativo) {
    if (substituto()) {
        substituto()(relativo);
        return;
    }
    QSoundEffect& e = efeito(relativo);
    e.stop();
    e.play();
}

void substituirSom(std::function<void(const std::string&)> f) {
    substituto() = std::move(f);
}

} // namespace plataforma
