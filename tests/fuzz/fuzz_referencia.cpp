// The reference parser and the passage composer: a reference as a reader or a plug-in
// types it, the passage it names composed as the plug-in host answers it, the "book
// chapter verse" form of the bookmarks, and the printed and exported passages when the
// reference lies in the table (those panels offer only passages of the table).

#include "engine/biblia.h"
#include "engine/exportacao_html.h"
#include "engine/passagem_biblica.h"
#include "engine/regras_de_impressao.h"
#include "tests/fuzz/apoio_fuzz.h"

namespace {

bool naTabela(const Biblia& biblia, const st_passagem& p) {
    if (p.livro < 0 || p.livro >= ListaVersiculos::livros || p.capitulo < 0 ||
        p.capitulo >= biblia.qtdCapitulos(p.livro))
        return false;
    const int versiculos = biblia.qtdVersiculos(p.livro, p.capitulo);
    return p.versiculo_de >= 0 && p.versiculo_de < versiculos &&
           p.versiculo_ate >= p.versiculo_de && p.versiculo_ate < versiculos;
}

void comporNosPaineis(const Biblia& biblia, const st_passagem& p) {
    const int ate = p.tipo == st_passagem::tipoTrecho ? p.versiculo_ate : p.versiculo_de;
    exportacaoHtml::Pedido pedido;
    pedido.livro = p.livro;
    pedido.trecho = true;
    pedido.cap1 = pedido.cap2 = p.capitulo;
    pedido.vers1 = p.versiculo_de;
    pedido.vers2 = ate;
    static_cast<void>(exportacaoHtml::documento(biblia, pedido, {}));
    const regrasDeImpressao::Escolha escolha{regrasDeImpressao::Porcao::trechoDoCapitulo,
                                             p.livro,
                                             p.capitulo,
                                             p.versiculo_de,
                                             p.capitulo,
                                             ate};
    static_cast<void>(regrasDeImpressao::documento(biblia, escolha));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const Biblia& biblia = apoioFuzz::bibliaFicticia().biblia();
    const BibliaTools& ferramentas = biblia.ferramentas;
    const std::string texto(apoioFuzz::texto(dados, tamanho));
    const st_passagem p = interpretarReferencia(texto);
    switch (p.tipo) {
    case st_passagem::tipoVersiculo:
        static_cast<void>(biblia.lista.procurarVersiculo(p.livro, p.capitulo, p.versiculo_de));
        break;
    case st_passagem::tipoTrecho:
        static_cast<void>(ferramentas.textoTrecho(p.livro, p.capitulo, p.versiculo_de, p.capitulo,
                                                  p.versiculo_ate));
        break;
    case st_passagem::tipoCapitulo:
        static_cast<void>(ferramentas.textoCapitulo(p.livro, p.capitulo));
        break;
    default:
        apoioFuzz::exigir(p.tipo == st_passagem::tipoInvalido, "a reference has a known kind");
    }
    static_cast<void>(ferramentas.formatarReferencia(texto));
    if (p.tipo != st_passagem::tipoInvalido && naTabela(biblia, p))
        comporNosPaineis(biblia, p);
    return 0;
}
