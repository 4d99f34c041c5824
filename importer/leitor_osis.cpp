/*
 * Reads an OSIS document with QXmlStreamReader and fills a TextoDaFonte with its verses, title,
 * rights and language. LeitorOsis walks the token stream once and keeps a stack of the open
 * elements' kinds, so an end tag knows whether it closes a verse, a book or a chapter. While a
 * verse is open, each token inside it is written back as markup by Marcacao. When the verse ends,
 * that markup goes through limparEntradaOsis and becomes the verse's text and titles. Titles met
 * between verses are gathered in a second Marcacao and become the start of the next verse's
 * markup. The first error stops the reader and becomes the returned message.
 */
#include "importer/leitor_osis.h"

#include "engine/funclib.h"
#include "importer/arquivo_xml.h"
#include "importer/limpeza_osis.h"
#include "importer/livros_da_grade.h"
#include "importer/nome_do_idioma.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

// OSIS markup written back from the reader's tokens, the way a module entry holds it, for
// the cleaning rules. An element with nothing inside is written empty (<l sID="x"/>),
// which the rules tell apart from an opening tag.
class Marcacao {
public:
    // Only start tags, end tags and character data are copied; comments, processing instructions
    // and other tokens add nothing.
    void copiar(const QXmlStreamReader& xml) {
        if (xml.isStartElement())
            abrir(xml);
        else if (xml.isEndElement())
            fechar(xml);
        else if (xml.isCharacters())
            caracteres(xml);
    }

    // Closes a start tag still left open, then hands over the markup and leaves the object empty
    // for the next verse.
    std::string tirar() {
        terminarEtiqueta();
        return std::exchange(texto_, {});
    }

private:
    // The start tag is left without its '>', so an end tag coming right after can turn it into an
    // empty element; any other token closes it first.
    void abrir(const QXmlStreamReader& xml) {
        terminarEtiqueta();
        texto_ += '<';
        anexar(xml.qualifiedName());
        const QXmlStreamAttributes atributos = xml.attributes();
        for (const auto& a : atributos) {
            texto_ += ' ';
            anexar(a.qualifiedName());
            texto_ += "=\"";
            anexarEscapado(a.value());
            texto_ += '"';
        }
        etiquetaAberta_ = true;
    }

    // <l sID="x"></l> becomes <l sID="x"/>, while <hi>a</hi> keeps its end tag because the text
    // "a" already closed the start tag.
    void fechar(const QXmlStreamReader& xml) {
        if (std::exchange(etiquetaAberta_, false)) {
            texto_ += "/>";
            return;
        }
        texto_ += "</";
        anexar(xml.qualifiedName());
        texto_ += '>';
    }

    void caracteres(const QXmlStreamReader& xml) {
        terminarEtiqueta();
        anexarEscapado(xml.text());
    }

    void anexar(QStringView s) {
        const QByteArray bytes = s.toUtf8();
        texto_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    // Text and attribute values as markup again, their markup characters as entities.
    void anexarEscapado(QStringView s) {
        const QByteArray bytes = s.toUtf8();
        Funclib::anexarEscapado(texto_,
                                {bytes.constData(), static_cast<std::size_t>(bytes.size())});
    }

    void terminarEtiqueta() {
        if (etiquetaAberta_)
            texto_ += '>';
        etiquetaAberta_ = false;
    }

    std::string texto_;
    bool etiquetaAberta_ = false;
};

// The kinds of open element that matter to the reader; everything else, the root included, is
// outro.
enum class Elemento { livro, capitulo, versiculo, outro };

struct Referencia {
    std::string livro;
    int capitulo = 0;
    int versiculo = 0;
};

// Holds a reference to the TextoDaFonte it fills, so that object must outlive the reader.
class LeitorOsis {
public:
    LeitorOsis(const QByteArray& conteudo, TextoDaFonte& fonte) : xml_(conteudo), fonte_(fonte) {}

    // The error text without the file name, or nothing when the Bible was read.
    std::optional<std::string> ler() {
        // Only the root is read here. With no start element at all, the stream's own error is
        // reported below.
        if (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("osis"))
                falhar("the root element is <" + utf8(xml_.name().toString()) + ">, not <osis>");
            else
                lerDocumento();
        }
        // A stream error met before any error of ours, such as malformed XML, gets the reader's
        // message. The erro_ check keeps the first message, since falhar also raises a stream
        // error.
        if (!erro_ && xml_.hasError())
            falhar(utf8(xml_.errorString()));
        // Without a header title, the osisText's osisIDWork names the Bible.
        if (fonte_.titulo.empty())
            fonte_.titulo = obra_;
        return erro_;
    }

private:
    struct Versiculo {
        std::optional<int> livro; // none for a book outside the grid
        int capitulo = 0;
        int versiculo = 0;
        bool marco = false; // opened by a milestone, closed by its eID
        Marcacao marcacao;
    };

    // Keeps only the first message, prefixed with the current line. It also raises an error on the
    // stream, so atEnd turns true and every reading loop stops.
    void falhar(const std::string& mensagem) {
        if (!erro_)
            erro_ = std::to_string(xml_.lineNumber()) + ": " + mensagem;
        xml_.raiseError();
    }

    void lerDocumento() {
        // Stands for the root <osis>, already read by ler, so that its end tag has an entry to
        // pop.
        pilha_.push_back(Elemento::outro);
        while (!erro_ && !xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement())
                abrir();
            else if (xml_.isEndElement())
                fechar();
            else if (xml_.isCharacters() && versiculo_)
                versiculo_->marcacao.copiar(xml_);
        }
        // A milestone verse whose eID never came is still open at the end of the document; it is
        // kept like any other.
        terminarVersiculo();
    }

    void abrir() {
        const auto nome = xml_.name();
        if (nome == QLatin1String("verse"))
            return abrirVersiculo();
        if (nome == QLatin1String("header"))
            return lerCabecalho();
        if (nome == QLatin1String("osisText"))
            lerObra();
        const Elemento e = elemento();
        mudarDeDivisao(e);
        // Inside a verse every element but a verse is copied, titles included, and the cleaning
        // rules decide what becomes text.
        if (versiculo_) {
            versiculo_->marcacao.copiar(xml_);
        } else if (nome == QLatin1String("title")) {
            guardarTitulo();
            return;
        }
        pilha_.push_back(e);
    }

    void fechar() {
        // Each start element pushed is matched by this pop. Headers, titles outside verses and
        // verse milestones consume their own end tags and are never pushed, so the stack stays in
        // step with the document.
        const Elemento e = pilha_.back();
        pilha_.pop_back();
        // The end of a container verse finishes it; its own end tag is not copied into its markup.
        if (e == Elemento::versiculo)
            return terminarVersiculo();
        mudarDeDivisao(e);
        if (versiculo_)
            versiculo_->marcacao.copiar(xml_);
    }

    Elemento elemento() const {
        if (xml_.name() == QLatin1String("chapter"))
            return Elemento::capitulo;
        if (xml_.name() == QLatin1String("div") &&
            xml_.attributes().value("type") == QLatin1String("book"))
            return Elemento::livro;
        return Elemento::outro;
    }

    // A book or chapter boundary, as a container or a milestone, ends a milestone verse.
    // From a book's start or end to its first chapter lie introductions, not verse matter.
    void mudarDeDivisao(Elemento e) {
        if (e != Elemento::livro && e != Elemento::capitulo)
            return;
        terminarMarco();
        // Book start or end sets it true, chapter start or end false. In <div
        // type="book"><title>Genesis</title><chapter>, the title is dropped, while a title after
        // the chapter's start waits for its first verse.
        introducao_ = e == Elemento::livro;
        if (introducao_)
            titulosPendentes_ = {};
    }

    // A title between verses waits for the next verse, ahead of its markup.
    void guardarTitulo() {
        if (introducao_)
            return xml_.skipCurrentElement();
        // Copies the title's start tag, every token inside and its end tag, counting depth. For
        // <title>A<hi>B</hi></title> the depth goes 1, 1, 2, 2, 1, 0 and stops on the closing
        // title.
        for (int profundidade = 0; !xml_.atEnd();) {
            titulosPendentes_.copiar(xml_);
            profundidade += xml_.isStartElement() ? 1 : xml_.isEndElement() ? -1 : 0;
            if (profundidade == 0)
                return;
            xml_.readNext();
        }
    }

    void abrirVersiculo() {
        // A milestone verse may be followed by the next verse's sID with no eID between; only a
        // container verse rejects a verse inside it.
        if (versiculo_ && !versiculo_->marco)
            return falhar("a verse inside another verse");
        // Closes an open milestone verse, so an eID milestone ends its verse here and is then
        // skipped.
        terminarMarco();
        const auto atributos = xml_.attributes();
        const bool marco = atributos.hasAttribute("sID");
        if (atributos.hasAttribute("eID") && !marco)
            return xml_.skipCurrentElement();
        // On a bad osisID, referencia has already called falhar, which stops the reading loop.
        const auto ref = referencia(atributos.value("osisID").toString());
        if (!ref)
            return;
        introducao_ = false;
        // The pending titles' markup becomes the start of the verse's markup, and the pending
        // buffer is emptied. A verse of a book outside the grid is still tracked so its content is
        // consumed, but terminarVersiculo drops it.
        versiculo_ = Versiculo{livrosDaGrade::livroDoOsis(ref->livro), ref->capitulo,
                               ref->versiculo, marco, std::exchange(titulosPendentes_, {})};
        if (!versiculo_->livro)
            ignorarLivro(ref->livro);
        // A milestone is empty, so its end tag is consumed here and nothing goes on the stack.
        if (marco)
            xml_.skipCurrentElement();
        else
            pilha_.push_back(Elemento::versiculo);
    }

    // The first of the verse's osisIDs, without a work prefix ("KJV:Gen.1.1").
    std::optional<Referencia> referencia(const QString& osisID) {
        // "KJV:Gen.1.1 Gen.1.2" gives "Gen.1.1", then Gen, 1 and 1. "Gen.1" has two parts, and
        // value(2) is empty, so it fails.
        const QString id = osisID.simplified().section(' ', 0, 0).section(':', -1);
        const auto partes = id.split('.');
        bool capituloOk = false;
        bool versiculoOk = false;
        const int capitulo = partes.value(1).toInt(&capituloOk);
        const int versiculo = partes.value(2).toInt(&versiculoOk);
        if (partes.size() != 3 || !capituloOk || !versiculoOk || capitulo < 1 || versiculo < 1) {
            falhar("the verse's osisID \"" + utf8(osisID) + "\" is not book.chapter.verse");
            return std::nullopt;
        }
        return Referencia{utf8(partes[0]), capitulo, versiculo};
    }

    void ignorarLivro(const std::string& livro) {
        // Each book name is listed once, however many of its verses appear.
        auto& ignorados = fonte_.livrosIgnorados;
        if (std::find(ignorados.begin(), ignorados.end(), livro) == ignorados.end())
            ignorados.push_back(livro);
    }

    void terminarMarco() {
        if (versiculo_ && versiculo_->marco)
            terminarVersiculo();
    }

    void terminarVersiculo() {
        // The cleaned entry gives both the text and the titles found in the markup.
        if (versiculo_ && versiculo_->livro) {
            EntradaLimpa limpa = limparEntradaOsis(versiculo_->marcacao.tirar());
            fonte_.versiculos.push_back({*versiculo_->livro, versiculo_->capitulo,
                                         versiculo_->versiculo, std::move(limpa.texto),
                                         std::move(limpa.titulos)});
        }
        versiculo_.reset();
    }

    void lerObra() {
        const auto atributos = xml_.attributes();
        obra_ = texto(atributos.value("osisIDWork").toString());
        // Set directly, so an xml:lang read here wins over a header language that comes after it.
        fonte_.idioma = nomeDoIdioma(texto(atributos.value("xml:lang").toString()));
    }

    // The header's first work names the Bible; what it leaves out stays as it was.
    void lerCabecalho() {
        // Starts inside <header>. The outer loop ends on its end tag, consuming it, so the header
        // is never pushed.
        while (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("work")) {
                xml_.skipCurrentElement();
                continue;
            }
            while (xml_.readNextStartElement()) {
                const auto nome = xml_.name().toString();
                // Consumes the child through its end tag, text of nested elements included.
                const std::string valor =
                    texto(xml_.readElementText(QXmlStreamReader::IncludeChildElements));
                if (nome == QLatin1String("title"))
                    preencher(fonte_.titulo, valor);
                else if (nome == QLatin1String("rights"))
                    preencher(fonte_.direitos, valor);
                else if (nome == QLatin1String("language"))
                    preencher(fonte_.idioma, nomeDoIdioma(valor));
            }
        }
    }

    // A field already set, by an earlier work, an earlier file or osisText's xml:lang, is kept.
    static void preencher(std::string& campo, const std::string& valor) {
        if (campo.empty())
            campo = valor;
    }

    static std::string texto(const QString& s) { return arrumarEspacos(aproximar1252(utf8(s))); }

    QXmlStreamReader xml_;
    TextoDaFonte& fonte_;
    std::optional<std::string> erro_;
    std::string obra_;
    std::vector<Elemento> pilha_;
    std::optional<Versiculo> versiculo_;
    Marcacao titulosPendentes_;
    // Starts true, so titles before the first chapter or verse are dropped.
    bool introducao_ = true;
};

} // namespace

bool lerOsis(const std::string& arquivo, TextoDaFonte& fonte, std::string& erro) {
    return lerComLeitorXml<LeitorOsis>(arquivo, fonte, erro);
}
