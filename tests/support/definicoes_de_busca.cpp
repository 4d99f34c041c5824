/*
 * Reference forms of the six searches: FormasDoVersiculo prepares a verse's texts once, Definicao
 * prepares its term once for its rule, and casa checks one against the other. Rules 0 and 5 read
 * only the verse text, the others the titles too; 0 and 1 match substrings, 2 and 3 whole words, 4
 * every folded word and 5 any folded word.
 */
#include "tests/support/definicoes_de_busca.h"

#include "engine/funclib.h"
#include "engine/texto_1252.h"

#include <algorithm>

namespace definicoesDeBusca {
namespace {

// An empty needle never matches, although std::string::find would report it found at position 0.
bool acha(const std::string& onde, const std::string& agulha) {
    return !agulha.empty() && onde.find(agulha) != std::string::npos;
}

// Split at spaces; each word trimmed, lower-cased and folded; empty words dropped.
std::vector<std::string> palavrasFlexiveis(const std::string& termo) {
    std::vector<std::string> palavras;
    std::string atual;
    // The appended space flushes the last word; "Deus  amor" gives "deus" and "amor", and the
    // empty word between the two spaces is dropped.
    for (char c : termo + " ") {
        if (c != ' ') {
            atual += c;
            continue;
        }
        std::string p = Funclib::semAcentos(texto1252::minusculas(texto1252::aparar(atual)));
        if (!p.empty())
            palavras.push_back(p);
        atual.clear();
    }
    return palavras;
}

bool achaEmAlgum(const std::vector<std::string>& textos, const std::string& agulha) {
    return std::any_of(textos.begin(), textos.end(),
                       [&](const std::string& s) { return acha(s, agulha); });
}

} // namespace

FormasDoVersiculo::FormasDoVersiculo(const Versiculo& v) {
    original = {v.texto};
    if (v.temTitulo) {
        original.push_back(v.titulo1);
        original.push_back(v.titulo3);
    }
    for (const std::string& s : original) {
        minusculo.push_back(texto1252::minusculas(s));
        originalComEspaco.push_back(" " + s);
        minusculoComEspaco.push_back(" " + minusculo.back());
        flexivel.push_back(" " + texto1252::minusculas(Funclib::semAcentos(s)));
    }
}

Definicao::Definicao(std::size_t regra, const std::string& termo) : regra_(regra), termo_(termo) {
    using texto1252::minusculas;
    // A leading space and one of five endings make each pattern, so "luz" gives " luz ", " luz,"
    // and so on; rule 3 lower-cases the term and rule 2 keeps its case.
    if (regra == 2 || regra == 3) {
        const std::string w = regra == 3 ? minusculas(termo) : termo;
        for (const char* fim : {" ", ",", ";", ")", "."})
            padroes_.push_back(" " + w + fim);
    } else if (regra == 1) {
        termo_ = minusculas(termo);
    } else if (regra >= 4) {
        // Only the flexible searches are cut, at 255 characters.
        palavras_ = palavrasFlexiveis(termo.substr(0, 255));
    }
}

bool Definicao::casa(const FormasDoVersiculo& f) const {
    switch (regra_) {
    case 0:
        return acha(f.original[0], termo_);
    case 1:
        return achaEmAlgum(f.minusculo, termo_);
    case 2:
    case 3:
        // Without this check an empty term would leave patterns such as two spaces, which would
        // match ordinary text.
        return !termo_.empty() &&
               std::any_of(padroes_.begin(), padroes_.end(), [&](const std::string& p) {
                   return achaEmAlgum(regra_ == 3 ? f.minusculoComEspaco : f.originalComEspaco, p);
               });
    case 4:
        // With no words all_of would be true, so an empty or all-space term matches no verse.
        return !palavras_.empty() &&
               std::all_of(palavras_.begin(), palavras_.end(),
                           [&](const std::string& w) { return achaEmAlgum(f.flexivel, w); });
    default:
        return std::any_of(palavras_.begin(), palavras_.end(),
                           [&](const std::string& w) { return acha(f.flexivel[0], w); });
    }
}

} // namespace definicoesDeBusca
