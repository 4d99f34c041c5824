/*
 * Exports the reader's stores (marks, notes, marcadores, porta_versiculos and history) to a folder
 * of CSV files, a notes subfolder, a readable HTML page and a manifest, and imports such a folder
 * back. Export loads the current translation into a Biblia and runs each store's exporter in turn
 * over one Exportacao, whose Paginas cache and Pagina collector gather what the HTML page lists.
 * Import checks the manifest's marker, copies every store into a backup folder, then runs each
 * importer over one Importacao, merging or replacing by Modo. In both directions the first failure
 * stops the steps after it.
 */
#include "engine/dados_abertos.h"

#include "engine/arquivo_de_nota.h"
#include "engine/arquivo_empacotado.h"
#include "engine/biblia.h"
#include "engine/grade_do_historico.h"
#include "engine/historico_versiculos.h"
#include "engine/importacao_de_traducao.h"
#include "engine/linguagem_interface.h"
#include "engine/marcadores.h"
#include "engine/marcas_de_texto.h"
#include "engine/notas.h"
#include "engine/passagem_biblica.h"
#include "engine/porta_versiculos.h"
#include "engine/texto_1252.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace dadosAbertos {
namespace {

namespace arquivos {
// These are names inside the export folder: notas is a subfolder and the others are files.
constexpr const char* marcas = "marcas.csv";
constexpr const char* marcadores = "marcadores.csv";
constexpr const char* portaVersiculos = "porta_versiculos.csv";
constexpr const char* historico = "historico.csv";
constexpr const char* leiaMe = "LEIA-ME.html";
constexpr const char* manifesto = "manifesto.json";
constexpr const char* notas = "notas";
} // namespace arquivos

// The marker every manifest holds, by which a folder is known as an export.
constexpr std::string_view formato = "\"formato\": \"korim-dados\"";

// The stores and the Biblia text go out through texto1252::paraUtf8, and the importers convert
// back with texto1252::deUtf8.
std::string utf8(std::string_view texto1252) {
    return texto1252::paraUtf8(texto1252);
}

std::string numero(int n) {
    return std::to_string(n);
}

// The message of a file that could not be written or read; false, for the caller to return.
bool naoGravou(std::string& erro, const Textos& textos, const std::string& caminho) {
    // erro gets the language's message, a space, then the path.
    erro = textos.falhaAoGravar + " " + caminho;
    return false;
}
bool naoLeu(std::string& erro, const Textos& textos, const std::string& caminho) {
    erro = textos.falhaAoLer + " " + caminho;
    return false;
}

// ---- Verse references ----

bool livroValido(int livro) {
    // Book indices run from 0 to ListaVersiculos::livros - 1. A Referencia's default of -1 fails
    // this test, which is how an unknown verse is kept out of every column.
    return livro >= 0 && livro < ListaVersiculos::livros;
}

// A reference that could not be read keeps -1 in every member. Only the book is checked before
// use.
struct Referencia {
    int livro = -1;
    int capitulo = -1;
    int versiculo = -1;
};

// What the exported rows say of a verse: the book in the interface language, the chapter
// and the verse from 1, the verse's text; all UTF-8.
class Versiculos {
public:
    explicit Versiculos(const Biblia& biblia) : biblia_(biblia) {}

    // Only the book is checked: chapter and verse are passed to procurarVersiculo as they are.
    bool existe(const Referencia& r) const { return livroValido(r.livro); }
    std::string livro(int livro) const {
        return livroValido(livro) ? utf8(biblia_.ferramentas.nomeLivro(livro)) : "";
    }
    std::string texto(const Referencia& r) const {
        if (!existe(r))
            return {};
        return utf8(biblia_.lista.procurarVersiculo(r.livro, r.capitulo, r.versiculo).texto);
    }
    std::string referencia(const Referencia& r) const {
        if (!existe(r))
            return {};
        // Chapter and verse are kept from 0 and written from 1, so {18, 22, 0} becomes the book's
        // name followed by " 23:1".
        return livro(r.livro) + " " + numero(r.capitulo + 1) + ":" + numero(r.versiculo + 1);
    }
    // The book, chapter and verse columns of a row.
    std::vector<std::string> colunas(const Referencia& r) const {
        // An unknown verse still gives three empty cells, so the row keeps the header's column
        // count.
        if (!existe(r))
            return {"", "", ""};
        return {livro(r.livro), numero(r.capitulo + 1), numero(r.versiculo + 1)};
    }

private:
    const Biblia& biblia_;
};

// The pages of the open book, each built once.
class Paginas {
public:
    explicit Paginas(Biblia& biblia) : biblia_(biblia) {}

    // A page past the book's last (a mark made elsewhere) has an empty column: building it
    // would leave the page built before in its place.
    const TPaginaBiblica::st_coluna& coluna(int pagina, char letra) {
        // One shared empty column is returned for every out-of-range page, so a caller may keep
        // the reference it gets.
        static const TPaginaBiblica::st_coluna vazia;
        if (pagina < 0 || pagina > TPaginaBiblica::ultimaPagina)
            return vazia;
        auto achada = paginas_.find(pagina);
        if (achada == paginas_.end()) {
            // montarPagina writes into the composer's single page model. The built page is copied
            // into the map at once, before any other page is built over it.
            biblia_.ferramentas.montarPagina(pagina);
            achada = paginas_.emplace(pagina, biblia_.ferramentas.pagina.pagina).first;
        }
        // Any column letter other than colunaDireita reads the left column.
        return achada->second.coluna[letra == marcasDeTexto::colunaDireita ? 1 : 0];
    }

    // The column's text as the offsets of the marks count it.
    static std::string texto(const TPaginaBiblica::st_coluna& c) {
        // Every line ends with CR LF, so an offset counts two characters for each line break.
        std::string r;
        for (const auto& linha : c.linhas)
            r += linha + "\r\n";
        return r;
    }

    // The verse a place of the column belongs to: the verse it lies in, or the next one
    // after a heading, or the last.
    static Referencia versiculoEm(const TPaginaBiblica::st_coluna& c, int posicao) {
        // n is the smaller of the verse count and the number of references, so referencias is
        // never indexed past its end.
        const int n = std::min<int>(c.qtdVersiculos, static_cast<int>(c.referencias.size()));
        if (n == 0)
            return {};
        // A position at or past every verse's end falls to the last verse. With ends {40, 95},
        // position 120 gives index 1, and position 40 also gives index 1 because each end is
        // exclusive.
        int achado = n - 1;
        for (int i = 0; i < n; ++i)
            if (posicao < c.fimVersiculo[static_cast<std::size_t>(i)]) {
                achado = i;
                break;
            }
        return referenciaDaLinha(c.referencias[static_cast<std::size_t>(achado)]);
    }

    static Referencia referenciaDaLinha(const std::string& linha) {
        // A reference line holds book, chapter and verse as fields 0, 1 and 2, separated by
        // spaces. If any of them is not an integer, the whole reference is the unknown one.
        const auto l = Funclib::lerInteiro(Funclib::campo(linha, 0, ' '));
        const auto c = Funclib::lerInteiro(Funclib::campo(linha, 1, ' '));
        const auto v = Funclib::lerInteiro(Funclib::campo(linha, 2, ' '));
        return l && c && v ? Referencia{*l, *c, *v} : Referencia{};
    }

private:
    Biblia& biblia_;
    std::map<int, TPaginaBiblica::st_pagina> paginas_;
};

// ---- The readable page ----

std::string html(std::string_view texto) {
    std::string r;
    Funclib::anexarEscapado(r, texto);
    return r;
}

// The page's items under each book (what names no book last), each under its section.
class Pagina {
public:
    // semLivro is one past the last book index, so in the ordered map the items with no book sort
    // after every book.
    static constexpr int semLivro = ListaVersiculos::livros;

    void acrescentar(int livro, int secao, std::string item) {
        const int chave = livroValido(livro) ? livro : semLivro;
        itens_[{chave, secao}].push_back(std::move(item));
    }

    std::string escrever(const Textos& textos, const Versiculos& versiculos) const {
        std::string r = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                        html(textos.tituloDaPagina) +
                        "</title>\n<style>body{font-family:serif;max-width:50em;margin:auto;"
                        "padding:1em}h2{border-bottom:1px solid #999}blockquote{color:#444}"
                        ".nota{white-space:pre-wrap}</style>\n</head>\n<body>\n<h1>" +
                        html(textos.tituloDaPagina) + "</h1>\n";
        int livroAtual = -1;
        // The map is ordered by book, then by section. Each book's heading is therefore written
        // once, before its sections in Secao order.
        for (const auto& [chave, itens] : itens_) {
            const auto [livro, secao] = chave;
            if (livro != livroAtual) {
                // For semLivro, versiculos.livro returns the empty text, so those items sit under
                // an empty heading.
                r += "<h2>" + html(versiculos.livro(livro)) + "</h2>\n";
                livroAtual = livro;
            }
            // Items are written as given. Callers escape their own text because they mix markup
            // such as <b> into it.
            r += "<h3>" + html(textos.secoes[static_cast<std::size_t>(secao)]) + "</h3>\n<ul>\n";
            for (const auto& item : itens)
                r += "<li>" + item + "</li>\n";
            r += "</ul>\n";
        }
        return r + "</body>\n</html>\n";
    }

private:
    std::map<std::pair<int, int>, std::vector<std::string>> itens_;
};

// The enumerators index textos.secoes, and their order is the order in which sections appear under
// a book.
enum Secao { secaoMarcas, secaoNotas, secaoMarcadores, secaoPorta, secaoHistorico };

std::string itemComVersiculo(const Versiculos& v, const Referencia& r, const std::string& antes,
                             const std::string& depois) {
    // antes and depois are inserted without escaping; only the reference and the verse text are
    // escaped here.
    return antes + "<b>" + html(v.referencia(r)) + "</b> " + depois + "<blockquote>" +
           html(v.texto(r)) + "</blockquote>";
}

// ---- Export, store by store ----

struct Exportacao {
    std::string pasta;
    const Textos& textos;
    const Conversor& conversor;
    Biblia& biblia;
    Versiculos versiculos;
    Paginas paginas;
    Pagina leiaMe;
    // contagem counts the records each exporter handled. It goes into the manifest and back to the
    // caller of exportar.
    Contagem contagem;
    std::string erro;

    // The exported files are copies, not the reader's stores: written straight, without the
    // stores' temporary file, flush and rename, which would cost a thousand notes a second.
    bool gravar(const std::string& nome, std::string_view conteudo) {
        const std::string caminho = pasta + "/" + nome;
        // Binary mode writes the bytes as given, so the CSV rows keep their CR LF.
        std::FILE* arquivo = std::fopen(caminho.c_str(), "wb");
        const bool escrito =
            arquivo && std::fwrite(conteudo.data(), 1, conteudo.size(), arquivo) == conteudo.size();
        // fclose runs whenever fopen succeeded, even after a short write. A failed close also
        // counts as a failure to write.
        if (arquivo && std::fclose(arquivo) == 0 && escrito)
            return true;
        return naoGravou(erro, textos, caminho);
    }
};

// Any letter other than the three pens' gets the fourth name, textos.cores[3].
std::string nomeDaCor(const Textos& textos, char letra) {
    switch (letra) {
    case marcasDeTexto::letraVermelha:
        return textos.cores[0];
    case marcasDeTexto::letraVerde:
        return textos.cores[1];
    case marcasDeTexto::letraAzul:
        return textos.cores[2];
    default:
        return textos.cores[3];
    }
}

std::string umaLinha(std::string texto) {
    // CR LF is replaced first, so it becomes one space rather than two. Lone LF and CR are
    // replaced after it, and the words then fit on one line.
    texto = Funclib::substituirTudo(texto, "\r\n", " ");
    std::replace(texto.begin(), texto.end(), '\n', ' ');
    std::replace(texto.begin(), texto.end(), '\r', ' ');
    return texto;
}

bool exportarMarcas(Exportacao& e) {
    Funclib::ListaDeLinhas linhas;
    // The marks come from the current translation's store.
    marcasDeTexto::Loja(Biblia::pastaDaTraducaoAtual()).carregar(linhas);
    std::string csv = linhaCsv({"livro", "capitulo", "versiculo", "cor", "palavras",
                                "texto_do_versiculo", "chave", "inicio", "tamanho", "letra"});
    for (const auto& m : marcasDeTexto::todasAsMarcas(linhas)) {
        const auto& coluna = e.paginas.coluna(m.pagina, m.coluna);
        const std::string texto = Paginas::texto(coluna);
        // inicio and tamanho are offsets into the column text as Paginas::texto builds it. A start
        // at or past its end gives no words, and substr shortens a length that runs past the end.
        const auto inicio = static_cast<std::size_t>(m.marca.inicio);
        const std::string palavras =
            inicio < texto.size()
                ? utf8(umaLinha(texto.substr(inicio, static_cast<std::size_t>(m.marca.tamanho))))
                : std::string();
        // The mark's verse is the one its start lies in.
        const Referencia r = Paginas::versiculoEm(coluna, m.marca.inicio);
        auto campos = e.versiculos.colunas(r);
        const std::string cor = nomeDaCor(e.textos, m.marca.letra);
        // After the reader's columns, the row carries the raw fields chave, inicio, tamanho and
        // letra. importarMarcas reads only these back.
        campos.insert(campos.end(),
                      {cor, palavras, e.versiculos.texto(r),
                       marcasDeTexto::chave(m.pagina, m.coluna), numero(m.marca.inicio),
                       numero(m.marca.tamanho), std::string(1, m.marca.letra)});
        csv += linhaCsv(campos);
        e.leiaMe.acrescentar(
            r.livro, secaoMarcas,
            itemComVersiculo(e.versiculos, r, "", "(" + html(cor) + ") «" + html(palavras) + "»"));
        ++e.contagem.marcas;
    }
    return e.gravar(arquivos::marcas, csv);
}

// A 64-bit FNV-1a digest in hex: what a note's Markdown was when it was written, so an
// edited one is told from an untouched one.
std::string resumo(std::string_view texto) {
    // This is FNV-1a: starting from the offset basis, each byte is XORed in and the hash is then
    // multiplied by the 64-bit prime.
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : texto) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char r[17] = {};
    // to_chars writes at most 16 lowercase hex digits without leading zeros. The zeroed 17th byte
    // ends the string.
    std::to_chars(r, r + 16, h, 16);
    return r;
}

constexpr std::string_view inicioDoResumo = "<!-- korim: ";
constexpr std::string_view fimDoResumo = " -->";

// The Markdown file of a note: its title, the digest of the body, and the body.
std::string arquivoMarkdown(const std::string& titulo, const std::string& corpo) {
    // The digest covers corpo alone, so lerMarkdown can compare it with the body it finds after
    // the marker.
    return "# " + titulo + "\n\n" + std::string(inicioDoResumo) + resumo(corpo) +
           std::string(fimDoResumo) + "\n\n" + corpo;
}

struct Markdown {
    std::string corpo;
    bool editado = false;
};

// The body of a note's Markdown file and whether it changed since it was written; a file
// without the export's heading is all body, and edited.
Markdown lerMarkdown(std::string_view arquivo) {
    const std::size_t comeco = arquivo.find(inicioDoResumo);
    // A file that does not start with "# ", or that lacks the marker, is taken as written by hand:
    // the whole file is the body.
    if (!arquivo.starts_with("# ") || comeco == std::string_view::npos)
        return {std::string(arquivo), true};
    const std::size_t fim = arquivo.find(fimDoResumo, comeco);
    if (fim == std::string_view::npos)
        return {std::string(arquivo), true};
    const std::string_view digest =
        arquivo.substr(comeco + inicioDoResumo.size(), fim - comeco - inicioDoResumo.size());
    std::string_view corpo = arquivo.substr(fim + fimDoResumo.size());
    // The two line breaks that arquivoMarkdown puts after the marker are dropped. If an editor
    // changed them, the digest no longer matches and the note counts as edited.
    if (corpo.starts_with("\n\n"))
        corpo.remove_prefix(2);
    // The note is edited when the digest stored in the file differs from the digest of the body
    // found now.
    return {std::string(corpo), digest != resumo(corpo)};
}

std::string tituloDaNota(Exportacao& e, const notas::ChaveDeNota& chave) {
    const char letra = chave.lado == notas::Lado::direito ? marcasDeTexto::colunaDireita
                                                          : marcasDeTexto::colunaEsquerda;
    const auto& coluna = e.paginas.coluna(chave.pagina, letra);
    // Pages are kept from 0 and named from 1, so page index 4 is named 5. The title then adds the
    // column's first reference and, when it has more than one, " - " and its last.
    std::string titulo = e.textos.pagina + " " + numero(chave.pagina + 1) + ", " +
                         e.textos.colunas[chave.lado == notas::Lado::direito ? 1 : 0];
    if (!coluna.referencias.empty()) {
        titulo +=
            ": " + e.versiculos.referencia(Paginas::referenciaDaLinha(coluna.referencias.front()));
        if (coluna.referencias.size() > 1)
            titulo += " - " + e.versiculos.referencia(
                                  Paginas::referenciaDaLinha(coluna.referencias.back()));
    }
    return titulo;
}

bool exportarNotas(Exportacao& e) {
    const std::string destino = e.pasta + "/" + arquivos::notas;
    if (!Funclib::criarPastas(destino)) {
        return naoGravou(e.erro, e.textos, destino);
    }
    const std::string origem = notas::pastaDasNotas();
    // Only files whose name parses to a note key, and equals exactly the name that key gives, are
    // exported. Other files in the notes folder are skipped.
    for (const auto& nome : Funclib::listarArquivosComuns(origem, "*")) {
        const auto chave = notas::chaveDoArquivo(nome);
        if (!chave || nome != notas::nomeDoArquivo(*chave))
            continue;
        const auto rtf = Funclib::lerArquivo(origem + "/" + nome);
        if (!rtf) {
            return naoLeu(e.erro, e.textos, origem + "/" + nome);
        }
        const std::string base = Funclib::nomeSemExtensao(nome);
        const std::string titulo = tituloDaNota(e, *chave);
        // A note the converter cannot turn into Markdown still gets its .md file, with an empty
        // body.
        const std::string corpo = e.conversor.paraMarkdown(*rtf).value_or("");
        // Both the RTF and the Markdown are written. importarNotas keeps the RTF unless the
        // Markdown was edited or the RTF is absent.
        if (!e.gravar(std::string(arquivos::notas) + "/" + base + ".rtf", *rtf) ||
            !e.gravar(std::string(arquivos::notas) + "/" + base + ".md",
                      arquivoMarkdown(titulo, corpo)))
            return false;
        const char letra = chave->lado == notas::Lado::direito ? marcasDeTexto::colunaDireita
                                                               : marcasDeTexto::colunaEsquerda;
        const auto& coluna = e.paginas.coluna(chave->pagina, letra);
        e.leiaMe.acrescentar(coluna.livro, secaoNotas,
                             "<b>" + html(titulo) + "</b><div class=\"nota\">" + html(corpo) +
                                 "</div>");
        ++e.contagem.notas;
    }
    return true;
}

bool exportarMarcadores(Exportacao& e) {
    std::string csv = linhaCsv({"marcador", "ligado", "livro", "capitulo", "versiculo",
                                "texto_do_versiculo", "referencia", "livro_indice", "pagina"});
    // Every marcador slot is written to the CSV, on or off, and counted. The HTML page lists only
    // the slots that are on.
    for (int i = 0; i < marcadores::quantidade; ++i) {
        const Marcador m = marcadores::ler(i);
        // Only a reference that parses to a single verse names a verse. Any other reference gives
        // empty verse columns.
        const st_passagem p = interpretarReferencia(m.referencia);
        const Referencia r = p.tipo == st_passagem::tipoVersiculo
                                 ? Referencia{p.livro, p.capitulo, p.versiculo_de}
                                 : Referencia{};
        // Slots are numbered from 1 in the file, and importarMarcadores subtracts 1.
        auto campos = std::vector<std::string>{numero(i + 1), m.ativo ? "1" : "0"};
        for (auto& c : e.versiculos.colunas(r))
            campos.push_back(std::move(c));
        campos.insert(campos.end(), {e.versiculos.texto(r), utf8(m.referencia), numero(m.livro),
                                     numero(m.pagina)});
        csv += linhaCsv(campos);
        if (m.ativo)
            e.leiaMe.acrescentar(
                m.livro, secaoMarcadores,
                itemComVersiculo(e.versiculos, r,
                                 html(e.textos.marcador) + " " + numero(i + 1) + ": ", ""));
        ++e.contagem.marcadores;
    }
    return e.gravar(arquivos::marcadores, csv);
}

bool exportarPortaVersiculos(Exportacao& e, bool& exibirAoIniciar) {
    const auto colecao =
        porta_versiculos::ArquivoPortaVersiculos::ler(Funclib::caminhoDados("portavers.bbl"));
    // The start-up flag belongs to the whole collection but is repeated on every row. In replace
    // mode, importarPortaVersiculos reads it back from the rows.
    exibirAoIniciar = colecao.exibirNaInicializacao();
    std::string csv = linhaCsv({"numero", "livro", "capitulo", "versiculo", "texto_do_versiculo",
                                "comentario", "mostrar_ao_iniciar", "livro_indice"});
    // Only live records are exported, and a number whose record cannot be read is skipped.
    for (const int n : colecao.registrosVivos()) {
        const auto registro = colecao.registro(n);
        if (!registro)
            continue;
        const Referencia r{registro->livro, registro->capitulo, registro->versiculo};
        auto campos = std::vector<std::string>{numero(registro->numero)};
        for (auto& c : e.versiculos.colunas(r))
            campos.push_back(std::move(c));
        const std::string comentario = utf8(registro->comentario);
        campos.insert(campos.end(), {e.versiculos.texto(r), comentario, exibirAoIniciar ? "1" : "0",
                                     numero(registro->livro)});
        csv += linhaCsv(campos);
        e.leiaMe.acrescentar(
            r.livro, secaoPorta,
            itemComVersiculo(e.versiculos, r, "", "<i>" + html(comentario) + "</i>"));
        ++e.contagem.portaVersiculos;
    }
    return e.gravar(arquivos::portaVersiculos, csv);
}

bool exportarHistorico(Exportacao& e) {
    const auto linhas = HistoricoVersiculos().carregar();
    std::string csv =
        linhaCsv({"data", "hora", "livro", "capitulo", "versiculo", "texto_do_versiculo",
                  "ferramenta", "livro_indice", "ferramenta_codigo"});
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        const auto entrada = gradeDoHistorico::lerEntrada(linhas[i]);
        if (!entrada)
            continue;
        // dataHora holds the date and the time joined by "::". Without that separator the whole
        // value is the date and the time is empty; importarHistorico joins them back the same way.
        const std::size_t separador = entrada->dataHora.find("::");
        const std::string data = utf8(entrada->dataHora.substr(0, separador));
        const std::string hora =
            separador == std::string::npos ? "" : utf8(entrada->dataHora.substr(separador + 2));
        const Referencia r{entrada->livro, entrada->capitulo, entrada->versiculo};
        const std::string ferramenta =
            utf8(gradeDoHistorico::nomeDaFerramenta(entrada->ferramenta, e.textos.ferramentas));
        auto campos = std::vector<std::string>{data, hora};
        for (auto& c : e.versiculos.colunas(r))
            campos.push_back(std::move(c));
        campos.insert(campos.end(), {e.versiculos.texto(r), ferramenta, numero(entrada->livro),
                                     numero(entrada->ferramenta)});
        csv += linhaCsv(campos);
        e.leiaMe.acrescentar(r.livro, secaoHistorico,
                             itemComVersiculo(e.versiculos, r, html(data + " " + hora) + " ",
                                              "(" + html(ferramenta) + ")"));
        ++e.contagem.historico;
    }
    return e.gravar(arquivos::historico, csv);
}

// Quotes and backslashes are escaped with a backslash. Control characters become spaces, so no
// escape such as \n is ever needed; bytes from 0x80 up pass unchanged.
std::string json(std::string_view texto) {
    std::string r = "\"";
    for (const char c : texto) {
        if (c == '"' || c == '\\')
            r += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 0x20)
            r += ' ';
        else
            r += c;
    }
    return r + "\"";
}

std::string manifesto(const Contagem& c, bool exibirAoIniciar) {
    const std::string traducao = Biblia::pastaDaTraducaoAtual();
    const std::string bbl = Funclib::caminhoDados("bbl/");
    // traducao is written relative to the bbl/ folder when it lies under it. That relative form is
    // what traducaoDasMarcas reads back.
    return "{\n  " + std::string(formato) + ",\n  \"versao\": " + numero(versaoDoFormato) +
           ",\n  \"traducao\": " +
           json(utf8(traducao.starts_with(bbl) ? traducao.substr(bbl.size()) : traducao)) +
           ",\n  \"idioma\": " + json(utf8(TLinguagemInterface().pasta)) +
           ",\n  \"porta_versiculos_ao_iniciar\": " + (exibirAoIniciar ? "true" : "false") +
           ",\n  \"contagens\": {\n    \"marcas\": " + numero(c.marcas) +
           ",\n    \"notas\": " + numero(c.notas) +
           ",\n    \"marcadores\": " + numero(c.marcadores) +
           ",\n    \"porta_versiculos\": " + numero(c.portaVersiculos) +
           ",\n    \"historico\": " + numero(c.historico) + "\n  }\n}\n";
}

// ---- Import, store by store ----

enum Motivo {
    // The enumerators index textos.motivos, which is filled from consecutive lines of the language
    // file.
    naoEMarca,
    naoEMarcador,
    naoEVersiculo,
    naoEEntrada,
    aspasAbertas,
    notaIlegivel,
    grandeDemais
};

// The text of a file's content, or none when it is missing or too large (then named).
std::optional<std::string> lerDaPasta(const std::string& caminho, const std::string& nome,
                                      const Textos& textos, ResultadoDaImportacao& resultado) {
    // A missing file is not an error: that store is simply not imported.
    if (!Funclib::arquivoExiste(caminho))
        return std::nullopt;
    auto conteudo = Funclib::lerArquivo(caminho, tamanhoMaximoDoArquivo);
    if (!conteudo)
        resultado.ignoradas.push_back(nome + ":1: " + textos.motivos[grandeDemais]);
    return conteudo;
}

// A CSV file of the folder by its header's column names.
class Planilha {
public:
    Planilha(const std::string& pasta, const char* nome, const Textos& textos,
             ResultadoDaImportacao& resultado)
        : nome_(nome), textos_(textos), resultado_(resultado) {
        const auto conteudo = lerDaPasta(pasta + "/" + nome, nome, textos, resultado);
        if (!conteudo)
            return;
        presente_ = true;
        std::string_view texto = *conteudo;
        if (texto.starts_with("\xEF\xBB\xBF")) // a byte-order mark a spreadsheet may add
            texto.remove_prefix(3);
        TabelaCsv tabela = lerCsv(texto);
        // A quoted field still open at the end stops the parse. The line where it began is
        // reported, and the records read before it are still imported.
        if (tabela.linhaSemFim)
            ignorar(*tabela.linhaSemFim, aspasAbertas);
        if (tabela.registros.empty())
            return;
        // The first record is the header: each column name maps to its index. A repeated name
        // keeps the later index.
        for (std::size_t i = 0; i < tabela.registros.front().campos.size(); ++i)
            colunas_[tabela.registros.front().campos[i]] = i;
        registros_.assign(tabela.registros.begin() + 1, tabela.registros.end());
    }

    bool presente() const { return presente_; }
    const std::vector<RegistroCsv>& registros() const { return registros_; }

    std::optional<std::string> texto(const RegistroCsv& r, const std::string& coluna) const {
        const auto c = colunas_.find(coluna);
        // A column missing from the header, or a row too short to reach it, gives none, so the
        // caller rejects the row rather than reading a wrong column.
        if (c == colunas_.end() || c->second >= r.campos.size())
            return std::nullopt;
        return r.campos[c->second];
    }
    std::optional<int> inteiro(const RegistroCsv& r, const std::string& coluna) const {
        const auto t = texto(r, coluna);
        return t ? Funclib::lerInteiro(*t) : std::nullopt;
    }
    void ignorar(int linha, Motivo motivo) {
        // Each message has the form name:line: reason.
        resultado_.ignoradas.push_back(std::string(nome_) + ":" + numero(linha) + ": " +
                                       textos_.motivos[motivo]);
    }

private:
    const char* nome_;
    const Textos& textos_;
    ResultadoDaImportacao& resultado_;
    bool presente_ = false;
    std::map<std::string, std::size_t> colunas_;
    std::vector<RegistroCsv> registros_;
};

// The reader's records a merge finds already there: a record of the folder that matches one
// of them, each match used once, is not added again, so importing the same folder twice adds
// nothing and records that repeat on purpose keep their number.
template <typename Registro> class JaPresentes {
public:
    // The counter keeps duplicates apart. Two identical present records let two identical imported
    // records pass without being added; a third would be added.
    void guardar(Registro r) { ++contagem_[std::move(r)]; }
    // True, and the match used up, when the record is already there.
    bool usar(const Registro& r) {
        const auto achado = contagem_.find(r);
        if (achado == contagem_.end() || achado->second == 0)
            return false;
        --achado->second;
        return true;
    }

private:
    std::map<Registro, int> contagem_;
};

struct Importacao {
    std::string pasta;
    std::string traducao; // the folder whose marks the import writes
    Modo modo;
    const Textos& textos;
    const Conversor& conversor;
    ResultadoDaImportacao& resultado;
    std::string erro;

    bool gravar(std::string_view conteudo, const std::string& caminho) {
        if (Funclib::gravarArquivo(conteudo, caminho))
            return true;
        return naoGravou(erro, textos, caminho);
    }
};

bool importarMarcas(Importacao& im) {
    Planilha planilha(im.pasta, arquivos::marcas, im.textos, im.resultado);
    if (!planilha.presente())
        return true;
    const marcasDeTexto::Loja loja(im.traducao);
    Funclib::ListaDeLinhas linhas;
    // Merging starts from the store's records and replacing starts empty. A store that cannot be
    // read ends the merge with an error before anything is written to it.
    if (im.modo == Modo::juntar && !loja.carregar(linhas)) {
        return naoLeu(im.erro, im.textos, loja.arquivo());
    }
    if (im.modo == Modo::substituir)
        linhas.clear();
    using Chave = std::tuple<int, char, int, int, char>;
    // Two marks are the same when page, column, start, length and letter all match.
    const auto chaveDa = [](const marcasDeTexto::MarcaDaPagina& m) {
        return Chave{m.pagina, m.coluna, m.marca.inicio, m.marca.tamanho, m.marca.letra};
    };
    JaPresentes<Chave> presentes;
    for (const auto& m : marcasDeTexto::todasAsMarcas(linhas))
        presentes.guardar(chaveDa(m));
    for (const auto& r : planilha.registros()) {
        const auto chave = planilha.texto(r, "chave");
        const auto inicio = planilha.inteiro(r, "inicio");
        const auto tamanho = planilha.inteiro(r, "tamanho");
        const auto letra = planilha.texto(r, "letra");
        Funclib::ListaDeLinhas registro;
        // The row's raw fields are rebuilt into one store record and parsed with todasAsMarcas, so
        // only rows the store itself could read pass. A missing field leaves the record empty, and
        // the row is rejected.
        if (chave && inicio && tamanho && letra)
            registro = {*chave, numero(*inicio), numero(*tamanho), *letra};
        const auto lida = marcasDeTexto::todasAsMarcas(registro);
        // Only the pens' and the eraser's letters: another character, a line break among
        // them, would break the store's records.
        if (lida.empty() ||
            std::string_view("rgbe").find(lida.front().marca.letra) == std::string_view::npos) {
            planilha.ignorar(r.linha, naoEMarca);
            continue;
        }
        const auto& m = lida.front();
        // Each valid row is counted, even when it is already present and not added again.
        ++im.resultado.contagem.marcas;
        if (!presentes.usar(chaveDa(m)))
            marcasDeTexto::acrescentar(linhas, m.pagina, m.coluna, m.marca.inicio, m.marca.tamanho,
                                       m.marca.letra);
    }
    // The store is written in both modes, even when no row was added.
    if (!loja.gravar(linhas)) {
        return naoGravou(im.erro, im.textos, loja.arquivo());
    }
    return true;
}

bool importarNotas(Importacao& im) {
    const std::string origem = im.pasta + "/" + arquivos::notas;
    const std::string destino = notas::pastaDasNotas();
    if (!std::filesystem::is_directory(origem))
        return true;
    const auto nomes = Funclib::listarArquivosComuns(origem, "*");
    if (!Funclib::criarPastas(destino)) {
        return naoGravou(im.erro, im.textos, destino);
    }
    std::set<std::string> importadas;
    for (const auto& nome : nomes) {
        const std::string base = Funclib::nomeSemExtensao(nome);
        // The key is read from the base name with .bbl appended, so base.rtf and base.md give one
        // key. Whichever file comes second is skipped through importadas.
        const auto chave = notas::chaveDoArquivo(base + ".bbl");
        if (!chave || !importadas.insert(base).second)
            continue;
        const std::string nomeNaPasta = std::string(arquivos::notas) + "/" + base;
        const auto rtf =
            lerDaPasta(origem + "/" + base + ".rtf", nomeNaPasta + ".rtf", im.textos, im.resultado);
        const auto md =
            lerDaPasta(origem + "/" + base + ".md", nomeNaPasta + ".md", im.textos, im.resultado);
        // The RTF is used as it is, unless a Markdown file exists and was edited or there is no
        // RTF; then the Markdown body is converted. A failed conversion leaves no content even
        // when an RTF was there, and the note is reported as unreadable.
        std::optional<std::string> conteudo = rtf;
        if (md) {
            const Markdown lido = lerMarkdown(*md);
            if (lido.editado || !rtf)
                conteudo = im.conversor.paraRtf(lido.corpo);
        }
        if (!conteudo) {
            im.resultado.ignoradas.push_back(nomeNaPasta +
                                             ".md:1: " + im.textos.motivos[notaIlegivel]);
            continue;
        }
        ++im.resultado.contagem.notas;
        if (!im.gravar(*conteudo, notas::caminhoDoArquivo(*chave)))
            return false;
    }
    // Replace mode removes each note file in the reader's folder that gives a key whose base name
    // was not imported. Files that give no key are kept.
    if (im.modo == Modo::substituir)
        for (const auto& nome : Funclib::listarArquivosComuns(destino, "*")) {
            std::error_code falha;
            if (notas::chaveDoArquivo(nome) && !importadas.count(Funclib::nomeSemExtensao(nome)) &&
                !std::filesystem::remove(destino + "/" + nome, falha)) {
                return naoGravou(im.erro, im.textos, destino + "/" + nome);
            }
        }
    return true;
}

bool importarMarcadores(Importacao& im) {
    Planilha planilha(im.pasta, arquivos::marcadores, im.textos, im.resultado);
    if (!planilha.presente())
        return true;
    for (const auto& r : planilha.registros()) {
        const auto indice = planilha.inteiro(r, "marcador");
        const auto ligado = planilha.inteiro(r, "ligado");
        const auto livro = planilha.inteiro(r, "livro_indice");
        const auto pagina = planilha.inteiro(r, "pagina");
        const auto referencia = planilha.texto(r, "referencia");
        // The file numbers slots from 1, so the index is checked after taking 1 from it.
        if (!indice || !marcadores::indiceValido(*indice - 1) || !ligado || !livro || !pagina ||
            !referencia) {
            planilha.ignorar(r.linha, naoEMarcador);
            continue;
        }
        ++im.resultado.contagem.marcadores;
        const Marcador m{*ligado != 0, *livro, *pagina, texto1252::deUtf8(*referencia)};
        // Merge mode writes only the slots that are on, so a slot that is off in the folder never
        // clears one the reader set. Replace mode writes every valid slot.
        if (im.modo == Modo::juntar && !m.ativo)
            continue;
        if (!marcadores::gravar(*indice - 1, m)) {
            return naoGravou(im.erro, im.textos, marcadores::arquivo(*indice - 1));
        }
    }
    return true;
}

bool importarPortaVersiculos(Importacao& im) {
    Planilha planilha(im.pasta, arquivos::portaVersiculos, im.textos, im.resultado);
    if (!planilha.presente())
        return true;
    const std::string arquivo = Funclib::caminhoDados("portavers.bbl");
    // Merge mode reads the present collection, and replace mode starts from a newly constructed
    // one. If the collection reports it was not read, the import stops before writing.
    auto colecao = im.modo == Modo::juntar ? porta_versiculos::ArquivoPortaVersiculos::ler(arquivo)
                                           : porta_versiculos::ArquivoPortaVersiculos();
    if (colecao.naoLido()) {
        return naoLeu(im.erro, im.textos, arquivo);
    }
    // Matches compare the stored chapter and verse (from 0) and the Windows-1252 comment. Each row
    // is converted the same way before it is checked.
    JaPresentes<std::tuple<int, int, int, std::string>> presentes;
    for (const int n : colecao.registrosVivos())
        if (const auto r = colecao.registro(n))
            presentes.guardar({r->livro, r->capitulo, r->versiculo, r->comentario});
    for (const auto& r : planilha.registros()) {
        const auto livro = planilha.inteiro(r, "livro_indice");
        const auto capitulo = planilha.inteiro(r, "capitulo");
        const auto versiculo = planilha.inteiro(r, "versiculo");
        const auto comentario = planilha.texto(r, "comentario");
        if (!livro || !livroValido(*livro) || !capitulo || *capitulo < 1 || !versiculo ||
            *versiculo < 1 || !comentario) {
            planilha.ignorar(r.linha, naoEVersiculo);
            continue;
        }
        ++im.resultado.contagem.portaVersiculos;
        // Only replace mode takes the start-up flag from the file. Each valid row that has the
        // column sets it again, so the last one wins.
        if (im.modo == Modo::substituir)
            if (const auto exibir = planilha.inteiro(r, "mostrar_ao_iniciar"))
                colecao.definirExibirNaInicializacao(*exibir != 0);
        const std::string texto = texto1252::deUtf8(*comentario);
        if (!presentes.usar({*livro, *capitulo - 1, *versiculo - 1, texto}))
            colecao.incluir(*livro, *capitulo - 1, *versiculo - 1, texto);
    }
    if (!colecao.gravar(arquivo)) {
        return naoGravou(im.erro, im.textos, arquivo);
    }
    return true;
}

bool importarHistorico(Importacao& im) {
    Planilha planilha(im.pasta, arquivos::historico, im.textos, im.resultado);
    if (!planilha.presente())
        return true;
    const HistoricoVersiculos historico;
    // The store begins with its header line, and an empty merged store gets one too, so the
    // records always start at index 1.
    Funclib::ListaDeLinhas linhas = {HistoricoVersiculos::cabecalho()};
    if (im.modo == Modo::juntar) {
        linhas = historico.carregar();
        if (linhas.empty())
            linhas = {HistoricoVersiculos::cabecalho()};
    }
    JaPresentes<std::string> presentes;
    for (std::size_t i = 1; i < linhas.size(); ++i)
        presentes.guardar(linhas[i]);
    for (const auto& r : planilha.registros()) {
        const auto data = planilha.texto(r, "data");
        const auto hora = planilha.texto(r, "hora");
        const auto livro = planilha.inteiro(r, "livro_indice");
        const auto capitulo = planilha.inteiro(r, "capitulo");
        const auto versiculo = planilha.inteiro(r, "versiculo");
        const auto ferramenta = planilha.inteiro(r, "ferramenta_codigo");
        if (!data || !hora || !livro || !livroValido(*livro) || !capitulo || *capitulo < 1 ||
            !versiculo || *versiculo < 1 || !ferramenta) {
            planilha.ignorar(r.linha, naoEEntrada);
            continue;
        }
        std::string dataHora = texto1252::deUtf8(*data);
        if (!hora->empty())
            dataHora += "::" + texto1252::deUtf8(*hora);
        // ';', CR and LF separate the store's fields and lines, so in the date and time they
        // become spaces.
        std::replace_if(
            dataHora.begin(), dataHora.end(),
            [](char c) { return c == ';' || c == '\r' || c == '\n'; }, ' ');
        ++im.resultado.contagem.historico;
        // The line is built the way the store holds it, so it can equal a present line exactly.
        // Book 18, chapter 23, verse 1 and tool 2 give "date::time;18;22;0;2;".
        std::string linha = dataHora + ";" + numero(*livro) + ";" + numero(*capitulo - 1) + ";" +
                            numero(*versiculo - 1) + ";" + numero(*ferramenta) + ";";
        if (!presentes.usar(linha))
            linhas.push_back(std::move(linha));
    }
    if (!Funclib::gravarLinhas(linhas, historico.arquivoHistorico())) {
        return naoGravou(im.erro, im.textos, historico.arquivoHistorico());
    }
    return true;
}

// A new folder under dados/backups named by the moment.
std::string pastaDaCopia() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    char nome[32];
    // The name holds the local date and time to the second.
    std::strftime(nome, sizeof nome, "importacao-%Y%m%d-%H%M%S", &local);
    const std::string base = Funclib::caminhoDados("backups/") + nome;
    std::string pasta = base;
    // While a folder with that name exists, -2, -3 and so on are appended until a free name is
    // found.
    for (int n = 2; Funclib::arquivoExiste(pasta) || std::filesystem::exists(pasta); ++n)
        pasta = base + "-" + numero(n);
    return pasta;
}

bool copiarSeHouver(const std::string& origem, const std::string& destino) {
    // A store that does not exist yet has nothing to copy, which is not a failure.
    if (!Funclib::arquivoExiste(origem))
        return true;
    const auto conteudo = Funclib::lerArquivo(origem);
    return conteudo && Funclib::gravarArquivo(*conteudo, destino);
}

// Every store as it is now, in a new folder, before the import writes any.
bool copiarOsDados(Importacao& im) {
    const std::string pasta = pastaDaCopia();
    if (!Funclib::criarPastas(pasta)) {
        return naoGravou(im.erro, im.textos, pasta);
    }
    im.resultado.copiaDeSeguranca = pasta;
    const std::string notas = notas::pastaDasNotas();
    // The notes folder is packed into one file, and a missing folder counts as copied.
    const bool notasCopiadas =
        !std::filesystem::is_directory(notas) ||
        Funclib::PackDirectoryIntoFile(notas, pasta + "/notas.bka", false, {});
    const std::string marcas = marcasDeTexto::Loja(im.traducao).arquivo();
    const HistoricoVersiculos historico;
    const bool feito =
        notasCopiadas && copiarSeHouver(marcas, pasta + "/sublinhados.bks") &&
        copiarSeHouver(Funclib::caminhoDados("portavers.bbl"), pasta + "/portavers.bpv") &&
        copiarSeHouver(marcadores::arquivo(0), pasta + "/marcador.bbl") &&
        copiarSeHouver(marcadores::arquivo(1), pasta + "/marcador2.bbl") &&
        copiarSeHouver(historico.arquivoHistorico(), pasta + "/ultimos_versiculos_acessados.bbl");
    // Any failed copy stops the import before any store is written. The error names the backup
    // folder, which copiaDeSeguranca already holds.
    return feito || naoGravou(im.erro, im.textos, pasta);
}

// The marks were made on the pages of one translation: they go back to the translation the
// manifest names ("traducao": "language/version") when it is installed, else to the current
// one. The name comes from outside, so only a version folder directly under a language
// folder of the translations folder is taken.
std::string traducaoDasMarcas(std::string_view manifesto) {
    constexpr std::string_view chave = "\"traducao\": \"";
    const std::size_t inicio = manifesto.find(chave);
    if (inicio == std::string_view::npos)
        return Biblia::pastaDaTraducaoAtual();
    std::string nome;
    // The name runs to the next quote. A backslash takes the character after it as it is, which
    // undoes json's escaping of quotes and backslashes.
    for (std::size_t i = inicio + chave.size(); i < manifesto.size() && manifesto[i] != '"'; ++i)
        nome += manifesto[i] == '\\' && i + 1 < manifesto.size() ? manifesto[++i] : manifesto[i];
    const std::string traducoes = Funclib::caminhoDados("bbl");
    // The name is joined to the translations folder and resolved by traducaoDaPasta. The folder
    // used is rebuilt from the result's linguagem and versao, not taken from the raw name.
    const auto traducao =
        importacaoDeTraducao::traducaoDaPasta(traducoes + "/" + texto1252::deUtf8(nome), traducoes);
    if (!traducao)
        return Biblia::pastaDaTraducaoAtual();
    const std::string pasta = traducoes + "/" + traducao->linguagem + "/" + traducao->versao;
    // When that folder has no bible.bbl, the marks go to the current translation.
    return Funclib::arquivoExiste(pasta + "/bible.bbl") ? pasta : Biblia::pastaDaTraducaoAtual();
}

} // namespace

std::string linhaCsv(const std::vector<std::string>& campos) {
    std::string r;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i > 0)
            r += ',';
        const std::string& c = campos[i];
        // A field holding a comma, quote, CR or LF is quoted with each quote doubled, so a"b,c
        // becomes "a""b,c". Other fields are written bare, and every row ends with CR LF.
        if (c.find_first_of(",\"\r\n") == std::string::npos) {
            r += c;
            continue;
        }
        r += '"';
        for (const char ch : c)
            r += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        r += '"';
    }
    return r + "\r\n";
}

TabelaCsv lerCsv(std::string_view texto) {
    TabelaCsv tabela;
    // Lines are counted from 1, including breaks inside quoted fields. Each record keeps the line
    // it starts on.
    int linha = 1;
    std::size_t i = 0;
    while (i < texto.size()) {
        RegistroCsv registro{linha, {}};
        std::string campo;
        bool fimDoRegistro = false;
        while (!fimDoRegistro) {
            if (i < texto.size() && texto[i] == '"') {
                const int inicioDoCampo = linha;
                ++i;
                for (;;) {
                    // A quote still open at the end returns at once with the line where that field
                    // began. The record being read is dropped.
                    if (i >= texto.size()) {
                        tabela.linhaSemFim = inicioDoCampo;
                        return tabela;
                    }
                    if (texto[i] == '"') {
                        if (i + 1 < texto.size() && texto[i + 1] == '"') {
                            campo += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (texto[i] == '\n')
                        ++linha;
                    campo += texto[i++];
                }
            }
            // Text after a closing quote, up to the next separator, is appended to the same field,
            // so "ab"c reads as abc. An unquoted field runs to a comma or a line end.
            while (i < texto.size() && texto[i] != ',' && texto[i] != '\n' && texto[i] != '\r')
                campo += texto[i++];
            registro.campos.push_back(std::move(campo));
            campo.clear();
            if (i < texto.size() && texto[i] == ',') {
                ++i;
                continue;
            }
            // CR LF, a lone LF and a lone CR each end one record.
            if (i < texto.size() && texto[i] == '\r')
                ++i;
            if (i < texto.size() && texto[i] == '\n')
                ++i;
            ++linha;
            fimDoRegistro = true;
        }
        // A blank line is no record.
        if (!(registro.campos.size() == 1 && registro.campos.front().empty()))
            tabela.registros.push_back(std::move(registro));
    }
    return tabela;
}

Textos textosDoIdioma(const TLinguagemInterface& lingua) {
    const auto linhas = lingua.lerArquivo("linguagem_backup.bbl");
    const auto linha = [&linhas](std::size_t n) {
        // Lines are numbered from 1, and a line the file lacks gives the empty text.
        return n - 1 < linhas.size() ? utf8(linhas[n - 1]) : std::string();
    };
    Textos t;
    t.linhasIgnoradas = linha(21);
    for (std::size_t i = 0; i < 4; ++i)
        t.cores[i] = linha(22 + i);
    for (std::size_t i = 0; i < 5; ++i)
        t.secoes[i] = linha(26 + i);
    t.tituloDaPagina = linha(31);
    t.pagina = linha(32);
    t.colunas = {linha(33), linha(34)};
    t.marcador = linha(35);
    t.falhaAoGravar = linha(36);
    t.falhaAoLer = linha(37);
    for (std::size_t i = 0; i < t.motivos.size(); ++i)
        t.motivos[i] = linha(38 + i);
    const auto historico = lingua.lerArquivo("linguagem_historico_versiculos.bbl");
    for (std::size_t i = 0; i < t.ferramentas.size(); ++i)
        t.ferramentas[i] = 6 + i < historico.size() ? historico[6 + i] : std::string();
    return t;
}

bool exportar(const std::string& pasta, const Textos& textos, const Conversor& conversor,
              Contagem& contagem, std::string& erro) {
    Biblia biblia;
    // Nothing is written unless the current translation loads, since the marks' words and every
    // verse text come from it.
    if (biblia.carregar(Biblia::pastaDaTraducaoAtual()) != Biblia::Carga::ok) {
        erro = utf8(biblia.mensagemDeErro());
        return false;
    }
    if (!Funclib::criarPastas(pasta)) {
        return naoGravou(erro, textos, pasta);
    }
    Exportacao e{pasta, textos, conversor, biblia, Versiculos(biblia), Paginas(biblia), {}, {}, {}};
    bool exibirAoIniciar = false;
    // The order decides what a failure leaves: the files before it are written and those after are
    // not. LEIA-ME and the manifest come last, after every store has added its items and counts.
    const bool feito = exportarMarcas(e) && exportarNotas(e) && exportarMarcadores(e) &&
                       exportarPortaVersiculos(e, exibirAoIniciar) && exportarHistorico(e) &&
                       e.gravar(arquivos::leiaMe, e.leiaMe.escrever(textos, e.versiculos)) &&
                       e.gravar(arquivos::manifesto, manifesto(e.contagem, exibirAoIniciar));
    // The counts and the message are returned even on failure.
    contagem = e.contagem;
    erro = e.erro;
    return feito;
}

bool importar(const std::string& pasta, Modo modo, const Textos& textos, const Conversor& conversor,
              ResultadoDaImportacao& resultado, std::string& erro) {
    resultado = {};
    constexpr std::size_t tamanhoDoManifesto = 64 * 1024;
    const auto manifestoLido =
        Funclib::lerArquivo(pasta + "/" + arquivos::manifesto, tamanhoDoManifesto);
    // A folder is taken as an export only when its manifest, read up to 64 KB, holds the formato
    // marker.
    if (!manifestoLido || manifestoLido->find(formato) == std::string::npos) {
        return naoLeu(erro, textos, pasta + "/" + arquivos::manifesto);
    }
    Importacao im{pasta, traducaoDasMarcas(*manifestoLido), modo, textos, conversor, resultado, {}};
    // The backup comes first, and if it fails nothing is written. The first importer that fails
    // stops the rest, and the stores written before it stay imported.
    const bool feito = copiarOsDados(im) && importarMarcas(im) && importarNotas(im) &&
                       importarMarcadores(im) && importarPortaVersiculos(im) &&
                       importarHistorico(im);
    erro = im.erro;
    return feito;
}

} // namespace dadosAbertos
