/*
 * Parses a typed Bible reference into an `st_passagem`: "1 Co 13:4-7" is stripped of spaces and
 * capitalised to "1CO13:4-7". `separar` then cuts it into name "1CO", chapter "13" and verses "4"
 * to "7". `lerParte` checks each number part, and `livroDoNome` finds the table row holding the
 * name, whose index is the book number. Any failed step returns the `st_passagem` as
 * default-built.
 */
#include "engine/passagem_biblica.h"

#include "engine/funclib.h"
#include "engine/texto_1252.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The spellings of each book, in book order, in capitals without accents or spaces.
// "JO" is absent: it names Job when written with the accent ("Jó") and John otherwise.
const std::vector<std::vector<std::string_view>>& grafiasDosLivros() {
    // Row order must follow the book numbers used elsewhere: row 17 is Job, row 18 Psalms, row 38
    // Malachi, row 39 Matthew and row 42 John, matching the constants of this and the page code. A
    // name matches only as a whole spelling.
    static const std::vector<std::vector<std::string_view>> grafias{
        {"GENESIS", "GEN", "GN"},
        {"EXODO", "EXODUS", "EX"},
        {"LEVITICO", "LEVITICUS", "LEV", "LV"},
        {"NUMEROS", "NUMBERS", "NUM", "NM"},
        {"DEUTERONOMIO", "DEUTERONOMY", "DEUT", "DT"},
        {"JOSUE", "JOSHUA", "JOS", "JOSH", "JS"},
        {"JUIZES", "JUDGES", "JZ", "JUI", "JUDG", "JUECES", "JUE"},
        {"RUTE", "RUTH", "RT", "RUT"},
        {"1SAMUEL", "ISAMUEL", "1SAM", "ISAM", "1SM", "ISM"},
        {"2SAMUEL", "IISAMUEL", "2SAM", "IISAM", "2SM", "IISM"},
        {"1REIS", "IREIS", "1KINGS", "IKINGS", "1RS", "IRS", "1REYES", "IREYES", "1RE", "IRE"},
        {"2REIS", "IIREIS", "2KINGS", "IIKINGS", "2RS", "IIRS", "2REYES", "IIREYES", "2RE", "IIRE"},
        {"1CRONICAS", "ICRONICAS", "1CHRONICLES", "ICHRONICLES", "1CR", "ICR", "1CRON", "ICRON",
         "1CHR", "ICHR"},
        {"2CRONICAS", "IICRONICAS", "2CHRONICLES", "IICHRONICLES", "2CR", "IICR", "2CRON", "IICRON",
         "2CHR", "IICHR"},
        {"ESDRAS", "EZRA", "ED", "ESD"},
        {"NEEMIAS", "NEHEMIAH", "NEEM", "NEH", "NE", "NEHEMIAS"},
        {"ESTER", "ESTHER", "ET", "ESTH"},
        {"JOB"},
        {"SALMOS", "PSALMS", "PSALM", "SAL", "SL", "SALMO", "PS"},
        {"PROVERBIOS", "PROVERBS", "PV", "PROV"},
        {"ECLESIASTES", "ECCLESIASTES", "ECL", "ECCL", "EC"},
        {"CANTARES", "CANTARESDESALOMAO", "CANTICODOSCANTICOS", "CANTICO", "SONGOFSOLOMON", "SONG",
         "CANT", "CT", "CANTARDELOSCANTARES"},
        {"ISAIAS", "ISAIAH", "IS"},
        {"JEREMIAS", "JEREMIAH", "JER", "JR"},
        {"LAMENTACOES", "LAMENTATIONS", "LAM", "LM", "LAMENTACIONES"},
        {"EZEQUIEL", "EZEKIEL", "EZEK", "EZ"},
        {"DANIEL", "DAN", "DN"},
        {"OSEIAS", "HOSEA", "OS", "HOS", "OSEAS"},
        {"JOEL", "JL"},
        {"AMOS", "AM"},
        {"OBADIAS", "OBADIAH", "OB", "OBAD", "ABDIAS", "ABD"},
        {"JONAS", "JONAH", "JON", "JN"},
        {"MIQUEIAS", "MICAH", "MIQ", "MIC", "MQ", "MIQUEAS"},
        {"NAUM", "NAHUM", "NA", "NAH"},
        {"HABACUQUE", "HABAKKUK", "HAB", "HC", "HABACUC"},
        {"SOFONIAS", "ZEPHANIAH", "SOF", "SF", "ZEPH"},
        {"AGEU", "HAGGAI", "AG", "HAG", "HAGEO"},
        {"ZACARIAS", "ZECHARIAH", "ZECH", "ZAC", "ZC"},
        {"MALAQUIAS", "MALACHI", "MAL", "ML"},
        {"MATEUS", "MATTHEW", "MAT", "MATT", "MT", "MATEO"},
        {"MARCOS", "MARK", "MAC", "MC"},
        {"LUCAS", "LUKE", "LUC", "LC", "LK"},
        {"JOAO", "JOHN", "JUAN"},
        {"ATOS", "ACTS", "AT", "HECHOS", "HECH"},
        {"ROMANOS", "ROMANS", "ROM", "RM"},
        {"1CORINTIOS", "ICORINTIOS", "1CORINTHIANS", "ICORINTHIANS", "1COR", "ICOR", "1CO", "ICO"},
        {"2CORINTIOS", "IICORINTIOS", "2CORINTHIANS", "IICORINTHIANS", "2COR", "IICOR", "2CO",
         "IICO"},
        {"GALATAS", "GALATIANS", "GAL", "GL"},
        {"EFESIOS", "EPHESIANS", "EPH", "EF"},
        {"FILIPENSES", "PHILIPPIANS", "FIL", "PHIL", "FP"},
        {"COLOSSENSES", "COLOSSIANS", "COL", "CL", "COLOSENSES"},
        {"1TESSALONICENSES", "ITESSALONICENSES", "1THESSALONIANS", "ITHESSALONIANS", "1TESS",
         "ITESS", "1THESS", "ITHESS", "1TS", "ITS", "1TESALONICENSES", "ITESALONICENSES", "1TES",
         "ITES"},
        {"2TESSALONICENSES", "IITESSALONICENSES", "2THESSALONIANS", "IITHESSALONIANS", "2TESS",
         "IITESS", "2THESS", "IITHESS", "2TS", "IITS", "2TESALONICENSES", "IITESALONICENSES",
         "2TES", "IITES"},
        {"1TIMOTEO", "ITIMOTEO", "1TIMOTHY", "ITIMOTHY", "1TIM", "ITIM", "1TM", "ITM"},
        {"2TIMOTEO", "IITIMOTEO", "2TIMOTHY", "IITIMOTHY", "2TIM", "IITIM", "2TM", "IITM"},
        {"TITO", "TITUS", "TT"},
        {"FILEMON", "PHILEMON", "FM", "PHILEM"},
        {"HEBREUS", "HEBREWS", "HB", "HEBREOS", "HEB"},
        {"TIAGO", "JAMES", "TG", "SANTIAGO", "SANT"},
        {"1PEDRO", "IPEDRO", "1PETER", "IPETER", "1PED", "IPED", "1PE", "IPE"},
        {"2PEDRO", "IIPEDRO", "2PETER", "IIPETER", "2PED", "IIPED", "2PET", "IIPET", "2PE", "IIPE"},
        {"1JOAO", "IJOAO", "1JOHN", "IJOHN", "1JO", "IJO", "1JUAN", "IJUAN"},
        {"2JOAO", "IIJOAO", "2JOHN", "IIJOHN", "2JO", "IIJO", "2JUAN", "IIJUAN"},
        {"3JOAO", "IIIJOAO", "3JOHN", "IIIJOHN", "3JO", "IIIJO", "3JUAN", "IIIJUAN"},
        {"JUDAS", "JUDE", "JD"},
        {"APOCALIPSE", "REVELATION", "AP", "REV", "APOCALIPSIS", "APOC"},
    };
    return grafias;
}

constexpr int livroDeJo = 17;
constexpr int livroDeJoao = 42;

// The book a written name stands for, or -1. The name is in capitals already.
int livroDoNome(std::string_view nome) {
    // Tested on the raw name, because `semAcentos` below would make both spellings read "JO".
    const bool joAcentuado = nome == "J\xD3"; // "JÓ"
    // Roman-numeral ordinals are listed as their own spellings, so "IICOR" matches row 46
    // directly.
    const std::string normal = texto1252::maiusculas(Funclib::semAcentos(std::string(nome)));
    if (normal == "JO")
        return joAcentuado ? livroDeJo : livroDeJoao;
    const auto& grafias = grafiasDosLivros();
    for (std::size_t livro = 0; livro < grafias.size(); ++livro)
        if (std::find(grafias[livro].begin(), grafias[livro].end(), normal) != grafias[livro].end())
            return static_cast<int>(livro);
    return -1;
}

// The pieces of a normalised reference: name, chapter, first verse and last verse.
struct Partes {
    std::string_view nome, capitulo, de, ate;
};

Partes separar(std::string_view texto) {
    // A leading digit is an ordinal and belongs to the name.
    const auto inicioDoNome = texto.begin() + (Funclib::ehDigito(texto.front()) ? 1 : 0);
    const auto fimDoNome = std::find_if(inicioDoNome, texto.end(), Funclib::ehDigito);
    Partes p;
    p.nome = std::string_view(texto.begin(), fimDoNome);
    std::string_view resto(fimDoNome, texto.end());
    // ':' and '.' both split chapter from verses, so "SL23.1" and "SL23:1" give the same parts.
    // With neither, the whole rest is the chapter and both verse parts stay empty.
    const std::size_t separador = resto.find_first_of(":.");
    p.capitulo = resto.substr(0, separador);
    if (separador == std::string_view::npos)
        return p;
    resto.remove_prefix(separador + 1);
    const std::size_t traco = resto.find('-');
    // "4-7" gives 4 and 7; "4" and "4-" both leave the last verse empty, so they read as one
    // verse.
    p.de = resto.substr(0, traco);
    if (traco != std::string_view::npos)
        p.ate = resto.substr(traco + 1);
    return p;
}

constexpr int ausente = -1;

// A number part: its value, `ausente` when an optional part is empty, or nothing when
// it is not all digits or does not fit in an int.
std::optional<int> lerParte(std::string_view parte, bool opcional) {
    // Empty optional parts become -1, which digits alone can never give, so callers can tell
    // absence from a number.
    if (parte.empty() && opcional)
        return ausente;
    if (!Funclib::soDigitos(parte))
        return std::nullopt;
    return Funclib::lerInteiro(parte);
}

} // namespace

st_passagem interpretarReferencia(std::string_view texto) {
    st_passagem p;
    const std::string normal = texto1252::maiusculas(Funclib::semEspacos(texto));
    // Blank input gives the default passage.
    if (normal.empty())
        return p;
    const Partes partes = separar(normal);
    const auto capitulo = lerParte(partes.capitulo, false);
    const auto de = lerParte(partes.de, true);
    const auto ate = lerParte(partes.ate, true);
    // The chapter is required, so a bare name such as "GN" fails here; so does "GN1-3", whose
    // chapter part "1-3" is not all digits.
    if (!capitulo || !de || !ate)
        return p;
    const int livro = livroDoNome(partes.nome);
    if (livro < 0)
        return p;
    p.livro = livro;
    // "GN1" and "GN1:" give a whole-chapter passage with chapter 0. "GN1:-5" has no first verse,
    // so it sets only the book and keeps the default type.
    if (*de == ausente) {
        if (*ate == ausente) {
            p.tipo = st_passagem::tipoCapitulo;
            p.capitulo = *capitulo - 1;
        }
        return p;
    }
    // "GN1:3" gives one verse (chapter 0, verse 2); "GN1:3-5" gives a stretch of verses 2 to 4.
    p.tipo = *ate == ausente ? st_passagem::tipoVersiculo : st_passagem::tipoTrecho;
    p.capitulo = *capitulo - 1;
    p.versiculo_de = *de - 1;
    if (*ate != ausente)
        p.versiculo_ate = *ate - 1;
    return p;
}
