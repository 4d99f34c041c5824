/*
 * Reads USFM files into the source model, with one LeitorDeArquivo per file. The reader checks the
 * \id line, then walks the text, treating each backslash as a marker and everything else as text.
 * The last paragraph, chapter, verse or title marker decides whether text goes to the current
 * verse, to a pending title or nowhere. Open character markers sit on a stack that decides whether
 * text is dropped or, inside nd, set in capitals. An open note drops all text until its closing
 * marker. lerUsfm reads the files in the order given, appends each file's verses to the shared
 * TextoDaFonte and rejects a second file of the same book.
 */
#include "importer/leitor_usfm.h"

#include "engine/funclib.h"
#include "engine/texto_1252.h"
#include "importer/limpeza_osis.h"
#include "importer/livros_da_grade.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

namespace {

// Markers by what their content becomes; a digit after the name (s1, q2, toc3) is a level.
const std::set<std::string, std::less<>> marcasDeTitulo{"s", "ms", "d", "sp", "qa"};
// Book headers, introductions, remarks and section references: not verse text.
const std::set<std::string, std::less<>> marcasDescartadas{
    "ide", "h",   "toc", "toca", "mt",  "mte", "imt", "imte", "is",  "ip", "ipi",
    "im",  "imi", "ipq", "imq",  "ipr", "iq",  "ib",  "ili",  "iot", "io", "iex",
    "ie",  "rem", "sts", "usfm", "cl",  "cp",  "cd",  "r",    "sr",  "mr", "lit"};
// Matched by base name, so q1, q2, pi1 and li1 all count.
const std::set<std::string, std::less<>> marcasDeParagrafo{
    "p", "m",  "po", "pr", "cls", "pmo", "pm", "pmc", "pmr", "pi", "mi", "nb", "pc",  "ph", "b",
    "q", "qr", "qc", "qm", "qd",  "lh",  "li", "lf",  "lim", "pb", "tr", "th", "thr", "tc", "tcr"};
// Matched by full name; all text until the note's closing marker is dropped.
const std::set<std::string, std::less<>> marcasDeNota{"f", "fe", "ef", "x", "ex"};
// Character markers whose text stays, and those whose text is dropped (a figure, an
// alternate or published number, a quotation's reference).
const std::set<std::string, std::less<>> marcasDeCaractere{
    "add", "bk", "dc", "k",  "nd",  "ord", "pn",   "png", "addpn", "qt",  "sig",
    "sls", "tl", "wj", "em", "bd",  "it",  "bdit", "no",  "sc",    "sup", "w",
    "wg",  "wh", "wa", "rb", "pro", "qs",  "qac",  "ndx", "jmp",   "xt"};
const std::set<std::string, std::less<>> marcasDeCaractereDescartado{"fig", "rq", "ca",
                                                                     "va",  "vp", "cat"};

// "s1" gives "s" and "toc3" gives "toc"; a name of digits only gives an empty string.
std::string semNivel(std::string_view nome) {
    while (!nome.empty() && std::isdigit(static_cast<unsigned char>(nome.back())))
        nome.remove_suffix(1);
    return std::string(nome);
}

struct Marca {
    std::string nome; // without the "+" of a nested marker or the closing "*"
    bool fecha = false;
};

// Keeps a reference to the file name and a view of the content, so both must outlive it; verses go
// straight into fonte_.
class LeitorDeArquivo {
public:
    LeitorDeArquivo(const std::string& arquivo, std::string_view texto, TextoDaFonte& fonte)
        : arquivo_(arquivo), texto_(texto), fonte_(fonte) {}

    // The book read (0..65), -1 for a book of another canon; none after an error.
    std::optional<int> ler(std::string& erro) {
        if (!lerCabecalho())
            return falhar(erro);
        // A book outside the grid is settled by its \id alone; the rest of the file is not parsed,
        // so its markers are never checked.
        if (livro_ < 0)
            return livro_;
        // Every handler reports trouble by setting mensagem_, which ends the loop at the first
        // error.
        while (pos_ < texto_.size() && mensagem_.empty()) {
            if (texto_[pos_] == '\\')
                tratar(lerMarca());
            else
                lerTexto();
        }
        if (mensagem_.empty() && nota_)
            mensagem_ = "note opened at line " + std::to_string(*nota_) + " is not closed";
        if (!mensagem_.empty())
            return falhar(erro);
        finalizar();
        return livro_;
    }

    const std::string& codigo() const { return codigo_; }

private:
    enum class Destino { nenhum, versiculo, titulo };

    std::optional<int> falhar(std::string& erro) const {
        erro = arquivo_ + ":" + std::to_string(linha_) + ": " + mensagem_;
        return std::nullopt;
    }

    // "\id XXX description" before anything else but blanks.
    bool lerCabecalho() {
        pularBrancos();
        // "\ide" fails here, because \id must be followed by a blank or the end of the text.
        if (texto_.substr(pos_, 3) != "\\id" ||
            (pos_ + 3 < texto_.size() && !texto1252::ehBranco(texto_[pos_ + 3]))) {
            mensagem_ = pos_ < texto_.size() ? "\\id expected" : "no \\id line";
            return false;
        }
        pos_ += 3;
        // The trimmed rest of the line. Reading stops at its '\n', which later text counts as a
        // line.
        const std::string linha = restoDaLinha();
        codigo_ = Funclib::campo(linha, 0, ' ');
        // The code is the first space-separated field and must be three capitals or digits, as in
        // GEN or 1JN; "Gen" fails.
        const bool codigoValido =
            codigo_.size() == 3 && std::all_of(codigo_.begin(), codigo_.end(), [](char c) {
                return std::isupper(static_cast<unsigned char>(c)) ||
                       std::isdigit(static_cast<unsigned char>(c));
            });
        if (!codigoValido) {
            mensagem_ = "\\id without a book code";
            return false;
        }
        livro_ = livrosDaGrade::livroDoCodigo(codigo_).value_or(-1);
        // Only when no earlier file set a title: "\id GEN King James" gives "King James".
        if (fonte_.titulo.empty())
            fonte_.titulo = aproximar1252(texto1252::aparar(linha.substr(3)));
        return true;
    }

    void pularBrancos() {
        while (pos_ < texto_.size() && texto1252::ehBranco(texto_[pos_]))
            avancar();
    }

    void avancar() {
        if (texto_[pos_++] == '\n')
            ++linha_;
    }

    std::string restoDaLinha() {
        const std::size_t fim = std::min(texto_.find('\n', pos_), texto_.size());
        std::string linha(texto1252::aparar(texto_.substr(pos_, fim - pos_)));
        pos_ = fim;
        return linha;
    }

    // "\+nd*" gives nd, closing. "\v 3" gives v with pos_ on the 3. "\p" at a line end leaves the
    // '\n' as text.
    Marca lerMarca() {
        ++pos_;
        Marca m;
        if (pos_ < texto_.size() && texto_[pos_] == '+')
            ++pos_;
        while (pos_ < texto_.size() &&
               (std::isalnum(static_cast<unsigned char>(texto_[pos_])) || texto_[pos_] == '-'))
            m.nome += texto_[pos_++];
        if (pos_ < texto_.size() && texto_[pos_] == '*') {
            m.fecha = true;
            ++pos_;
        } else if (pos_ < texto_.size() && (texto_[pos_] == ' ' || texto_[pos_] == '\t')) {
            ++pos_; // the blank that ends the marker; a line end stays, as a blank of the text
        }
        return m;
    }

    // A number after \c or \v; a verse range or part ("3-4", "3a") counts as its first verse.
    std::optional<int> lerNumero() {
        while (pos_ < texto_.size() && (texto_[pos_] == ' ' || texto_[pos_] == '\t'))
            ++pos_;
        std::size_t fim = pos_;
        while (fim < texto_.size() && std::isdigit(static_cast<unsigned char>(texto_[fim])))
            ++fim;
        const auto numero = Funclib::lerInteiro(texto_.substr(pos_, fim - pos_));
        // Skips a range or part suffix: "\v 3-4 In" gives 3 and leaves pos_ on "In".
        while (fim < texto_.size() && !texto1252::ehBranco(texto_[fim]) && texto_[fim] != '\\')
            ++fim;
        pos_ = fim;
        if (pos_ < texto_.size() && (texto_[pos_] == ' ' || texto_[pos_] == '\t'))
            ++pos_;
        // No digits or a 0, as in "\c 0", gives none.
        if (!numero || *numero < 1)
            return std::nullopt;
        return numero;
    }

    // Inside a note only the note's end is acted on, so its inner markers such as fr never reach
    // the marker lists. Milestones are tested before closing, because "\qt-e\*" reads as qt-e
    // without the star.
    void tratar(const Marca& m) {
        if (m.nome.empty())
            mensagem_ = "a backslash that starts no marker";
        else if (nota_)
            tratarDentroDaNota(m);
        else if (m.nome.size() > 2 && (m.nome.ends_with("-s") || m.nome.ends_with("-e")))
            pularMarcoDeTrecho();
        else if (m.fecha)
            fechar(m.nome);
        else if (m.nome == "c")
            abrirCapitulo();
        else if (m.nome == "v")
            abrirVersiculo();
        else if (m.nome == "id")
            mensagem_ = "a second \\id";
        else
            abrirBloco(m.nome);
    }

    void abrirBloco(const std::string& nome) {
        const std::string base = semNivel(nome);
        if (marcasDeNota.contains(nome)) {
            nota_ = linha_;
            notaAberta_ = nome;
        } else if (marcasDeCaractere.contains(nome) || marcasDeCaractereDescartado.contains(nome)) {
            caracteres_.push_back(nome);
        } else if (marcasDeTitulo.contains(base)) {
            // Each title marker opens a new pending title. \c does not clear them, so a title
            // before \c 2 goes to 2:1; any left after the last verse are dropped.
            fecharParagrafo(Destino::titulo);
            titulosPendentes_.emplace_back();
        } else if (marcasDescartadas.contains(base)) {
            fecharParagrafo(Destino::nenhum);
        } else if (marcasDeParagrafo.contains(base)) {
            // Text goes on in the current verse; after \c with no verse yet, it is dropped. The
            // blank keeps the words of two paragraphs apart.
            fecharParagrafo(atual_ ? Destino::versiculo : Destino::nenhum);
            escrever(" ");
        } else if (!nome.starts_with("z")) { // z markers are a project's own, kept as text
            mensagem_ = "unknown marker \\" + nome;
        }
    }

    // Inside a note only its end counts; a verse, chapter or paragraph there means the
    // note was never closed.
    void tratarDentroDaNota(const Marca& m) {
        // Only the marker that opened the note closes it: \f is closed by \f*, not by \x*.
        if (m.fecha && m.nome == notaAberta_)
            nota_.reset();
        else if (!m.fecha && (m.nome == "c" || m.nome == "v" || m.nome == "id" ||
                              marcasDeParagrafo.contains(semNivel(m.nome))))
            mensagem_ = "note opened at line " + std::to_string(*nota_) + " is not closed";
    }

    // A milestone ("\qt-s |who="Pilate"\*") marks a span and holds no text.
    void pularMarcoDeTrecho() {
        const std::size_t fim = texto_.find("\\*", pos_);
        const std::size_t linha = texto_.find('\n', pos_);
        // The \* must be on the same line; a missing one, or one on a later line, is an error.
        if (fim == std::string_view::npos || fim > linha) {
            mensagem_ = "milestone without its \\*";
            return;
        }
        pos_ = fim + 2;
    }

    void fechar(const std::string& nome) {
        // Closes the innermost open marker of that name and every marker opened after it. With w,
        // nd and add open, \w* leaves none open.
        const auto aberta = std::find(caracteres_.rbegin(), caracteres_.rend(), nome);
        if (aberta == caracteres_.rend()) {
            mensagem_ = "\\" + nome + "* closes nothing open";
            return;
        }
        caracteres_.erase(std::next(aberta).base(), caracteres_.end());
    }

    void fecharParagrafo(Destino destino) {
        // A paragraph, title, chapter or verse boundary ends all character markers, so one left
        // open does not carry on.
        caracteres_.clear();
        destino_ = destino;
    }

    void abrirCapitulo() {
        const auto numero = lerNumero();
        if (!numero) {
            mensagem_ = "\\c without a chapter number";
            return;
        }
        capitulo_ = *numero;
        atual_.reset();
        fecharParagrafo(Destino::nenhum);
    }

    void abrirVersiculo() {
        const auto numero = lerNumero();
        if (!numero) {
            mensagem_ = "\\v without a verse number";
            return;
        }
        if (capitulo_ == 0) {
            mensagem_ = "\\v before any \\c";
            return;
        }
        fecharParagrafo(Destino::versiculo);
        // An index, not a reference, because later push_back calls may move the vector's elements.
        atual_ = fonte_.versiculos.size();
        fonte_.versiculos.push_back({livro_, capitulo_, *numero, {}, std::move(titulosPendentes_)});
        // A moved-from vector is valid but unspecified, so it is cleared for the next titles.
        titulosPendentes_.clear();
    }

    void lerTexto() {
        // A '|' starts word attributes only inside a character marker; elsewhere it is text.
        // Searching from pos_ + 1 keeps it in that chunk.
        const bool atributos = texto_[pos_] == '|' && !caracteres_.empty();
        // In "\w grace|strong="H2587"\w*" the text is "grace", and the next chunk, from '|' to the
        // backslash, is dropped.
        std::size_t fim = texto_.find_first_of(atributos ? "\\" : "\\|", pos_ + 1);
        fim = std::min(fim, texto_.size());
        const std::string_view pedaco = texto_.substr(pos_, fim - pos_);
        // Text chunks are the only place besides avancar where a '\n' is passed, so linha_ stays
        // right for messages.
        linha_ += static_cast<int>(std::count(pedaco.begin(), pedaco.end(), '\n'));
        pos_ = fim;
        // Word attributes ("\w grace|strong="H2587"\w*") are not text.
        if (!atributos)
            escrever(aproximar1252(pedaco));
    }

    void escrever(const std::string& pedaco) {
        // Text inside a note, or inside any dropped character marker however deeply nested, is
        // lost.
        const bool descartado =
            nota_ || std::any_of(caracteres_.begin(), caracteres_.end(), [](const auto& c) {
                return marcasDeCaractereDescartado.contains(c);
            });
        if (descartado)
            return;
        const bool nomeDivino =
            std::find(caracteres_.begin(), caracteres_.end(), "nd") != caracteres_.end();
        const std::string texto = nomeDivino ? texto1252::maiusculas(pedaco) : pedaco;
        // With no destination, or a verse destination before any verse, the text is dropped.
        if (destino_ == Destino::versiculo && atual_)
            fonte_.versiculos[*atual_].texto += texto;
        else if (destino_ == Destino::titulo)
            titulosPendentes_.back() += texto;
    }

    // Collapses the blanks of what this file added.
    void finalizar() {
        for (std::size_t i = primeiro_; i < fonte_.versiculos.size(); ++i) {
            auto& v = fonte_.versiculos[i];
            v.texto = arrumarEspacos(v.texto);
            std::vector<std::string> titulos;
            for (const auto& t : v.titulos)
                if (auto limpo = arrumarEspacos(t); !limpo.empty())
                    titulos.push_back(std::move(limpo));
            v.titulos = std::move(titulos);
        }
    }

    const std::string& arquivo_;
    std::string_view texto_;
    TextoDaFonte& fonte_;
    // Taken from the verses already in fonte_ when the reader is built; this relies on fonte_
    // being declared first, since members are initialised in declaration order.
    const std::size_t primeiro_ = fonte_.versiculos.size();
    std::size_t pos_ = 0;
    int linha_ = 1;
    std::string mensagem_;
    std::string codigo_;
    int livro_ = -1;
    int capitulo_ = 0;
    std::optional<std::size_t> atual_;
    Destino destino_ = Destino::nenhum;
    std::vector<std::string> titulosPendentes_;
    // The open character markers, innermost last.
    std::vector<std::string> caracteres_;
    std::optional<int> nota_; // the line where the open note began
    std::string notaAberta_;
};

std::optional<std::string> conteudoUtf8(const std::string& arquivo, std::string& erro) {
    auto conteudo = Funclib::lerArquivo(arquivo);
    if (!conteudo) {
        erro = arquivo + ": cannot read the file";
        return std::nullopt;
    }
    // A UTF-8 byte order mark is dropped so the \id check sees the first character.
    if (conteudo->starts_with("\xEF\xBB\xBF"))
        conteudo->erase(0, 3);
    if (const auto linha = linhaNaoUtf8(*conteudo)) {
        erro = arquivo + ":" + std::to_string(*linha) + ": not UTF-8 text";
        return std::nullopt;
    }
    return conteudo;
}

} // namespace

// Stops at the first failing file and returns false; verses already appended to fonte stay there.
bool lerUsfm(const std::vector<std::string>& arquivos, TextoDaFonte& fonte, std::string& erro) {
    std::map<int, std::string> arquivoDoLivro;
    for (const auto& arquivo : arquivos) {
        const auto conteudo = conteudoUtf8(arquivo, erro);
        if (!conteudo)
            return false;
        LeitorDeArquivo leitor(arquivo, *conteudo, fonte);
        const auto livro = leitor.ler(erro);
        if (!livro)
            return false;
        if (*livro < 0) {
            // Appended once for each such file.
            fonte.livrosIgnorados.push_back(leitor.codigo());
            continue;
        }
        // Checked after reading, so the second file's verses are already appended when this fails.
        if (const auto [i, novo] = arquivoDoLivro.emplace(*livro, arquivo); !novo) {
            erro = arquivo + ":1: " + leitor.codigo() + " was already read from " + i->second;
            return false;
        }
    }
    return true;
}

std::vector<std::string> arquivosUsfmDaPasta(const std::string& pasta) {
    std::vector<std::string> arquivos;
    for (const char* mascara : {"*.usfm", "*.sfm"})
        for (const auto& nome : Funclib::listarArquivosComuns(pasta, mascara))
            arquivos.push_back(pasta + "/" + nome);
    // Sorting the full paths sets the reading order, and so which file of a repeated book is
    // reported as the earlier one.
    std::sort(arquivos.begin(), arquivos.end());
    return arquivos;
}
