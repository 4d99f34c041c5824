/*
 * Builds the page as one string in a fixed order. First comes a script that shows the credits
 * message when the right mouse button is pressed, then the title and the book's name as a heading.
 * Next is a one-cell table holding the passage or the whole book, and last the credits paragraph.
 * Credit texts and Pedido options go in as given, with no escaping.
 */
#include "engine/exportacao_html.h"

#include "engine/biblia.h"
#include "engine/texto_1252.h"

namespace exportacaoHtml {
namespace {

std::string numero(int indice) {
    // Indexes count from 0; the page shows numbers from 1.
    return std::to_string(indice + 1);
}

std::string cabecalhoDoTrecho(const std::string& nome, const Pedido& p) {
    // With cap1 0 and vers1 2: cap2 1 and vers2 4 give "Name 1:3 - 2:5"; cap2 0 and vers2 4 give
    // "Name 1:3-5"; the same verse twice gives "Name 1:3".
    std::string h = "<h2>" + nome + " " + numero(p.cap1) + ":" + numero(p.vers1);
    if (p.cap1 != p.cap2)
        h += " - " + numero(p.cap2) + ":" + numero(p.vers2);
    else if (p.vers1 != p.vers2)
        h += "-" + numero(p.vers2);
    return h + "</h2>";
}

std::string fonte(const Pedido& p) {
    return "<font face=\"" + p.face + "\" size=\"" + p.tamanho + "\">";
}

} // namespace

std::string documento(const Biblia& b, const Pedido& p, const Creditos& c) {
    const BibliaTools& f = b.ferramentas;
    const std::string nome = f.nomeLivro(p.livro);
    std::string d;
    d += "<html>\n<head>\n<script language=\"JavaScript\">\nfunction korim()\n"
         "{ if (event.button==2)\n { window.alert('Korim (FreeWare)\\n\\n";
    d += c.autorDaMensagem;
    d += "\\n\\n";
    d += c.site;
    d += texto1252::deUtf8(
        "\\n\\nAcesse e adquira a sua gratuitamente!\\n\\nQue Deus o abençoe e o guarde!\\n\\n"
        "(Para Visualizar o código Fonte Clique em [Menu ou Página]/Exibir Código Fonte.)')\n"
        "}\n}</script>");
    d += "<title>" + nome + texto1252::deUtf8(" - Trecho Bíblico em HTML - Korim ");
    d += c.versao;
    d += "</title></head>\n<body onmousedown=\"korim()\" bgcolor=" + p.cor + ">";
    d += "<center><h1>" + nome + "</h1></center>";
    d += "<table width=\"700\" align=\"center\" border=\"1\" bordercolor=\"black\" "
         "cellpadding=\"0\" cellspacing=\"0\">\n<tr><td>";
    if (p.trecho)
        d += cabecalhoDoTrecho(nome, p) + fonte(p) +
             f.htmlTrecho(p.livro, p.cap1, p.vers1, p.cap2, p.vers2);
    else
        d += fonte(p) + "\n\n" + f.htmlDoLivro(p.livro, 0, b.qtdVersiculosDoLivro(p.livro));
    d += "</td></tr>\n</table></body>";
    d += texto1252::deUtf8("<p align=center><font size=2><b>Texto Bíblico Gerado por: <a href=\"");
    d += c.site;
    d += "\"><font color=\"green\" face=\"arial,times,adobe-times\">Korim ";
    d += c.versao;
    d += "</a>";
    d += c.autorDaPagina;
    d += "</p></font>";
    d += "</html>";
    return d;
}

} // namespace exportacaoHtml
