#include "language/aplicadores.h"

#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "language/idioma.h"
#include "platform/texto_qt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace aplicadores {
namespace {

// The index page's words for a chapter list and a verse list.
constexpr int linhaDoCapitulo = 15;
constexpr int linhaDoVersiculo = 16;

} // namespace

PalavrasDoTrecho palavrasDoIndice(const Funclib::ListaDeLinhas& indice) {
    return {plataforma::paraQString(aplicador::linha(indice, linhaDoCapitulo)),
            plataforma::paraQString(aplicador::linha(indice, linhaDoVersiculo))};
}

PalavrasDoTrecho palavrasDoTrecho(const TLinguagemInterface& lingua) {
    return palavrasDoIndice(lingua.lerArquivo("linguagem_indice_digital.bbl"));
}

void nomearCapituloEVersiculo(const PalavrasDoTrecho& palavras, const QString& linha,
                              QWidget* capitulo, QWidget* versiculo) {
    const auto nomear = [&linha](QWidget* lista, const QString& palavra) {
        if (lista)
            aplicador::definirNome(
                lista, palavra.isEmpty() ? linha : linha + QStringLiteral(" - ") + palavra);
    };
    nomear(capitulo, palavras.capitulo);
    nomear(versiculo, palavras.versiculo);
}

void aplicarIdioma(const TLinguagemInterface& lingua, Tfr_idioma& i) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_idioma.bbl"),
            {legenda(1, &i), legenda(2, i.gb_interface), nome(2, i.cb_idioma_da_interface),
             legenda(3, i.gb_traducao), nome(6, i.cb_traducao_biblica_atual),
             nome(7, i.cb_versao_traducao), legenda(4, i.bt_ok), legenda(5, i.bt_cancelar)});
}

} // namespace aplicadores
