#include "engine/texto_1252.h"
#include "platform/mensagens.h"
#include "reading/pag_aberta.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"

#include <vector>

class PagAbertaTest : public QObject {
    Q_OBJECT

    std::vector<std::string> mensagens;

private Q_SLOTS:
    void init() {
        mensagens.clear();
        plataforma::substituirErroFatal([this](const std::string& t) { mensagens.push_back(t); });
    }
    void cleanup() { plataforma::substituirErroFatal({}); }

    void creationLoadsTheCurrentTranslation() {
        PastaDoProgramaTemporaria pasta;
        traducaoFicticia::escrever(pasta.caminho());
        Tfr_aberta aberta;
        QVERIFY(aberta.traducaoCarregada());
        QCOMPARE(aberta.biblia().lista.quantidade(), 31102);
        QVERIFY(mensagens.empty());
        QVERIFY(!aberta.isVisible());
    }

    void missingTranslationShowsTheMessageAndRefusesToStart() {
        PastaDoProgramaTemporaria pasta;
        pasta.escrever("dados/bbl/diretorio_idioma_atual.bbl", "Nada\r\nAqui\r\n");
        Tfr_aberta aberta;
        QVERIFY(!aberta.traducaoCarregada());
        QCOMPARE(mensagens.size(), size_t{1});
        QCOMPARE(mensagens[0], texto1252::deUtf8("Arquivo Bíblico não encontrado [") +
                                   pasta.dados("bbl/Nada/Aqui/bible.bbl") +
                                   texto1252::deUtf8("]\n\nKORIM irá finalizar"));
    }
};

KORIM_TESTE_QT_MAIN(PagAbertaTest)
#include "pag_aberta_test.moc"
