// Importing a whole Bible from each kind of source. The file sources are written at
// start-up from the imported King James translation, so they hold its 31102 verses and
// its titles; the installed King James SWORD module is imported as a reader does it, by the
// importer in a fresh process.
#include "bench/bench_traducao.h"
#include "engine/funclib.h"
#include "engine/texto_1252.h"
#include "importer/importacao.h"
#include "importer/livros_da_grade.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Passes the text through texto1252::paraUtf8 and escapes &, < and >, which covers every place
// this file inserts text: element content only. For example, "a<b & c" becomes "a&lt;b &amp; c".
std::string xml(std::string_view texto1252) {
    std::string r;
    for (const char c : texto1252::paraUtf8(texto1252))
        r += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return r;
}

// What each source writes where the book, the chapter or the verse changes, from 1.
struct Escritor {
    // Called once at the start of each book, with the book number exactly as the list gives it.
    // Chapter and verse numbers arrive already raised by one.
    std::function<void(int livro)> livro;
    std::function<void(int livro, int capitulo)> capitulo;
    std::function<void(int livro, int capitulo, int versiculo, std::string_view titulo,
                       std::string_view texto)>
        versiculo;
    // Called after a book's last verse, before the next book's livro call, and once more after the
    // final verse of the translation.
    std::function<void()> fimDoLivro;
};

// Walks every verse in list order and calls the writer whenever the book or the chapter differs
// from the previous entry. The chapter test also compares books, so a one-chapter book followed by
// a book starting at chapter 1 still gets its chapter call.
void percorrerKjv(const Escritor& e) {
    const auto& lista = bench::kjv().lista;
    for (int i = 0; i < lista.quantidade(); ++i) {
        const int livro = lista.livroEm(i);
        const int capitulo = lista.capituloEm(i) + 1;
        if (i == 0 || livro != lista.livroEm(i - 1)) {
            if (i > 0)
                e.fimDoLivro();
            e.livro(livro);
        }
        if (i == 0 || capitulo != lista.capituloEm(i - 1) + 1 || livro != lista.livroEm(i - 1))
            e.capitulo(livro, capitulo);
        // Only the verse's first title, index 0, is passed to the writer.
        e.versiculo(livro, capitulo, lista.versiculoEm(i) + 1, lista.tituloEm(i, 0),
                    lista.textoEm(i));
    }
    e.fimDoLivro();
}

class Fontes {
public:
    // pasta_ is created first by its initialiser, then the three sources are written into it; any
    // failure while creating or writing aborts the process.
    Fontes() : pasta_(criarPasta()) {
        escreverUsfm();
        escreverZefania();
        escreverOsis();
    }
    // Deletes the folder with everything in it, including the import targets. The error_code
    // overload keeps a failed delete from throwing out of the destructor.
    ~Fontes() {
        std::error_code e;
        fs::remove_all(pasta_, e);
    }
    // Copying is deleted so only one object owns the folder and deletes it.
    Fontes(const Fontes&) = delete;
    Fontes& operator=(const Fontes&) = delete;

    std::string caminho(const std::string& nome) const { return (pasta_ / nome).string(); }

private:
    static fs::path criarPasta() {
        // mkdtemp replaces the trailing XXXXXX in place, so the string's buffer becomes the name
        // of the folder it created.
        std::string modelo = (fs::temp_directory_path() / "korim_bench_fontes.XXXXXX").string();
        if (!mkdtemp(modelo.data()))
            std::abort();
        return modelo;
    }

    void gravar(const std::string& texto, const std::string& nome) const {
        if (!Funclib::gravarArquivo(texto, caminho(nome)))
            std::abort();
    }

    void escreverUsfm() const {
        std::error_code e;
        fs::create_directory(pasta_ / "usfm", e);
        std::string livro;
        int numero = 0;
        // Each book is built up in livro and written to its own file at fimDoLivro, named by the
        // book number plus 100; for example, book 0 goes to usfm/100.usfm.
        percorrerKjv({[&](int l) {
                          numero = l;
                          livro = "\\id " + std::string(livrosDaGrade::codigo(l)) + "\n";
                      },
                      [&](int, int c) { livro += "\\c " + std::to_string(c) + "\n\\p\n"; },
                      [&](int, int, int v, std::string_view titulo, std::string_view texto) {
                          // A verse's title becomes an \s1 heading line just before that verse.
                          if (!titulo.empty())
                              livro += "\\s1 " + texto1252::paraUtf8(titulo) + "\n";
                          livro +=
                              "\\v " + std::to_string(v) + " " + texto1252::paraUtf8(texto) + "\n";
                      },
                      [&] { gravar(livro, "usfm/" + std::to_string(numero + 100) + ".usfm"); }});
    }

    void escreverZefania() const {
        std::string s =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XMLBIBLE biblename=\"KJV\">\n";
        // Records whether a CHAPTER element is open, so the next chapter or the book's end closes
        // it exactly once.
        bool capituloAberto = false;
        const auto fecharCapitulo = [&] {
            if (capituloAberto)
                s += "</CHAPTER>\n";
            capituloAberto = false;
        };
        percorrerKjv(
            {[&](int l) { s += "<BIBLEBOOK bnumber=\"" + std::to_string(l + 1) + "\">\n"; },
             [&](int, int c) {
                 fecharCapitulo();
                 s += "<CHAPTER cnumber=\"" + std::to_string(c) + "\">\n";
                 capituloAberto = true;
             },
             [&](int, int, int v, std::string_view titulo, std::string_view texto) {
                 if (!titulo.empty())
                     s += "<CAPTION>" + xml(titulo) + "</CAPTION>\n";
                 s += "<VERS vnumber=\"" + std::to_string(v) + "\">" + xml(texto) + "</VERS>\n";
             },
             [&] {
                 fecharCapitulo();
                 s += "</BIBLEBOOK>\n";
             }});
        gravar(s + "</XMLBIBLE>\n", "kjv.zefania.xml");
    }

    // Milestone chapters and container verses, as OSIS Bibles are commonly made.
    void escreverOsis() const {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText "
                        "osisIDWork=\"KJV\" xml:lang=\"en\">\n";
        // Holds the open chapter's osisID, the book's OSIS name, a dot and the chapter number; it
        // is empty when no chapter is open. Closing writes an eID milestone that matches the sID.
        std::string capitulo;
        const auto fecharCapitulo = [&] {
            if (!capitulo.empty())
                s += "<chapter eID=\"" + capitulo + "\"/>\n";
            capitulo.clear();
        };
        percorrerKjv({[&](int l) {
                          s += "<div type=\"book\" osisID=\"" +
                               std::string(livrosDaGrade::osis(l)) + "\">\n";
                      },
                      [&](int l, int c) {
                          fecharCapitulo();
                          capitulo = std::string(livrosDaGrade::osis(l)) + "." + std::to_string(c);
                          s += "<chapter sID=\"" + capitulo + "\" osisID=\"" + capitulo + "\"/>\n";
                      },
                      [&](int, int, int v, std::string_view titulo, std::string_view texto) {
                          if (!titulo.empty())
                              s += "<title>" + xml(titulo) + "</title>\n";
                          // Each verse's osisID extends the chapter's with a dot and the verse
                          // number; for example, chapter X.3, verse 16 gives X.3.16.
                          s += "<verse osisID=\"" + capitulo + "." + std::to_string(v) + "\">" +
                               xml(texto) + "</verse>\n";
                      },
                      [&] {
                          fecharCapitulo();
                          s += "</div>\n";
                      }});
        gravar(s + "</osisText></osis>\n", "kjv.osis");
    }

    fs::path pasta_;
};

// The sources are written once, on first use by any benchmark, and removed by the static's
// destructor when the program exits.
const Fontes& fontes() {
    static const Fontes f;
    return f;
}

// Imports into the same target folder on every iteration, with the source kind given by
// tipoDaFonte and a progress callback that does nothing. An iteration is flagged as an error when
// the import fails or when the report shows any empty place or a book count other than 66.
void importar(benchmark::State& estado, const std::string& fonte) {
    const std::string alvo = fontes().caminho("traducao");
    for (auto _ : estado) {
        RelatorioDaGrade relatorio;
        std::string erro;
        if (!importarArquivos(fonte, tipoDaFonte(fonte), alvo, relatorio, erro,
                              [](const std::string&) {}))
            estado.SkipWithError(erro.c_str());
        if (relatorio.lugaresVazios != 0 || relatorio.livrosEncontrados.size() != 66)
            estado.SkipWithError("the source does not fill the grid");
    }
}

void BM_ImportarOsis(benchmark::State& estado) {
    importar(estado, fontes().caminho("kjv.osis"));
}
BENCHMARK(BM_ImportarOsis)->Unit(benchmark::kMillisecond);

void BM_ImportarUsfm(benchmark::State& estado) {
    importar(estado, fontes().caminho("usfm"));
}
BENCHMARK(BM_ImportarUsfm)->Unit(benchmark::kMillisecond);

void BM_ImportarZefania(benchmark::State& estado) {
    importar(estado, fontes().caminho("kjv.zefania.xml"));
}
BENCHMARK(BM_ImportarZefania)->Unit(benchmark::kMillisecond);

// The importer run on a module, as the translation window runs it; false when it fails.
bool executarImportador(const std::string& modulo, const std::string& pasta) {
    // Copies the values into local strings, because posix_spawn's argument array needs non-const
    // char pointers.
    std::string programa = KORIM_IMPORTADOR;
    std::string nome = modulo;
    std::string destino = pasta;
    char* argumentos[] = {programa.data(), nome.data(), destino.data(), nullptr};
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // The importer's standard output and error go to /dev/null, so its messages do not mix with
    // the benchmark report.
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    pid_t processo = 0;
    // The child gets the current environment. Success needs the spawn to succeed, the wait to
    // return this child, a normal exit and status 0.
    const int falha =
        posix_spawn(&processo, programa.c_str(), &acoes, nullptr, argumentos, environ);
    posix_spawn_file_actions_destroy(&acoes);
    int estado = 0;
    return falha == 0 && waitpid(processo, &estado, 0) == processo && WIFEXITED(estado) &&
           WEXITSTATUS(estado) == 0;
}

void BM_ImportarModuloSword(benchmark::State& estado) {
    const std::string alvo = fontes().caminho("modulo");
    for (auto _ : estado)
        if (!executarImportador("engKJV2006eb", alvo))
            estado.SkipWithError("the importer could not import the King James module");
}
BENCHMARK(BM_ImportarModuloSword)->Unit(benchmark::kMillisecond);

} // namespace
