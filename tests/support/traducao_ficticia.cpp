/*
 * Builds a made-up translation with one verse for every verse of the King James versification, and
 * writes it with its tables as the program's data files. texto derives each verse's words from its
 * book, chapter and verse numbers alone, so a test can recompute any expected text. linhasDaBiblia
 * puts those texts, after a fixed header, into lines that begin with the numbers. titulos and
 * nomesDosLivros are fixed tables. escrever writes all of these, and the pointer files that name
 * the folders "Teste" and "KJV", under the program folder, and throws on the first write that
 * fails.
 */
#include "tests/support/traducao_ficticia.h"

#include "engine/funclib.h"
#include "engine/versificacao_kjv.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace traducaoFicticia {
namespace {

// Windows-1252 words; the accented ones let searches be tested on real bytes.
constexpr std::array<const char*, 24> palavras{"Senhor",
                                               "povo",
                                               "terra",
                                               "cora\xE7\xE3o",
                                               "amor",
                                               "f\xE9",
                                               "esperan\xE7"
                                               "a",
                                               "luz",
                                               "caminho",
                                               "pa\xED"
                                               "s",
                                               "filho",
                                               "casa",
                                               "palavra",
                                               "m\xE3o",
                                               "rei",
                                               "servo",
                                               "justi\xE7"
                                               "a",
                                               "vida",
                                               "paz",
                                               "gra\xE7"
                                               "a",
                                               "Jerusal\xE9"
                                               "m",
                                               "ora\xE7\xE3o",
                                               "sal",
                                               "dia"};

// The numbers are written as given, from 0, zero-padded to two, three and three digits after a
// leading "0 ": book 18, chapter 22, verse 0 gives "0 18 022 000 " before the text.
std::string linhaDeVersiculo(int livro, int capitulo, int versiculo, const std::string& texto) {
    char cabecalho[32];
    std::snprintf(cabecalho, sizeof cabecalho, "0 %02d %03d %03d ", livro, capitulo, versiculo);
    return cabecalho + texto;
}

} // namespace

std::string texto(int livro, int capitulo, int versiculo) {
    // The seed mixes the three numbers with different factors, so neighbouring verses get
    // different words. Book 0, chapter 0, verse 0 gives seed 0.
    const unsigned semente =
        static_cast<unsigned>(livro * 7919 + capitulo * 104729 + versiculo * 31);
    // The visible numbers count from 1 while the arguments count from 0, so (0, 0, 0) reads "Livro
    // 1 capítulo 1 versículo 1".
    std::string t = "Livro " + std::to_string(livro + 1) + " cap\xEDtulo " +
                    std::to_string(capitulo + 1) +
                    " vers\xED"
                    "culo " +
                    std::to_string(versiculo + 1);
    // Six words are picked by index (seed / (i + 1) + i * 5) mod 24. With seed 0 the indexes are
    // 0, 5, 10, 15, 20 and 25 mod 24 = 1, which gives "Senhor fé filho servo Jerusalém povo".
    for (unsigned i = 0; i < 6; ++i)
        t += std::string(" ") + palavras[(semente / (i + 1) + i * 5) % palavras.size()];
    return t + ".";
}

std::vector<std::string> linhasDaBiblia() {
    // The six header lines come first and always in this order: the "[INFO]" marker, three
    // description lines, the "[TEXT]" marker and a column line. The verse lines follow them.
    std::vector<std::string> linhas{"[INFO]", "Tradu\xE7\xE3o de teste",
                                    "Teste",  "Texto inventado para testes",
                                    "[TEXT]", "livro cap vers texto"};
    // The table gives the number of verses in each chapter of each book. The loops emit one line
    // per verse in book, chapter, verse order, so the line count is 6 plus the table's total.
    const auto& tabela = versificacao::versiculosPorCapitulo();
    for (int livro = 0; livro < static_cast<int>(tabela.size()); ++livro)
        for (int c = 0; c < static_cast<int>(tabela[livro].size()); ++c)
            for (int v = 0; v < tabela[livro][c]; ++v)
                linhas.push_back(linhaDeVersiculo(livro, c, v, texto(livro, c, v)));
    return linhas;
}

// Each entry's fields are in titulos.bbl form, three fields split by semicolons. The positions
// count from 0: book 18 chapter 22 is Psalms 23, book 39 chapter 4 is Matthew 5, and book 42 is
// John, whose entry has "@" in all three fields.
const std::vector<Titulo>& titulos() {
    static const std::vector<Titulo> t{
        {0, 0, 0, "A cria\xE7\xE3o;@;@"},
        {18, 22, 0, "O bom pastor;Salmo de Davi;@"},
        {39, 4, 0,
         "O serm\xE3o do monte;@;Bem-aventuran\xE7"
         "as"},
        {42, 0, 0, "@;@;@"},
    };
    return t;
}

const std::vector<std::string>& nomesDosLivros() {
    // The names are in book order, so index i names the same book as index i of the versification
    // table and of titulos (18 is "Psalms").
    static const std::vector<std::string> nomes{"Genesis",
                                                "Exodus",
                                                "Leviticus",
                                                "Numbers",
                                                "Deuteronomy",
                                                "Joshua",
                                                "Judges",
                                                "Ruth",
                                                "1 Samuel",
                                                "2 Samuel",
                                                "1 Kings",
                                                "2 Kings",
                                                "1 Chronicles",
                                                "2 Chronicles",
                                                "Ezra",
                                                "Nehemiah",
                                                "Esther",
                                                "Job",
                                                "Psalms",
                                                "Proverbs",
                                                "Ecclesiastes",
                                                "Song of Solomon",
                                                "Isaiah",
                                                "Jeremiah",
                                                "Lamentations",
                                                "Ezekiel",
                                                "Daniel",
                                                "Hosea",
                                                "Joel",
                                                "Amos",
                                                "Obadiah",
                                                "Jonah",
                                                "Micah",
                                                "Nahum",
                                                "Habakkuk",
                                                "Zephaniah",
                                                "Haggai",
                                                "Zechariah",
                                                "Malachi",
                                                "Matthew",
                                                "Mark",
                                                "Luke",
                                                "John",
                                                "Acts",
                                                "Romans",
                                                "1 Corinthians",
                                                "2 Corinthians",
                                                "Galatians",
                                                "Ephesians",
                                                "Philippians",
                                                "Colossians",
                                                "1 Thessalonians",
                                                "2 Thessalonians",
                                                "1 Timothy",
                                                "2 Timothy",
                                                "Titus",
                                                "Philemon",
                                                "Hebrews",
                                                "James",
                                                "1 Peter",
                                                "2 Peter",
                                                "1 John",
                                                "2 John",
                                                "3 John",
                                                "Jude",
                                                "Revelation"};
    return nomes;
}

namespace {

// Turns a false result from a write into an exception naming the file. A suite setup therefore
// stops at the first failed write instead of going on with partial data.
void exigir(bool gravou, const std::string& arquivo) {
    if (!gravou)
        throw std::runtime_error("could not write " + arquivo);
}

} // namespace

void escrever(const std::string& pastaDoPrograma) {
    const std::string dados = pastaDoPrograma + "/dados/";
    const std::string pasta = dados + "bbl/Teste/KJV";
    // This overload of create_directories throws on failure and does nothing when the folder
    // already exists. Writing into a folder left from an earlier run therefore works.
    std::filesystem::create_directories(pasta);
    std::filesystem::create_directories(dados + "linguagens/Teste");
    exigir(Funclib::gravarLinhas(linhasDaBiblia(), pasta + "/bible.bbl"), "bible.bbl");
    // The file starts with the word "titulos". Each title follows in the same numbered form as a
    // verse line, with its fields in place of text.
    std::vector<std::string> linhasDeTitulos{"titulos"};
    for (const auto& t : titulos())
        linhasDeTitulos.push_back(linhaDeVersiculo(t.livro, t.capitulo, t.versiculo, t.campos));
    exigir(Funclib::gravarLinhas(linhasDeTitulos, pasta + "/titulos.bbl"), "titulos.bbl");
    // These two lines name the translation's language folder and translation folder under bbl, so
    // the program finds dados/bbl/Teste/KJV.
    exigir(Funclib::gravarDuasLinhas("Teste", "KJV", dados + "bbl/diretorio_idioma_atual.bbl"),
           "diretorio_idioma_atual.bbl");

    std::vector<std::string> livros;
    for (const auto& nome : nomesDosLivros())
        livros.push_back(Funclib::substituirTudo(nome, " ", "*") + ";" + nome + ";x");
    exigir(Funclib::gravarLinhas(livros, dados + "linguagens/Teste/livros.bbl"), "livros.bbl");
    // The two testament names are written as two lines in the language folder.
    exigir(Funclib::gravarDuasLinhas("Old Testament", "New Testament",
                                     dados + "linguagens/Teste/testamentos.bbl"),
           "testamentos.bbl");
    // This file names the interface-language folder, so the program reads the book and testament
    // names written above.
    exigir(Funclib::gravarLinha("Teste", dados + "linguagens/diretorio_linguagem_atual.bbl"),
           "diretorio_linguagem_atual.bbl");
}

} // namespace traducaoFicticia
