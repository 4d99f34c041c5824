/*
 * Reads a Zefania XML Bible into a TextoDaFonte by walking one QXmlStreamReader down the tree: ler
 * checks the XMLBIBLE root, lerBiblia sends INFORMATION and BIBLEBOOK elements on, lerLivro passes
 * each CHAPTER to lerCapitulo, and conteudo gathers the text of one CAPTION or VERS. Every step
 * reads from the same shared stream, so each must leave the reader at the end of the element it
 * handled. The first failure is kept in erro_ and stops the stream, and the loops test erro_, so
 * no later element is read.
 */
#include "importer/leitor_zefania.h"

#include "importer/arquivo_xml.h"
#include "importer/limpeza_osis.h"
#include "importer/nome_do_idioma.h"

#include <QXmlStreamReader>

#include <optional>

namespace {

class LeitorZefania {
public:
    LeitorZefania(const QByteArray& conteudo, TextoDaFonte& fonte)
        : xml_(conteudo), fonte_(fonte) {}

    // The error text without the file name, or nothing when the Bible was read.
    std::optional<std::string> ler() {
        // An empty document has no start element, and the stream's own error then becomes the
        // message below.
        if (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("XMLBIBLE"))
                falhar("the root element is <" + xml_.name().toString().toStdString() +
                       ">, not <XMLBIBLE>");
            else
                lerBiblia();
        }
        // This covers XML that is not well formed, which ends the loops without setting erro_.
        if (!erro_ && xml_.hasError())
            falhar(xml_.errorString().toStdString());
        return erro_;
    }

private:
    // Only the first message is kept, prefixed with the line the reader stands on; raiseError puts
    // the stream into an error state, so the enclosing readNextStartElement loops stop.
    void falhar(const std::string& mensagem) {
        if (!erro_)
            erro_ = std::to_string(xml_.lineNumber()) + ": " + mensagem;
        xml_.raiseError();
    }

    void lerBiblia() {
        // The biblename attribute is taken first; a title inside INFORMATION fills it only when it
        // is empty.
        fonte_.titulo = texto(xml_.attributes().value("biblename").toString());
        while (!erro_ && xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("INFORMATION"))
                lerInformacao();
            else if (xml_.name() == QLatin1String("BIBLEBOOK"))
                lerLivro();
            else
                xml_.skipCurrentElement();
        }
    }

    void lerInformacao() {
        while (xml_.readNextStartElement()) {
            const auto nome = xml_.name().toString();
            // IncludeChildElements keeps the text of nested elements, and reading the text moves
            // the reader past the element's end, ready for the next sibling.
            const std::string valor =
                texto(xml_.readElementText(QXmlStreamReader::IncludeChildElements));
            if (nome == QLatin1String("title") && fonte_.titulo.empty())
                fonte_.titulo = valor;
            else if (nome == QLatin1String("language"))
                fonte_.idioma = nomeDoIdioma(valor);
        }
    }

    // A positive number attribute; an error when missing or not a number.
    std::optional<int> numero(const char* atributo) {
        bool ok = false;
        // A missing attribute gives an empty value, which toInt rejects, so it is reported like
        // any other non-number; "0" and negatives are rejected as well.
        const int n = xml_.attributes().value(QLatin1String(atributo)).toInt(&ok);
        if (!ok || n < 1) {
            falhar(std::string(atributo) + " is not a number from 1: \"" +
                   xml_.attributes().value(QLatin1String(atributo)).toString().toStdString() +
                   "\"");
            return std::nullopt;
        }
        return n;
    }

    void lerLivro() {
        const auto livro = numero("bnumber");
        if (!livro)
            return;
        // Book numbers 1..66 become grid books 0..65; a higher one is named in livrosIgnorados, by
        // bname or else as "book N", and its content is skipped.
        if (*livro > 66) {
            const auto nome = xml_.attributes().value("bname").toString();
            fonte_.livrosIgnorados.push_back(nome.isEmpty() ? "book " + std::to_string(*livro)
                                                            : texto(nome));
            xml_.skipCurrentElement();
            return;
        }
        while (!erro_ && xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("CHAPTER"))
                lerCapitulo(*livro - 1);
            else
                xml_.skipCurrentElement();
        }
    }

    void lerCapitulo(int livro) {
        const auto capitulo = numero("cnumber");
        // Captions gather here and go with the next VERS; the list then starts again empty for the
        // verse after it.
        std::vector<std::string> titulos;
        // When cnumber is bad, falhar has already run, so the loop does not start.
        while (capitulo && !erro_ && xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("CAPTION")) {
                titulos.push_back(arrumarEspacos(conteudo()));
            } else if (xml_.name() == QLatin1String("VERS")) {
                const auto versiculo = numero("vnumber");
                if (!versiculo)
                    return;
                fonte_.versiculos.push_back(
                    {livro, *capitulo, *versiculo, arrumarEspacos(conteudo()), std::move(titulos)});
                titulos.clear();
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    // The text of the element the reader stands on, notes and cross-references left out;
    // styling elements keep their text and a line break is a blank.
    std::string conteudo() {
        std::string r;
        // The depth starts at 0 on the element already entered. For example,
        // <VERS>a<STYLE>b</STYLE>c</VERS> goes to depth 1 and back to 0, and the closing VERS seen
        // at depth 0 ends the loop with "abc".
        for (int profundidade = 0; !xml_.atEnd();) {
            const auto token = xml_.readNext();
            if (token == QXmlStreamReader::Characters) {
                r += texto(xml_.text().toString());
            } else if (token == QXmlStreamReader::StartElement) {
                if (xml_.name() == QLatin1String("NOTE") || xml_.name() == QLatin1String("XREF")) {
                    // Skipping consumes the element's own end, so the depth count is not
                    // disturbed.
                    xml_.skipCurrentElement();
                    continue;
                }
                ++profundidade;
                // An empty BR still reports a start and an end, so it raises and lowers the depth
                // like any other element.
                if (xml_.name() == QLatin1String("BR"))
                    r += ' ';
            } else if (token == QXmlStreamReader::EndElement && profundidade-- == 0) {
                break;
            }
        }
        return r;
    }

    // Qt text is turned into UTF-8 and then into its nearest Windows-1252 form.
    static std::string texto(const QString& s) { return aproximar1252(s.toUtf8().toStdString()); }

    QXmlStreamReader xml_;
    TextoDaFonte& fonte_;
    std::optional<std::string> erro_;
};

} // namespace

bool lerZefania(const std::string& arquivo, TextoDaFonte& fonte, std::string& erro) {
    return lerComLeitorXml<LeitorZefania>(arquivo, fonte, erro);
}
