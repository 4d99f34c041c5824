/*
 * Reads and writes the owner's name file and the page-colour file in the data folder, and works
 * out the owner-name colour, zoom steps and column widths. Each file is named by one path
 * function, which its reader and its writer share. The readers do not fail outward: the name comes
 * back absent or unreadable, and the colour falls back to white. The remaining functions depend
 * only on their arguments.
 */
#include "engine/preferencias_de_leitura.h"

#include "engine/texto_1252.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace preferenciasDeLeitura {

std::string arquivoDoNome() {
    return Funclib::caminhoDados("nome.bbl");
}

// The function-local static is converted on the first call only; later calls return the same
// string, so the reference stays valid.
const std::string& mensagemDeErroDoNome() {
    static const std::string texto =
        texto1252::deUtf8("Erro de acesso a arquivo! É possível continuar normalmente!");
    return texto;
}

NomeDoDono lerNomeDoDono() {
    const std::string arquivo = arquivoDoNome();
    // Anything by that name that cannot be read as a file is an access error, not a
    // missing name.
    std::error_code erro;
    // With an error_code the check never throws; a failed check returns false and so reads as an
    // absent name.
    if (!std::filesystem::exists(arquivo, erro))
        return {};
    // Only the name's characters and its zero byte count, however long the file.
    auto inicio = Funclib::lerInicioDoArquivo(arquivo, tamanhoMaximoDoNome + 1);
    // An unreadable file is reported apart from a missing one, with an empty name, so the caller
    // can show the access message.
    if (!inicio)
        return {NomeDoDono::Estado::ilegivel, {}};
    // find gives npos when there is no zero byte, and min then keeps the whole read; "Ana\0" gives
    // "Ana".
    inicio->resize(std::min(inicio->find('\0'), inicio->size()));
    return {NomeDoDono::Estado::lido, std::move(*inicio)};
}

bool gravarNomeDoDono(std::string_view nome) {
    // The cut falls at the first zero byte or at 50 characters, whichever comes first. A
    // 60-character name keeps 50, and the file is 51 bytes, which is exactly what lerNomeDoDono
    // reads back.
    std::string conteudo(nome.substr(0, std::min(nome.find('\0'), tamanhoMaximoDoNome)));
    conteudo += '\0';
    return Funclib::gravarArquivo(conteudo, arquivoDoNome());
}

std::string arquivoDaCorDasPaginas() {
    return Funclib::caminhoDados("corcols.bbl");
}

Funclib::Cor lerCorDasPaginas() {
    const std::string linha = Funclib::lerLinha(0, arquivoDaCorDasPaginas());
    // Colour text that corDoTexto cannot parse gives no value, and value_or turns it into white.
    return Funclib::corDoTexto(linha.empty() ? "clWhite" : linha).value_or(branco);
}

bool gravarCorDasPaginas(Funclib::Cor cor) {
    return Funclib::gravarLinha(Funclib::textoDaCor(cor), arquivoDaCorDasPaginas());
}

Funclib::Cor corDoNomeDoDono(Funclib::Cor corDoNome, Funclib::Cor corDoTexto,
                             Funclib::Cor corDasPaginas) {
    constexpr Funclib::Cor marcaDeCorDoSistema = 0xFF000000u;
    // Example: a name colour of 0xFF000005 has the top byte set, so it is drawn in the inverse of
    // the page colour.
    if (corDoNome == corDoTexto || (corDoNome & marcaDeCorDoSistema) != 0)
        return Funclib::corInversa(corDasPaginas);
    return corDoNome;
}

std::optional<int> passoDeZoom(int tamanho, int passo) {
    // At a limit the step is refused rather than clamped, so the caller sees that nothing changed;
    // 20 with +1 gives none, 19 with +1 gives 20.
    if (passo < 0 && tamanho <= zoomMinimo)
        return std::nullopt;
    if (passo > 0 && tamanho >= zoomMaximo)
        return std::nullopt;
    return tamanho + (passo < 0 ? -1 : 1);
}

Colunas colunas(bool layoutLargo, bool estreitas, int larguraDaJanela) {
    // Example: the wide layout in a 1000-pixel window puts the right column at 510, 450 wide.
    if (layoutLargo)
        return estreitas ? Colunas{540, 430} : Colunas{larguraDaJanela / 2 + 10, 450};
    return estreitas ? Colunas{400, 290} : Colunas{360, 320};
}

} // namespace preferenciasDeLeitura
