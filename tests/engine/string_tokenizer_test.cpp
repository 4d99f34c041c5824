/*
 * Checks TStringTokenizer, which splits a text at one delimiter character. Every delimiter ends a
 * token, so empty tokens appear before, between and after delimiters. Reading past the last token
 * gives empty texts and leaves the count unchanged.
 */
#include "engine/string_tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// n delimiters always give n + 1 tokens: ";;" gives three empty tokens and an empty text gives
// one.
TEST(StringTokenizer, EveryDelimiterEndsAToken) {
    const struct {
        const char* texto;
        char delimitador;
        std::vector<std::string> tokens;
    } casos[] = {
        {"0 22 5", ' ', {"0", "22", "5"}},
        {"0  22", ' ', {"0", "", "22"}},
        {"", ' ', {""}},
        {" a ", ' ', {"", "a", ""}},
        {"a;b; c ", ';', {"a", "b", " c "}},
        {"sem delimitador", ';', {"sem delimitador"}},
        {";;", ';', {"", "", ""}},
    };
    for (const auto& c : casos) {
        TStringTokenizer t(c.texto, c.delimitador);
        // ASSERT ends the test on a wrong count, so the loop never compares tokens against a list
        // of the wrong length.
        ASSERT_EQ(t.countTokens(), static_cast<int>(c.tokens.size())) << '"' << c.texto << '"';
        for (const auto& esperado : c.tokens)
            EXPECT_EQ(t.nextToken(), esperado) << '"' << c.texto << '"';
    }
}

TEST(StringTokenizer, PastTheLastTokenGivesEmptyTexts) {
    TStringTokenizer t("a b", ' ');
    EXPECT_EQ(t.nextToken(), "a");
    EXPECT_EQ(t.nextToken(), "b");
    // Reading past the end yields empty texts rather than failing, and it can be repeated.
    EXPECT_EQ(t.nextToken(), "");
    EXPECT_EQ(t.nextToken(), "");
    EXPECT_EQ(t.countTokens(), 2);
}

} // namespace
