#include "app/aplicacao.h"
#include "engine/biblia.h"

int main(int argc, char** argv) {
    // The translation loads while Qt starts.
    CargaAntecipada carga;
    KorimApplication app(argc, argv);
    return executarKorim(app, carga);
}
