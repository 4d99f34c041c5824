#include "app/aplicacao.h"

int main(int argc, char** argv) {
    KorimApplication app(argc, argv);
    return executarKorim(app);
}
