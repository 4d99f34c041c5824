#include "importer/arquivo_xml.h"

#include "engine/funclib.h"
#include "engine/texto_1252.h"
#include "importer/limpeza_osis.h"

#include <QFile>
#include <QXmlStreamReader>

#include <string_view>

namespace {

// Whether the XML declaration leaves the text in UTF-8, the default.
bool declaraUtf8(std::string_view conteudo) {
    if (!conteudo.starts_with("<?xml"))
        return true;
    const std::string declaracao = texto1252::minusculas(conteudo.substr(0, conteudo.find("?>")));
    const std::size_t encoding = declaracao.find("encoding=");
    return encoding == std::string::npos || declaracao.compare(encoding + 10, 5, "utf-8") == 0;
}

} // namespace

std::optional<std::string> lerArquivoXml(const std::string& arquivo, std::string& erro) {
    auto conteudo = Funclib::lerArquivo(arquivo);
    if (!conteudo) {
        erro = arquivo + ": cannot read the file";
        return std::nullopt;
    }
    // The XML reader decodes ahead of where it parses, so it cannot tell the line of a
    // bad byte; it is looked for here.
    if (const auto linha = declaraUtf8(*conteudo) ? linhaNaoUtf8(*conteudo) : std::nullopt) {
        erro = arquivo + ":" + std::to_string(*linha) + ": not UTF-8 text";
        return std::nullopt;
    }
    return conteudo;
}

std::string elementoRaiz(const std::string& arquivo) {
    QFile f(QString::fromStdString(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The reader pulls from the file only as far as the first element.
    QXmlStreamReader xml(&f);
    return xml.readNextStartElement() ? xml.name().toString().toStdString() : std::string();
}
