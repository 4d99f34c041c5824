/*
 * Places imported verses in the fixed King James grid. An empty slot for every verse of every
 * chapter is built from the versification table. The source's verses are sorted into grid order,
 * and each one fills its own slot or is joined to the nearest earlier slot after a bracketed
 * number. The report lists found and missing books and counts joined verses and the empty slots of
 * found books. The slots then become the module's verses.
 */
#include "importer/encaixe_na_grade.h"

#include "engine/versificacao_kjv.h"
#include "importer/livros_da_grade.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// The empty grid, with the index of every chapter's first slot.
struct Grade {
    std::vector<VersiculoImportado> lugares;
    // Per book, the flat slot index of each chapter's first verse, so book, chapter and verse turn
    // into an index without searching.
    std::array<std::vector<int>, 66> inicioDoCapitulo;
};

Grade gradeVazia() {
    Grade g;
    const auto& tabela = versificacao::versiculosPorCapitulo();
    for (int livro = 0; livro < 66; ++livro) {
        const auto& capitulos = tabela[static_cast<std::size_t>(livro)];
        for (int c = 0; c < static_cast<int>(capitulos.size()); ++c) {
            g.inicioDoCapitulo[static_cast<std::size_t>(livro)].push_back(
                static_cast<int>(g.lugares.size()));
            // Slots hold chapter and verse numbers from 0, while source verses count from 1.
            for (int v = 0; v < capitulos[static_cast<std::size_t>(c)]; ++v)
                g.lugares.push_back({livro, c, v, {}, {}});
        }
    }
    return g;
}

struct Lugar {
    int indice;
    std::string marca; // empty when the verse has a slot of its own
};

// The verse's slot, or the nearest one before it in its book and the bracketed number
// that shows where the verse joined it.
Lugar lugarDe(const Grade& g, const VersiculoDaFonte& v) {
    // v.livro indexes the table unchecked, so it must be 0..65.
    const auto& capitulos =
        versificacao::versiculosPorCapitulo()[static_cast<std::size_t>(v.livro)];
    const int ultimoCapitulo = static_cast<int>(capitulos.size());
    const int c = std::clamp(v.capitulo, 1, ultimoCapitulo);
    const int ultimoVersiculo = capitulos[static_cast<std::size_t>(c - 1)];
    // With chapter 3 of a two-chapter book, c clamps to 2 and the verse goes to chapter 2's last
    // slot, marked "[3:5]" for verse 5. Chapter 0 likewise goes to chapter 1's last slot. A verse
    // below 1 in a valid chapter goes to slot 1, marked "[0]".
    const int versiculo =
        c == v.capitulo ? std::clamp(v.versiculo, 1, ultimoVersiculo) : ultimoVersiculo;
    const int indice =
        g.inicioDoCapitulo[static_cast<std::size_t>(v.livro)][static_cast<std::size_t>(c - 1)] +
        versiculo - 1;
    if (c != v.capitulo)
        return {indice, "[" + std::to_string(v.capitulo) + ":" + std::to_string(v.versiculo) + "]"};
    if (versiculo != v.versiculo)
        return {indice, "[" + std::to_string(v.versiculo) + "]"};
    return {indice, {}};
}

void juntar(std::string& destino, const std::string& marca, const std::string& texto) {
    // Pieces are joined with single spaces and empty ones are skipped, so the result reads like
    // "first text [5] next text".
    for (const std::string* pedaco : {&marca, &texto})
        if (!pedaco->empty())
            destino += (destino.empty() ? "" : " ") + *pedaco;
}

std::vector<const VersiculoDaFonte*> emOrdemDaGrade(const TextoDaFonte& fonte) {
    std::vector<const VersiculoDaFonte*> ordem;
    for (const auto& v : fonte.versiculos)
        ordem.push_back(&v);
    // The stable sort keeps source order among equal numbers, so a duplicate is joined after the
    // verse that came first.
    std::stable_sort(ordem.begin(), ordem.end(), [](const auto* a, const auto* b) {
        return std::tie(a->livro, a->capitulo, a->versiculo) <
               std::tie(b->livro, b->capitulo, b->versiculo);
    });
    return ordem;
}

void relatarLivros(const Grade& g, const std::array<bool, 66>& encontrado,
                   RelatorioDaGrade& relatorio) {
    for (int livro = 0; livro < 66; ++livro)
        (encontrado[static_cast<std::size_t>(livro)] ? relatorio.livrosEncontrados
                                                     : relatorio.livrosAusentes)
            .push_back(livrosDaGrade::nome(livro));
    for (const auto& lugar : g.lugares)
        if (encontrado[static_cast<std::size_t>(lugar.livro)] && lugar.texto.empty())
            ++relatorio.lugaresVazios;
}

} // namespace

ModuloImportado encaixarNaGrade(const TextoDaFonte& fonte, RelatorioDaGrade& relatorio) {
    Grade g = gradeVazia();
    std::vector<bool> ocupado(g.lugares.size(), false);
    std::array<bool, 66> encontrado{};
    for (const VersiculoDaFonte* v : emOrdemDaGrade(fonte)) {
        Lugar lugar = lugarDe(g, *v);
        const auto i = static_cast<std::size_t>(lugar.indice);
        // A verse landing on a slot already filled, with no mark of its own, is a duplicate and
        // gets its verse number in brackets.
        if (lugar.marca.empty() && ocupado[i])
            lugar.marca = "[" + std::to_string(v->versiculo) + "]";
        // A verse with neither text nor titles leaves nothing to keep (a versification's
        // place the source left empty): no number in brackets for it.
        if (!lugar.marca.empty() && v->texto.empty() && v->titulos.empty())
            continue;
        if (!lugar.marca.empty())
            ++relatorio.versiculosJuntados;
        juntar(g.lugares[i].texto, lugar.marca, v->texto);
        auto& titulos = g.lugares[i].titulos;
        // Titles of every verse joined into the slot are kept, in order, after those already
        // there.
        titulos.insert(titulos.end(), v->titulos.begin(), v->titulos.end());
        ocupado[i] = true;
        // Only a verse that is kept marks its book as found, so a book whose every verse was
        // skipped is reported missing.
        encontrado[static_cast<std::size_t>(v->livro)] = true;
    }
    relatarLivros(g, encontrado, relatorio);
    relatorio.livrosIgnorados = fonte.livrosIgnorados;
    ModuloImportado modulo;
    modulo.descricao = fonte.titulo;
    modulo.idioma = fonte.idioma;
    modulo.direitos = fonte.direitos;
    modulo.versiculos = std::move(g.lugares);
    return modulo;
}
