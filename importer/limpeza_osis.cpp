/*
 * Turns OSIS markup from SWORD entries into Windows-1252 verse text and headings, and provides the
 * UTF-8 helpers the importers share. Limpador walks an entry once: tags go through lerMarca and
 * tratarMarca, entities through desfazerEntidade, and plain runs lose their USFM markers and go
 * through aproximar1252. anexar then sends each piece to the verse text or to the open heading, or
 * drops it inside a note. The depth counters for notes, headings and divine names are the state
 * that the tag handler and anexar share. Blanks are tidied only at the end by arrumarEspacos,
 * where the "\x01" left for each dropped note decides whether a space stays.
 */
#include "importer/limpeza_osis.h"

#include "engine/texto_1252.h"

#include <algorithm>
#include <cctype>

namespace {

// Base letters of U+0100..U+024F; "." where no plain letter stands behind the character.
constexpr std::string_view latinoEstendido =
    "AaAaAaCcCcCcCcDd..EeEeEeEeEeGgGgGgGgHh..IiIiIiIiI...JjKk.LlLlLl."
    "...NnNnNn...OoOoOo..RrRrRrSsSsSsSsTtTt..UuUuUuUuUuUuWwYyYZzZzZzs"
    "................................Oo.............Uu..............."
    ".............AaIiOoUuUuUuUuUu.AaAa....GgKkOoOo..j...Gg..NnAa...."
    "AaAaEeEeIiIiOoOoRrRrUuUuSsTt..Hh......AaEeOoOoOoOoYy............"
    "................";

// The code page is tried before the table, so a character Windows-1252 holds keeps its own byte; a
// "." table entry and any code point not listed give an empty string, and the character
// disappears.
std::string aproximarCaractere(char32_t c) {
    if (c == 0xB6) // paragraph signs are layout, not text
        return {};
    if (const int codigo = texto1252::codigo1252(c); codigo >= 0)
        return std::string(1, static_cast<char>(codigo));
    // The index is the offset from U+0100, and the size check keeps higher code points out of the
    // table.
    if (c >= 0x100 && c < 0x100 + latinoEstendido.size() && latinoEstendido[c - 0x100] != '.')
        return std::string(1, latinoEstendido[c - 0x100]);
    if ((c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000)
        return " ";
    if (c >= 0x2010 && c <= 0x2012)
        return "-";
    if (c == 0x2015)
        return "\x97";
    if (c == 0x2032)
        return "'";
    if (c == 0x2033)
        return "\"";
    return {};
}

// Example: "#x41" gives the digits "41" in base 16, code point 0x41, which goes on to
// aproximarCaractere. Empty text results for a name with other characters after its digits, for
// one with no digits, for a value beyond the Unicode range, and for any other named entity.
std::string desfazerEntidade(std::string_view nome) {
    if (nome == "amp")
        return "&";
    if (nome == "lt")
        return "<";
    if (nome == "gt")
        return ">";
    if (nome == "quot")
        return "\"";
    if (nome == "apos")
        return "'";
    if (nome.size() > 1 && nome[0] == '#') {
        const bool hex = nome[1] == 'x' || nome[1] == 'X';
        const std::string digitos(nome.substr(hex ? 2 : 1));
        char* fim = nullptr;
        const unsigned long c = std::strtoul(digitos.c_str(), &fim, hex ? 16 : 10);
        if (!digitos.empty() && *fim == '\0' && c < 0x110000)
            return aproximarCaractere(static_cast<char32_t>(c));
    }
    return {};
}

struct Marca {
    std::string nome;
    // This is a view into the caller's text, valid only while that text lives.
    std::string_view atributos;
    bool fecha = false;
    bool vazia = false;
};

// Example: "/note" sets fecha with the name "note"; "lb type=\"x\"/" sets vazia, the name "lb" and
// the atributos " type=\"x\"" with its leading blank.
Marca lerMarca(std::string_view corpo) {
    Marca m;
    if (!corpo.empty() && corpo[0] == '/') {
        m.fecha = true;
        corpo.remove_prefix(1);
    }
    if (!corpo.empty() && corpo.back() == '/') {
        m.vazia = true;
        corpo.remove_suffix(1);
    }
    std::size_t i = 0;
    while (i < corpo.size() && !std::isspace(static_cast<unsigned char>(corpo[i])))
        ++i;
    m.nome = std::string(corpo.substr(0, i));
    m.atributos = corpo.substr(i);
    return m;
}

// This is a plain substring search for name="value", so only a value in double quotes matches.
bool temAtributo(std::string_view atributos, std::string_view nome, std::string_view valor) {
    const std::string procurado = std::string(nome) + "=\"" + std::string(valor) + "\"";
    return atributos.find(procurado) != std::string_view::npos;
}

// These elements separate lines, items or cells; each one adds a blank so that the words on either
// side do not run together.
bool viraEspaco(const std::string& nome) {
    for (const char* n : {"l", "lg", "milestone", "list", "item", "div", "lb", "p", "chapter",
                          "verse", "table", "row", "cell"})
        if (nome == n)
            return true;
    return false;
}

// Every byte from 0x80 up counts as part of a word, along with ASCII letters and digits.
bool ehPalavra(char c) {
    return static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c));
}

// Where the USFM character marker that starts at `inicio` ("\nd ", "\nd*", "\+nd*")
// ends, the blank after an opening marker included; `inicio` when none starts there.
std::size_t fimDaMarcaUsfm(std::string_view texto, std::size_t inicio) {
    // The caller must pass inicio below texto.size().
    if (texto[inicio] != '\\')
        return inicio;
    std::size_t j = inicio + 1;
    if (j < texto.size() && texto[j] == '+')
        ++j;
    const std::size_t inicioDoNome = j;
    while (j < texto.size() && std::isalnum(static_cast<unsigned char>(texto[j])))
        ++j;
    if (j == inicioDoNome)
        return inicio;
    // Only an opening marker has the blank. A closing marker ends at its "*", and a name followed
    // by anything else ends right after the name.
    return j < texto.size() && (texto[j] == '*' || texto[j] == ' ') ? j + 1 : j;
}

// Some modules keep their source's USFM character markers beside the OSIS markup: the
// marker goes, its text stays.
std::string semMarcasUsfm(std::string_view texto) {
    // Text with no backslash is returned without a scan.
    if (texto.find('\\') == std::string_view::npos)
        return std::string(texto);
    std::string r;
    // Example: for "\nd God\nd*" the first marker ends after its blank, "God" is copied, and the
    // closing marker is dropped, which leaves "God".
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t fim = fimDaMarcaUsfm(texto, i);
        if (fim == i)
            r += texto[i++];
        else
            i = fim;
    }
    return r;
}

class Limpador {
public:
    EntradaLimpa limpar(std::string_view osis) {
        // fimDoLivro_ ends the walk early. A "<" with no ">" after it drops the rest of the entry.
        for (std::size_t i = 0; i < osis.size() && !fimDoLivro_;) {
            if (osis[i] == '<') {
                const std::size_t fim = osis.find('>', i);
                if (fim == std::string_view::npos)
                    break;
                tratarMarca(lerMarca(osis.substr(i + 1, fim - i - 1)));
                i = fim + 1;
            } else if (osis[i] == '&') {
                const std::size_t fim = osis.find(';', i);
                // An "&" with no ";" within ten characters is kept as literal text.
                if (fim == std::string_view::npos || fim - i > 10) {
                    anexar("&");
                    ++i;
                    continue;
                }
                anexar(desfazerEntidade(osis.substr(i + 1, fim - i - 1)));
                i = fim + 1;
            } else {
                std::size_t fim = osis.find_first_of("<&", i);
                if (fim == std::string_view::npos)
                    fim = osis.size();
                anexar(aproximar1252(semMarcasUsfm(osis.substr(i, fim - i))));
                i = fim;
            }
        }
        EntradaLimpa r;
        r.texto = arrumarEspacos(texto_);
        for (const auto& t : titulos_)
            if (auto limpo = arrumarEspacos(t); !limpo.empty())
                r.titulos.push_back(std::move(limpo));
        return r;
    }

private:
    void tratarMarca(const Marca& m) {
        if (m.nome == "div" && m.vazia && temAtributo(m.atributos, "type", "book") &&
            m.atributos.find("eID=") != std::string_view::npos) {
            fimDoLivro_ = true; // whatever follows the book (a glossary) is not verse text
            return;
        }
        // A self-closing element never changes the depths; only the structural ones add a blank.
        if (m.vazia) {
            if (viraEspaco(m.nome))
                anexar(" ");
            return;
        }
        const int passo = m.fecha ? -1 : 1;
        if (m.nome == "note") {
            // The count is held at zero or above, so a stray closing tag cannot make it negative.
            // The "\x01" is added once the count is back at zero, so anexar keeps it.
            nota_ = std::max(0, nota_ + passo);
            if (m.fecha && nota_ == 0)
                anexar("\x01");
        } else if (m.nome == "title" || m.nome == "speaker") {
            // Only the outermost title or speaker starts a new heading, and nested ones add to it.
            if (!m.fecha && titulo_ == 0)
                titulos_.emplace_back();
            titulo_ = std::max(0, titulo_ + passo);
        } else if (m.nome == "divineName") {
            nomeDivino_ = std::max(0, nomeDivino_ + passo);
        } else if (viraEspaco(m.nome)) {
            anexar(" ");
        }
    }

    void anexar(const std::string& pedaco) {
        // Everything inside a note is dropped, headings within it included, because this test
        // comes first.
        if (nota_ > 0)
            return;
        // titulos_ is never empty while titulo_ is above zero, since the opening tag that raised
        // the count also added a heading.
        std::string& destino = titulo_ > 0 ? titulos_.back() : texto_;
        if (nomeDivino_ > 0)
            destino += texto1252::maiusculas(pedaco);
        else
            destino += pedaco;
    }

    std::string texto_;
    std::vector<std::string> titulos_;
    int nota_ = 0;
    int titulo_ = 0;
    int nomeDivino_ = 0;
    bool fimDoLivro_ = false;
};

} // namespace

// Example: "God\x01said" gives "God said", "God\x01." gives "God.", and "  a \n b " gives "a b". A
// pending blank is written only before a later character and only once r has text, so leading and
// trailing blanks never appear.
std::string arrumarEspacos(std::string_view bruto) {
    constexpr char marcaDeNota = '\x01';
    std::string r;
    bool espacoPendente = false;
    for (std::size_t i = 0; i < bruto.size(); ++i) {
        const char c = bruto[i];
        if (c == marcaDeNota) {
            // The note marker counts as a blank only when word characters stand on both sides of
            // it.
            const bool entrePalavras = !r.empty() && ehPalavra(r.back()) && i + 1 < bruto.size() &&
                                       ehPalavra(bruto[i + 1]);
            espacoPendente = espacoPendente || entrePalavras;
            continue;
        }
        if (texto1252::ehBranco(c)) {
            espacoPendente = true;
            continue;
        }
        if (espacoPendente && !r.empty())
            r += ' ';
        espacoPendente = false;
        r += c;
    }
    return r;
}

std::string aproximar1252(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    // proximoUtf8 moves pos past each multibyte sequence, and a character with no approximation
    // adds nothing.
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) // ASCII stands as it is
            r += utf8[pos++];
        else
            r += aproximarCaractere(texto1252::proximoUtf8(utf8, pos));
    }
    return r;
}

std::optional<int> linhaNaoUtf8(std::string_view texto) {
    int linha = 1;
    for (std::size_t pos = 0; pos < texto.size();) {
        const std::size_t inicio = pos;
        // The newline is counted before the ASCII step skips it.
        if (texto[pos] == '\n')
            ++linha;
        if (static_cast<unsigned char>(texto[pos]) < 0x80) { // ASCII is always whole
            ++pos;
            continue;
        }
        // A well-formed replacement character also decodes to 0xFFFD; comparing its bytes with the
        // valid three-byte form keeps it from being reported.
        if (texto1252::proximoUtf8(texto, pos) == 0xFFFD &&
            texto.substr(inicio, pos - inicio) != "\xEF\xBF\xBD")
            return linha;
    }
    return std::nullopt;
}

EntradaLimpa limparEntradaOsis(std::string_view osis) {
    // Each entry gets a fresh Limpador, so no depth or heading carries over from one entry to the
    // next.
    return Limpador().limpar(osis);
}
