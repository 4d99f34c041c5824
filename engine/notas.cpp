/*
 * Turns note file names into sorted list entries, recovers a file name from an entry, and reads
 * and writes the notebook colour record. `entradaDaLista` and `arquivoDaEntrada` are paired: an
 * entry's last blank-separated field is its file name. `entradasDaLista` keeps that true by
 * dropping names that hold a blank. The record is two 32-bit little-endian words, with the colour
 * in the second.
 */
#include "engine/notas.h"

#include "engine/texto_1252.h"

#include <algorithm>

namespace notas {
namespace {

// Two 4-byte words: a zero word, then the colour.
constexpr std::size_t tamanhoDoRegistro = 8;

std::uint32_t lerPalavra(std::string_view bytes) {
    std::uint32_t valor = 0;
    // Walks bytes 3 down to 0 so byte 0 ends in the low bits: bytes 01 02 03 04 give 0x04030201.
    for (std::size_t i = 4; i-- > 0;)
        valor = (valor << 8) | static_cast<unsigned char>(bytes[i]);
    return valor;
}

void escreverPalavra(std::string& saida, std::uint32_t valor) {
    // Low byte first, the reverse of lerPalavra, so 0x04030201 is written as 01 02 03 04.
    for (int i = 0; i < 4; ++i)
        saida += static_cast<char>((valor >> (8 * i)) & 0xFF);
}

} // namespace

std::string pastaDasNotas() {
    return Funclib::caminhoDados("notas");
}

std::string entradaDaLista(std::string_view livro, const ChaveDeNota& nota,
                           const PalavrasDaLista& palavras, std::string_view arquivo) {
    const std::string& lado = nota.lado == Lado::direito ? palavras.direita : palavras.esquerda;
    // Pages are stored from 0 and shown from 1: page 4 on the left side gives "<book> Página Nº 5
    // (<left word>)", 25 blanks, then the file name.
    return std::string(livro) + texto1252::deUtf8(" Página Nº ") + std::to_string(nota.pagina + 1) +
           " (" + lado + ")" + std::string(25, ' ') + std::string(arquivo);
}

std::string arquivoDaEntrada(std::string_view entrada) {
    const auto espaco = entrada.rfind(' ');
    // An entry with no blank is taken whole as the file name.
    return std::string(espaco == std::string_view::npos ? entrada : entrada.substr(espaco + 1));
}

std::vector<std::string> entradasDaLista(const Funclib::ListaDeLinhas& nomes,
                                         const LivroDaNota& livroDaNota,
                                         const PalavrasDaLista& palavras) {
    std::vector<std::string> entradas;
    entradas.reserve(nomes.size());
    for (const std::string& nome : nomes)
        // An entry ends with its file name after its last blank, so a name with a blank
        // would point at another file (a note it does not show could be deleted).
        if (const auto nota = chaveDoArquivo(nome); nota && nome.find(' ') == std::string::npos)
            entradas.push_back(entradaDaLista(livroDaNota(*nota), *nota, palavras, nome));
    // Byte order of the whole entry groups entries by book text, then page text, so page "10"
    // sorts before page "9".
    std::sort(entradas.begin(), entradas.end());
    return entradas;
}

std::string arquivoDeConfiguracao() {
    return Funclib::caminhoDados("cfgnotas.bbl");
}

std::optional<Funclib::Cor> lerCorDoBlocoDeNotas(const std::string& arquivo) {
    const auto bytes = Funclib::lerArquivo(arquivo);
    // Only bytes 4 to 7 are read; the first word is not checked.
    if (!bytes || bytes->size() < tamanhoDoRegistro)
        return std::nullopt;
    return lerPalavra(std::string_view(*bytes).substr(4, 4));
}

bool gravarCorDoBlocoDeNotas(const std::string& arquivo, Funclib::Cor cor) {
    std::string registro;
    escreverPalavra(registro, 0);
    escreverPalavra(registro, cor);
    return Funclib::gravarArquivo(registro, arquivo);
}

Funclib::Cor carregarCorDoBlocoDeNotas(const std::string& arquivo) {
    // A missing or short record shows the initial colour without writing it.
    return lerCorDoBlocoDeNotas(arquivo).value_or(corInicialDoBlocoDeNotas);
}

} // namespace notas
