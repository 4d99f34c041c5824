#include "platform/notas_em_markdown.h"

#include "platform/rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace plataforma {
namespace {

// The notes' RTF keeps paragraphs and runs, not Markdown's structure: a heading becomes a
// bold run in a size by its level, a list item a paragraph that begins with its bullet or
// number, so the note reads in the notebook as it read in Markdown.
void aplanar(QTextDocument& documento) {
    QTextCursor cursor(&documento);
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        cursor.setPosition(bloco.position());
        if (const int nivel = bloco.blockFormat().headingLevel(); nivel > 0) {
            cursor.setPosition(bloco.position() + bloco.length() - 1, QTextCursor::KeepAnchor);
            QTextCharFormat titulo;
            titulo.setFontWeight(QFont::Bold);
            titulo.setFontPointSize(nivel == 1 ? 18 : nivel == 2 ? 16 : 14);
            cursor.mergeCharFormat(titulo);
            cursor.clearSelection();
            QTextBlockFormat paragrafo = bloco.blockFormat();
            paragrafo.setHeadingLevel(0);
            cursor.setBlockFormat(paragrafo);
        }
        if (QTextList* lista = bloco.textList()) {
            const QString marca =
                lista->format().style() == QTextListFormat::ListDecimal
                    ? QString::number(lista->itemNumber(bloco) + 1) + QStringLiteral(". ")
                    : QStringLiteral("\u2022 ");
            lista->remove(bloco);
            QTextBlockFormat paragrafo = bloco.blockFormat();
            paragrafo.setIndent(0);
            cursor.setBlockFormat(paragrafo);
            cursor.insertText(marca);
        }
    }
}

} // namespace

dadosAbertos::Conversor conversorDeNotas() {
    return {[](const std::string& rtf) -> std::optional<std::string> {
                QTextDocument documento;
                lerRtf(QByteArray::fromStdString(rtf), documento);
                return documento.toMarkdown().toStdString();
            },
            [](const std::string& markdown) -> std::optional<std::string> {
                QTextDocument documento;
                documento.setMarkdown(QString::fromUtf8(markdown));
                aplanar(documento);
                return escreverRtf(documento).toStdString();
            }};
}

} // namespace plataforma
