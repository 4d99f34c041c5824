// The reader's data exported to open files and read back: every store comes back as it was,
// a note edited in Markdown comes back with its formatting, a merge adds nothing twice, a
// replacement first backs the stores up, and a row that cannot be read is named and skipped.
#include "engine/arquivo_de_nota.h"
#include "engine/biblia.h"
#include "engine/dados_abertos.h"
#include "engine/funclib.h"
#include "engine/historico_versiculos.h"
#include "engine/marcadores.h"
#include "engine/marcas_de_texto.h"
#include "engine/notas.h"
#include "engine/porta_versiculos.h"
#include "engine/texto_1252.h"
#include "platform/notas_em_markdown.h"
#include "platform/rtf.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <filesystem>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;

// What the fixtures hold; every size 0 gives the empty stores.
struct Fixture {
    // Number of marks written through marcasDeTexto, before the two extra ones added when it is
    // above 1.
    int marcas = 0;
    // Number of notes; note 1 is the plain Windows-1252 one, every other note is rich RTF.
    int notas = 0;
    // Number of held verses put into the collection.
    int portaVersiculos = 0;
    // Number of history entries, before the repeated last one.
    int historico = 0;
    // Whether bookmark slots 0 and 1 are written.
    bool marcadores = false;
    // Length in bytes each held-verse comment is padded to with x or cut to. The base comment is
    // 35 bytes in Windows-1252, so 20 cuts it inside "aspas" and 60 adds 25 x.
    int tamanhoDoComentario = 40;
};

// The marks file sits in the current translation's folder, so it follows whichever program folder
// is pointed at.
std::string sublinhados() {
    return Biblia::pastaDaTraducaoAtual() + "/sublinhados.bbl";
}
std::string portavers() {
    return Funclib::caminhoDados("portavers.bbl");
}

// A note in the notebook's formatting: bold, italic, a larger title, accents and quotes.
std::string notaRica(int n) {
    QTextDocument documento;
    QTextCursor cursor(&documento);
    QTextCharFormat titulo;
    titulo.setFontPointSize(16);
    // The 16-point title holds n, accents and quotes; the export test looks for it in note 0's
    // Markdown.
    cursor.insertText(QString::fromUtf8("Estudo nº %1: ação, \"graça\", fé").arg(n), titulo);
    cursor.insertBlock();
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Negrito"), negrito);
    cursor.insertText(QStringLiteral(" e "), QTextCharFormat());
    QTextCharFormat italico;
    italico.setFontItalic(true);
    cursor.insertText(QString::fromUtf8("itálico"), italico);
    // Saved through the platform's RTF writer, the format the notes store holds.
    return plataforma::escreverRtf(documento).toStdString();
}

// Writes the stores through the program's own writers.
void escreverFixture(const Fixture& f) {
    Funclib::ListaDeLinhas marcas;
    const char letras[] = {'r', 'g', 'b', 'e'};
    // The modulos spread the marks over pages and starts. For example, i = 5 gives page 185, side
    // d, start 65, length 6 and letter g.
    for (int i = 0; i < f.marcas; ++i)
        marcasDeTexto::acrescentar(marcas, (i * 37) % 1414, i % 2 ? 'd' : 'e', (i * 13) % 300,
                                   1 + i % 40, letras[i % 4]);
    if (f.marcas > 1) { // a stroke made twice is kept twice; one past the last page is kept
        marcasDeTexto::acrescentar(marcas, 0, 'e', 0, 1, 'r');
        marcasDeTexto::acrescentar(marcas, 1414, 'd', 0, 1, 'g');
    }
    // The store is written only when there are marks, so the empty fixture leaves no marks file
    // and arquivosDasLojas has no entry for it.
    if (f.marcas > 0)
        QVERIFY(marcasDeTexto::Loja(Biblia::pastaDaTraducaoAtual()).gravar(marcas));

    // The notes folder is made only when there are notes, for the same reason.
    if (f.notas > 0)
        QVERIFY(Funclib::criarPastas(notas::pastaDasNotas()));
    for (int i = 0; i < f.notas; ++i) {
        // Pages step by 7, so notes 0 and 1 sit on page 0 left and page 7 right. The tests name
        // those two notes by these keys.
        const notas::ChaveDeNota chave{(i * 7) % 1414,
                                       i % 2 ? notas::Lado::direito : notas::Lado::esquerdo};
        // Notes written before rich text are plain Windows-1252 text.
        const std::string conteudo =
            i == 1 ? texto1252::deUtf8("Nota antiga, só texto; \"aspas\"") : notaRica(i);
        QVERIFY(Funclib::gravarArquivo(conteudo, notas::caminhoDoArquivo(chave)));
    }

    if (f.marcadores) {
        QVERIFY(marcadores::gravar(0, {true, 18, 520, "Psalms 23:1"}));
        // The accented reference is stored in Windows-1252, like the plain note and the held-verse
        // comments.
        QVERIFY(marcadores::gravar(1, {false, 42, 1100, texto1252::deUtf8("João 3:16")}));
    }

    if (f.portaVersiculos > 0) {
        porta_versiculos::ArquivoPortaVersiculos colecao;
        // Set so the show-at-startup flag takes part in the round trip through Leitura::exibir.
        colecao.definirExibirNaInicializacao(true);
        for (int i = 0; i < f.portaVersiculos; ++i) {
            std::string comentario = texto1252::deUtf8("Comentário, com \"aspas\"; vírgulas, ");
            comentario.resize(static_cast<std::size_t>(f.tamanhoDoComentario), 'x');
            // The first record has no comment, so an empty field goes through the round trip too.
            colecao.incluir(i % 66, i % 3, i % 5, i == 0 ? "" : comentario);
        }
        QVERIFY(colecao.gravar(portavers()));
    }

    // The history as its own writer lays it out, written at once: entry by entry would rewrite
    // the file ten thousand times.
    if (f.historico > 0) {
        // The header from the history's own writer comes first.
        Funclib::ListaDeLinhas historico = {HistoricoVersiculos::cabecalho()};
        for (int i = 0; i < f.historico; ++i)
            historico.push_back("17/12/2026::10:" + std::to_string(10 + i % 50) + ":00;" +
                                std::to_string(i % 66) + ";0;" + std::to_string(i % 7) + ";" +
                                std::to_string(i % 9 - 1) + ";");
        historico.push_back(historico.back()); // an entry made twice in the same second
        QVERIFY(Funclib::gravarLinhas(historico, HistoricoVersiculos().arquivoHistorico()));
    }
}

// Every store's file, as bytes, and the notes by name.
std::map<std::string, std::string> arquivosDasLojas() {
    // Files that cannot be read are left out, so a store the fixture never wrote has no entry.
    // Notes are keyed under notas/ to keep their names apart from the stores'.
    std::map<std::string, std::string> r;
    const std::string arquivos[] = {sublinhados(), portavers(), marcadores::arquivo(0),
                                    marcadores::arquivo(1),
                                    HistoricoVersiculos().arquivoHistorico()};
    for (const auto& a : arquivos)
        if (const auto bytes = Funclib::lerArquivo(a))
            r[fs::path(a).filename().string()] = *bytes;
    for (const auto& nome : Funclib::listarArquivosComuns(notas::pastaDasNotas(), "*"))
        r["notas/" + nome] = Funclib::lerArquivo(notas::pastaDasNotas() + "/" + nome).value_or("");
    return r;
}

// Every store as the program reads it.
struct Leitura {
    std::vector<marcasDeTexto::MarcaDaPagina> marcas;
    std::vector<Marcador> marcadores;
    std::vector<porta_versiculos::Registro> porta;
    bool exibir = false;
    Funclib::ListaDeLinhas historico;
    std::map<std::string, std::string> notas;
    bool operator==(const Leitura&) const = default;
};

// Reads the same stores as arquivosDasLojas but through the program's readers, so the round trip
// is checked both as bytes and as records. Only live held-verse records are kept. Every bookmark
// slot up to marcadores::quantidade is read, written or not.
Leitura lerLojas() {
    Leitura l;
    Funclib::ListaDeLinhas linhas;
    marcasDeTexto::Loja(Biblia::pastaDaTraducaoAtual()).carregar(linhas);
    l.marcas = marcasDeTexto::todasAsMarcas(linhas);
    for (int i = 0; i < marcadores::quantidade; ++i)
        l.marcadores.push_back(marcadores::ler(i));
    const auto colecao = porta_versiculos::ArquivoPortaVersiculos::ler(portavers());
    for (const int n : colecao.registrosVivos())
        l.porta.push_back(*colecao.registro(n));
    l.exibir = colecao.exibirNaInicializacao();
    l.historico = HistoricoVersiculos().carregar();
    for (const auto& nome : Funclib::listarArquivosComuns(notas::pastaDasNotas(), "*"))
        l.notas[nome] = Funclib::lerArquivo(notas::pastaDasNotas() + "/" + nome).value_or("");
    return l;
}

// Labels and reasons handed to export and import. The reasons are what the broken-row test expects
// after file and line, and falhaAoLer starts the error the refused-folder test expects.
dadosAbertos::Textos textos() {
    dadosAbertos::Textos t;
    t.cores = {"vermelho", "verde", "azul", "borracha"};
    t.pagina = "Página";
    t.colunas = {"coluna esquerda", "coluna direita"};
    t.falhaAoGravar = "Não foi possível gravar:";
    t.falhaAoLer = "Não foi possível ler:";
    t.motivos = {"not a mark",
                 "not a bookmark",
                 "not a held verse",
                 "not a history entry",
                 "quoted field never closed",
                 "the note could not be read",
                 "file too large to read"};
    return t;
}

// A program folder with the made-up translation, pointed at while it lives.
std::unique_ptr<PastaDoProgramaTemporaria> programa() {
    // Destroying the returned object ends the folder; the round-trip test relies on that to import
    // into a second, fresh folder.
    auto pasta = std::make_unique<PastaDoProgramaTemporaria>();
    traducaoFicticia::escrever(pasta->caminho());
    return pasta;
}

// QVERIFY2 returns only from this helper, so the calling test goes on after a failed export with
// the failure recorded.
void exportar(const std::string& pasta) {
    dadosAbertos::Contagem contagem;
    std::string erro;
    QVERIFY2(
        dadosAbertos::exportar(pasta, textos(), plataforma::conversorDeNotas(), contagem, erro),
        erro.c_str());
}

dadosAbertos::ResultadoDaImportacao importar(const std::string& pasta, dadosAbertos::Modo modo) {
    dadosAbertos::ResultadoDaImportacao resultado;
    std::string erro;
    const bool feito = dadosAbertos::importar(pasta, modo, textos(), plataforma::conversorDeNotas(),
                                              resultado, erro);
    // QVERIFY cannot return from a function that returns a value, so qFail records the failure and
    // the result is still returned.
    if (!feito)
        QTest::qFail(erro.c_str(), __FILE__, __LINE__);
    return resultado;
}

} // namespace

// Needed for Fixture to serve as a column type of the data-driven test.
Q_DECLARE_METATYPE(Fixture)

class DadosAbertosTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Set once for the whole run, so every message box an export or import opens goes through
    // falharCaixaSemResposta.
    void initTestCase() { caixaDeMensagem::substituirCaixa(&falharCaixaSemResposta); }

    // Export, import into an empty program folder: every store is what it was, byte for
    // byte; then the same folder merged again adds nothing.
    void everyStoreComesBackAsItWas_data() {
        QTest::addColumn<Fixture>("fixture");
        QTest::newRow("every kind of record") << Fixture{9, 3, 4, 12, true, 60};
        QTest::newRow("empty stores") << Fixture{};
        // This row writes 10000 marks and 10000 history entries, which is why the history is
        // written all at once.
        QTest::newRow("largest sizes") << Fixture{10000, 40, 500, 10000, true, 999};
    }
    void everyStoreComesBackAsItWas() {
        QFETCH(Fixture, fixture);
        QTemporaryDir exportada;
        std::map<std::string, std::string> antes;
        Leitura lidaAntes;
        {
            const auto origem = programa();
            escreverFixture(fixture);
            antes = arquivosDasLojas();
            lidaAntes = lerLojas();
            exportar(exportada.path().toStdString());
        }
        const auto destino = programa();
        const auto resultado =
            importar(exportada.path().toStdString(), dadosAbertos::Modo::substituir);
        // A clean export must import with no row skipped.
        QVERIFY(resultado.ignoradas.empty());
        const auto depois = arquivosDasLojas();
        // Every file that existed before must come back with the same bytes. Files the import adds
        // besides these are not checked.
        for (const auto& [nome, bytes] : antes) {
            QVERIFY2(depois.count(nome), nome.c_str());
            QVERIFY2(depois.at(nome) == bytes, nome.c_str());
        }
        QVERIFY(lerLojas() == lidaAntes);

        // Merging the same export into the now full stores must add nothing, so the reads stay
        // equal.
        importar(exportada.path().toStdString(), dadosAbertos::Modo::juntar);
        QVERIFY(lerLojas() == lidaAntes);
    }

    // The files open as they are: CSV rows with the reference and the verse, quotes doubled;
    // each note as Markdown with its formatting beside its RTF; the manifest's counts.
    void theExportedFilesAreReadable() {
        QTemporaryDir exportada;
        const auto origem = programa();
        escreverFixture({4, 3, 2, 2, true, 60}); // four marks, one made twice, one past the book
        exportar(exportada.path().toStdString());
        const std::string pasta = exportada.path().toStdString();
        const auto porta = Funclib::lerArquivo(pasta + "/porta_versiculos.csv").value_or("");
        QVERIFY(
            porta.starts_with("numero,livro,capitulo,versiculo,texto_do_versiculo,comentario,"));
        // The comment holds commas and quotes, so its field is quoted with each inner quote
        // doubled.
        QVERIFY(porta.find("\"Comentário, com \"\"aspas\"\"; vírgulas, ") != std::string::npos);
        const auto md = Funclib::lerArquivo(pasta + "/notas/0_esq.md").value_or("");
        // The note on page 0 shows as Página 1, followed by the column label from textos.
        QVERIFY2(md.starts_with("# Página 1, coluna esquerda: "), md.c_str());
        for (const char* trecho : {"Estudo nº 0: ação, \"graça\", fé", "**Negrito**", "*itálico*"})
            QVERIFY2(md.find(trecho) != std::string::npos, md.c_str());
        QVERIFY(Funclib::lerArquivo(pasta + "/notas/0_esq.rtf") ==
                Funclib::lerArquivo(notas::caminhoDoArquivo({0, notas::Lado::esquerdo})));
        const auto manifesto = Funclib::lerArquivo(pasta + "/manifesto.json").value_or("");
        // marcas is 6: the 4 written plus the 2 extras. historico is 3: the 2 entries plus the
        // repeated last one. notas and porta_versiculos match the fixture's 3 and 2.
        for (const char* trecho : {"\"versao\": 1", "\"marcas\": 6", "\"notas\": 3",
                                   "\"porta_versiculos\": 2", "\"historico\": 3"})
            QVERIFY2(manifesto.find(trecho) != std::string::npos, trecho);
        const auto html = Funclib::lerArquivo(pasta + "/LEIA-ME.html").value_or("");
        QVERIFY(html.find("<meta charset=\"utf-8\">") != std::string::npos);
    }

    // A note whose Markdown the reader edited comes back from the Markdown, formatting and
    // all (a heading as a larger bold line, a list item with its bullet, as the notebook
    // shows them); an untouched one comes back as its RTF was.
    void anEditedNoteComesBackFromItsMarkdown() {
        QTemporaryDir exportada;
        const std::string pasta = exportada.path().toStdString();
        const auto origem = programa();
        // Two notes: a rich one on page 0 left and the plain Windows-1252 one on page 7 right.
        escreverFixture({0, 2, 0, 0, false, 0});
        exportar(pasta);
        const std::string md = pasta + "/notas/0_esq.md";
        // Appends a heading, bold and italic words, and a two-item list to note 0's Markdown.
        QVERIFY(Funclib::gravarArquivo(
            Funclib::lerArquivo(md).value_or("") +
                "\n\n## Meu título\n\nLinha **nova** e *minha*.\n\n- um\n- dois\n",
            md));
        // Read before the import so the untouched note can be compared byte for byte afterwards.
        const auto intocada =
            Funclib::lerArquivo(notas::caminhoDoArquivo({7, notas::Lado::direito}));
        importar(pasta, dadosAbertos::Modo::substituir);
        QTextDocument documento;
        plataforma::lerRtf(
            QByteArray::fromStdString(
                Funclib::lerArquivo(notas::caminhoDoArquivo({0, notas::Lado::esquerdo}))
                    .value_or("")),
            documento);
        // The imported RTF is loaded into a document and turned back into Markdown. There the
        // heading appears as bold text and the list items as lines starting with a bullet
        // character.
        const std::string markdown = documento.toMarkdown().toStdString();
        for (const char* trecho :
             {"**nova**", "*minha*", "**Negrito**", "**Meu título**", "\u2022 um", "\u2022 dois"})
            QVERIFY2(markdown.find(trecho) != std::string::npos, markdown.c_str());
        QVERIFY(Funclib::lerArquivo(notas::caminhoDoArquivo({7, notas::Lado::direito})) ==
                intocada);
    }

    // A replacement keeps the stores as they were in a backup folder first; a merge keeps the
    // reader's records and adds the folder's.
    void replacingBacksUpAndMergingAdds() {
        QTemporaryDir exportada;
        const std::string pasta = exportada.path().toStdString();
        const auto origem = programa();
        // Three marks and two held verses, with comments cut to 20 bytes.
        escreverFixture({3, 0, 2, 0, false, 20});
        exportar(pasta);
        // The held verses are replaced by one record of the reader's own before importing.
        porta_versiculos::ArquivoPortaVersiculos outra;
        outra.incluir(5, 1, 1, "meu");
        QVERIFY(outra.gravar(portavers()));
        const auto portaAntes = Funclib::lerArquivo(portavers());

        // Merging keeps the reader's one record and adds the folder's two, giving 3 live records.
        const auto juntado = importar(pasta, dadosAbertos::Modo::juntar);
        QCOMPARE(porta_versiculos::ArquivoPortaVersiculos::ler(portavers()).registrosVivos().size(),
                 std::size_t{3});
        // Even a merge backs up first; its backup holds the held verses as they were before it.
        QVERIFY(Funclib::lerArquivo(juntado.copiaDeSeguranca + "/portavers.bpv") == portaAntes);

        // Replacing leaves only the folder's 2 records. Its backup is a new folder holding the 3
        // the merge left.
        const auto substituido = importar(pasta, dadosAbertos::Modo::substituir);
        QCOMPARE(porta_versiculos::ArquivoPortaVersiculos::ler(portavers()).registrosVivos().size(),
                 std::size_t{2});
        QVERIFY(substituido.copiaDeSeguranca != juntado.copiaDeSeguranca);
        QCOMPARE(porta_versiculos::ArquivoPortaVersiculos::ler(substituido.copiaDeSeguranca +
                                                               "/portavers.bpv")
                     .registrosVivos()
                     .size(),
                 std::size_t{3});
    }

    // Rows a reader's editing broke are named by file and line and skipped; the good rows
    // around them come in.
    void aBrokenRowIsNamedAndSkipped_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("conteudo");
        QTest::addColumn<QString>("ignorada");
        QTest::addColumn<int>("lidas");
        const QString porta = QStringLiteral(
            "numero,livro,capitulo,versiculo,texto_do_versiculo,comentario,mostrar_ao_iniciar,"
            "livro_indice\r\n");
        QTest::newRow("chapter no number")
            << QStringLiteral("porta_versiculos.csv")
            << porta + QStringLiteral(
                           "1,Gn,1,1,t,bom,0,0\r\n2,Gn,um,1,t,mau,0,0\r\n3,Ex,2,3,t,bom,0,1\r\n")
            << QStringLiteral("porta_versiculos.csv:3: not a held verse") << 2;
        // Book "?" with index 66 is refused, leaving nothing read.
        QTest::newRow("book outside the Bible")
            << QStringLiteral("porta_versiculos.csv")
            << porta + QStringLiteral("1,?,1,1,t,c,0,66\r\n")
            << QStringLiteral("porta_versiculos.csv:2: not a held verse") << 0;
        QTest::newRow("quoted comment over two lines, then a short row")
            << QStringLiteral("porta_versiculos.csv")
            << porta + QStringLiteral("1,Gn,1,1,t,\"duas\r\nlinhas\",0,0\r\n2,Gn\r\n")
            << QStringLiteral("porta_versiculos.csv:4: not a held verse") << 1;
        QTest::newRow("quote never closed")
            << QStringLiteral("porta_versiculos.csv")
            << porta + QStringLiteral("1,Gn,1,1,t,ok,0,0\r\n2,Gn,1,1,t,\"aberto,0,0\r\n")
            << QStringLiteral("porta_versiculos.csv:3: quoted field never closed") << 1;
        QTest::newRow("mark with no colour letter")
            << QStringLiteral("marcas.csv")
            << QStringLiteral("chave,inicio,tamanho,letra\r\n5e,1,2,r\r\n5e,1,2,\r\n")
            << QStringLiteral("marcas.csv:3: not a mark") << 1;
        QTest::newRow("mark with a letter no pen has")
            << QStringLiteral("marcas.csv")
            << QStringLiteral("chave,inicio,tamanho,letra\r\n5e,1,2,\"\n\"\r\n5e,1,2,b\r\n")
            << QStringLiteral("marcas.csv:2: not a mark") << 1;
        // The history header has no tool column, so its only row is skipped.
        QTest::newRow("history without its tool")
            << QStringLiteral("historico.csv")
            << QStringLiteral(
                   "data,hora,livro_indice,capitulo,versiculo\r\n1/1/2026,10:00,0,1,1\r\n")
            << QStringLiteral("historico.csv:2: not a history entry") << 0;
    }
    void aBrokenRowIsNamedAndSkipped() {
        QFETCH(QString, arquivo);
        QFETCH(QString, conteudo);
        QFETCH(QString, ignorada);
        QFETCH(int, lidas);
        QTemporaryDir pasta;
        const std::string caminho = pasta.path().toStdString();
        // A manifest holding only the format is enough for the folder to be taken as an export.
        QVERIFY(Funclib::gravarArquivo("{\n  \"formato\": \"korim-dados\"\n}\n",
                                       caminho + "/manifesto.json"));
        QVERIFY(
            Funclib::gravarArquivo(conteudo.toStdString(), caminho + "/" + arquivo.toStdString()));
        const auto destino = programa();
        const auto resultado = importar(caminho, dadosAbertos::Modo::substituir);
        QCOMPARE(resultado.ignoradas.size(), std::size_t{1});
        // Only the start, made of file, line and reason, is compared; whatever follows is left
        // open.
        QVERIFY2(resultado.ignoradas.front().starts_with(ignorada.toStdString()),
                 resultado.ignoradas.front().c_str());
        const auto& c = resultado.contagem;
        // The sum covers whichever of the three stores the row belongs to.
        QCOMPARE(c.marcas + c.portaVersiculos + c.historico, lidas);
    }

    // The marks go back to the translation they were made on, when it is installed; a name
    // that is not a translation folder of the program leaves them with the current one.
    void theMarksGoToTheirTranslation_data() {
        QTest::addColumn<QString>("traducao");
        QTest::addColumn<QString>("destino");
        QTest::newRow("installed")
            << QStringLiteral("English/KJV") << QStringLiteral("English/KJV");
        QTest::newRow("the current one")
            << QStringLiteral("Teste/KJV") << QStringLiteral("Teste/KJV");
        QTest::newRow("not installed")
            << QStringLiteral("Latina/Vulgata") << QStringLiteral("Teste/KJV");
        QTest::newRow("a language folder")
            << QStringLiteral("English") << QStringLiteral("Teste/KJV");
        // A path climbing out of the translations, and one with a JSON-escaped quote, must both
        // leave the marks with the current translation.
        QTest::newRow("out of the translations")
            << QStringLiteral("../../dados") << QStringLiteral("Teste/KJV");
        QTest::newRow("quoted out")
            << QStringLiteral("English\\\"/KJV") << QStringLiteral("Teste/KJV");
    }
    void theMarksGoToTheirTranslation() {
        QFETCH(QString, traducao);
        QFETCH(QString, destino);
        QTemporaryDir pasta;
        const std::string caminho = pasta.path().toStdString();
        // The name is spliced into the JSON unescaped, so in the last row the backslash and quote
        // act as a JSON escape inside the string.
        QVERIFY(Funclib::gravarArquivo("{\n  \"formato\": \"korim-dados\",\n  \"traducao\": \"" +
                                           traducao.toStdString() + "\"\n}\n",
                                       caminho + "/manifesto.json"));
        QVERIFY(Funclib::gravarArquivo("chave,inicio,tamanho,letra\r\n5e,1,2,r\r\n",
                                       caminho + "/marcas.csv"));
        const auto programaAtual = programa();
        // English/KJV is installed beside Teste/KJV by copying the test translation's bible.bbl.
        const std::string bbl = Funclib::caminhoDados("bbl/");
        fs::create_directories(bbl + "English/KJV");
        fs::copy_file(bbl + "Teste/KJV/bible.bbl", bbl + "English/KJV/bible.bbl");
        importar(caminho, dadosAbertos::Modo::juntar);
        for (const char* t : {"English/KJV", "Teste/KJV"}) {
            const auto marcas = Funclib::lerArquivo(bbl + t + "/sublinhados.bbl");
            // The one CSV row becomes four lines in sublinhados.bbl. Only the expected translation
            // may hold exactly that; the other must not.
            QCOMPARE(marcas == std::optional<std::string>("5e\r\n1\r\n2\r\nr\r\n"),
                     destino == QString::fromLatin1(t));
        }
    }

    // A folder that is no export is refused before anything is written or backed up.
    void aFolderThatIsNoExportChangesNothing() {
        QTemporaryDir pasta;
        const std::string caminho = pasta.path().toStdString();
        // A valid marks file with no manifest beside it.
        QVERIFY(Funclib::gravarArquivo("chave,inicio,tamanho,letra\r\n5e,1,2,r\r\n",
                                       caminho + "/marcas.csv"));
        const auto destino = programa();
        // Two marks are written, so there is something the refused import could have changed.
        escreverFixture({2, 0, 0, 0, false, 0});
        const auto antes = arquivosDasLojas();
        dadosAbertos::ResultadoDaImportacao resultado;
        std::string erro;
        QVERIFY(!dadosAbertos::importar(caminho, dadosAbertos::Modo::substituir, textos(),
                                        plataforma::conversorDeNotas(), resultado, erro));
        // The error is falhaAoLer, a space and the manifest's path.
        QCOMPARE(QString::fromStdString(erro),
                 QString::fromStdString("Não foi possível ler: " + caminho + "/manifesto.json"));
        QVERIFY(arquivosDasLojas() == antes);
        // No backup folder exists, so the refusal comes before any backup is made.
        QVERIFY(!fs::exists(Funclib::caminhoDados("backups")));
    }
};

KORIM_TESTE_QT_MAIN(DadosAbertosTest)
#include "dados_abertos_test.moc"
