/*
 * Tests the RTF reader and writer (plataforma::lerRtf and plataforma::escreverRtf) against
 * QTextDocument. A small model of runs (Trecho) in paragraphs (Paragrafo) is built into a document
 * by montar and read back by extrair, and descrever turns either side into text so QCOMPARE shows
 * a readable difference. Round trips write a built document, read it back and compare
 * descriptions. Other tests read hand-written or LibreOffice-exported RTF and check plain text,
 * the format found at given pieces and paragraph alignments. Malformed, truncated and random input
 * must read without failing, and unrtf, when installed, must read a written file.
 */
#include "platform/rtf.h"
#include "tests/support/teste_qt.h"

#include <QColor>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// One run of text with the format the notes keep.
struct Trecho {
    // Defaults give Times New Roman, 10 points, automatic colour and no styles, so trecho(texto)
    // and most rows only name what differs from this.
    explicit Trecho(QString t = {}, QString f = QStringLiteral("Times New Roman"), double p = 10,
                    QColor c = {}, bool b = false, bool i = false, bool u = false, bool s = false)
        : texto(std::move(t)), fonte(std::move(f)), pontos(p), cor(c), negrito(b), italico(i),
          sublinhado(u), riscado(s) {}

    QString texto;
    QString fonte;
    double pontos;
    QColor cor; // invalid: automatic
    bool negrito;
    bool italico;
    bool sublinhado;
    bool riscado;

    // The defaulted equality compares all eight fields, text included; extrair copies the text
    // across first so that only the format is compared.
    bool operator==(const Trecho&) const = default;
};

// An empty trechos list stands for an empty paragraph, and extrair yields one for each block
// without fragments.
struct Paragrafo {
    Qt::Alignment alinhamento = Qt::AlignLeft;
    QList<Trecho> trechos;

    bool operator==(const Paragrafo&) const = default;
};

using Documento = QList<Paragrafo>;

// The model of n paragraphs becomes n blocks: the first paragraph uses the block a new
// QTextDocument already has, and each later one starts a block of its own.
void montar(const Documento& modelo, QTextDocument& documento) {
    QTextCursor cursor(&documento);
    bool primeiro = true;
    for (const Paragrafo& p : modelo) {
        // Inserting before the first paragraph too would leave an extra empty block at the start,
        // and round trips would then see one paragraph more.
        if (!primeiro)
            cursor.insertBlock();
        primeiro = false;
        QTextBlockFormat bloco;
        bloco.setAlignment(p.alinhamento);
        // The block format is set again for each paragraph because insertBlock carries the
        // previous block's format, which would otherwise leave e.g. a centred paragraph after it
        // centred too.
        cursor.setBlockFormat(bloco);
        for (const Trecho& t : p.trechos) {
            QTextCharFormat f;
            // A single family is stored under FontFamilies, which is the property extrair and
            // descreverFormato read back with value(0).
            f.setFontFamilies({t.fonte});
            f.setFontPointSize(t.pontos);
            // An invalid colour sets no foreground at all, so the read side can tell automatic
            // colour by the missing ForegroundBrush property.
            if (t.cor.isValid())
                f.setForeground(t.cor);
            // Normal is set explicitly, so every run carries a weight that extrair compares
            // against DemiBold.
            f.setFontWeight(t.negrito ? QFont::Bold : QFont::Normal);
            f.setFontItalic(t.italico);
            f.setFontUnderline(t.sublinhado);
            f.setFontStrikeOut(t.riscado);
            cursor.insertText(t.texto, f);
        }
    }
}

// The document as the model above, with neighbouring runs of one format joined.
Documento extrair(const QTextDocument& documento) {
    Documento r;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        Paragrafo p;
        // Only the horizontal bits count. A block with no alignment reads as 0 and leading is
        // taken as left too, so both match a model that says AlignLeft.
        p.alinhamento = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (p.alinhamento == Qt::AlignLeading || !p.alinhamento)
            p.alinhamento = Qt::AlignLeft;
        // Fragments are runs of one character format; a reader may split one run into several, so
        // equal neighbours are joined below.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            Trecho t;
            t.texto = it.fragment().text();
            // value(0) gives an empty string when no family is set.
            const QStringList familias = f.property(QTextFormat::FontFamilies).toStringList();
            t.fonte = familias.value(0);
            // A run with no size set reads as 0 here, which then shows in the description.
            t.pontos = f.fontPointSize();
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                t.cor = f.foreground().color();
            // Any weight from DemiBold up counts as bold, so a reader choosing a heavier weight
            // still matches.
            t.negrito = f.fontWeight() >= QFont::DemiBold;
            t.italico = f.fontItalic();
            t.sublinhado = f.fontUnderline();
            t.riscado = f.fontStrikeOut();
            // The previous run gets this run's text and the two are compared whole. Example: "bo"
            // and "ld", both bold Times New Roman 10, compare equal and become one run "bold".
            if (!p.trechos.isEmpty()) {
                Trecho anterior = p.trechos.last();
                anterior.texto = t.texto;
                if (anterior == t) {
                    p.trechos.last().texto += t.texto;
                    continue;
                }
            }
            p.trechos.append(t);
        }
        // Paragraphs without fragments are kept, so empty paragraphs in the middle and at the end
        // take part in the comparison.
        r.append(p);
    }
    return r;
}

// One line per paragraph: the alignment as a number in brackets, then each run as
// <text|font|size|colour|styles>. Example: the "plain" row starts "[1] <Olá|Times New
// Roman|10|auto|".
QString descrever(const Documento& d) {
    QStringList linhas;
    for (const Paragrafo& p : d) {
        QString l = QStringLiteral("[%1]").arg(int(p.alinhamento));
        // The first arg call fills %1 and %2, and each later call fills the lowest marker still
        // left, from %3 to %8.
        for (const Trecho& t : p.trechos)
            l += QStringLiteral(" <%1|%2|%3|%4|%5%6%7%8>")
                     .arg(t.texto, t.fonte)
                     .arg(t.pontos)
                     .arg(t.cor.isValid() ? t.cor.name() : QStringLiteral("auto"))
                     .arg(t.negrito)
                     .arg(t.italico)
                     .arg(t.sublinhado)
                     .arg(t.riscado);
        linhas << l;
    }
    return linhas.join(u'\n');
}

// Shorthand for a run whose format is all the Trecho defaults.
Trecho trecho(const QString& texto) {
    return Trecho(texto);
}

// Pieces of text, each with the format all its characters must have.
using Formatos = QList<std::pair<QString, QString>>;

// A run's format as one line: font, size, the colour when one is set, and the styles.
QString descreverFormato(const QTextCharFormat& f) {
    // Example: a 12-point bold run in Liberation Serif with no colour gives "Liberation Serif 12pt
    // bold".
    QString r = QStringLiteral("%1 %2pt")
                    .arg(f.property(QTextFormat::FontFamilies).toStringList().value(0))
                    .arg(f.fontPointSize());
    // The colour is written as #rrggbb only when a foreground is set. The styles follow in the
    // fixed order bold, italic, underline, strike, which the expected strings in the LibreOffice
    // rows rely on.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        r += u' ' + f.foreground().color().name();
    if (f.fontWeight() >= QFont::DemiBold)
        r += QStringLiteral(" bold");
    if (f.fontItalic())
        r += QStringLiteral(" italic");
    if (f.fontUnderline())
        r += QStringLiteral(" underline");
    if (f.fontStrikeOut())
        r += QStringLiteral(" strike");
    return r;
}

// The format of every character of `procurado`, which must be one.
QString formatoDoTrecho(const QTextDocument& documento, const QString& procurado) {
    // Only the first case-sensitive match from the start of the document is checked.
    const QTextCursor achado = documento.find(procurado, 0, QTextDocument::FindCaseSensitively);
    // Returning text instead of failing makes a missing piece show up in the comparison message.
    if (achado.isNull())
        return QStringLiteral("not found");
    // QTextCursor needs a non-const document, while here it is only moved and asked for formats.
    QTextCursor c(const_cast<QTextDocument*>(&documento));
    c.setPosition(achado.selectionStart() + 1); // the format of the character before
    const QString primeiro = descreverFormato(c.charFormat());
    // The format at position p is that of the character before p, so positions start+2 to end
    // cover the second through the last character. Example: a match from 5 to 8 checks positions
    // 6, 7 and 8. The first difference is reported as "A, then B".
    for (int p = achado.selectionStart() + 2; p <= achado.selectionEnd(); ++p) {
        c.setPosition(p);
        if (const QString d = descreverFormato(c.charFormat()); d != primeiro)
            return primeiro + QStringLiteral(", then ") + d;
    }
    return primeiro;
}

// Uses find's default flags, which ignore case, and gives the format of the match's first
// character. When nothing is found it returns an empty format, so the checks that follow fail.
QTextCharFormat formatoEm(const QTextDocument& documento, const QString& procurado) {
    const QTextCursor achado = documento.find(procurado);
    if (achado.isNull())
        return {};
    QTextCursor c(const_cast<QTextDocument*>(&documento));
    c.setPosition(achado.selectionStart() + 1); // the format of the character before
    return c.charFormat();
}

} // namespace

// Lets QTest data columns hold a Documento.
Q_DECLARE_METATYPE(Documento)

class RtfTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void documentReadsBackEqual_data() {
        QTest::addColumn<Documento>("modelo");
        // Copies the run, lets the lambda change the copy, and returns it.
        auto com = [](Trecho t, auto&& mudar) {
            mudar(t);
            return t;
        };
        QTest::newRow("plain") << Documento{{Qt::AlignLeft, {trecho(QStringLiteral("Olá"))}}};
        QTest::newRow("every style") << Documento{
            {Qt::AlignLeft,
             {com(trecho(QStringLiteral("bold ")), [](Trecho& t) { t.negrito = true; }),
              com(trecho(QStringLiteral("italic ")), [](Trecho& t) { t.italico = true; }),
              com(trecho(QStringLiteral("under ")), [](Trecho& t) { t.sublinhado = true; }),
              com(trecho(QStringLiteral("struck ")), [](Trecho& t) { t.riscado = true; }),
              com(trecho(QStringLiteral("all")),
                  [](Trecho& t) { t.negrito = t.italico = t.sublinhado = t.riscado = true; })}}};
        // The third run has the first run's red in another font and size, so one colour used by
        // two runs must read back right for both.
        QTest::newRow("fonts sizes colours")
            << Documento{{Qt::AlignLeft,
                          {com(trecho(QStringLiteral("Arial 14 red")),
                               [](Trecho& t) {
                                   t.fonte = QStringLiteral("Arial");
                                   t.pontos = 14;
                                   t.cor = QColor(255, 0, 0);
                               }),
                           com(trecho(QStringLiteral(" Courier 8.5 blue")),
                               [](Trecho& t) {
                                   t.fonte = QStringLiteral("Courier New");
                                   t.pontos = 8.5;
                                   t.cor = QColor(0, 0, 200);
                               }),
                           com(trecho(QStringLiteral(" red again")),
                               [](Trecho& t) { t.cor = QColor(255, 0, 0); })}}};
        QTest::newRow("alignments")
            << Documento{{Qt::AlignLeft, {trecho(QStringLiteral("left"))}},
                         {Qt::AlignHCenter, {trecho(QStringLiteral("centre"))}},
                         {Qt::AlignRight, {trecho(QStringLiteral("right"))}},
                         {Qt::AlignJustify, {trecho(QStringLiteral("justified"))}}};
        // Letters that the Windows-1252 code page declared by the writer can hold.
        QTest::newRow("Windows-1252 letters")
            << Documento{{Qt::AlignLeft, {trecho(QStringLiteral("Anotação é ü € “aspas” — ÿ"))}}};
        // Letters outside that code page, including an emoji that is a surrogate pair in UTF-16.
        QTest::newRow("outside Windows-1252")
            << Documento{{Qt::AlignLeft, {trecho(QStringLiteral("Ωμέγα 中文 😀 ł"))}}};
        // Braces and backslashes that must come back as text and not as groups or control words.
        QTest::newRow("RTF's own characters")
            << Documento{{Qt::AlignLeft, {trecho(QStringLiteral("{a} \\b0 \\'e9 ; \\"))}}};
        // QChar::LineSeparator is a line break inside one block, so this row stays one paragraph.
        QTest::newRow("tab and line break") << Documento{
            {Qt::AlignLeft,
             {trecho(QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + QStringLiteral("c"))}}};
        // Empty paragraphs, the last one included, must survive the round trip and keep their own
        // alignment.
        QTest::newRow("empty paragraphs between and at the end")
            << Documento{{Qt::AlignLeft, {trecho(QStringLiteral("one"))}},
                         {Qt::AlignLeft, {}},
                         {Qt::AlignHCenter, {trecho(QStringLiteral("three"))}},
                         {Qt::AlignLeft, {}}};
        // One empty left-aligned paragraph, the shape of a QTextDocument with nothing typed into
        // it.
        QTest::newRow("empty document") << Documento{{Qt::AlignLeft, {}}};
    }

    void documentReadsBackEqual() {
        QFETCH(Documento, modelo);
        QTextDocument original;
        montar(modelo, original);
        const QByteArray rtf = plataforma::escreverRtf(original);
        // Everything beyond ASCII has to reach the file through escapes.
        for (const char c : rtf)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, "only ASCII is written");
        QTextDocument lido;
        plataforma::lerRtf(rtf, lido);
        // Descriptions are compared instead of the models, so a failure prints every run of both
        // sides.
        QCOMPARE(descrever(extrair(lido)), descrever(modelo));
    }

    void writerUsesTheTablesAndEscapes() {
        QTextDocument d;
        montar({{Qt::AlignLeft,
                 {Trecho{QStringLiteral("é"), QStringLiteral("Arial"), 10, QColor(1, 2, 3)},
                  trecho(QStringLiteral("Ω"))}}},
               d);
        const QByteArray rtf = plataforma::escreverRtf(d);
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        // The expected font table numbers Arial, used first, as f0 and the default Times New Roman
        // as f1.
        QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 "
                             "Times New Roman;}}"));
        // The empty first entry of the colour table is the automatic colour, so the colour (1, 2,
        // 3) is entry 1.
        QVERIFY(rtf.contains("{\\colortbl ;\\red1\\green2\\blue3;}"));
        // é is written as the hex escape of its Windows-1252 byte.
        QVERIFY(rtf.contains("\\'e9"));
        QVERIFY(rtf.contains("\\u937?"));
    }

    // Each row holds raw RTF, its expected plain text, a piece that must be bold, that piece's
    // font, size and colour, and the alignment of the last paragraph.
    void wordProcessorOutputOpens_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("emNegrito");
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<double>("pontos");
        QTest::addColumn<QString>("cor");
        QTest::addColumn<int>("alinhamentoDoUltimo");

        // In the style of the Windows rich-text control (WordPad, Delphi's TRichEdit).
        QTest::newRow("rich-text control")
            << QByteArray(
                   "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 "
                   "Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
                   "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                   "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
                   "\\pard\\f0\\fs20 Data: 01/02/2026 - Hora:10:00:00\\par\r\n"
                   "\\cf1\\b\\f1\\fs28 Jo\\'e3o\\cf0\\b0\\f0\\fs20  3:16\\par\r\n"
                   "\\pard\\qc\\i centro\\i0\\par\r\n}\r\n")
            << QStringLiteral("Data: 01/02/2026 - Hora:10:00:00\nJoão 3:16\ncentro")
            << QStringLiteral("João") << QStringLiteral("Arial") << 14.0
            << QStringLiteral("#ff0000") << int(Qt::AlignHCenter);
        // In the style of a word processor: style sheet, document information, a picture,
        // a field, \u with its stand-in, nested groups.
        QTest::newRow("word processor")
            << QByteArray("{\\rtf1\\ansi\\deff3\\adeflang1025\r\n"
                          "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
                          "{\\f3\\froman\\fprq2\\fcharset0 Liberation Serif{\\*\\falt Times New "
                          "Roman};}}\r\n"
                          "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                          "{\\stylesheet{\\s0\\snext0\\f3\\fs24 Normal;}{\\s1 Heading 1;}}\r\n"
                          "{\\info{\\author Someone}{\\creatim\\yr2026\\mo1\\dy2}}\r\n"
                          "{\\*\\generator LibreOffice/7.4}\\formshade\r\n"
                          "\\pgwsxn11906\\pghsxn16838\\pard\\plain\\s0\\ql\\f3\\fs24 "
                          "{\\cf2\\b\\fs32 T\\u237\\'3ftulo}\\par\r\n"
                          "\\pard\\plain\\s0\\qr\\f3\\fs24 "
                          "{\\pict\\pngblip\\picw10\\pich10 89504e470d0a1a0a}"
                          "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} "
                          "\\uc2\\u8364\\'80\\'80 fim\\uc1\\line x\\tab y\\par }")
            << QStringLiteral("Título\nlink € fim\nx\ty") << QStringLiteral("Título")
            << QStringLiteral("Liberation Serif") << 16.0 << QStringLiteral("#0000ff")
            << int(Qt::AlignRight);
    }

    void wordProcessorOutputOpens() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, texto);
        QFETCH(QString, emNegrito);
        QFETCH(QString, fonte);
        QFETCH(double, pontos);
        QFETCH(QString, cor);
        QFETCH(int, alinhamentoDoUltimo);
        QTextDocument d;
        // In the rows, \fs counts half-points, so \fs28 must read as 14 points and \fs32 as 16.
        plataforma::lerRtf(rtf, d);
        QCOMPARE(d.toPlainText(), texto);
        const QTextCharFormat f = formatoEm(d, emNegrito);
        QCOMPARE(f.fontWeight(), int(QFont::Bold));
        QCOMPARE(f.property(QTextFormat::FontFamilies).toStringList().value(0), fonte);
        QCOMPARE(f.fontPointSize(), pontos);
        // The rows' \cf numbers count from that automatic first entry: \cf1 in the first row is
        // red, #ff0000, and \cf2 in the second is blue, #0000ff.
        QCOMPARE(f.foreground().color().name(), cor);
        // Only the horizontal bits of the last block's alignment are compared.
        QCOMPARE(int(d.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask),
                 alinhamentoDoUltimo);
        QVERIFY(!formatoEm(d, texto.right(1)).fontItalic() || alinhamentoDoUltimo == 0);
    }

    // Files written by LibreOffice's RTF export (see rtf_libreoffice/README.md): each piece
    // of text with its format, and the alignment of each paragraph.
    void libreOfficeOutputOpens_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Formatos>("formatos");
        QTest::addColumn<QList<int>>("alinhamentos");
        // The expected body format of LibreOffice's output, used as the prefix of most expected
        // formats.
        const QString serif = QStringLiteral("Liberation Serif 12pt");
        QTest::newRow("styles and letters from HTML")
            << QStringLiteral("formatos.rtf")
            << QStringLiteral("negrito itálico sublinhado riscado\n"
                              "Anotação: coração é forte.\n"
                              "Salmo — ψαλμός €")
            << Formatos{{QStringLiteral("negrito"), serif + QStringLiteral(" bold")},
                        {QStringLiteral("itálico"), serif + QStringLiteral(" italic")},
                        {QStringLiteral("sublinhado"), serif + QStringLiteral(" underline")},
                        {QStringLiteral("riscado"), serif + QStringLiteral(" strike")},
                        {QStringLiteral("Anotação: coração é "), serif},
                        {QStringLiteral("forte"), serif + QStringLiteral(" bold italic")},
                        {QStringLiteral("Salmo — ψαλμός €"), serif}}
            << QList<int>{Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft};
        QTest::newRow("sizes, colour and alignment from HTML")
            << QStringLiteral("tamanhos_cores.rtf")
            << QStringLiteral("Texto pequeno e grande\nCentro vermelho\nÀ direita")
            << Formatos{{QStringLiteral("Texto pequeno "), QStringLiteral("Liberation Serif 10pt")},
                        {QStringLiteral("e grande"), QStringLiteral("Liberation Serif 18pt")},
                        {QStringLiteral("Centro vermelho"),
                         QStringLiteral("Liberation Serif 10pt #c00000")},
                        {QStringLiteral("À direita"), QStringLiteral("Liberation Serif 10pt")}}
            << QList<int>{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        QTest::newRow("Writer document")
            << QStringLiteral("nota_writer.rtf")
            << QStringLiteral("Anotação\nJoão 3:16 amou o mundo não ψυχή\nfim")
            << Formatos{{QStringLiteral("Anotação"),
                         QStringLiteral("Liberation Serif 16pt #0000ff bold")},
                        {QStringLiteral("João 3:16 "), serif},
                        {QStringLiteral("amou"), serif + QStringLiteral(" italic")},
                        {QStringLiteral("o mundo"), serif + QStringLiteral(" underline")},
                        {QStringLiteral("não"), serif + QStringLiteral(" strike")},
                        {QStringLiteral(" ψυχή"), serif},
                        {QStringLiteral("fim"), serif}}
            << QList<int>{Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight};
    }

    void libreOfficeOutputOpens() {
        QFETCH(QString, arquivo);
        QFETCH(QString, texto);
        QFETCH(Formatos, formatos);
        QFETCH(QList<int>, alinhamentos);
        // The folder comes from a build macro that is joined with "/" as string literals.
        QFile f(QStringLiteral(KORIM_PASTA_RTF_LIBREOFFICE "/") + arquivo);
        // The file name is the failure message, so a missing fixture is named.
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QTextDocument d;
        plataforma::lerRtf(f.readAll(), d);
        QCOMPARE(d.toPlainText(), texto);
        // Each side is prefixed with the piece, so a failure names it. A piece spanning two
        // formats gives "X, then Y" and fails.
        for (const auto& [trecho, formato] : formatos)
            QCOMPARE(trecho + QStringLiteral(": ") + formatoDoTrecho(d, trecho),
                     trecho + QStringLiteral(": ") + formato);
        QList<int> lidos;
        // extrair is used here only for its alignments, with unset alignment read as left.
        for (const Paragrafo& p : extrair(d))
            lidos << int(p.alinhamento);
        QCOMPARE(lidos, alinhamentos);
    }

    void plainTextNoteOpensAsText() {
        QTextDocument d;
        // Bytes without an RTF header must come back as their own text. The single bytes \xe7 and
        // \xe3 read as ç and ã, CR LF becomes one line break, and braces and backslashes stay
        // literal.
        plataforma::lerRtf(QByteArray("Nota antiga\r\nsem formata\xe7\xe3o {\\b}"), d);
        QCOMPARE(d.toPlainText(), QStringLiteral("Nota antiga\nsem formatação {\\b}"));
    }

    // Each row is broken in one way and must only read without failing; the check that follows
    // holds for all of them.
    void malformedRtfNeverFails_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("unbalanced open") << QByteArray("{\\rtf1 {{{{\\b texto");
        QTest::newRow("unbalanced close") << QByteArray("{\\rtf1 a}}}}} b");
        QTest::newRow("cut escape") << QByteArray("{\\rtf1 a\\'4");
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zz b}");
        QTest::newRow("lone backslash") << QByteArray("{\\rtf1 a\\");
        // A size far beyond the range of int.
        QTest::newRow("huge size") << QByteArray("{\\rtf1\\fs999999999999999999 big}");
        QTest::newRow("negative size") << QByteArray("{\\rtf1\\fs-40 small}");
        QTest::newRow("huge uc") << QByteArray("{\\rtf1\\uc2147483647\\u65 abc}");
        QTest::newRow("bin past end") << QByteArray("{\\rtf1\\bin999999 ab}");
        QTest::newRow("colour out of table") << QByteArray("{\\rtf1{\\colortbl;}\\cf99 a}");
        QTest::newRow("font out of table") << QByteArray("{\\rtf1\\f-5 a}");
        QTest::newRow("long word")
            << QByteArray("{\\rtf1\\") + QByteArray(100000, 'a') + QByteArray(" x}");
        // 200000 groups opened and none closed.
        QTest::newRow("deep nesting") << QByteArray("{\\rtf1") + QByteArray(200000, '{');
        QTest::newRow("half surrogate") << QByteArray("{\\rtf1\\u-10179?}");
    }

    void malformedRtfNeverFails() {
        QFETCH(QByteArray, rtf);
        QTextDocument d;
        plataforma::lerRtf(rtf, d);
        // Every run's size must be at most 1638 points, even for the huge and negative \fs rows.
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                QVERIFY(it.fragment().charFormat().fontPointSize() <= 1638);
        // What was read can be written and read again.
        QTextDocument denovo;
        // Whatever was read must survive a write and a second read with the same plain text.
        plataforma::lerRtf(plataforma::escreverRtf(d), denovo);
        QCOMPARE(denovo.toPlainText(), d.toPlainText());
    }

    void truncatedAndRandomRtfNeverFails() {
        QTextDocument original;
        montar({{Qt::AlignHCenter,
                 {Trecho{QStringLiteral("Ação Ω 😀 {x}"), QStringLiteral("Arial"), 12,
                         QColor(9, 8, 7), true, true, true, true}}},
                {Qt::AlignLeft, {trecho(QStringLiteral("fim"))}}},
               original);
        const QByteArray rtf = plataforma::escreverRtf(original);
        // Each prefix of a written document, from empty to whole, is read, so every place where a
        // cut can fall is met once.
        for (qsizetype n = 0; n <= rtf.size(); ++n) {
            QTextDocument d;
            plataforma::lerRtf(rtf.left(n), d);
        }
        // The fixed seed makes each run of the test see the same 2000 inputs.
        QRandomGenerator gerador(14);
        // The alphabet holds RTF's own characters, parts of control words, digits and signs, and
        // two bytes above 0x7f.
        static constexpr char alfabeto[] = "{}\\'*abfsucl0123456789-? ;\r\n\x80\xff";
        for (int i = 0; i < 2000; ++i) {
            QByteArray aleatorio("{\\rtf1");
            // bounded(1, 80) leaves out 80, so each body has from 1 to 79 characters.
            const int tamanho = gerador.bounded(1, 80);
            for (int k = 0; k < tamanho; ++k)
                aleatorio += alfabeto[gerador.bounded(int(sizeof(alfabeto) - 1))];
            QTextDocument d;
            plataforma::lerRtf(aleatorio, d);
        }
    }

    void unrtfReadsOurFiles() {
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        // The test is skipped instead of failed when unrtf is not on the PATH.
        if (unrtf.isEmpty())
            QSKIP("unrtf is not installed");
        QTextDocument d;
        montar({{Qt::AlignLeft,
                 {Trecho{QStringLiteral("Anotação Bíblica"), QStringLiteral("Arial"), 12,
                         QColor(255, 0, 0), true}}}},
               d);
        // The temporary folder and the file in it are removed when pasta goes out of scope.
        QTemporaryDir pasta;
        QFile arquivo(pasta.filePath(QStringLiteral("nota.rtf")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(plataforma::escreverRtf(d));
        arquivo.close();
        QProcess processo;
        processo.start(unrtf, {QStringLiteral("--text"), arquivo.fileName()});
        // waitForFinished waits up to its default of 30 seconds and is false if unrtf does not end
        // in that time.
        QVERIFY(processo.waitForFinished());
        // unrtf writes its text output in Latin-1.
        QVERIFY(QString::fromLatin1(processo.readAllStandardOutput())
                    .contains(QStringLiteral("Anotação Bíblica")));
    }
};

KORIM_TESTE_QT_MAIN(RtfTest)
#include "rtf_test.moc"
