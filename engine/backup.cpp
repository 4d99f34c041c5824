/*
 * Copies a reader's file to a backup name, and copies a backup back over the reader's file. The
 * backup name gets the kind's extension when it lacks it. A restore first checks the extension,
 * then reads at most limiteDaCopia bytes, then checks the content by kind, and only then writes.
 * So a backup that is refused or cannot be read leaves the reader's file as it was. Annotation
 * archives get no content check here.
 */
#include "engine/backup.h"

#include "engine/funclib.h"
#include "engine/marcas_de_texto.h"
#include "engine/porta_versiculos.h"
#include "engine/texto_1252.h"

#include <optional>
#include <string_view>

namespace backup {
namespace {

// Backups are the reader's own small files; anything far larger is not one.
constexpr std::size_t limiteDaCopia = 256u * 1024u * 1024u;

// A marks file is whole records of four lines (key, start, length, colour letter), each
// line ended by CR LF; a cut or foreign file breaks one of these.
bool marcasValidas(std::string_view conteudo) {
    // An empty file holds no marks and is accepted.
    if (conteudo.empty())
        return true;
    // A file cut inside its last line does not end with CR LF, so it is refused before any
    // splitting.
    if (!conteudo.ends_with("\r\n"))
        return false;
    const auto linhas = Funclib::separarLinhasSemCopiar(conteudo);
    // A line count that is not a multiple of four means a partial record.
    if (linhas.size() % 4 != 0)
        return false;
    for (std::size_t i = 0; i < linhas.size(); i += 4) {
        const std::string_view chave = linhas[i];
        // The key is digits followed by one column letter, so it has at least two characters.
        // Start and length must be digits, and the colour exactly one character.
        if (chave.size() < 2 || !Funclib::soDigitos(chave.substr(0, chave.size() - 1)) ||
            (chave.back() != marcasDeTexto::colunaEsquerda &&
             chave.back() != marcasDeTexto::colunaDireita) ||
            !Funclib::soDigitos(linhas[i + 1]) || !Funclib::soDigitos(linhas[i + 2]) ||
            linhas[i + 3].size() != 1)
            return false;
    }
    return true;
}

bool conteudoValido(const std::string& conteudo, Tipo tipo) {
    switch (tipo) {
    case Tipo::anotacoes:
        return true;
    case Tipo::sublinhados:
        return marcasValidas(conteudo);
    case Tipo::portaVersiculos: {
        using namespace porta_versiculos;
        // A verse holder is a header followed by whole records. A header plus three records
        // passes; one byte more fails.
        return conteudo.size() >= tamanhoDoCabecalho &&
               (conteudo.size() - tamanhoDoCabecalho) % tamanhoDoRegistro == 0;
    }
    }
    // Reached only by a Tipo value outside the three named ones.
    return false;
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
    // Both sides are uppercased, so "notas.BKA" matches the annotations kind.
    return texto1252::maiusculas(Funclib::extensao(arquivo)) ==
           texto1252::maiusculas(extensaoDe(tipo));
}

std::string alvoDoBackup(const std::string& escolhido, Tipo tipo) {
    // For marks, "copia.txt" becomes "copia.txt.bks", while "copia.BKS" stays as chosen.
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
    // The extension is checked before any read, so a wrong name is refused without opening the
    // file.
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
