/*
 * Checks limparEntradaOsis, which turns a fragment of OSIS markup into plain text and collects the
 * titles it finds. Each Caso row gives an input, the expected text and the expected title list,
 * and each row in the Values table becomes one test instance. The rows cover Strong's word tags,
 * footnotes and the spaces they leave, psalm titles and divine names, text cut off at the book's
 * end, entities and white space, characters outside the code page, truncated markup, leftover USFM
 * markers and the order of titles.
 */
#include "engine/funclib.h"
#include "importer/limpeza_osis.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. titulos is compared as a whole vector, so both the order and the count of
// titles must match.
struct Caso {
    const char* nome;
    const char* osis;
    const char* texto;
    std::vector<std::string> titulos;
};

// gtest finds this overload by argument lookup in the same namespace and labels each instance with
// nome instead of dumping the raw field bytes.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class LimpezaOsis : public ::testing::TestWithParam<Caso> {};

TEST_P(LimpezaOsis, GivesPlainTextAndTitles) {
    // A single call supplies both checks, so the text and the titles come from the same pass over
    // the input.
    const EntradaLimpa r = limparEntradaOsis(GetParam().osis);
    EXPECT_EQ(r.texto, GetParam().texto);
    EXPECT_EQ(r.titulos, GetParam().titulos);
}

// The expected texts are single-byte code page strings, not UTF-8. A footnote between two words
// becomes one space, but a footnote before punctuation leaves none. Titles and speaker names go to
// titulos and not to the text. Truncated markup ends the text at the unfinished tag with trailing
// space trimmed.
INSTANTIATE_TEST_SUITE_P(
    Casos, LimpezaOsis,
    ::testing::Values(
        Caso{"words and Strong's numbers",
             R"(<w lemma="strong:H7225">EN el principio</w> <w lemma="strong:H1254">crió</w>.)",
             "EN el principio cri\xF3.",
             {}},
        Caso{
            "a footnote between two words leaves a space",
            R"(<w>God</w><note placement="foot"><reference>1:1 </reference>The word “God”.</note><w>created</w> all.)",
            "God created all.",
            {}},
        Caso{"a footnote before punctuation leaves none",
             R"(the LORD<note placement="foot">or, perfect</note>. <l eID="x"/>)",
             "the LORD.",
             {}},
        Caso{
            "psalm title, divine name, lines and milestones",
            R"(<div type="x-milestone" subType="x-preverse" sID="p"/><title canonical="true" type="psalm">A <w>Psalm</w> of David.</title> <lg sID="g"/><l level="1" sID="l"/><divineName><w>Lord</w></divineName>, how<l eID="l"/><l sID="m"/>many!)",
            "LORD, how many!",
            {"A Psalm of David."}},
        Caso{
            "the book's end cuts off a glossary",
            R"(saints. Amen. <chapter eID="Rev.22"/><div eID="g1" type="x-p"/> <div canonical="true" eID="b" osisID="Rev" type="book"/> <title>Glossary</title> Abba is a word.)",
            "saints. Amen.",
            {}},
        Caso{"entities, pilcrows, white space and speakers",
             "\xC2\xB6  <speaker>Amada</speaker> a &amp; b &lt;c&gt; &#233; &#x2014;\t\n d ",
             "a & b <c> \xE9 \x97 d",
             {"Amada"}},
        Caso{"characters outside the code page",
             R"(<title><foreign>ב BETH.</foreign></title>Ōmega ā x)",
             "Omega a x",
             {"BETH."}},
        Caso{"broken markup never reads past the end", "texto <w lemma=", "texto", {}},
        // Some modules keep USFM character markers from their source beside the OSIS.
        Caso{"USFM markers left in the text are dropped",
             "by my name \\nd JEHOVAH\\nd* was I not; the \\+nd LORD\\+nd* said",
             "by my name JEHOVAH was I not; the LORD said",
             {}},
        Caso{"two titles stay in order",
             "<title>Um</title><title>Dois</title>v",
             "v",
             {"Um", "Dois"}}));

} // namespace
