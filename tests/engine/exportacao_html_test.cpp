/*
 * Tests exportacaoHtml::documento, which puts a passage's markup from BibliaTools inside a fixed
 * page frame: a script, a title, a heading with the book name and a footer with the credits, with
 * the requested font and background written in. The expected pages are built by pagina() from the
 * same BibliaTools output, so the tests check the frame and the passage headings, not the verse
 * markup itself. A last test checks that verse text is escaped in that markup.
 */
#include "engine/exportacao_html.h"

#include "engine/biblia.h"
#include "engine/texto_1252.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/suite_biblia_ficticia.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using texto1252::deUtf8;

// Site, author, footer suffix and version, placed in the frame where pagina() shows them.
const exportacaoHtml::Creditos creditos{"https://site.example", "Autor A", " - Autor B", "6.7"};

// The frame of the page, written out by hand, around the passage markup.
std::string pagina(const std::string& nome, const std::string& cor, const std::string& passagem) {
    // Accented literals go through deUtf8 so they compare equal to the engine's text.
    return deUtf8("<html>\n<head>\n<script language=\"JavaScript\">\nfunction korim()\n"
                  "{ if (event.button==2)\n { window.alert('Korim (FreeWare)\\n\\nAutor A\\n\\n"
                  "https://site.example\\n\\nAcesse e adquira a sua gratuitamente!\\n\\nQue Deus o "
                  "abençoe e o guarde!\\n\\n(Para Visualizar o código Fonte Clique em [Menu ou "
                  "Página]/Exibir Código Fonte.)')\n}\n}</script><title>") +
           nome + deUtf8(" - Trecho Bíblico em HTML - Korim 6.7</title></head>\n") +
           "<body onmousedown=\"korim()\" bgcolor=" + cor + "><center><h1>" + nome +
           "</h1></center><table width=\"700\" align=\"center\" border=\"1\" "
           "bordercolor=\"black\" cellpadding=\"0\" cellspacing=\"0\">\n<tr><td>" +
           passagem +
           deUtf8("</td></tr>\n</table></body><p align=center><font size=2><b>Texto Bíblico "
                  "Gerado por: <a href=\"https://site.example\"><font color=\"green\" "
                  "face=\"arial,times,adobe-times\">Korim 6.7</a> - Autor B</p></font></html>");
}

class ExportacaoHtml : public SuiteBibliaFicticia {};

TEST_F(ExportacaoHtml, WholeBookAndTheThreePassageHeadings) {
    const BibliaTools& f = biblia_->ferramentas;
    const std::string fonte = "<font face=\"Arial\" size=\"3\">";
    struct Caso {
        const char* nome;
        exportacaoHtml::Pedido pedido;
        std::string esperado;
    };
    // Fields are book, whether a passage, first chapter and verse, last chapter and verse, font,
    // size and colour; the whole book has no heading, just the font tag and two line breaks.
    const std::vector<Caso> casos{
        {"whole book",
         {30, false, 0, 0, 0, 0, "Arial", "3", "#AFD7E0"},
         pagina("Obadiah", "#AFD7E0", fonte + "\n\n" + f.htmlDoLivro(30, 0, 21))},
        {"one verse",
         {0, true, 2, 4, 2, 4, "Arial", "3", "#FFFFFF"},
         pagina("Genesis", "#FFFFFF",
                "<h2>Genesis 3:5</h2>" + fonte + f.htmlTrecho(0, 2, 4, 2, 4))},
        {"verses of one chapter",
         {0, true, 2, 4, 2, 8, "Arial", "3", "White"},
         pagina("Genesis", "White",
                "<h2>Genesis 3:5-9</h2>" + fonte + f.htmlTrecho(0, 2, 4, 2, 8))},
        {"across chapters",
         {0, true, 2, 4, 3, 1, "Arial", "3", "White"},
         pagina("Genesis", "White",
                "<h2>Genesis 3:5 - 4:2</h2>" + fonte + f.htmlTrecho(0, 2, 4, 3, 1))},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(exportacaoHtml::documento(*biblia_, c.pedido, creditos), c.esperado) << c.nome;
}

TEST_F(ExportacaoHtml, OptionsAreWrittenAsTyped) {
    // The font name, size and colour are written exactly as given, with no check.
    const exportacaoHtml::Pedido pedido{30, false, 0, 0, 0, 0, "Times New Roman", "7", "Navy"};
    const std::string d = exportacaoHtml::documento(*biblia_, pedido, creditos);
    EXPECT_NE(d.find("<font face=\"Times New Roman\" size=\"7\">\n\n"), std::string::npos);
    EXPECT_NE(d.find("bgcolor=Navy>"), std::string::npos);
}

TEST(ExportacaoHtmlEscape, AngleBracketAndAmpersandOfAVerseBecomeEntities) {
    const PastaDoProgramaTemporaria pasta;
    ListaVersiculos lista;
    // One verse line read as text, so the markup comes from a list built in the test rather than
    // from the fixture.
    const std::vector<std::string_view> linhas{"0 00 000 000 a < b & c > d"};
    ASSERT_TRUE(lista.lerTexto(linhas));
    BibliaTools f;
    f.definirVersiculos(lista.copiar());
    // Only < and & become entities; > is left as it is.
    EXPECT_NE(f.htmlDoLivro(0, 0, 1).find("</b> a &lt; b &amp; c > d"), std::string::npos)
        << f.htmlDoLivro(0, 0, 1);
    EXPECT_NE(f.htmlTrecho(0, 0, 0, 0, 0).find("a &lt; b &amp; c"), std::string::npos);
}

} // namespace
