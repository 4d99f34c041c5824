#pragma once

#include "importer/texto_da_fonte.h"

#include <QByteArray>
#include <optional>
#include <string>

// What the XML readers share before they parse a file.

// The bytes of an XML file, or nothing with a message naming the file (and the line of a
// byte that is not UTF-8 when the file declares no other encoding).
std::optional<std::string> lerArquivoXml(const std::string& arquivo, std::string& erro);

// The local name of the file's root element; empty when the file cannot be read or does not
// begin as XML.
std::string elementoRaiz(const std::string& arquivo);

// Reads the XML file and runs a reader of its kind over its bytes (a class made from the
// bytes and the source to fill, whose ler() gives the message of a fault): false, with the
// message after the file's name, when either fails.
template <typename Leitor>
bool lerComLeitorXml(const std::string& arquivo, TextoDaFonte& fonte, std::string& erro) {
    const auto conteudo = lerArquivoXml(arquivo, erro);
    if (!conteudo)
        return false;
    // The reader only borrows the bytes, which outlive it.
    const auto bytes =
        QByteArray::fromRawData(conteudo->data(), static_cast<qsizetype>(conteudo->size()));
    if (const auto mensagem = Leitor(bytes, fonte).ler()) {
        erro = arquivo + ":" + *mensagem;
        return false;
    }
    return true;
}
