// The reader's own small files, one target for all: the first byte chooses the file, the
// rest is its content, read by the engine as the program reads it at start-up or when a
// window opens. Where the program writes the file back, the round trip must keep what
// was read.

#include "engine/aparencia.h"
#include "engine/bandeiras.h"
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/linguagem_interface.h"
#include "engine/mapa_de_posicoes.h"
#include "engine/marcadores.h"
#include "engine/marcas_de_texto.h"
#include "engine/preferencias_de_leitura.h"
#include "tests/fuzz/apoio_fuzz.h"

namespace {

using apoioFuzz::exigir;

// The content is ignored: the run's file is already on disk, and registering one drawn entry with
// a fixed date and time makes the engine go through the history as the run left it.
void historico(std::string_view, apoioFuzz::Sorteio& s) {
    const HistoricoVersiculos h;
    static_cast<void>(h.registrar(s.entre(0, 65), s.entre(0, 150), s.entre(0, 176), s.entre(0, 9),
                                  HistoricoVersiculos::dataHora("16/12/2026", "10:00:00")));
}

// What the book does with each mark it reads: its start and end turned into positions of
// the column's text document.
void pintar(const std::vector<marcasDeTexto::Marca>& lidas) {
    // Built once and reused: 11 lines of 80 'x' each, the column every mark read is mapped onto.
    static const MapaDePosicoes mapa(Funclib::ListaDeLinhas(11, std::string(80, 'x')));
    for (const marcasDeTexto::Marca& m : lidas) {
        const int de = mapa.paraDocumento(m.inicio);
        const int ate = mapa.paraDocumento(m.fim());
        exigir(0 <= de && de <= ate, "a mark paints a forward range of the column");
    }
}

void marcas(std::string_view, apoioFuzz::Sorteio& s) {
    // Works on the marks store of the current translation; if it cannot be loaded, the run ends
    // here with nothing written.
    const marcasDeTexto::Loja loja(Biblia::pastaDaTraducaoAtual());
    Funclib::ListaDeLinhas linhas;
    if (!loja.carregar(linhas))
        return;
    // Four rounds per input, each on a page from -1 through the last page and one of the two
    // columns: the marks already under that key are painted, the key is sometimes deleted, then a
    // blue mark with two drawn numbers is appended.
    for (int k = 0; k < 4; ++k) {
        const int pagina = s.entre(-1, TPaginaBiblica::ultimaPagina);
        const char coluna =
            s.entre(0, 1) ? marcasDeTexto::colunaEsquerda : marcasDeTexto::colunaDireita;
        const std::string chave = marcasDeTexto::chave(pagina, coluna);
        pintar(marcasDeTexto::marcasDaChave(linhas, chave));
        if (marcasDeTexto::temChave(linhas, chave) && s.entre(0, 1))
            static_cast<void>(marcasDeTexto::apagarChave(linhas, chave));
        marcasDeTexto::acrescentar(linhas, pagina, coluna, s.entre(0, 2000), s.entre(1, 300),
                                   marcasDeTexto::letraAzul);
    }
    // The result is ignored; the main function's guard restores sublinhados.bbl afterwards.
    static_cast<void>(loja.gravar(linhas));
}

// indice 0 is marcador.bbl and 1 is marcador2.bbl; the read bookmark's reference is formatted with
// the made-up translation before a new one is built from it.
void marcador(int indice, apoioFuzz::Sorteio& s) {
    const Marcador lido = marcadores::ler(indice);
    static_cast<void>(
        apoioFuzz::bibliaFicticia().biblia().ferramentas.formatarReferencia(lido.referencia));
    const Marcador novo = marcadores::definir(lido, s.entre(-1, 65), s.entre(-1, 1413), "18 22 0");
    // Read-back equality is only required when the write reports success.
    if (marcadores::gravar(indice, novo))
        exigir(marcadores::ler(indice) == novo, "a bookmark reads back as written");
}

void nomeDoDono(std::string_view, apoioFuzz::Sorteio&) {
    const auto lido = preferenciasDeLeitura::lerNomeDoDono();
    // Only a name actually read is checked and written back.
    if (lido.estado != preferenciasDeLeitura::NomeDoDono::Estado::lido)
        return;
    // The reader takes the first 51 bytes; the writer keeps 50 characters.
    exigir(lido.nome.size() <= preferenciasDeLeitura::tamanhoMaximoDoNome + 1 &&
               lido.nome.find('\0') == std::string::npos,
           "an owner name read has at most 51 characters and no zero byte");
    // Only the first tamanhoMaximoDoNome bytes are expected back, so a name read at the 51-byte
    // limit returns one byte shorter.
    if (preferenciasDeLeitura::gravarNomeDoDono(lido.nome))
        exigir(preferenciasDeLeitura::lerNomeDoDono().nome ==
                   lido.nome.substr(0, preferenciasDeLeitura::tamanhoMaximoDoNome),
               "the owner name reads back as written");
}

void corDasPaginas(std::string_view, apoioFuzz::Sorteio&) {
    const Funclib::Cor cor = preferenciasDeLeitura::lerCorDasPaginas();
    // The colour read, whatever it was, must survive a successful write unchanged.
    if (preferenciasDeLeitura::gravarCorDasPaginas(cor))
        exigir(preferenciasDeLeitura::lerCorDasPaginas() == cor,
               "the page colour reads back as written");
}

void fonte(std::string_view, apoioFuzz::Sorteio&) {
    const std::string arquivo = Funclib::caminhoDados("fontes.bbl");
    Funclib::Fonte lida;
    // A file that does not parse, or a failed write, ends the run without the round-trip check.
    if (!Funclib::lerFonte(arquivo, lida) || !Funclib::gravarFonte(arquivo, lida))
        return;
    Funclib::Fonte relida;
    exigir(Funclib::lerFonte(arquivo, relida) && relida == lida, "a font reads back as written");
}

void linguagem(std::string_view, apoioFuzz::Sorteio&) {
    const TLinguagemInterface linguagem;
    Funclib::ListaDeLinhas lista;
    linguagem.nomesDosLivros(lista, "AT");
    linguagem.nomesDosLivros(lista, "NT");
    linguagem.titulosDosLivros(lista);
    static_cast<void>(linguagem.mesAtual());
    static_cast<void>(linguagem.lerArquivo("linguagem_pag_aberta.bbl"));
    // The composer reads the book names and headings of the language.
    const BibliaTools ferramentas;
    // Runs from -1 through livros itself, so both of those indices are asked for as well.
    for (int livro = -1; livro <= ListaVersiculos::livros; ++livro) {
        static_cast<void>(ferramentas.nomeLivro(livro));
        static_cast<void>(ferramentas.tituloLivro(livro));
    }
}

// Read-only: each value is fetched and dropped, so nothing written back needs checking.
void aparenciaEBandeiras(std::string_view, apoioFuzz::Sorteio&) {
    static_cast<void>(aparencia::lerCorDoFundo());
    static_cast<void>(aparencia::posicaoDoPapelDeParede());
    static_cast<void>(aparencia::arquivoDoPapelDeParede());
    static_cast<void>(aparencia::arquivoDaCapa());
    static_cast<void>(bandeiras::mostrarDesktop());
    static_cast<void>(bandeiras::mostrarDicaAoIniciar());
    static_cast<void>(bandeiras::dicasRapidasDispensadas());
}

using Leitor = void (*)(std::string_view, apoioFuzz::Sorteio&);

// One selectable file: its path and the reader that makes the engine read it.
struct Arquivo {
    const char* caminho; // under dados/
    Leitor leitor;
};

// The first input byte is the index here, 0 to 19; several paths share a reader because that
// reader goes through every file of its group, e.g. bytes 8 to 11 all run linguagem.
const Arquivo arquivos[] = {
    {"ultimos_versiculos_acessados.bbl", historico},
    {"cfg/limite_historico_versiculos.var", historico},
    {"bbl/Teste/KJV/sublinhados.bbl", marcas},
    {"marcador.bbl", [](std::string_view, apoioFuzz::Sorteio& s) { marcador(0, s); }},
    {"marcador2.bbl", [](std::string_view, apoioFuzz::Sorteio& s) { marcador(1, s); }},
    {"nome.bbl", nomeDoDono},
    {"corcols.bbl", corDasPaginas},
    {"fontes.bbl", fonte},
    {"linguagens/Teste/livros.bbl", linguagem},
    {"linguagens/Teste/testamentos.bbl", linguagem},
    {"linguagens/Teste/meses.bbl", linguagem},
    {"linguagens/diretorio_linguagem_atual.bbl", linguagem},
    {"bbl/diretorio_idioma_atual.bbl",
     [](std::string_view, apoioFuzz::Sorteio&) {
         // Only makes the engine read the current-translation pointer file.
         static_cast<void>(Biblia::pastaDaTraducaoAtual());
     }},
    {"fundo.bbl", aparenciaEBandeiras},
    {"cfg/idximgfundo.var", aparenciaEBandeiras},
    {"cfg/imgfundo.var", aparenciaEBandeiras},
    {"capas/capa_atual.bbl", aparenciaEBandeiras},
    {"cfg/showdesktop_flag.bbl", aparenciaEBandeiras},
    {"cfg/showtips.flag", aparenciaEBandeiras},
    {"help_flag.bbl", aparenciaEBandeiras},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // Called first so the temporary folder exists, and the engine points at it, before any file is
    // written.
    const PastaDoProgramaTemporaria& pasta = apoioFuzz::bibliaFicticia().pasta();
    // Empty input, or a first byte of 20 or more, is ignored.
    if (tamanho == 0 || dados[0] >= std::size(arquivos))
        return 0;
    const Arquivo& escolhido = arquivos[dados[0]];
    const std::string_view conteudo = apoioFuzz::texto(dados + 1, tamanho - 1);
    // Seeded from the content alone, without the selector byte.
    apoioFuzz::Sorteio sorteio(conteudo);
    // The files the readers write besides their own go back as they were after the run.
    const apoioFuzz::ArquivoDaRodada historico(pasta.dados("ultimos_versiculos_acessados.bbl"));
    const apoioFuzz::ArquivoDaRodada marcas(pasta.dados("bbl/Teste/KJV/sublinhados.bbl"));
    const apoioFuzz::ArquivoDaRodada arquivo(pasta.dados(escolhido.caminho), conteudo);
    // Most readers ignore the content and read it from disk under dados/.
    escolhido.leitor(conteudo, sorteio);
    return 0;
}
