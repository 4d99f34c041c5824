/*
 * Copies the built program's data folder into a temporary program folder, starts the desktop with
 * the open book, and paints the first twelve characters of the first verse with the red pen. It
 * then checks the colour on screen and the mark file on disk. The program is then destroyed, its
 * deferred deletions are flushed, and it is started again over the same folder, where the same
 * characters must come back red and their neighbours must not. copiarPastaDoPrograma has to run
 * before iniciarPrograma, because the program reads the language, desktop and tips files that the
 * copy writes. The test is skipped when the built folder has no King James text.
 */
#include "desktop/desktop.h"
#include "engine/estado_pagina.h"
#include "engine/funclib.h"
#include "engine/protocolo.h"
#include "platform/janelas.h"
#include "platform/substituicao.h"
#include "reading/pag_aberta.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/teste_qt.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Relative to the data folder: the presence check, the language file written below and the mark
// file are all built from this one path.
const std::string pastaDaTraducao = "bbl/English/KJV";

// The real program folder (the built program's, with the King James text laid in), copied
// over the test's own without its plug-ins and music; the desktop shown, the tips switched
// off.
bool copiarPastaDoPrograma(const PastaDoProgramaTemporaria& pasta) {
    const fs::path origem = fs::path(KORIM_PASTA_DO_PROGRAMA) / "dados";
    // A false result makes the caller skip the test instead of failing it.
    if (!fs::exists(origem / pastaDaTraducao / "bible.bbl"))
        return false;
    fs::create_directories(pasta.dados(""));
    for (const auto& item : fs::directory_iterator(origem)) {
        const std::string nome = item.path().filename().string();
        if (nome != "plugins" && nome != "musicas")
            fs::copy(item.path(), fs::path(pasta.dados(nome)),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    pasta.escrever("dados/bbl/diretorio_idioma_atual.bbl", "English\r\nKJV\r\n");
    pasta.escrever("dados/cfg/showdesktop_flag.bbl", "sim\r\n");
    pasta.escrever("dados/cfg/showtips.flag", "0\r\n");
    // The mark file starts absent, so any marks read later in the test come only from this run.
    fs::remove(pasta.dados(pastaDaTraducao + "/sublinhados.bbl"));
    return true;
}

// The program as it starts: the desktop, the open book and its first paint; the book
// opened at Genesis 1:1.
std::unique_ptr<Tfr_KORIMdesktop> iniciarPrograma() {
    auto desktop = std::make_unique<Tfr_KORIMdesktop>();
    // A desktop whose open book cannot be created yields nullptr, which the caller's QVERIFY turns
    // into a failure.
    if (!desktop->criarAberta())
        return nullptr;
    desktop->janelasCriadas();
    desktop->executarPrimeiraPintura();
    Tfr_aberta& aberta = *desktop->aberta();
    aberta.show();
    aberta.virar_pagina(ModoVirada::referencia, protocolo::Som::silencio, "0 0 0");
    return desktop;
}

// The document range of a column's first verse text (after its number and two spaces).
std::pair<int, int> primeirosCaracteres(const LivroDosPaineis& aberta, int quantidade) {
    // The 3 covers a one-digit verse number and two spaces, as for verse 1. The page offset is
    // mapped to the QTextEdit document position at both ends separately, so the pair is a
    // half-open document range [start, start+quantidade).
    const int inicio = aberta.pagina().pagina.coluna[0].inicioVersiculo[0] + 3;
    const MapaDePosicoes& mapa = aberta.mapaDaColuna(0);
    return {mapa.paraDocumento(inicio), mapa.paraDocumento(inicio + quantidade)};
}

QColor corEm(QTextEdit* coluna, int posicao) {
    QTextCursor c(coluna->document());
    // QTextCursor::charFormat gives the format of the character before the cursor, so the +1 reads
    // the colour of the character at posicao itself.
    c.setPosition(posicao + 1);
    return c.charFormat().foreground().color();
}

QString textoEntre(QTextEdit* coluna, int de, int ate) {
    QTextCursor c(coluna->document());
    c.setPosition(de);
    c.setPosition(ate, QTextCursor::KeepAnchor);
    return c.selectedText();
}

} // namespace

// A pen mark made in the program over the real program folder survives closing the program
// and starting it again over the same folder.
class MarcasPontaAPontaTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;
    // Lives as long as the test object, so application actions are replaced by a no-op for every
    // slot.
    const plataforma::Substituicao semAcoes{plataforma::substituirAcoesDaAplicacao,
                                            [](std::string_view) {}};

private Q_SLOTS:
    void init() { ambiente.emplace(); }
    // Each slot gets a fresh environment, whose terminar must report success before it is dropped.
    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    void aRedMarkIsPaintedAgainAfterTheProgramIsClosedAndStartedAgain() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        if (!copiarPastaDoPrograma(pasta))
            QSKIP("the program folder has no King James text (importar_traducoes lays it in)");
        const QColor vermelho(255, 0, 0);

        auto programa = iniciarPrograma();
        QVERIFY(programa);
        Tfr_aberta* aberta = programa->aberta();
        // The reference "0 0 0" must land on page index 0, the page the ranges below are computed
        // on.
        QCOMPARE(aberta->estado().pagina_atual, 0);
        const auto [de, ate] = primeirosCaracteres(*aberta, 12);
        QTextEdit* col1 = aberta->coluna(0);
        // Checks the mapped range before painting, so a wrong mapping fails here and not as a
        // colour mismatch.
        QCOMPARE(textoEntre(col1, de, ate), QStringLiteral("In the begin"));
        // The pen is chosen before the selection is set; the red appears as soon as setTextCursor
        // selects the range.
        QTest::mouseClick(AmbienteDeFormulario::controle<QToolButton>(*aberta, "lapis_vermelho"),
                          Qt::LeftButton);
        QTextCursor selecao(col1->document());
        selecao.setPosition(de);
        selecao.setPosition(ate, QTextCursor::KeepAnchor);
        col1->setTextCursor(selecao);
        QCOMPARE(corEm(col1, de), vermelho);
        // The mark is already on disk before the program is closed, so the second start reads it
        // from this file and not from memory.
        const auto marcas =
            Funclib::carregarLinhas(pasta.dados(pastaDaTraducao + "/sublinhados.bbl"));
        QVERIFY(marcas);
        QCOMPARE(marcas->size(), std::size_t{4});
        QCOMPARE((*marcas)[0], std::string("0e"));

        programa.reset();
        // Flushes the widgets queued with deleteLater by the destroyed program, so none of them is
        // still alive when the second program starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        programa = iniciarPrograma();
        QVERIFY(programa);
        col1 = programa->aberta()->coluna(0);
        QCOMPARE(textoEntre(col1, de, ate), QStringLiteral("In the begin"));
        // Every character of the half-open range must be red.
        for (int p = de; p < ate; ++p)
            QCOMPARE(corEm(col1, p), vermelho);
        // The character just after the range and the one just before must not be red, so the mark
        // neither grew nor shifted by one.
        QVERIFY(corEm(col1, ate) != vermelho);
        QVERIFY(corEm(col1, de - 1) != vermelho);
    }
};

KORIM_TESTE_QT_MAIN(MarcasPontaAPontaTest)
#include "marcas_ponta_a_ponta_test.moc"
