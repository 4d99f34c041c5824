#pragma once

#include <optional>
#include <string>

// What the XML readers share before they parse a file.

// The bytes of an XML file, or nothing with a message naming the file (and the line of a
// byte that is not UTF-8 when the file declares no other encoding).
std::optional<std::string> lerArquivoXml(const std::string& arquivo, std::string& erro);

// The local name of the file's root element; empty when the file cannot be read or does not
// begin as XML.
std::string elementoRaiz(const std::string& arquivo);
