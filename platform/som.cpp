#include "platform/som.h"

#include "engine/funclib.h"
#include "platform/texto_qt.h"

#include <QLibrary>
#include <utility>

namespace plataforma {
namespace {

std::function<void(const std::string&)>& substituto() {
    static std::function<void(const std::string&)> f;
    return f;
}

using TocarSom = void (*)(const char*);

// The sound module beside the executable, loaded at the first sound; without it the
// program stays silent.
TocarSom funcaoDeSom() {
    static const TocarSom funcao = [] {
        QLibrary modulo(caminhoParaQString(Funclib::pastaDoPrograma() + "/libkorim_som.so"));
        return reinterpret_cast<TocarSom>(modulo.resolve("korim_tocar_som"));
    }();
    return funcao;
}

} // namespace

void tocarSom(const std::string& relativo) {
    if (substituto()) {
        substituto()(relativo);
        return;
    }
    if (const TocarSom tocar = funcaoDeSom())
        tocar(caminhoParaQString(Funclib::pastaDoPrograma() + "/" + relativo).toUtf8().constData());
}

std::function<void(const std::string&)> substituirSom(std::function<void(const std::string&)> f) {
    return std::exchange(substituto(), std::move(f));
}

} // namespace plataforma
