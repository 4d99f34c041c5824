#include "engine/biblia.h"

#include "engine/texto_1252.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t linhasMinimas = 5000;
constexpr int primeiroLivroDoNovoTestamento = 39;

// An upper bound of the lines of a text, found without splitting it.
std::size_t quebrasDeLinha(std::string_view texto) {
    return static_cast<std::size_t>(std::max(std::count(texto.begin(), texto.end(), '\n'),
                                             std::count(texto.begin(), texto.end(), '\r')));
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

Biblia::Carga Biblia::carregar(const std::string& pasta) {
    indicePesquisa_.reset();
    const std::string arquivo = pasta + "/bible.bbl";
    if (!Funclib::arquivoExiste(arquivo))
        return falhar(Carga::naoEncontrado, arquivo);
    const auto conteudo = Funclib::lerArquivo(arquivo, tamanhoMaximoDoArquivo);
    const auto limitadas = linhasLimitadas(conteudo);
    if (!limitadas)
        return falhar(Carga::invalido, arquivo);
    const auto& linhas = *limitadas;
    if (linhas.size() < linhasMinimas || texto1252::aparar(linhas[0]) != "[INFO]")
        return falhar(Carga::invalido, arquivo);
    for (std::size_t i = 0; i < info.size(); ++i)
        info[i] = linhas[i + 1];
    const auto marcador = std::find_if(linhas.begin() + 4, linhas.end(), [](std::string_view l) {
        return texto1252::aparar(l) == "[TEXT]";
    });
    if (marcador == linhas.end() || marcador + 1 == linhas.end())
        return falhar(Carga::invalido, arquivo);
    if (!lista.lerTexto(std::span<const std::string_view>(marcador + 2, linhas.end())))
        return falhar(Carga::invalido, arquivo);
    lista.listaDeNomes = &ferramentas.listaDeNomes();
    const auto titulos = Funclib::lerArquivo(pasta + "/titulos.bbl", tamanhoMaximoDoArquivo);
    if (const auto linhasDosTitulos = linhasLimitadas(titulos))
        lista.aplicarTitulos(*linhasDosTitulos);
    ferramentas.definirVersiculos(lista.copiar());
    return Carga::ok;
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
