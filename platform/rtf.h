#pragma once

#include <QByteArray>

class QTextDocument;

// Rich Text Format for the annotation files: the paragraphs of a QTextDocument with their
// alignment and their runs of font, size, colour, bold, italic, underline and strike-out.
namespace plataforma {

// The document as RTF: a font table, a colour table, Windows-1252 text with \'hh escapes
// and \uN? for characters outside Windows-1252. Only ASCII bytes are written.
QByteArray escreverRtf(const QTextDocument& documento);

// True when the bytes begin (after blanks) with "{\rtf".
bool ehRtf(const QByteArray& dados);

// Replaces the document's content with the RTF read from `dados`, or with `dados` as
// Windows-1252 plain text when it is not RTF. Malformed RTF gives what could be read:
// unbalanced braces, cut escapes and out-of-range numbers are tolerated, never fatal.
void lerRtf(const QByteArray& dados, QTextDocument& documento);

} // namespace plataforma
