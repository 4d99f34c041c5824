#pragma once

#include <string>
#include <string_view>

class Biblia;

// The web page of the HTML export: a fixed frame around the passage composed by
// BibliaTools, built piece by piece. Texts are Windows-1252.
namespace exportacaoHtml {

// A whole book, or a passage inside it from cap1:vers1 to cap2:vers2 (indexes from 0),
// and the three options written as typed.
struct Pedido {
    int livro = 0;
    bool trecho = false;
    int cap1 = 0, vers1 = 0, cap2 = 0, vers2 = 0;
    std::string face = "Arial";
    std::string tamanho = "3";
    std::string cor = "#AFD7E0";
};

// Settings of the build: the publisher's address, the author credits of the script's
// message and of the credits paragraph, the program's version.
struct Creditos {
    std::string_view site;
    std::string_view autorDaMensagem;
    std::string_view autorDaPagina;
    std::string_view versao;
};

// The page, without the final line break that the file adds.
std::string documento(const Biblia& biblia, const Pedido& pedido, const Creditos& creditos);

} // namespace exportacaoHtml
