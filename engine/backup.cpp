#include "engine/backup.h"

#include "engine/funclib.h"
#include "engine/porta_versiculos.h"
#include "engine/texto_1252.h"

#include <optional>

namespace backup {
namespace {

// Backups are the reader's own small files; anything far larger is not one.
constexpr std::size_t limiteDaCopia = 256u * 1024u * 1024u;

bool conteudoValido(const std::string& conteudo, Tipo tipo) {
    if (tipo != Tipo::portaVersiculos)
        return true;
    using namespace porta_versiculos;
    return conteudo.size() >= tamanhoDoCabecalho &&
           (conteudo.size() - tamanhoDoCabecalho) % tamanhoDoRegistro == 0;
}

} // namespace

const char* extensaoDe(Tipo tipo) {
    switch (tipo) {
    case Tipo::anotacoes:
        return "bka";
    case Tipo::sublinhados:
        return "bks";
    case Tipo::portaVersiculos:
        return "bpv";
    }
    return "";
}

bool extensaoCorreta(const std::string& arquivo, Tipo tipo) {
    return texto1252::maiusculas(Funclib::extensao(arquivo)) ==
           texto1252::maiusculas(extensaoDe(tipo));
}

std::string alvoDoBackup(const std::string& escolhido, Tipo tipo) {
    return extensaoCorreta(escolhido, tipo) ? escolhido : escolhido + "." + extensaoDe(tipo);
}

Resultado fazerCopia(const std::string& origem, const std::string& escolhido, Tipo tipo) {
    const auto conteudo = Funclib::lerArquivo(origem, limiteDaCopia);
    if (!conteudo)
        return Resultado::falhou;
    return Funclib::gravarArquivo(*conteudo, alvoDoBackup(escolhido, tipo)) ? Resultado::feito
                                                                            : Resultado::falhou;
}

Resultado restaurarCopia(const std::string& escolhido, const std::string& destino, Tipo tipo) {
    if (!extensaoCorreta(escolhido, tipo))
        return Resultado::extensaoErrada;
    const auto conteudo = Funclib::lerArquivo(escolhido, limiteDaCopia);
    if (!conteudo)
        return Resultado::falhou;
    if (!conteudoValido(*conteudo, tipo))
        return Resultado::conteudoInvalido;
    return Funclib::gravarArquivo(*conteudo, destino) ? Resultado::feito : Resultado::falhou;
}

} // namespace backup
