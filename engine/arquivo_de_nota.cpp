/*
 * Converts a note's page and side to its file name and path, and a file name found in the notes
 * folder back to its page and side.
 */
#include "engine/arquivo_de_nota.h"

#include "engine/funclib.h"
#include "engine/pagina_biblica.h"

namespace notas {

std::string_view palavraDoLado(Lado lado) {
    return lado == Lado::direito ? "dir" : "esq";
}

std::string nomeDoArquivo(const ChaveDeNota& chave) {
    return std::to_string(chave.pagina) + "_" + std::string(palavraDoLado(chave.lado)) + ".bbl";
}

std::string caminhoDoArquivo(const ChaveDeNota& chave) {
    return Funclib::caminhoDados("notas/" + nomeDoArquivo(chave));
}

std::optional<ChaveDeNota> chaveDoArquivo(std::string_view nome) {
    const std::size_t separador = nome.find('_');
    if (separador == std::string_view::npos)
        return std::nullopt;
    // Only the text before '_' is parsed, so "120_dir.bbl" yields 120.
    const std::optional<int> pagina = Funclib::lerInteiro(nome.substr(0, separador));
    if (!pagina || *pagina < 0 || *pagina > TPaginaBiblica::ultimaPagina)
        return std::nullopt;
    // Only the first character after '_' decides: "5_dir.bbl" and "5_d" are right, "5_esq.bbl" and
    // "5_" are left.
    const bool direito = separador + 1 < nome.size() && nome[separador + 1] == 'd';
    return ChaveDeNota{*pagina, direito ? Lado::direito : Lado::esquerdo};
}

} // namespace notas
