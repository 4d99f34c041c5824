/*
 * Drives the background-music window Tfr_musica_fundo through its real controls, with a
 * TocadorFicticio in place of a sound player; the tests read that player's list of played paths
 * and its count of stops. Each test writes cfgmusica.bbl and then builds the window with criar. It
 * then presses buttons, moves through the list with keys, and calls the window's tick
 * repetirSeParado by hand. Afterwards it checks what was played, what tomarArquivoInvalido reports
 * and what the settings file holds. The settings file is a remembered path on its first line
 * (empty for none), then the repeat and start-up switches. It must be in place before the window
 * is built.
 */
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "platform/escolhas.h"
#include "platform/substituicao.h"
#include "platform/texto_qt.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/teste_qt.h"
#include "tests/support/tocador_ficticio.h"
#include "tests/support/volta_da_janela.h"
#include "tools/musica_fundo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class MusicaFundoTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;
    // Owns the window and, through it, the player.
    std::unique_ptr<Tfr_musica_fundo> musica;
    // Points into the player the window owns, so it is valid only while musica lives; each criar
    // call repoints it.
    TocadorFicticio* tocador = nullptr;

    // Full path of a file in the music folder, the form in which the player receives paths.
    std::string musicas(const std::string& nome) const {
        return ambiente->pasta.dados("musicas/" + nome);
    }
    QComboBox& lista() const { return controle<QComboBox>(*musica, "cb_musica"); }
    bool marcado(const char* nome) const { return controle<QCheckBox>(*musica, nome).isChecked(); }
    void clicar(const char* nome) { ::clicar(*musica, nome); }

    void criar(const std::string& configuracao) {
        ambiente->pasta.escrever("dados/musicas/cfgmusica.bbl", configuracao);
        auto fake = std::make_unique<TocadorFicticio>();
        // The raw pointer is taken before the unique_ptr is moved into the window.
        tocador = fake.get();
        musica = std::make_unique<Tfr_musica_fundo>(std::move(fake));
        musica->show();
        // The window must be exposed before iniciarMusica, which is where the start-up switch
        // plays the remembered file.
        QVERIFY(QTest::qWaitForWindowExposed(musica.get()));
        musica->iniciarMusica();
    }

    void escreverLinguagem() const {
        // The window reads these lines in order; controles and chooserPutsThePathInTheList expect
        // the accessible names escolha, abrir, repetir, inicio, tocar, parar and fechar, and the
        // chooser's filtro and titulo, to come from them.
        ambiente->pasta.escrever(
            "dados/linguagens/Teste/linguagem_caixa_de_musica.bbl",
            "janela\r\nescolha\r\nabrir\r\ndica\r\nrepetir\r\ninicio\r\ntocar\r\n"
            "d\r\nparar\r\nd\r\nfechar\r\nd\r\nfiltro\r\ntitulo\r\n");
    }

    // Moves through the list with the arrow keys to the entry.
    void escolher(const char* nome) {
        QComboBox& cb = lista();
        const int alvo = cb.findText(QString::fromLatin1(nome));
        // A name missing from the list would otherwise leave the loop below with no target.
        QVERIFY(alvo >= 0);
        while (cb.currentIndex() != alvo) {
            const int antes = cb.currentIndex();
            QTest::keyClick(&cb, antes < alvo ? Qt::Key_Down : Qt::Key_Up);
            // Each key must move the index, so a key the list ignores fails the test rather than
            // looping forever.
            QVERIFY(cb.currentIndex() != antes);
        }
    }

    // Types a path over the list's text.
    void digitar(const QString& caminho) {
        QLineEdit* campo = lista().lineEdit();
        // Selecting all first makes the typed path replace the list's text instead of adding to
        // it.
        campo->selectAll();
        QTest::keyClicks(campo, caminho);
        QCOMPARE(lista().currentText(), caminho);
    }

private Q_SLOTS:
    void init() {
        ambiente.emplace();
        // Three music files of different extensions, one byte of content each; only the player
        // ever receives them, and it never decodes them.
        for (const char* nome : {"a.wav", "b.mp3", "c.mid"})
            ambiente->pasta.escrever(std::string("dados/musicas/") + nome, "x");
    }

    void cleanup() {
        // The window goes first, so it is gone when terminar runs its checks over the folder and
        // message box.
        musica.reset();
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    void repeatPlaysAgainUntilStopped() {
        criar("\r\nrepetir=sim\r\ntocar na inicializacao=n\xE3o\r\n");
        QVERIFY(marcado("check_repetir"));
        escolher("b.mp3");
        clicar("bt_play");
        // The player ending on its own plays nothing more; only the tick below restarts the same
        // file.
        tocador->terminar();
        QCOMPARE(tocador->tocados.size(), std::size_t{1}); // the end itself does not move on
        musica->repetirSeParado();
        QCOMPARE(tocador->tocados, (std::vector<std::string>{musicas("b.mp3"), musicas("b.mp3")}));
        clicar("bt_stop");
        // After stop, the tick no longer restarts, so the count stays at two.
        musica->repetirSeParado();
        QCOMPARE(tocador->tocados.size(), std::size_t{2});
    }

    void withoutRepeatTheListAdvancesAndWraps() {
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        QCOMPARE(lista().count(), 3);
        std::vector<std::string> esperado;
        // The expected order is built from the list's own texts, so the test does not depend on
        // how the three files are sorted; with i = 0..3 the indices are 1, 2, 0, 1.
        for (int i = 0; i < 4; ++i) // from the second item: second, third, first, second
            esperado.push_back(
                musicas(plataforma::caminhoDeQString(lista().itemText((1 + i) % 3))));
        escolher(lista().itemText(1).toLatin1().constData());
        clicar("bt_play");
        // One play plus three ends gives four plays in all, the last one wrapping to the start.
        for (int i = 0; i < 3; ++i)
            tocador->terminar();
        QCOMPARE(tocador->tocados, esperado);
    }

    void aMissingTypedPathIsInvalidAndLeavesTheSettings() {
        const std::string antes =
            "/x/antiga.wav\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n";
        criar(antes);
        digitar(QStringLiteral("/nao/existe.wav"));
        clicar("bt_play");
        // A typed path that does not exist is flagged invalid, nothing reaches the player, and the
        // settings stay byte for byte as written.
        QVERIFY(musica->tomarArquivoInvalido());
        QVERIFY(tocador->tocados.empty());
        QCOMPARE(Funclib::lerArquivo(musicas("cfgmusica.bbl")), std::optional<std::string>(antes));
    }

    // With repeat on, a file that disappears or cannot be decoded is reported once and the
    // player stays stopped until the reader plays again; the stop button holds back a
    // repetition even when nothing is playing at that moment.
    void aFileThatCannotPlayIsReportedOnceWithRepeatOn() {
        criar("\r\nrepetir=sim\r\ntocar na inicializacao=n\xE3o\r\n");
        escolher("b.mp3");
        clicar("bt_play");
        tocador->falhar();
        // The failure is reported at once; a second take below returns false, so the three ticks
        // between neither replay the file nor report it again.
        QVERIFY(musica->tomarArquivoInvalido());
        for (int i = 0; i < 3; ++i)
            musica->repetirSeParado();
        QVERIFY(!musica->tomarArquivoInvalido());
        QCOMPARE(tocador->tocados.size(), std::size_t{1});

        clicar("bt_play");
        // Second case: the file is removed while playing, so the tick after its end finds it
        // missing and reports it, once.
        QVERIFY(QFile::remove(QString::fromStdString(musicas("b.mp3"))));
        tocador->terminar();
        musica->repetirSeParado();
        QVERIFY(musica->tomarArquivoInvalido());
        musica->repetirSeParado();
        QVERIFY(!musica->tomarArquivoInvalido());
        QCOMPARE(tocador->tocados.size(), std::size_t{2});

        escolher("a.wav");
        clicar("bt_play");
        tocador->terminar();
        // Third case: stop pressed after the end has already happened still holds back the next
        // tick's repetition.
        clicar("bt_stop");
        musica->repetirSeParado();
        QCOMPARE(tocador->tocados.size(), std::size_t{3});
    }

    // A player that never gets going (no sound module) is asked to play again at every
    // tick: the settings are not written again for the same file.
    void repeatingTheSameFileLeavesTheSettingsAlone() {
        criar("\r\nrepetir=sim\r\ntocar na inicializacao=n\xE3o\r\n");
        escolher("b.mp3");
        clicar("bt_play");
        const std::string marca = "marcado\r\n";
        // The settings file is overwritten with a marker; if any of the three replays below
        // rewrote the settings, the marker would be gone.
        ambiente->pasta.escrever("dados/musicas/cfgmusica.bbl", marca);
        for (int i = 0; i < 3; ++i) {
            tocador->terminar();
            musica->repetirSeParado();
        }
        // One click plus three end-and-tick rounds gives four plays.
        QCOMPARE(tocador->tocados.size(), std::size_t{4});
        QCOMPARE(Funclib::lerArquivo(musicas("cfgmusica.bbl")), std::optional<std::string>(marca));
    }

    void aPlayRemembersItsFileAndStartUpPlaysIt() {
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        QVERIFY(!marcado("check_tocar_na_inicializacao"));
        escolher("c.mid");
        clicar("bt_play");
        // Checking the start-up box writes the played file's full path as the first line, with the
        // switch on.
        clicar("check_tocar_na_inicializacao");
        QCOMPARE(Funclib::lerArquivo(musicas("cfgmusica.bbl")),
                 std::optional<std::string>(
                     musicas("c.mid") + "\r\nrepetir=n\xE3o\r\ntocar na inicializacao=sim\r\n"));
        const std::string gravado = *Funclib::lerArquivo(musicas("cfgmusica.bbl"));
        // A new window over the saved settings plays that file from iniciarMusica and leaves the
        // file as it was.
        criar(gravado);
        QCOMPARE(tocador->tocados, std::vector<std::string>{musicas("c.mid")});
        QVERIFY(marcado("check_tocar_na_inicializacao"));
        QCOMPARE(Funclib::lerArquivo(musicas("cfgmusica.bbl")),
                 std::optional<std::string>(gravado));
    }

    void playWhilePlayingRestarts() {
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        escolher("a.wav");
        clicar("bt_play");
        clicar("bt_play");
        // A second play while playing stops once and starts again, so two plays and one stop.
        QCOMPARE(tocador->paradas, 1);
        QCOMPARE(tocador->tocados.size(), std::size_t{2});
    }

    // The chooser opens with the filter and title of the language file; the chosen file
    // goes into the list's text.
    void chooserPutsThePathInTheList() {
        escreverLinguagem();
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        // Reads the language file written above, so the chooser receives its filter and title from
        // it.
        musica->aplicarLinguagem(TLinguagemInterface());
        QString filtro;
        QString titulo;
        // For the scope of escolha, opening a file calls this lambda, which records the filter and
        // title and returns a fixed path.
        const plataforma::Substituicao escolha(plataforma::substituirEscolherArquivoParaAbrir,
                                               [&](const QString& f, const QString& t) {
                                                   filtro = f;
                                                   titulo = t;
                                                   return QStringLiteral("/algum/lugar.mp3");
                                               });
        clicar("bt_abrir_musica");
        QCOMPARE(lista().currentText(), QStringLiteral("/algum/lugar.mp3"));
        QCOMPARE(filtro, QStringLiteral("filtro"));
        QCOMPARE(titulo, QStringLiteral("titulo"));
    }

    // Settings that could not be written when the window was made (before the program's
    // message box existed) are told once, when the music starts, over the window.
    void settingsThatCannotBeWrittenAreToldOnceAtStart() {
        // A directory occupies the settings file's path, so writing the settings fails from
        // construction on.
        std::filesystem::create_directories(musicas("cfgmusica.bbl"));
        // Built directly, not through criar, which would write the settings file first.
        Tfr_musica_fundo janela(std::make_unique<TocadorFicticio>());
        // The failure is not reported while the window is being made.
        QVERIFY(ambiente->caixa.vazio());
        janela.iniciarMusica();
        janela.iniciarMusica();
        const auto& mensagens = ambiente->caixa.mensagens();
        // Two starts produce one error message, owned by the window and naming the settings path;
        // the window still counts as started.
        QCOMPARE(mensagens.size(), std::size_t{1});
        QVERIFY(mensagens[0].tipo == caixaDeMensagem::Tipo::erro);
        QVERIFY(mensagens[0].texto.find(musicas("cfgmusica.bbl")) != std::string::npos);
        QCOMPARE(mensagens[0].dono, static_cast<const QWidget*>(&janela));
        QVERIFY(janela.iniciada());
    }

    // Back in front without being opened again, the window keeps the entry the reader
    // chose; closed and opened, it lists the music folder afresh.
    void theChosenEntrySurvivesARestore_data() { voltaDaJanela::linhas(); }
    void theChosenEntrySurvivesARestore() {
        QFETCH(Volta, volta);
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        escolher("c.mid");
        // voltaDaJanela supplies the ways of leaving the window and coming back; none of them may
        // reset the chosen entry.
        voltaDaJanela::sairEVoltar(*musica, volta);
        QCOMPARE(lista().currentText(), QStringLiteral("c.mid"));
        musica->close();
        musica->show();
        // Closing and showing again refills the list, which selects index 0.
        QCOMPARE(lista().currentIndex(), 0);
    }

    void controles_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("nomeAcessivel");
        // Each row pairs an object name with its widget class and the language line used as its
        // accessible name.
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
        escreverLinguagem();
        criar("\r\nrepetir=n\xE3o\r\ntocar na inicializacao=n\xE3o\r\n");
        musica->aplicarLinguagem(TLinguagemInterface());
        // Looked up by objectName, the same name the table rows carry.
        auto* achado = musica->findChild<QWidget*>(nome);
        QVERIFY(achado);
        QCOMPARE(QString::fromLatin1(achado->metaObject()->className()), classe);
        QCOMPARE(achado->accessibleName(), nomeAcessivel);
    }
};

KORIM_TESTE_QT_MAIN(MusicaFundoTest)
#include "musica_fundo_test.moc"
