// The notes list filled from 1 000 notes, and a 200 KB formatted note opened in and saved
// from the notebook, under the offscreen platform, in the benchmarks' own program folder.
#include "bench/livro_do_bench.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/notas.h"
#include "platform/rtf.h"
#include "platform/texto_qt.h"
#include "reading/pag_aberta.h"
#include "tools/anotacoes.h"
#include "tools/notas.h"
#include "tools/sub_menu_do_bloco_de_notas.h"

#include <QColor>
#include <QListWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>

namespace {

// Target size, in bytes, of the generated RTF: 204 800.
constexpr int tamanhoDaNotaGrande = 200 * 1024;

// The notes folder, removed with what the benchmark filled it with. It lies in the book's
// program folder, so the book is made first, whichever benchmark runs first.
struct NotasDoBench {
    // Throws if the folder can't be made. The destructor removes the whole folder, so each
    // benchmark starts with no notes.
    NotasDoBench() {
        bench::livro();
        if (!Funclib::criarPastas(notas::pastaDasNotas()))
            throw std::runtime_error("could not create the notes folder");
    }
    ~NotasDoBench() { std::filesystem::remove_all(notas::pastaDasNotas()); }
};

void BM_ListaDeNotas1000(benchmark::State& estado) {
    Tfr_aberta& livro = bench::livro();
    const NotasDoBench pasta;
    for (int i = 0; i < 1000; ++i) {
        // Page i*3 mod 1414, with the sides alternating: i=0 gives page 0, left; i=1 gives page 3,
        // right; i=472 gives 1416 mod 1414, which is page 2, left. Since 3 and 1414 share no
        // factor, the 1000 keys are distinct, so 1000 separate files are written.
        const notas::ChaveDeNota nota{i * 3 % 1414,
                                      i % 2 ? notas::Lado::direito : notas::Lado::esquerdo};
        if (!Funclib::gravarArquivo("{\\rtf1 nota}", notas::caminhoDoArquivo(nota)))
            throw std::runtime_error("could not write a note");
    }
    Tfr_notas lista;
    lista.aplicarLinguagem(TLinguagemInterface());
    // Only the list fill is timed; the note files were written before the loop.
    for (auto _ : estado)
        lista.preencherLista(notas::livroDaPaginaDaNota(livro.biblia().ferramentas));
    // The row count of the last fill, reported so a run shows whether all 1000 notes reached the
    // list.
    estado.counters["entradas"] = lista.findChild<QListWidget*>(QStringLiteral("lista"))->count();
}
BENCHMARK(BM_ListaDeNotas1000)->Unit(benchmark::kMillisecond);

// Paragraphs of Bible text in runs of changing font, size, colour and style, about 200 KB
// once written as RTF.
QByteArray notaGrande() {
    const Biblia& biblia = bench::livro().biblia();
    QTextDocument documento;
    QTextCursor cursor(&documento);
    const char* const fontes[] = {"Times New Roman", "Arial", "Courier New"};
    // The loop's only exit is the size check. Run i takes font i%3, 9 to 16 points, hue i*37 mod
    // 360, bold on odd i, italic every third, underline every fifth and strike-out every seventh.
    // For example, i=5 is Courier New, 14 pt, hue 185, bold and underlined.
    for (int i = 0;; ++i) {
        QTextCharFormat formato;
        formato.setFontFamilies({QString::fromLatin1(fontes[i % 3])});
        formato.setFontPointSize(9 + i % 8);
        formato.setForeground(QColor::fromHsv(i * 37 % 360, 200, 150));
        formato.setFontWeight(i % 2 ? QFont::Bold : QFont::Normal);
        formato.setFontItalic(i % 3 == 0);
        formato.setFontUnderline(i % 5 == 0);
        formato.setFontStrikeOut(i % 7 == 0);
        cursor.insertText(
            plataforma::paraQString(biblia.lista.textoEm(i % biblia.lista.quantidade())), formato);
        // A paragraph break follows every fourth run. The paragraphs alternate centred (i=3, 11,
        // …) and justified (i=7, 15, …).
        if (i % 4 == 3) {
            QTextBlockFormat paragrafo;
            paragrafo.setAlignment(i % 8 == 3 ? Qt::AlignCenter : Qt::AlignJustify);
            cursor.insertBlock(paragrafo);
        }
        // Encoding only every 100 runs avoids writing the whole document out after each insert.
        // The result can therefore pass the target by up to 99 runs.
        if (i % 100 == 99) {
            const QByteArray rtf = plataforma::escreverRtf(documento);
            if (rtf.size() >= tamanhoDaNotaGrande)
                return rtf;
        }
    }
}

struct BlocoDoBench {
    Tfr_sub_menu_do_bloco_de_notas menu;
    // It is built from menu, which is declared first and so is constructed first.
    Tfr_anotacoes bloco{menu};
    QTextDocument& documento() {
        // The notebook's editor is found by object name; documento() gives its document to the
        // read and save calls.
        return *bloco.findChild<QTextEdit*>(QStringLiteral("bloco_de_notas"))->document();
    }
};

void BM_AbrirNotaGrande(benchmark::State& estado) {
    const NotasDoBench pasta;
    // The note is generated and written before the loop, so only reading it into the notebook is
    // timed.
    const QByteArray rtf = notaGrande();
    const std::string arquivo = notas::caminhoDoArquivo({120, notas::Lado::esquerdo});
    if (!Funclib::gravarArquivo(rtf.toStdString(), arquivo))
        throw std::runtime_error("could not write the note");
    BlocoDoBench b;
    for (auto _ : estado)
        lerArquivoDeNota(arquivo, b.documento(), nullptr);
    estado.counters["bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(BM_AbrirNotaGrande)->Unit(benchmark::kMillisecond);

void BM_GravarNotaGrande(benchmark::State& estado) {
    const NotasDoBench pasta;
    const std::string arquivo = notas::caminhoDoArquivo({120, notas::Lado::esquerdo});
    BlocoDoBench b;
    // Loaded once from the generated RTF. Each iteration saves the same document over the same
    // file.
    plataforma::lerRtf(notaGrande(), b.documento());
    for (auto _ : estado)
        if (!gravarArquivoDeNota(b.documento(), arquivo, nullptr))
            throw std::runtime_error("could not save the note");
    // The size of the file as last saved, which can differ from the size of the generated RTF.
    estado.counters["bytes"] = static_cast<double>(std::filesystem::file_size(arquivo));
}
BENCHMARK(BM_GravarNotaGrande)->Unit(benchmark::kMillisecond);

} // namespace
