#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "platform/escolhas.h"
#include "platform/substituicao.h"
#include "platform/texto_qt.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/tocador_ficticio.h"
#include "tests/support/volta_da_janela.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/musica_fundo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <string>
#include <utility>

class MusicaFundoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDoProgramaTemporaria> pasta;
    std::unique_ptr<Tfr_musica_fundo> musica;
    TocadorFicticio* tocador = nullptr;

    std::string musicas(const std::string& nome) const { return pasta->dados("musicas/" + nome); }

    void criar(const std::string& configuracao) {
        pasta->escrever("dados/musicas/cfgmusica.bbl", configuracao);
        auto fake = std::make_unique<TocadorFicticio>();
        tocador = fake.get();
        musica = std::make_unique<Tfr_musica_fundo>(std::move(fake));
        musica->show();
        musica->iniciarMusica();
    }

    void escolher(const char* nome) {
        musica->cb_musica->setCurrentIndex(musica->cb_musica->findText(QString::fromLatin1(nome)));
    }

private Q_SLOTS:
    void init() {
        pasta = std::make_unique<PastaDoProgramaTemporaria>();
        for (const char* nome : {"a.wav", "b.mp3", "c.mid"})
            pasta->escrever(std::string("dados/musicas/") + nome, "x");
    }

    void cleanup() {
        musica.reset();
        pasta.reset();
    }

    void repeatPlaysAgainUntilStopped() {
        criar("\r\nrepetir=sim\r\ntocar na inicializacao=n\xE3o\r\n");
        QVERIFY(musica->check_repetir->isChecked());
        escolher("b.mp3");
        musica->bt_play->click();
        tocador->terminar();
        QCOMPARE(tocador->tocados.size(), std::size_t{1}); // the end itself does not move on
        musica->repetirSeParado();
        QCOMPARE(tocador->tocados, (std::vector<std::string>{musicas("b.mp3"), musicas("b.mp3")}));
        musica->bt_stop->click();
        musica->repetirSeParado();
        QCOMPARE(tocador->tocados.size(), std::size_t{2});
    }

    void withoutRepeatTheListAdvancesAndWraps() {
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        QCOMPARE(musica->cb_musica->count(), 3);
        std::vector<std::string> esperado;
        for (int i = 0; i < 4; ++i) // from the second item: second, third, first, second
            esperado.push_back(
                musicas(plataforma::caminhoDeQString(musica->cb_musica->itemText((1 + i) % 3))));
        musica->cb_musica->setCurrentIndex(1);
        musica->bt_play->click();
        for (int i = 0; i < 3; ++i)
            tocador->terminar();
        QCOMPARE(tocador->tocados, esperado);
    }

    void aMissingTypedPathIsInvalidAndLeavesTheSettings() {
        const std::string antes =
            "/x/antiga.wav\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n";
        criar(antes);
        musica->cb_musica->setEditText(QStringLiteral("/nao/existe.wav"));
        musica->bt_play->click();
        QVERIFY(musica->arquivoInvalido);
        QVERIFY(tocador->tocados.empty());
        QCOMPARE(Funclib::lerArquivo(musicas("cfgmusica.bbl")), std::optional<std::string>(antes));
    }

    // With repeat on, a file that disappears or cannot be decoded is reported once and the
    // player stays stopped until the reader plays again; the stop button holds back a
    // repetition even when nothing is playing at that moment.
    void aFileThatCannotPlayIsReportedOnceWithRepeatOn() {
        criar("\r\nrepetir=sim\r\ntocar na inicializacao=n\xE3o\r\n");
        escolher("b.mp3");
        musica->bt_play->click();
        tocador->falhar();
        QVERIFY(std::exchange(musica->arquivoInvalido, false));
        for (int i = 0; i < 3; ++i)
            musica->repetirSeParado();
        QVERIFY(!musica->arquivoInvalido);
        QCOMPARE(tocador->tocados.size(), std::size_t{1});

        musica->bt_play->click();
        QVERIFY(QFile::remove(QString::fromStdString(musicas("b.mp3"))));
        tocador->terminar();
        musica->repetirSeParado();
        QVERIFY(std::exchange(musica->arquivoInvalido, false));
        musica->repetirSeParado();
        QVERIFY(!musica->arquivoInvalido);
        QCOMPARE(tocador->tocados.size(), std::size_t{2});

        escolher("a.wav");
        musica->bt_play->click();
        tocador->terminar();
        musica->bt_stop->click();
        musica->repetirSeParado();
        QCOMPARE(tocador->tocados.size(), std::size_t{3});
    }

    // A player that never gets going (no sound module) is asked to play again at every
    // tick: the settings are not written again for the same file.
    void repeatingTheSameFileLeavesTheSettingsAlone() {
        criar("\r\nrepetir=sim\r\ntocar na inicializacao=n\xE3o\r\n");
        escolher("b.mp3");
        musica->bt_play->click();
        const std::string marcado = "marcado\r\n";
        pasta->escrever("dados/musicas/cfgmusica.bbl", marcado);
        for (int i = 0; i < 3; ++i) {
            tocador->terminar();
            musica->repetirSeParado();
        }
        QCOMPARE(tocador->tocados.size(), std::size_t{4});
        QCOMPARE(Funclib::lerArquivo(musicas("cfgmusica.bbl")),
                 std::optional<std::string>(marcado));
    }

    void aPlayRemembersItsFileAndStartUpPlaysIt() {
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        QVERIFY(!musica->check_tocar_na_inicializacao->isChecked());
        escolher("c.mid");
        musica->bt_play->click();
        musica->check_tocar_na_inicializacao->click();
        QCOMPARE(Funclib::lerArquivo(musicas("cfgmusica.bbl")),
                 std::optional<std::string>(
                     musicas("c.mid") + "\r\nrepetir=n\xE3o\r\ntocar na inicializacao=sim\r\n"));
        const std::string gravado = *Funclib::lerArquivo(musicas("cfgmusica.bbl"));
        criar(gravado);
        QCOMPARE(tocador->tocados, std::vector<std::string>{musicas("c.mid")});
        QVERIFY(musica->check_tocar_na_inicializacao->isChecked());
        QCOMPARE(Funclib::lerArquivo(musicas("cfgmusica.bbl")),
                 std::optional<std::string>(gravado));
    }

    void playWhilePlayingRestarts() {
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        escolher("a.wav");
        musica->bt_play->click();
        musica->bt_play->click();
        QCOMPARE(tocador->paradas, 1);
        QCOMPARE(tocador->tocados.size(), std::size_t{2});
    }

    void chooserPutsThePathInTheList() {
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        aplicadores::aplicarCaixaDeMusica(TLinguagemInterface(), *musica);
        const plataforma::Substituicao escolha(
            plataforma::substituirEscolherArquivoParaAbrir,
            [](const QString&, const QString&) { return QStringLiteral("/algum/lugar.mp3"); });
        musica->bt_abrir_musica->click();
        QCOMPARE(musica->cb_musica->currentText(), QStringLiteral("/algum/lugar.mp3"));
    }

    // Back in front without being opened again, the window keeps the entry the reader
    // chose; closed and opened, it lists the music folder afresh.
    void theChosenEntrySurvivesARestore_data() { voltaDaJanela::linhas(); }
    void theChosenEntrySurvivesARestore() {
        QFETCH(Volta, volta);
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        escolher("c.mid");
        voltaDaJanela::sairEVoltar(*musica, volta);
        QCOMPARE(musica->cb_musica->currentText(), QStringLiteral("c.mid"));
        musica->close();
        musica->show();
        QCOMPARE(musica->cb_musica->currentIndex(), 0);
    }

    void controles_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("nomeAcessivel");
        const struct {
            const char* nome;
            const char* classe;
            const char* nomeAcessivel;
        } linhas[] = {
            {"cb_musica", "QComboBox", "escolha"},
            {"bt_abrir_musica", "QPushButton", "abrir"},
            {"check_repetir", "QCheckBox", "repetir"},
            {"check_tocar_na_inicializacao", "QCheckBox", "inicio"},
            {"bt_play", "QPushButton", "tocar"},
            {"bt_stop", "QPushButton", "parar"},
            {"bt_fechar", "QPushButton", "fechar"},
        };
        for (const auto& l : linhas)
            QTest::newRow(l.nome) << QString::fromLatin1(l.nome) << QString::fromLatin1(l.classe)
                                  << QString::fromLatin1(l.nomeAcessivel);
    }

    // Every control has its class and the accessible name of its language line (the list
    // the one of the label above it).
    void controles() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(QString, nomeAcessivel);
        pasta->escrever("dados/linguagens/diretorio_linguagem_atual.bbl", "Teste\r\n");
        pasta->escrever("dados/linguagens/Teste/linguagem_caixa_de_musica.bbl",
                        "janela\r\nescolha\r\nabrir\r\ndica\r\nrepetir\r\ninicio\r\ntocar\r\n"
                        "d\r\nparar\r\nd\r\nfechar\r\nd\r\nfiltro\r\ntitulo\r\n");
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        aplicadores::aplicarCaixaDeMusica(TLinguagemInterface(), *musica);
        auto* controle = musica->findChild<QWidget*>(nome);
        QVERIFY(controle);
        QCOMPARE(QString::fromLatin1(controle->metaObject()->className()), classe);
        QCOMPARE(controle->accessibleName(), nomeAcessivel);
        QCOMPARE(musica->tituloAbrirMusica, QStringLiteral("titulo"));
    }
};

KORIM_TESTE_QT_MAIN(MusicaFundoTest)
#include "musica_fundo_test.moc"
