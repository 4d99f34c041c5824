#include "engine/biblia.h"

#include "engine/indice_pesquisa.h"
#include "engine/texto_1252.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t linhasMinimas = 5000;
constexpr int primeiroLivroDoNovoTestamento = 39;

// Counted with memchr, which skips a verse's worth of bytes per call: a byte-by-byte count
// of the whole file cost more than the rest of the load.
std::size_t ocorrencias(std::string_view texto, char c) {
    std::size_t n = 0;
    if (texto.empty())
        return n;
    for (const char *p = texto.data(), *fim = p + texto.size();
         (p = static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(fim - p)))); ++p)
        ++n;
    return n;
}

// An upper bound of the lines of a text, found without splitting it.
std::size_t quebrasDeLinha(std::string_view texto) {
    return std::max(ocorrencias(texto, '\n'), ocorrencias(texto, '\r'));
}

// The lines of a translation file within the limits, or none.
std::optional<std::vector<std::string_view>>
linhasLimitadas(const std::optional<std::string>& conteudo) {
    if (!conteudo || quebrasDeLinha(*conteudo) > Biblia::linhasMaximas)
        return std::nullopt;
    return Funclib::separarLinhasSemCopiar(*conteudo);
}

bool livroValido(int livro) {
    return livro >= 0 && livro < ListaVersiculos::livros;
}

} // namespace

std::string Biblia::pastaDaTraducaoAtual() {
    const auto linhas =
        Funclib::carregarLinhas(Funclib::caminhoDados("bbl/diretorio_idioma_atual.bbl"))
            .value_or(Funclib::ListaDeLinhas{});
    const auto linha = [&linhas](std::size_t i) { return i < linhas.size() ? linhas[i] : ""; };
    return Funclib::caminhoDados("bbl/") + linha(0) + "/" + linha(1);
}

Biblia::Carga Biblia::falhar(Carga motivo, const std::string& arquivo) {
    const char* estado = motivo == Carga::naoEncontrado ? "não encontrado" : "inválido";
    mensagemDeErro_ = texto1252::deUtf8(std::string("Arquivo Bíblico ") + estado + " [") + arquivo +
                      texto1252::deUtf8("]\n\nKORIM irá finalizar");
    return motivo;
}

namespace {

// Whether the content has at least `minimo` lines; reads no further than that.
bool temLinhas(std::string_view conteudo, std::size_t minimo) {
    Funclib::LeitorDeLinhas leitor(conteudo);
    std::size_t n = 0;
    for (std::string_view linha; n < minimo && leitor.proxima(linha);)
        ++n;
    return n == minimo;
}

} // namespace

Biblia::Biblia() : indicePesquisa_(std::make_unique<const IndicePesquisa>(lista)) {}

Biblia::~Biblia() {
    esperarPreparacao();
}

void Biblia::esperarPreparacao() {
    if (preparacao_.joinable())
        preparacao_.join();
}

void Biblia::prepararPesquisa() {
    if (preparacao_.joinable())
        return;
    preparacao_ = std::thread([indice = indicePesquisa_.get()] {
        try {
            indice->preparar();
        } catch (...) {
            // A form that could not be built is built again by the search that needs it,
            // which reports the failure where it can be shown.
        }
    });
}

void Biblia::indexarTabela() {
    esperarPreparacao();
    indicePesquisa_ = std::make_unique<const IndicePesquisa>(lista);
}

Biblia::Carga Biblia::carregar(const std::string& pasta) {
    indexarTabela();
    const std::string arquivo = pasta + "/bible.bbl";
    // The file is read in one piece, which then holds the verse texts for the whole run;
    // its lines are walked once, with no list of them.
    if (!Funclib::arquivoExiste(arquivo))
        return falhar(Carga::naoEncontrado, arquivo);
    auto conteudo = BlocoDeBytes::lerArquivo(arquivo, tamanhoMaximoDoArquivo);
    if (!conteudo || quebrasDeLinha(conteudo->texto()) > linhasMaximas)
        return falhar(Carga::invalido, arquivo);
    Funclib::LeitorDeLinhas linhas(conteudo->texto());
    std::string_view linha;
    if (!temLinhas(conteudo->texto(), linhasMinimas) || !linhas.proxima(linha) ||
        texto1252::aparar(linha) != "[INFO]")
        return falhar(Carga::invalido, arquivo);
    for (auto& descricao : info) {
        linhas.proxima(linha);
        descricao = linha;
    }
    bool marcador = false;
    while (!marcador && linhas.proxima(linha))
        marcador = texto1252::aparar(linha) == "[TEXT]";
    // The line after the marker is skipped whatever it holds.
    if (!marcador || !linhas.proxima(linha))
        return falhar(Carga::invalido, arquivo);
    if (!lista.lerTexto(std::move(conteudo), linhas))
        return falhar(Carga::invalido, arquivo);
    lista.listaDeNomes = &ferramentas.listaDeNomes();
    const auto titulos = Funclib::lerArquivo(pasta + "/titulos.bbl", tamanhoMaximoDoArquivo);
    if (const auto linhasDosTitulos = linhasLimitadas(titulos))
        lista.aplicarTitulos(*linhasDosTitulos);
    ferramentas.definirVersiculos(lista.copiar());
    indexarTabela();
    pasta_ = pasta;
    return Carga::ok;
}

CargaAntecipada::CargaAntecipada(Preparacao preparacao)
    : biblia_(std::make_unique<Biblia>()), thread_([this, preparacao = std::move(preparacao)] {
          if (preparacao) {
              if (auto erro = preparacao()) {
                  erroDaPreparacao_ = std::move(*erro);
                  return;
              }
          }
          carga_ = biblia_->carregar(Biblia::pastaDaTraducaoAtual());
      }) {}

CargaAntecipada::~CargaAntecipada() {
    if (thread_.joinable())
        thread_.join();
}

std::unique_ptr<Biblia> CargaAntecipada::tomar() {
    if (thread_.joinable())
        thread_.join();
    return carga_ == Biblia::Carga::ok ? std::move(biblia_) : nullptr;
}

int Biblia::qtdCapitulos(int livro) const {
    return livroValido(livro) ? lista.capitulosDoLivro(livro) : -1;
}

int Biblia::qtdVersiculos(int livro, int capitulo) const {
    return livroValido(livro) ? lista.versiculosDoCapitulo(livro, capitulo) : -1;
}

int Biblia::inicioDoLivro(int livro) const {
    return livroValido(livro) ? lista.primeiroDoLivro(livro) : -1;
}

int Biblia::qtdVersiculosDoLivro(int livro) const {
    return livroValido(livro) ? lista.versiculosDoLivro(livro) : -1;
}

int Biblia::inicioDoNovoTestamento() const {
    return lista.primeiroDoLivro(primeiroLivroDoNovoTestamento);
}
