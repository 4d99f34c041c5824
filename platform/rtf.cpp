/*
 * Converts between QTextDocument and RTF in both directions. escreverRtf walks each block and
 * fragment, turns each fragment's character format into a Formato and writes \plain with font,
 * size, colour and style words. As it writes, it fills the font and colour tables, which go into
 * the header afterwards. lerRtf gives data that does not begin with "{\rtf" to the document as
 * plain text. Anything else goes to LeitorRtf, a one-pass parser that keeps one Estado per open
 * group and gathers text of the same format into a run. It inserts each run when the format
 * changes, a paragraph ends or reading stops.
 */
#include "platform/rtf.h"

#include "engine/texto_1252.h"
#include "platform/texto_qt.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plataforma {
namespace {

// Sizes are half-points in RTF; Word's own limit is 1638 points.
constexpr int menorMeioPonto = 2;
// 24 half-points, the size used when none is known, is 12 points.
constexpr int maiorMeioPonto = 3276;
constexpr int meiosPontosPadrao = 24;

// ---------------------------------------------------------------- writing

struct Formato {
    QString fonte;
    int meiosPontos = meiosPontosPadrao;
    QColor cor; // invalid: the automatic colour
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    bool riscado = false;
};

// The font is the fragment's first family, else the default font's family. Size comes from the
// fragment or the default font, doubled and rounded: 10.3 points gives 20.6, then 21 half-points.
// A size that is not positive falls back to 24.
Formato formatoDe(const QTextCharFormat& f, const QFont& padrao) {
    Formato r;
    const QStringList familias = f.property(QTextFormat::FontFamilies).toStringList();
    r.fonte = familias.isEmpty() ? padrao.family() : familias.first();
    const double pontos =
        f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : padrao.pointSizeF();
    r.meiosPontos = pontos > 0 ? std::clamp(static_cast<int>(std::lround(pontos * 2)),
                                            menorMeioPonto, maiorMeioPonto)
                               : meiosPontosPadrao;
    // Only an explicit foreground sets a colour; otherwise it stays invalid and the run is written
    // with \cf0.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        r.cor = f.foreground().color();
    // RTF has only \b, so DemiBold and heavier weights count as bold.
    r.negrito = f.fontWeight() >= QFont::DemiBold;
    r.italico = f.fontItalic();
    r.sublinhado = f.fontUnderline();
    r.riscado = f.fontStrikeOut();
    return r;
}

// Writes \' followed by two lowercase hex digits; 0xE9 becomes \'e9.
void escreverHex(QByteArray& saida, int byte) {
    static constexpr char digitos[] = "0123456789abcdef";
    saida += "\\'";
    saida += digitos[(byte >> 4) & 0xF];
    saida += digitos[byte & 0xF];
}

// Text in RTF's escapes: ASCII as is, other Windows-1252 characters as \'hh, the rest as
// \uN? (a UTF-16 unit, signed, with "?" for readers that do not know \u).
void escreverTexto(QByteArray& saida, const QString& texto) {
    for (const QChar ch : texto) {
        const char16_t c = ch.unicode();
        // These three are RTF's own syntax and need a backslash to be read back as text.
        if (c == u'\\' || c == u'{' || c == u'}') {
            saida += '\\';
            saida += static_cast<char>(c);
        } else if (c == u'\t') {
            saida += "\\tab ";
        } else if (c == QChar::LineSeparator) {
            saida += "\\line ";
        } else if (c == QChar::Nbsp) {
            saida += "\\~";
        } else if (c >= 0x20 && c < 0x7F) {
            saida += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            continue; // control characters have no place in a note
        } else if (const int b = texto1252::codigo1252(c); b >= 0x80) {
            escreverHex(saida, b);
        } else {
            saida += "\\u";
            saida += QByteArray::number(static_cast<int>(static_cast<std::int16_t>(c)));
            saida += '?';
        }
    }
}

// Looks the value up linearly and returns its index, or appends it and returns the new last index.
// The first font met in the body therefore becomes \f0.
int indiceDe(std::vector<QString>& tabela, const QString& valor) {
    const auto it = std::find(tabela.begin(), tabela.end(), valor);
    if (it != tabela.end())
        return static_cast<int>(it - tabela.begin());
    tabela.push_back(valor);
    return static_cast<int>(tabela.size()) - 1;
}

// Indices are offset by one, because the colour table's entry 0 is the empty automatic entry.
// Matching uses rgb(), so two colours that differ only in alpha share an entry.
int indiceDaCor(std::vector<QRgb>& tabela, const QColor& cor) {
    if (!cor.isValid())
        return 0; // entry 0 is the automatic colour
    const QRgb rgb = cor.rgb();
    const auto it = std::find(tabela.begin(), tabela.end(), rgb);
    if (it != tabela.end())
        return static_cast<int>(it - tabela.begin()) + 1;
    tabela.push_back(rgb);
    return static_cast<int>(tabela.size());
}

// Tests run in this order and the first flag found wins; any other alignment is written as \ql.
QByteArray alinhamento(Qt::Alignment a) {
    if (a & Qt::AlignHCenter)
        return "\\qc";
    if (a & Qt::AlignRight)
        return "\\qr";
    if (a & Qt::AlignJustify)
        return "\\qj";
    return "\\ql";
}

// \plain resets every character property first, so each run carries its whole format and nothing
// carries over from the previous run; styles are written only when on. The trailing space ends the
// last control word, so the text after it is not read as part of it.
void escreverFormato(QByteArray& saida, const Formato& f, int fonte, int cor) {
    saida += "\\plain\\f" + QByteArray::number(fonte) + "\\fs" + QByteArray::number(f.meiosPontos);
    saida += "\\cf" + QByteArray::number(cor);
    if (f.negrito)
        saida += "\\b";
    if (f.italico)
        saida += "\\i";
    if (f.sublinhado)
        saida += "\\ul";
    if (f.riscado)
        saida += "\\strike";
    saida += ' ';
}

// ---------------------------------------------------------------- reading

// What a group carries: the character and paragraph state, and whether its text is kept.
struct Estado {
    // -1 means no font has been chosen by \f or \deff yet; formatoDoTexto then finds no family and
    // leaves the document's default.
    int fonte = -1;
    int meiosPontos = meiosPontosPadrao;
    // Index into the colour table; 0 is the automatic colour.
    int cor = 0;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    bool riscado = false;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    int pularUnicode = 1; // \ucN: characters that stand in for each \uN
    // texto goes into the document, fontes and cores fill the header tables, and pular drops
    // everything.
    enum class Destino { texto, pular, fontes, cores } destino = Destino::texto;
};

// Alignment and destination are left out, so a run goes on across an alignment change and breaks
// only when the character format changes.
bool mesmoFormato(const Estado& a, const Estado& b) {
    return a.fonte == b.fonte && a.meiosPontos == b.meiosPontos && a.cor == b.cor &&
           a.negrito == b.negrito && a.italico == b.italico && a.sublinhado == b.sublinhado &&
           a.riscado == b.riscado;
}

// A group that starts with one of these words is skipped to its end. The skip is set in the
// group's own copy of Estado, so its parent's state returns at the closing '}'.
bool destinoIgnorado(const QByteArray& palavra) {
    static const QByteArray nomes[] = {"stylesheet",
                                       "info",
                                       "pict",
                                       "object",
                                       "header",
                                       "headerl",
                                       "headerr",
                                       "headerf",
                                       "footer",
                                       "footerl",
                                       "footerr",
                                       "footerf",
                                       "footnote",
                                       "fldinst",
                                       "themedata",
                                       "colorschememapping",
                                       "latentstyles",
                                       "datastore",
                                       "listtable",
                                       "listoverridetable",
                                       "rsidtbl",
                                       "generator",
                                       "xmlnstbl",
                                       "filetbl",
                                       "revtbl",
                                       "pgdsctbl",
                                       "nonshppict",
                                       "shppict",
                                       "xe",
                                       "tc",
                                       "private",
                                       "userprops",
                                       "wgrffmtfilter",
                                       "mmathPr",
                                       "atnid",
                                       "atnauthor",
                                       "annotation",
                                       "bkmkstart",
                                       "bkmkend",
                                       "pntext",
                                       "pntxta",
                                       "pntxtb",
                                       "listtext"};
    return std::find(std::begin(nomes), std::end(nomes), palavra) != std::end(nomes);
}

class LeitorRtf {
public:
    // Keeps a reference to the data, which must outlive the reader; lerRtf builds and runs it in
    // one statement.
    LeitorRtf(const QByteArray& dados, QTextDocument& documento)
        : dados_(dados), cursor_(&documento) {}

    // The whole insertion is one edit block. Reading starts at the first '{', or at 0 when there
    // is none. The base Estado keeps the stack from ever being empty, and the document's own '{'
    // pushes a second one. The loop stops at the end of the data or when that group closes, so
    // bytes after it are ignored.
    void ler() {
        cursor_.beginEditBlock();
        pilha_.push_back(Estado{});
        pos_ = std::max<qsizetype>(dados_.indexOf('{'), 0);
        while (pos_ < dados_.size() && !fim_)
            passo();
        terminar();
        cursor_.endEditBlock();
    }

private:
    Estado& estado() { return pilha_.back(); }

    void passo() {
        // Bytes outside markup are read as Windows-1252; raw line breaks only lay out the file and
        // are not text.
        const char c = dados_[pos_++];
        switch (c) {
        case '{':
            pilha_.push_back(estado());
            break;
        case '}':
            fecharGrupo();
            break;
        case '\\':
            controle();
            break;
        case '\r':
        case '\n':
            break;
        default:
            caractere(QChar(static_cast<char16_t>(texto1252::caractereUnicode(c))));
        }
    }

    // Leaving the font table's group itself stores a last font name that had no closing ';'.
    // Closing a single entry's subgroup does not, because the table group is still in the font
    // table then.
    void fecharGrupo() {
        if (pilha_.size() <= 1)
            return; // an unbalanced "}" closes nothing
        const Estado fechado = estado();
        pilha_.pop_back();
        fim_ = pilha_.size() == 1; // the document's own group has closed
        if (fechado.destino == Estado::Destino::fontes && estado().destino != fechado.destino)
            fecharNomeDeFonte();
    }

    // A backslash at the very end of the data does nothing. Letters start a control word; any
    // other character is a one-character control symbol.
    void controle() {
        if (pos_ >= dados_.size())
            return;
        const char c = dados_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            palavraDeControle();
            return;
        }
        ++pos_;
        switch (c) {
        case '\'':
            escapeHex();
            break;
        case '*':
            // The group's text is dropped unless the next word is fonttbl or colortbl, which set
            // their own destination.
            estado().destino = Estado::Destino::pular;
            break;
        case '~':
            caractere(QChar(QChar::Nbsp));
            break;
        case '_':
            caractere(QChar(u'-'));
            break;
        case '\r':
        case '\n':
            // A backslash before a raw line break acts as \par.
            paragrafo();
            break;
        case '\\':
        case '{':
        case '}':
            caractere(QChar(static_cast<char16_t>(c)));
            break;
        default:
            break; // \- (optional hyphen), \: and unknown symbols carry no text
        }
    }

    static int digitoHex(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Needs two hex digits. If one is missing or not hex, nothing is inserted and the bad byte is
    // read next as text: "\'4z" drops the 4 and reads z.
    void escapeHex() {
        int valor = 0;
        for (int i = 0; i < 2; ++i) {
            if (pos_ >= dados_.size())
                return;
            const int d = digitoHex(dados_[pos_]);
            if (d < 0)
                return; // a cut escape gives nothing
            valor = valor * 16 + d;
            ++pos_;
        }
        caractere(QChar(static_cast<char16_t>(
            texto1252::caractereUnicode(static_cast<char>(static_cast<unsigned char>(valor))))));
    }

    // Words longer than 32 letters are read to their end but kept as 32 letters. Every known word
    // is shorter, so a long word matches nothing.
    void palavraDeControle() {
        QByteArray palavra;
        for (; pos_ < dados_.size() && std::isalpha(static_cast<unsigned char>(dados_[pos_]));
             ++pos_)
            if (palavra.size() < 32)
                palavra += dados_[pos_];
        bool temNumero = false;
        bool negativo = false;
        long long numero = 0;
        if (pos_ < dados_.size() && dados_[pos_] == '-') {
            negativo = true;
            ++pos_;
        }
        int digitos = 0;
        while (pos_ < dados_.size() && std::isdigit(static_cast<unsigned char>(dados_[pos_]))) {
            // Only the first ten digits count; any further ones are read and ignored. The result
            // is clamped to the int range: \fs99999999999 gives 9999999999, then 2147483647, and
            // the \fs branch brings it down to 3276.
            if (digitos++ < 10)
                numero = numero * 10 + (dados_[pos_] - '0');
            temNumero = true;
            ++pos_;
        }
        // A single space closes the word and is not text.
        if (pos_ < dados_.size() && dados_[pos_] == ' ')
            ++pos_;
        numero = std::clamp(negativo ? -numero : numero, -2147483647LL, 2147483647LL);
        executar(palavra, temNumero, static_cast<int>(numero));
    }

    void executar(const QByteArray& p, bool temNumero, int n) {
        Estado& e = estado();
        // A bare word or a non-zero number turns a style on: \b and \b1 turn bold on, \b0 turns it
        // off.
        const bool ligado = !temNumero || n != 0;
        if (p == "bin") {
            // \binN skips N raw bytes, clamped to what remains, so binary data is not parsed as
            // RTF.
            pos_ += std::clamp<qsizetype>(n, 0, dados_.size() - pos_);
        } else if (p == "fonttbl") {
            e.destino = Estado::Destino::fontes;
        } else if (p == "colortbl") {
            e.destino = Estado::Destino::cores;
        } else if (destinoIgnorado(p)) {
            e.destino = Estado::Destino::pular;
        } else if (e.destino == Estado::Destino::fontes) {
            // Inside the font table only \f matters: it closes the previous entry's name and
            // numbers the next one.
            if (p == "f") {
                fecharNomeDeFonte();
                fonteAtual_ = n;
            }
        } else if (e.destino == Estado::Destino::cores) {
            // Components are clamped to 0..255 and gathered until ';' ends the entry. An entry
            // with none of them, like the usual empty first one, is stored as an invalid colour:
            // the automatic one.
            if (p == "red" || p == "green" || p == "blue") {
                const int v = std::clamp(n, 0, 255);
                temCor_ = true;
                if (p == "red")
                    corAtual_.setRed(v);
                else if (p == "green")
                    corAtual_.setGreen(v);
                else
                    corAtual_.setBlue(v);
            }
        } else if (e.destino == Estado::Destino::pular) {
            return;
        } else if (p == "par") {
            paragrafo();
        } else if (p == "line") {
            caractere(QChar(QChar::LineSeparator));
        } else if (p == "tab") {
            caractere(QChar(u'\t'));
        } else if (p == "plain") {
            // \plain returns character properties to their defaults, but the font goes to the
            // \deff font instead of -1. Alignment and destination stay as they are.
            const Estado padrao;
            e.fonte = fontePadrao_;
            e.meiosPontos = padrao.meiosPontos;
            e.cor = 0;
            e.negrito = e.italico = e.sublinhado = e.riscado = false;
        } else if (p == "pard") {
            e.alinhamento = Qt::AlignLeft;
        } else if (p == "deff") {
            fontePadrao_ = n;
            e.fonte = n;
        } else if (p == "f") {
            e.fonte = n;
        } else if (p == "fs") {
            // \fs with no number gives 24 half-points.
            e.meiosPontos =
                std::clamp(temNumero ? n : meiosPontosPadrao, menorMeioPonto, maiorMeioPonto);
        } else if (p == "cf") {
            e.cor = n;
        } else if (p == "b") {
            e.negrito = ligado;
        } else if (p == "i") {
            e.italico = ligado;
        } else if (p == "ul") {
            e.sublinhado = ligado;
        } else if (p == "ulnone") {
            e.sublinhado = false;
        } else if (p == "strike") {
            e.riscado = ligado;
        } else if (p == "ql") {
            e.alinhamento = Qt::AlignLeft;
        } else if (p == "qc") {
            e.alinhamento = Qt::AlignHCenter;
        } else if (p == "qr") {
            e.alinhamento = Qt::AlignRight;
        } else if (p == "qj") {
            e.alinhamento = Qt::AlignJustify;
        } else if (p == "uc") {
            e.pularUnicode = std::clamp(n, 0, 8);
        } else if (p == "u") {
            caractere(QChar(static_cast<char16_t>(static_cast<std::uint16_t>(n))));
            pularSubstitutos(e.pularUnicode);
        } else if (p == "emdash") {
            caractere(QChar(u'\u2014'));
        } else if (p == "endash") {
            caractere(QChar(u'\u2013'));
        } else if (p == "bullet") {
            caractere(QChar(u'\u2022'));
        } else if (p == "lquote") {
            caractere(QChar(u'\u2018'));
        } else if (p == "rquote") {
            caractere(QChar(u'\u2019'));
        } else if (p == "ldblquote") {
            caractere(QChar(u'\u201C'));
        } else if (p == "rdblquote") {
            caractere(QChar(u'\u201D'));
        }
    }

    // Skips the characters that stand in for a \uN, stopping at a group's edge.
    void pularSubstitutos(int quantos) {
        while (quantos > 0 && pos_ < dados_.size()) {
            const char c = dados_[pos_];
            if (c == '{' || c == '}')
                return;
            if (c == '\\') {
                ++pos_;
                if (pos_ >= dados_.size())
                    return;
                if (dados_[pos_] == '\'') {
                    pos_ = std::min(pos_ + 3, dados_.size());
                } else if (std::isalpha(static_cast<unsigned char>(dados_[pos_]))) {
                    while (pos_ < dados_.size() &&
                           std::isalnum(static_cast<unsigned char>(dados_[pos_])))
                        ++pos_;
                    if (pos_ < dados_.size() && dados_[pos_] == ' ')
                        ++pos_;
                } else {
                    ++pos_;
                }
            } else if (c != '\r' && c != '\n') {
                ++pos_;
            } else {
                ++pos_;
                continue;
            }
            --quantos;
        }
    }

    // In text, a character whose state differs in format from the run being gathered flushes that
    // run first. alinhamento_ records the alignment of the last text character for terminar.
    void caractere(QChar c) {
        switch (estado().destino) {
        case Estado::Destino::texto:
            if (!mesmoFormato(estado(), formatoDoTrecho_))
                despejar();
            trecho_ += c;
            alinhamento_ = estado().alinhamento;
            break;
        case Estado::Destino::fontes:
            if (c == u';')
                fecharNomeDeFonte();
            else
                nomeDaFonte_ += c;
            break;
        case Estado::Destino::cores:
            if (c == u';') {
                // Entries are stored in table order, so a \cf number is the index into cores_.
                cores_.push_back(temCor_ ? corAtual_ : QColor());
                corAtual_ = QColor(0, 0, 0);
                temCor_ = false;
            }
            break;
        case Estado::Destino::pular:
            break;
        }
    }

    // Names are trimmed. An entry with no number or an empty name is dropped, and a later entry
    // with the same number replaces the earlier one.
    void fecharNomeDeFonte() {
        const QString nome = nomeDaFonte_.trimmed();
        if (fonteAtual_ >= 0 && !nome.isEmpty())
            fontes_.insert(fonteAtual_, nome);
        nomeDaFonte_.clear();
    }

    // A font number missing from the table leaves the family unset, so the document's default
    // applies. Colour 0, an index outside the table or an invalid entry leaves the foreground
    // unset. Half-points are halved: 21 gives 10.5 points. Weight and the other styles are always
    // set, on or off.
    QTextCharFormat formatoDoTexto(const Estado& e) const {
        QTextCharFormat f;
        const auto fonte = fontes_.constFind(e.fonte);
        if (fonte != fontes_.constEnd())
            f.setFontFamilies({*fonte});
        f.setFontPointSize(e.meiosPontos / 2.0);
        if (e.cor > 0 && e.cor < static_cast<int>(cores_.size()) && cores_[e.cor].isValid())
            f.setForeground(cores_[static_cast<std::size_t>(e.cor)]);
        f.setFontWeight(e.negrito ? QFont::Bold : QFont::Normal);
        f.setFontItalic(e.italico);
        f.setFontUnderline(e.sublinhado);
        f.setFontStrikeOut(e.riscado);
        return f;
    }

    // Inserts the gathered run in the format it was gathered under, then starts an empty run in
    // the current state's format. With an empty run it only brings that format up to date.
    void despejar() {
        if (!trecho_.isEmpty())
            cursor_.insertText(trecho_, formatoDoTexto(formatoDoTrecho_));
        trecho_.clear();
        formatoDoTrecho_ = estado();
    }

    void alinharBloco(Qt::Alignment a) {
        QTextBlockFormat bloco = cursor_.blockFormat();
        bloco.setAlignment(a);
        cursor_.setBlockFormat(bloco);
    }

    // Paragraph marks inside font, colour or skipped groups are ignored. The finished block takes
    // the alignment in effect at its \par before the next block is opened.
    void paragrafo() {
        if (estado().destino != Estado::Destino::texto)
            return;
        despejar();
        alinharBloco(estado().alinhamento);
        // The empty paragraph takes the current format, so a blank line keeps its size.
        cursor_.insertBlock(QTextBlockFormat{}, formatoDoTexto(estado()));
        paragrafos_++;
    }

    void terminar() {
        // A last paragraph with text but no \par keeps the alignment of its last character; an
        // empty one takes the current state's alignment.
        const bool textoDepois = !trecho_.isEmpty();
        despejar();
        alinharBloco(textoDepois ? alinhamento_ : estado().alinhamento);
        // A document ends with "\par" after its last paragraph: the empty one after it is
        // not part of the text.
        if (paragrafos_ > 0 && cursor_.block().length() == 1)
            cursor_.deletePreviousChar();
    }

    const QByteArray& dados_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    std::vector<Estado> pilha_;
    bool fim_ = false;
    QHash<int, QString> fontes_;
    int fonteAtual_ = -1;
    int fontePadrao_ = -1;
    QString nomeDaFonte_;
    std::vector<QColor> cores_;
    QColor corAtual_{0, 0, 0};
    bool temCor_ = false;
    QString trecho_;
    // The state the pending run was gathered under; only its character fields are compared.
    Estado formatoDoTrecho_;
    Qt::Alignment alinhamento_ = Qt::AlignLeft;
    int paragrafos_ = 0;
};

} // namespace

// The body is written first, because walking it fills the font and colour tables the header needs.
// Each block starts with \pard and its alignment and ends with \par, which the reader's terminar
// drops again after the last block. When no fragment named a font, the default family becomes
// entry 0, so \deff0 names a real font.
QByteArray escreverRtf(const QTextDocument& documento) {
    const QFont padrao = documento.defaultFont();
    std::vector<QString> fontes;
    std::vector<QRgb> cores;
    QByteArray corpo;
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        corpo += "\\pard" + alinhamento(bloco.blockFormat().alignment());
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment trecho = it.fragment();
            const Formato f = formatoDe(trecho.charFormat(), padrao);
            escreverFormato(corpo, f, indiceDe(fontes, f.fonte), indiceDaCor(cores, f.cor));
            escreverTexto(corpo, trecho.text());
        }
        if (bloco.begin().atEnd()) {
            // An empty paragraph keeps its size in the paragraph mark's format.
            const Formato f = formatoDe(bloco.charFormat(), padrao);
            escreverFormato(corpo, f, indiceDe(fontes, f.fonte), indiceDaCor(cores, f.cor));
        }
        corpo += "\\par\r\n";
    }
    if (fontes.empty())
        fontes.push_back(padrao.family());

    // \ansicpg1252 matches the \'hh escapes escreverTexto writes.
    QByteArray saida = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < fontes.size(); ++i) {
        saida += "{\\f" + QByteArray::number(static_cast<int>(i)) + "\\fnil\\fcharset0 ";
        escreverTexto(saida, fontes[i]);
        saida += ";}";
    }
    // The leading ';' is entry 0, the automatic colour, which lines up with indiceDaCor's offset
    // of one.
    saida += "}\r\n{\\colortbl ;";
    for (const QRgb c : cores)
        saida += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) +
                 "\\blue" + QByteArray::number(qBlue(c)) + ';';
    saida += "}\r\n\\viewkind4\\uc1\r\n";
    saida += corpo;
    saida += "}\r\n";
    return saida;
}

bool ehRtf(const QByteArray& dados) {
    // Leading whitespace before "{\rtf" is allowed.
    return dados.trimmed().startsWith("{\\rtf");
}

void lerRtf(const QByteArray& dados, QTextDocument& documento) {
    // The document is cleared first, so the result replaces its content. Data that is not RTF is
    // read as plain text through paraQString.
    documento.clear();
    if (!ehRtf(dados)) {
        documento.setPlainText(paraQString(
            std::string_view(dados.constData(), static_cast<std::size_t>(dados.size()))));
        return;
    }
    LeitorRtf(dados, documento).ler();
}

} // namespace plataforma
