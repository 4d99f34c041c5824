/*
 * Builds the fixed two-language error texts. The Portuguese literals are written in UTF-8 and
 * converted with deUtf8. The book names arrive as engine text and are inserted as they are.
 */
#include "engine/textos_de_erro.h"

#include "engine/texto_1252.h"

namespace textosDeErro {
namespace {

std::string escrito(int numero) {
    // Widened before adding 1, so INT_MAX gives "2147483648" instead of overflowing; 0 gives "1".
    return std::to_string(static_cast<long long>(numero) + 1);
}

} // namespace

std::string livroInvalido() {
    return texto1252::deUtf8("#ERROR\r\nLIVRO INVÁLIDO\r\nINVALID BOOK");
}

std::string capituloInexistente(const std::string& nomeDoLivro, int capitulo) {
    using texto1252::deUtf8;
    const std::string cap = escrito(capitulo);
    return "#ERROR\r\n" + nomeDoLivro + deUtf8(" NÃO POSSUI CAPÍTULO ") + cap + "\r\n" +
           nomeDoLivro + deUtf8(" DON´T HAVE CHAPTER ") + cap;
}

std::string versiculoInexistente(const std::string& nomeDoLivro, int capitulo, int versiculo) {
    using texto1252::deUtf8;
    const std::string cap = escrito(capitulo);
    const std::string vers = escrito(versiculo);
    return deUtf8("#ERROR\r\nO CAPÍTULO ") + cap + " DO LIVRO " + nomeDoLivro +
           deUtf8(" NÃO POSSUI O VERSÍCULO ") + vers + "\r\nTHE CHAPTER " + cap + " OF THE BOOK " +
           nomeDoLivro + deUtf8(" DON´T HAVE VERSE ") + vers;
}

} // namespace textosDeErro
