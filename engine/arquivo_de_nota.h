#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every page side of the open book may have an annotation: one file in dados/notas,
// named by the page index in decimal, "_", the side ("esq" for the left column, "dir"
// for the right one) and ".bbl", such as "120_dir.bbl".
namespace notas {

enum class Lado { esquerdo, direito };

struct ChaveDeNota {
    int pagina = 0;
    Lado lado = Lado::esquerdo;

    bool operator==(const ChaveDeNota&) const = default;
};

// "esq" or "dir".
std::string_view palavraDoLado(Lado lado);
// "120_dir.bbl".
std::string nomeDoArquivo(const ChaveDeNota& chave);
// The note's file under the program folder.
std::string caminhoDoArquivo(const ChaveDeNota& chave);

// The note a name found in dados/notas belongs to: the page index is the text before
// the first "_", a number 0..1413; the side is right when the character after that "_"
// is "d", left otherwise. Nothing for a name without "_" or whose page is not a page of
// the book, so a stray file is never taken for a note.
std::optional<ChaveDeNota> chaveDoArquivo(std::string_view nome);

} // namespace notas
