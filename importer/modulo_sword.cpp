#include "importer/modulo_sword.h"

#include "importer/encaixe_na_grade.h"
#include "importer/limpeza_osis.h"
#include "importer/livros_da_grade.h"
#include "importer/nome_do_idioma.h"

#include <memory>

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

namespace {

std::string configuracao(sword::SWModule& m, const char* chave) {
    const char* valor = m.getConfigEntry(chave);
    return valor ? aproximar1252(valor) : std::string();
}

// The book's English name in the key's versification, as the report names skipped books.
std::string nomeDoLivro(const sword::VerseKey& chave) {
    const auto* sistema =
        sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
            chave.getVersificationSystem());
    const auto* livro =
        sistema->getBook(sistema->getBookNumberByOSISName(chave.getOSISBookName()) - 1);
    return aproximar1252(livro ? livro->getLongName() : chave.getOSISBookName());
}

// Every verse of the module in its own versification, read in one pass (a key of the module's
// own kind steps through its versification and the module reads each entry once; stepping the
// module itself would look each verse up three times): those of the grid's books as the module
// numbers them; a book of another canon that holds text is named once as skipped.
void lerVersiculos(sword::SWModule& m, TextoDaFonte& fonte) {
    const std::unique_ptr<sword::SWKey> chaveDoModulo(m.createKey());
    auto* chave = dynamic_cast<sword::VerseKey*>(chaveDoModulo.get());
    if (!chave)
        return;
    std::string ultimoIgnorado;
    for (chave->setPosition(sword::TOP); !chave->popError(); chave->increment()) {
        m.setKey(*chave);
        const char* osis = chave->getOSISBookName();
        if (const auto livro = livrosDaGrade::livroDoOsis(osis)) {
            EntradaLimpa limpa = limparEntradaOsis(m.getRawEntry());
            fonte.versiculos.push_back({*livro, chave->getChapter(), chave->getVerse(),
                                        std::move(limpa.texto), std::move(limpa.titulos)});
        } else if (ultimoIgnorado != osis && !limparEntradaOsis(m.getRawEntry()).texto.empty()) {
            ultimoIgnorado = osis;
            fonte.livrosIgnorados.push_back(nomeDoLivro(*chave));
        }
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
