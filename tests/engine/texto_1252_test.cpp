/*
 * Checks the code page 1252 text helpers: case changes on single bytes, trimming of blanks and
 * control characters, and conversion to and from UTF-8. Any character with no 1252 byte, any cut
 * sequence and any invalid byte becomes one question mark.
 */
#include "engine/texto_1252.h"

#include <gtest/gtest.h>

using namespace texto1252;

TEST(Texto1252, CaseFoldingCoversAccentedLettersButNotSymbols) {
    EXPECT_EQ(maiusculas("g\xEAnesis \xE7\xE3o \xFF\x9A\x9C\x9E"),
              "G\xCANESIS \xC7\xC3O \x9F\x8A\x8C\x8E");
    EXPECT_EQ(minusculas("\xC9XODO \xD7\xDF"), "\xE9xodo \xD7\xDF"); // × and ß stay
    EXPECT_EQ(maiusculas("\xF7\xB5"), "\xF7\xB5");                   // ÷ and µ stay
}

TEST(Texto1252, TrimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(aparar(" \t\r [INFO] \x01"), "[INFO]");
    EXPECT_EQ(aparar("   "), "");
    EXPECT_EQ(aparar("\xA0x\xA0"), "\xA0x\xA0"); // no-break space is not trimmed
}

TEST(Texto1252, Utf8RoundTripAndUnmappableCharacters) {
    EXPECT_EQ(deUtf8("João “€”"), "Jo\xE3o \x93\x80\x94");
    EXPECT_EQ(paraUtf8("Jo\xE3o \x93\x80\x94"), "João “€”");
    // One question mark per character, not per UTF-8 byte, so multi-byte letters are not
    // multiplied.
    EXPECT_EQ(deUtf8("אב Ω"), "?? ?");
    EXPECT_EQ(deUtf8("\xC3"), "?"); // truncated sequence
    EXPECT_EQ(deUtf8("a\xFF"
                     "b"),
              "a?b");
}
