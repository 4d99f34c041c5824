/*
 * Keeps the 66 books of the grid in one table whose index is the book number, 0 for Genesis
 * through 65 for Revelation. Books are looked up by USFM code or by OSIS abbreviation, and a
 * book's fields are read back by number. A lookup scans the table for an exact, case-sensitive
 * match on the chosen field, so "gen" or "GEN " finds nothing.
 */
#include "importer/livros_da_grade.h"

#include <array>

namespace livrosDaGrade {
namespace {

struct Livro {
    std::string_view codigo; // USFM
    std::string_view osis;
    std::string nome;
};

const std::array<Livro, 66>& livros() {
    // The table is built once, on the first call, and shared by all lookups; its row order defines
    // the book numbers every importer uses.
    static const std::array<Livro, 66> tabela{{
        {"GEN", "Gen", "Genesis"},
        {"EXO", "Exod", "Exodus"},
        {"LEV", "Lev", "Leviticus"},
        {"NUM", "Num", "Numbers"},
        {"DEU", "Deut", "Deuteronomy"},
        {"JOS", "Josh", "Joshua"},
        {"JDG", "Judg", "Judges"},
        {"RUT", "Ruth", "Ruth"},
        {"1SA", "1Sam", "1 Samuel"},
        {"2SA", "2Sam", "2 Samuel"},
        {"1KI", "1Kgs", "1 Kings"},
        {"2KI", "2Kgs", "2 Kings"},
        {"1CH", "1Chr", "1 Chronicles"},
        {"2CH", "2Chr", "2 Chronicles"},
        {"EZR", "Ezra", "Ezra"},
        {"NEH", "Neh", "Nehemiah"},
        {"EST", "Esth", "Esther"},
        {"JOB", "Job", "Job"},
        {"PSA", "Ps", "Psalms"},
        {"PRO", "Prov", "Proverbs"},
        {"ECC", "Eccl", "Ecclesiastes"},
        {"SNG", "Song", "Song of Songs"},
        {"ISA", "Isa", "Isaiah"},
        {"JER", "Jer", "Jeremiah"},
        {"LAM", "Lam", "Lamentations"},
        {"EZK", "Ezek", "Ezekiel"},
        {"DAN", "Dan", "Daniel"},
        {"HOS", "Hos", "Hosea"},
        {"JOL", "Joel", "Joel"},
        {"AMO", "Amos", "Amos"},
        {"OBA", "Obad", "Obadiah"},
        {"JON", "Jonah", "Jonah"},
        {"MIC", "Mic", "Micah"},
        {"NAM", "Nah", "Nahum"},
        {"HAB", "Hab", "Habakkuk"},
        {"ZEP", "Zeph", "Zephaniah"},
        {"HAG", "Hag", "Haggai"},
        {"ZEC", "Zech", "Zechariah"},
        {"MAL", "Mal", "Malachi"},
        {"MAT", "Matt", "Matthew"},
        {"MRK", "Mark", "Mark"},
        {"LUK", "Luke", "Luke"},
        {"JHN", "John", "John"},
        {"ACT", "Acts", "Acts"},
        {"ROM", "Rom", "Romans"},
        {"1CO", "1Cor", "1 Corinthians"},
        {"2CO", "2Cor", "2 Corinthians"},
        {"GAL", "Gal", "Galatians"},
        {"EPH", "Eph", "Ephesians"},
        {"PHP", "Phil", "Philippians"},
        {"COL", "Col", "Colossians"},
        {"1TH", "1Thess", "1 Thessalonians"},
        {"2TH", "2Thess", "2 Thessalonians"},
        {"1TI", "1Tim", "1 Timothy"},
        {"2TI", "2Tim", "2 Timothy"},
        {"TIT", "Titus", "Titus"},
        {"PHM", "Phlm", "Philemon"},
        {"HEB", "Heb", "Hebrews"},
        {"JAS", "Jas", "James"},
        {"1PE", "1Pet", "1 Peter"},
        {"2PE", "2Pet", "2 Peter"},
        {"1JN", "1John", "1 John"},
        {"2JN", "2John", "2 John"},
        {"3JN", "3John", "3 John"},
        {"JUD", "Jude", "Jude"},
        {"REV", "Rev", "Revelation"},
    }};
    return tabela;
}

// campo picks the column to compare, so one loop serves both lookups; the first matching row wins.
std::optional<int> procurar(std::string_view Livro::*campo, std::string_view valor) {
    const auto& tabela = livros();
    for (std::size_t i = 0; i < tabela.size(); ++i)
        if (tabela[i].*campo == valor)
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace

std::optional<int> livroDoCodigo(std::string_view codigo) {
    return procurar(&Livro::codigo, codigo);
}

std::optional<int> livroDoOsis(std::string_view osis) {
    return procurar(&Livro::osis, osis);
}

// livro must be in 0..65, since the index is not checked here or in the two accessors below.
const std::string& nome(int livro) {
    return livros()[static_cast<std::size_t>(livro)].nome;
}

std::string_view codigo(int livro) {
    return livros()[static_cast<std::size_t>(livro)].codigo;
}

std::string_view osis(int livro) {
    return livros()[static_cast<std::size_t>(livro)].osis;
}

} // namespace livrosDaGrade
