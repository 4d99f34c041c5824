/*
 * Converts between engine text, one Windows-1252 byte per character, and QString, and between
 * native path bytes and QString through Qt's file-name encoding.
 */
#include "platform/texto_qt.h"

#include "engine/texto_1252.h"

#include <QFile>

namespace plataforma {

QString paraQString(std::string_view texto) {
    QString r;
    r.reserve(static_cast<qsizetype>(texto.size()));
    for (char c : texto)
        r.append(QChar(static_cast<char16_t>(texto1252::caractereUnicode(c))));
    return r;
}

std::string deQString(const QString& texto) {
    std::string r;
    r.reserve(static_cast<std::size_t>(texto.size()));
    for (const uint c : texto.toUcs4()) {
        const int codigo = texto1252::codigo1252(static_cast<char32_t>(c));
        // A negative code means no Windows-1252 byte exists, giving '?'; since toUcs4 joins
        // surrogate pairs, the result has one byte per code point.
        r += codigo < 0 ? '?' : static_cast<char>(codigo);
    }
    return r;
}

QString caminhoParaQString(const std::string& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho));
}

std::string caminhoDeQString(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

} // namespace plataforma
