#include "importer/modulo_sword.h"

#include "importer/encaixe_na_grade.h"
#include "importer/limpeza_osis.h"
#include "importer/livros_da_grade.h"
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

// The module's entry at the very verse asked for, in the module's own versification, or
// nothing when the module has no such verse.
bool posicionar(sword::SWModule& m, const char* versificacao, const std::string& osis) {
    sword::VerseKey chave;
    chave.setVersificationSystem(versificacao);
    chave.setText(osis.c_str());
    m.setKey(chave);
    if (m.popError())
        return false;
    const auto* atual = dynamic_cast<const sword::VerseKey*>(m.getKey());
    return atual && osis == atual->getOSISRef();
}

// Calls `fazer` with each verse of the book the module has, in order, with its chapter and
// verse numbers and its cleaned entry, until `fazer` returns false.
template <typename Fazer>
void paraCadaVersiculo(sword::SWModule& m, const sword::VersificationMgr::System& sistema,
                       const sword::VersificationMgr::Book& b, Fazer&& fazer) {
    for (int c = 1; c <= b.getChapterMax(); ++c)
        for (int v = 1; v <= b.getVerseMax(c); ++v) {
            const std::string osis =
                std::string(b.getOSISName()) + "." + std::to_string(c) + "." + std::to_string(v);
            if (posicionar(m, sistema.getName(), osis) &&
                !fazer(c, v, limparEntradaOsis(m.getRawEntry())))
                return;
        }
}

// Every verse of the module's own versification: those of the grid's books as the module
// numbers them; the books of another canon that hold text are named as skipped.
void lerVersiculos(sword::SWModule& m, TextoDaFonte& fonte) {
    auto* gerente = sword::VersificationMgr::getSystemVersificationMgr();
    const char* declarada = m.getConfigEntry("Versification");
    const auto* sistema = gerente->getVersificationSystem(declarada ? declarada : "KJV");
    if (!sistema)
        sistema = gerente->getVersificationSystem("KJV");
    for (int i = 0; i < sistema->getBookCount(); ++i) {
        const auto* b = sistema->getBook(i);
        if (const auto livro = livrosDaGrade::livroDoOsis(b->getOSISName())) {
            paraCadaVersiculo(m, *sistema, *b, [&](int c, int v, EntradaLimpa limpa) {
                fonte.versiculos.push_back(
                    {*livro, c, v, std::move(limpa.texto), std::move(limpa.titulos)});
                return true;
            });
            continue;
        }
        paraCadaVersiculo(m, *sistema, *b, [&](int, int, const EntradaLimpa& limpa) {
            if (limpa.texto.empty())
                return true;
            fonte.livrosIgnorados.push_back(aproximar1252(b->getLongName()));
            return false;
        });
    }
}

} // namespace

bool lerModuloSword(const std::string& nome, ModuloImportado& modulo, RelatorioDaGrade& relatorio,
                    std::string& erro) {
    sword::SWMgr gerente;
    sword::SWModule* m = gerente.getModule(nome.c_str());
    if (!m) {
        erro = "module not installed: " + nome;
        return false;
    }
    TextoDaFonte fonte;
    fonte.titulo = aproximar1252(m->getDescription());
    fonte.idioma = nomeDoIdioma(m->getLanguage());
    fonte.direitos = configuracao(*m, "Copyright");
    if (fonte.direitos.empty())
        fonte.direitos = configuracao(*m, "DistributionLicense");
    lerVersiculos(*m, fonte);
    modulo = encaixarNaGrade(fonte, relatorio);
    modulo.sobre = configuracao(*m, "About");
    modulo.origem = "M\xF3"
                    "dulo SWORD " +
                    nome + " " + configuracao(*m, "Version");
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
