// The verse holder's record file, read from the input and worked on by a sequence of the
// holder's operations drawn from the input; the live count always agrees with the
// records, and what is written reads back the same.

#include "engine/funclib.h"
#include "engine/porta_versiculos.h"
#include "tests/fuzz/apoio_fuzz.h"

namespace {

using apoioFuzz::exigir;
using porta_versiculos::ArquivoPortaVersiculos;

void conferirContagem(const ArquivoPortaVersiculos& porta) {
    exigir(porta.quantidadeNoCabecalho() ==
               static_cast<std::int32_t>(porta.registrosVivos().size()),
           "the header counts the live records");
}

void operar(ArquivoPortaVersiculos& porta, apoioFuzz::Sorteio& s) {
    const int lugar = s.entre(-1, porta.quantidadeDeRegistros() + 1);
    switch (s.entre(0, 4)) {
    case 0:
        static_cast<void>(
            porta.incluir(s.entre(0, 65), s.entre(0, 150), s.entre(0, 176),
                          std::string(static_cast<std::size_t>(s.entre(0, 1100)), 'c')));
        break;
    case 1:
        static_cast<void>(porta.trocarComentario(lugar, "novo"));
        break;
    case 2:
        static_cast<void>(porta.excluir(lugar));
        break;
    case 3:
        porta.definirExibirNaInicializacao(s.entre(0, 1) != 0);
        break;
    default:
        if (const auto registro = porta.registro(lugar)) {
            const std::string entrada =
                porta_versiculos::textoDaEntrada("Livro", *registro, registro->numero);
            exigir(porta_versiculos::numeroDaEntrada(entrada) == registro->numero,
                   "an entry gives back its record number");
            static_cast<void>(porta_versiculos::parteVisivel(entrada));
        }
    }
    conferirContagem(porta);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const PastaDoProgramaTemporaria& pasta = apoioFuzz::bibliaFicticia().pasta();
    const std::string_view bytes = apoioFuzz::texto(dados, tamanho);
    const apoioFuzz::ArquivoDaRodada arquivo(pasta.dados("portavers.bbl"), bytes);
    ArquivoPortaVersiculos porta = ArquivoPortaVersiculos::ler(arquivo.caminho());
    conferirContagem(porta);
    static_cast<void>(porta.exibirNaInicializacao());
    for (const int n : porta.registrosVivos())
        exigir(porta.registro(n).has_value(), "every live place has a record");
    apoioFuzz::Sorteio sorteio(bytes);
    for (int k = 0; k < 8; ++k)
        operar(porta, sorteio);
    if (porta.gravar(arquivo.caminho()))
        exigir(ArquivoPortaVersiculos::ler(arquivo.caminho()).bytes() == porta.bytes(),
               "the collection reads back as written");
    // The periodic display's setting is a line of the same kind of reader file.
    const apoioFuzz::ArquivoDaRodada periodico(pasta.dados("periodico.bbl"), bytes);
    const int indice = porta_versiculos::lerPeriodico(periodico.caminho());
    exigir(indice >= 0 && indice < porta_versiculos::quantidadeDeIntervalos,
           "the periodic index is one of the intervals");
    return 0;
}
