/*
 * Plays sounds through a function looked up by name in a shared library under the data folder's
 * module path, or hands the relative name to a test's replacement function when one is set. The
 * library and the sound function are each resolved once, at first use, and kept in statics, so a
 * missing library keeps the program silent for the whole run.
 */
#include "platform/som.h"

#include "engine/pasta_de_dados.h"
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

// Without the sound module the program stays silent.
TocarSom funcaoDeSom() {
    static const auto funcao = reinterpret_cast<TocarSom>(funcaoDoModuloDeSom("korim_tocar_som"));
    return funcao;
}

} // namespace

void (*funcaoDoModuloDeSom(const char* nome))() {
    // The library path is fixed at the first call; a later change of the current data folder does
    // not reload it.
    static QLibrary modulo(caminhoParaQString(pastaDeDados::atual().modulos + "/libkorim_som.so"));
    return modulo.resolve(nome);
}

void tocarSom(const std::string& relativo) {
    if (substituto()) {
        substituto()(relativo);
        return;
    }
    if (const TocarSom tocar = funcaoDeSom())
        tocar(caminhoParaQString(pastaDeDados::atual().base + "/" + relativo).toUtf8().constData());
}

std::function<void(const std::string&)> substituirSom(std::function<void(const std::string&)> f) {
    return std::exchange(substituto(), std::move(f));
}

} // namespace plataforma
