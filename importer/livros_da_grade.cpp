#include "importer/livros_da_grade.h"

#include <array>

namespace livrosDaGrade {
namespace {

struct Livro {
    std::string_view codigo;
    std::string nome;
};

const std::array<Livro, 66>& livros() {
    static const std::array<Livro, 66> tabela{{
        {"GEN", "Genesis"},
        {"EXO", "Exodus"},
        {"LEV", "Leviticus"},
        {"NUM", "Numbers"},
        {"DEU", "Deuteronomy"},
        {"JOS", "Joshua"},
        {"JDG", "Judges"},
        {"RUT", "Ruth"},
        {"1SA", "1 Samuel"},
        {"2SA", "2 Samuel"},
        {"1KI", "1 Kings"},
        {"2KI", "2 Kings"},
        {"1CH", "1 Chronicles"},
        {"2CH", "2 Chronicles"},
        {"EZR", "Ezra"},
        {"NEH", "Nehemiah"},
        {"EST", "Esther"},
        {"JOB", "Job"},
        {"PSA", "Psalms"},
        {"PRO", "Proverbs"},
        {"ECC", "Ecclesiastes"},
        {"SNG", "Song of Songs"},
        {"ISA", "Isaiah"},
        {"JER", "Jeremiah"},
        {"LAM", "Lamentations"},
        {"EZK", "Ezekiel"},
        {"DAN", "Daniel"},
        {"HOS", "Hosea"},
        {"JOL", "Joel"},
        {"AMO", "Amos"},
        {"OBA", "Obadiah"},
        {"JON", "Jonah"},
        {"MIC", "Micah"},
        {"NAM", "Nahum"},
        {"HAB", "Habakkuk"},
        {"ZEP", "Zephaniah"},
        {"HAG", "Haggai"},
        {"ZEC", "Zechariah"},
        {"MAL", "Malachi"},
        {"MAT", "Matthew"},
        {"MRK", "Mark"},
        {"LUK", "Luke"},
        {"JHN", "John"},
        {"ACT", "Acts"},
        {"ROM", "Romans"},
        {"1CO", "1 Corinthians"},
        {"2CO", "2 Corinthians"},
        {"GAL", "Galatians"},
        {"EPH", "Ephesians"},
        {"PHP", "Philippians"},
        {"COL", "Colossians"},
        {"1TH", "1 Thessalonians"},
        {"2TH", "2 Thessalonians"},
        {"1TI", "1 Timothy"},
        {"2TI", "2 Timothy"},
        {"TIT", "Titus"},
        {"PHM", "Philemon"},
        {"HEB", "Hebrews"},
        {"JAS", "James"},
        {"1PE", "1 Peter"},
        {"2PE", "2 Peter"},
        {"1JN", "1 John"},
        {"2JN", "2 John"},
        {"3JN", "3 John"},
        {"JUD", "Jude"},
        {"REV", "Revelation"},
    }};
    return tabela;
}

} // namespace

std::optional<int> livroDoCodigo(std::string_view codigo) {
    const auto& tabela = livros();
    for (std::size_t i = 0; i < tabela.size(); ++i)
        if (tabela[i].codigo == codigo)
            return static_cast<int>(i);
    return std::nullopt;
}

const std::string& nome(int livro) {
    return livros()[static_cast<std::size_t>(livro)].nome;
}

} // namespace livrosDaGrade
