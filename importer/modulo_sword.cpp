#include "importer/modulo_sword.h"

#include "importer/limpeza_osis.h"
#include "importer/nome_do_idioma.h"

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

namespace {

std::string configuracao(sword::SWModule& m, const char* chave) {
    const char* valor = m.getConfigEntry(chave);
    return valor ? aproximar1252(valor) : std::string();
}

// The module's entry at the very verse asked for, or nothing when the module's own
// versification has no such verse.
bool posicionar(sword::SWModule& m, const std::string& osis) {
    sword::VerseKey chave;
    chave.setText(osis.c_str());
    m.setKey(chave);
    if (m.popError())
        return false;
    const auto* atual = dynamic_cast<const sword::VerseKey*>(m.getKey());
    return atual && osis == atual->getOSISRef();
}

} // namespace

bool lerModuloSword(const std::string& nome, ModuloImportado& modulo, std::string& erro) {
    sword::SWMgr gerente;
    sword::SWModule* m = gerente.getModule(nome.c_str());
    if (!m) {
        erro = "module not installed: " + nome;
        return false;
    }
    modulo.descricao = aproximar1252(m->getDescription());
    modulo.idioma = nomeDoIdioma(m->getLanguage());
    modulo.direitos = configuracao(*m, "Copyright");
    if (modulo.direitos.empty())
        modulo.direitos = configuracao(*m, "DistributionLicense");
    modulo.sobre = configuracao(*m, "About");
    modulo.origem = "M\xF3"
                    "dulo SWORD " +
                    nome + " " + configuracao(*m, "Version");

    const auto* kjv =
        sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
    for (int livro = 0; livro < kjv->getBookCount(); ++livro) {
        const auto* b = kjv->getBook(livro);
        for (int c = 1; c <= b->getChapterMax(); ++c)
            for (int v = 1; v <= b->getVerseMax(c); ++v) {
                const std::string osis = std::string(b->getOSISName()) + "." + std::to_string(c) +
                                         "." + std::to_string(v);
                VersiculoImportado vi{livro, c - 1, v - 1, {}, {}};
                if (posicionar(*m, osis)) {
                    EntradaLimpa limpa = limparEntradaOsis(m->getRawEntry());
                    vi.texto = std::move(limpa.texto);
                    vi.titulos = std::move(limpa.titulos);
                }
                modulo.versiculos.push_back(std::move(vi));
            }
    }
    return true;
}

std::vector<ModuloInstalado> modulosBiblicosInstalados() {
    sword::SWMgr gerente;
    std::vector<ModuloInstalado> modulos;
    for (const auto& [nome, modulo] : gerente.getModules())
        if (std::string(modulo->getType()) == sword::SWMgr::MODTYPE_BIBLES)
            modulos.push_back({nome.c_str(), modulo->getDescription()});
    return modulos;
}
