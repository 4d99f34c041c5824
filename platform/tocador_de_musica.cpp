#include "platform/tocador_de_musica.h"

#include "platform/som.h"
#include "platform/texto_qt.h"

namespace plataforma {
namespace {

using Terminou = void (*)(void*, int);
using Tocar = void (*)(const char*, Terminou, void*);
using Parar = void (*)();
using Tocando = int (*)();

class TocadorDoModulo : public TocadorDeMusica {
public:
    // The module's player keeps this object as its end-of-play context: it must be
    // silent once the object is gone.
    ~TocadorDoModulo() override {
        if (carregado_ && parar_)
            parar_();
    }

    void tocar(const std::string& caminho) override {
        carregar();
        if (tocar_)
            tocar_(caminhoParaQString(caminho).toUtf8().constData(), &TocadorDoModulo::terminou,
                   this);
    }
    void parar() override {
        carregar();
        if (parar_)
            parar_();
    }
    bool tocando() const override {
        carregar();
        return tocando_ && tocando_() != 0;
    }

private:
    // The module is looked for once, at the first use of the player.
    void carregar() const {
        if (carregado_)
            return;
        carregado_ = true;
        tocar_ = reinterpret_cast<Tocar>(funcaoDoModuloDeSom("korim_musica_tocar"));
        parar_ = reinterpret_cast<Parar>(funcaoDoModuloDeSom("korim_musica_parar"));
        tocando_ = reinterpret_cast<Tocando>(funcaoDoModuloDeSom("korim_musica_tocando"));
    }

    static void terminou(void* contexto, int normal) {
        auto* tocador = static_cast<TocadorDoModulo*>(contexto);
        const auto& aviso = normal ? tocador->aoTerminar : tocador->aoFalhar;
        if (aviso)
            aviso();
    }

    mutable bool carregado_ = false;
    mutable Tocar tocar_ = nullptr;
    mutable Parar parar_ = nullptr;
    mutable Tocando tocando_ = nullptr;
};

} // namespace

std::unique_ptr<TocadorDeMusica> criarTocadorDeMusica() {
    return std::make_unique<TocadorDoModulo>();
}

} // namespace plataforma
