#include "platform/processo.h"
#include "tests/support/teste_qt.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSignalSpy>
#include <memory>
#include <optional>

namespace {

// A program run through the real service: its lines of standard error and its end.
struct Execucao {
    std::vector<std::string> linhas;
    std::optional<plataforma::FimDoProcesso> fim;
    int fins = 0;

    void iniciar(const std::string& programa, const std::vector<std::string>& argumentos,
                 QObject& dono) {
        plataforma::iniciarProcesso(programa, argumentos, dono,
                                    {[this](const std::string& linha) { linhas.push_back(linha); },
                                     [this](const plataforma::FimDoProcesso& f) {
                                         fim = f;
                                         ++fins;
                                     }});
    }
};

} // namespace

class ProcessoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Lines of standard error come one by one as they are ended, however the program cuts
    // its writes, CR LF or not, the last one without a break too; the end brings the exit
    // code and all of both outputs.
    void linesOfTheStandardErrorComeAsTheyAreWritten() {
        QObject dono;
        Execucao e;
        e.iniciar("/bin/sh",
                  {"-c", "printf 'lendo a' >&2; sleep 0.2; printf 'rquivo\\r\\nseg' >&2; "
                         "printf 'relatorio\\npasta: /x/y\\n'; sleep 0.2; printf 'undo' >&2; "
                         "exit 3"},
                  dono);
        QTRY_COMPARE_WITH_TIMEOUT(e.linhas.size(), std::size_t{1}, 10000);
        QVERIFY(!e.fim);
        QTRY_VERIFY_WITH_TIMEOUT(e.fim.has_value(), 10000);
        QCOMPARE(e.linhas, (std::vector<std::string>{"lendo arquivo", "segundo"}));
        QCOMPARE(e.fim->codigo, 3);
        QCOMPARE(e.fim->saida, std::string("relatorio\npasta: /x/y\n"));
        QCOMPARE(e.fim->erros, std::string("lendo arquivo\r\nsegundo"));
        QCOMPARE(e.fins, 1);
    }

    // A program that is not there ends once, with -1 and the reason.
    void aMissingProgramEndsOnceWithTheReason() {
        QObject dono;
        Execucao e;
        e.iniciar("/nao/existe/korim_importer", {"--list"}, dono);
        QTRY_VERIFY_WITH_TIMEOUT(e.fim.has_value(), 10000);
        QTest::qWait(50);
        QCOMPARE(e.fins, 1);
        QCOMPARE(e.fim->codigo, -1);
        QVERIFY(!e.fim->erros.empty());
        QVERIFY(e.linhas.empty());
        const auto lista = plataforma::executarProcesso("/nao/existe/korim_importer", {"--list"});
        QCOMPARE(lista.codigo, -1);
        QVERIFY(!lista.erros.empty());
    }

    // Its owner gone, a long program is ended at once and tells no one.
    void aProgramIsEndedWithItsOwner() {
        Execucao e;
        auto dono = std::make_unique<QObject>();
        e.iniciar("/bin/sh", {"-c", "echo comecou >&2; sleep 30"}, *dono);
        QTRY_COMPARE_WITH_TIMEOUT(e.linhas.size(), std::size_t{1}, 10000);
        QElapsedTimer relogio;
        relogio.start();
        dono.reset();
        QTest::qWait(100);
        QVERIFY(relogio.elapsed() < 5000);
        QCOMPARE(e.fins, 0);
    }

    void aProgramRunToItsEndGivesBothOutputs() {
        const auto fim = plataforma::executarProcesso(
            "/bin/sh", {"-c", "printf 'KJV\\tKing James\\n'; echo aviso >&2; exit 0"});
        QCOMPARE(fim.codigo, 0);
        QCOMPARE(fim.saida, std::string("KJV\tKing James\n"));
        QCOMPARE(fim.erros, std::string("aviso\n"));
    }
};

KORIM_TESTE_QT_MAIN(ProcessoTest)
#include "processo_test.moc"
