/*
 * Tests the plug-in panel, the plug-in details window and the plug-in request thread, each inside
 * a form environment built with Pasta::vazia that must report a clean finish after every test. The
 * panel tests write plug-in folders into the temporary program folder: info, type file, logo,
 * executable and work folder. They then build a PainelDePlugins over a KORIMpluginServer whose
 * start callback records the launched paths, and act on controls found by name. The details test
 * fills Tfr_plugin_mais_info from a descriptor and checks which addresses reach the environment's
 * list of opened ones. The thread test runs KORIMpluginServerThread against a shown reading page
 * and trades request and response files through a plug-in's work folder.
 */
#include "engine/funclib.h"
#include "platform/shell.h"
#include "platform/substituicao.h"
#include "plugins/anfitriao_do_desktop.h"
#include "plugins/korim_plugin_server_thread.h"
#include "plugins/painel_plugins.h"
#include "plugins/plugin_mais_info.h"
#include "reading/pag_aberta.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

class PluginsTest : public QObject {
    Q_OBJECT

    std::optional<AmbienteDeFormulario> ambiente;

private Q_SLOTS:
    // Each test gets a fresh environment, so files and opened addresses from one test never reach
    // the next.
    void init() { ambiente.emplace(AmbienteDeFormulario::Pasta::vazia); }
    // terminar is checked before the reset, so a test that leaves the environment unfinished fails
    // here rather than in the next test.
    void cleanup() {
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    // Every control of the plug-in panel, found by its name, with its class; its fixed
    // captions name each one a reader acts on (the list by its title).
    void controlsOfThePluginPanel_data() {
        // Each row pairs an object name with the exact class expected;
        // controlesDaJanela::verificar checks them against the widget in the matching test
        // function.
        controlesDaJanela::linhas({{"bt_plugins", "QPushButton"},
                                   {"bt_hide_bt_plugin", "QPushButton"},
                                   {"lb_plugins_disponiveis", "QLabel"},
                                   {"bt_obter_plugins", "QPushButton"},
                                   {"lb_plugins", "QListWidget"},
                                   {"Panel1", "QFrame"},
                                   {"img_plugin", "QLabel"},
                                   {"memo_plugin_info", "QPlainTextEdit"},
                                   {"bt_plugin_mais_info", "QPushButton"},
                                   {"bt_plugin_executar", "QPushButton"},
                                   {"check_plugin_ativado", "QCheckBox"}});
    }
    void controlsOfThePluginPanel() {
        // A host whose first callback returns no page, and a server whose start callback ignores
        // its arguments: the panel needs both, but nothing is launched here.
        AnfitriaoDoDesktop anfitriao({[] { return nullptr; }, {}, {}, {}});
        KORIMpluginServer servidor(anfitriao, [](const std::string&, const std::string&) {});
        Tfr_plugin_mais_info info;
        // The panel reaches the details window through a callback that returns a reference, so
        // info must outlive painel; declaring it first guarantees that, because locals are
        // destroyed in reverse order.
        PainelDePlugins painel(servidor, [&info]() -> Tfr_plugin_mais_info& { return info; });
        painel.bt_pluginsClick(); // the list and its text box are made on the first build
        controlesDaJanela::verificar(&painel);
    }

    // Every control of the plug-in details, found by its name, with its class.
    void controlsOfThePluginDetails_data() {
        controlesDaJanela::linhas({{"panel_topo", "QFrame"},
                                   {"img_plugin", "QLabel"},
                                   {"ed_nome", "QLineEdit"},
                                   {"ed_ver", "QLineEdit"},
                                   {"ed_data", "QLineEdit"},
                                   {"ed_desc1", "QPlainTextEdit"},
                                   {"memo_info", "QPlainTextEdit"},
                                   {"gb_autor", "QGroupBox"},
                                   {"lb_nome_autor", "QLabel"},
                                   {"lb_email_autor", "QLabel"},
                                   {"lb_hp_autor", "QLabel"}});
    }
    void controlsOfThePluginDetails() {
        // The details window needs no server or host, so it is checked just as constructed.
        Tfr_plugin_mais_info info;
        controlesDaJanela::verificar(&info);
    }

    void detailsShowTheDescriptorAndOpenOnlySafeLinks() {
        Tfr_plugin_mais_info info;
        // The name is given in Latin-1 bytes and must come back as the accented QString below. The
        // e-mail carries a query part so its escaping can be seen, and the home page is a bare
        // program name.
        DescritorPlugin d{"Vers\xED"
                          "culo",
                          "Mostra um vers\xED"
                          "culo",
                          "segunda",
                          "1.0",
                          "2026",
                          "Ana",
                          "ana@example.org?attach=/etc/passwd",
                          "notepad.exe",
                          "Brasil"};
        // Two info lines and a 10 by 10 pixmap; memo_info must show the lines joined by a newline.
        info.preencher(d, {"linha 1", "linha 2"}, QPixmap(10, 10));
        QCOMPARE(info.windowTitle(), QStringLiteral("KORIM Plug-in :: Info"));
        QCOMPARE(controle<QLineEdit>(info, "ed_nome").text(), QStringLiteral("Versículo"));
        QCOMPARE(controle<QLineEdit>(info, "ed_ver").text(), QStringLiteral("1.0"));
        // The author label joins the author field and the country field with " - ".
        QCOMPARE(controle<QLabel>(info, "lb_nome_autor").text(), QStringLiteral("Ana - Brasil"));
        QCOMPARE(controle<QPlainTextEdit>(info, "memo_info").toPlainText(),
                 QStringLiteral("linha 1\nlinha 2"));
        // Both labels are clicked, yet only one address is recorded. The e-mail opens as mailto
        // with ?, = and / percent-encoded as %3F, %3D and %2F, while the bare program name in the
        // home-page field opens nothing.
        QTest::mouseClick(&controle<QLabel>(info, "lb_email_autor"), Qt::LeftButton);
        QTest::mouseClick(&controle<QLabel>(info, "lb_hp_autor"), Qt::LeftButton);
        QCOMPARE(ambiente->abertos,
                 std::vector<std::string>{"mailto:ana@example.org%3Fattach%3D%2Fetc%2Fpasswd"});

        // The same window is refilled. An empty e-mail still opens a bare mailto:, and an https
        // home page opens as given, which makes three recorded addresses in all.
        d[infoPlugin::email].clear();
        d[infoPlugin::paginaPessoal] = "https://example.org/ana";
        // An empty line list and a null pixmap are both accepted.
        info.preencher(d, {}, QPixmap());
        QTest::mouseClick(&controle<QLabel>(info, "lb_email_autor"), Qt::LeftButton);
        QTest::mouseClick(&controle<QLabel>(info, "lb_hp_autor"), Qt::LeftButton);
        QCOMPARE(ambiente->abertos.size(), size_t{3});
        QCOMPARE(ambiente->abertos[1], std::string("mailto:"));
        QCOMPARE(ambiente->abertos[2], std::string("https://example.org/ana"));
    }

    void panelFoldsListsSortedAndSwitchesPlugins() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // Writes one plug-in under dados/plugins/<name>/: info with the name and an empty e-mail,
        // one type line, an empty logo, and a shell-script executable with the owner's execute bit
        // added. It also creates the plug-in's work folder.
        const auto plugin = [&pasta](const std::string& nome, const std::string& tipo) {
            const std::string base = "dados/plugins/" + nome + "/";
            pasta.escrever(base + "conf/info.txt", "[NAME]" + nome + "\r\n[EMAIL]\r\n");
            pasta.escrever(base + "conf/plugintype.txt", tipo + "\r\n");
            pasta.escrever(base + "conf/logo.jpg", "");
            pasta.escrever(base + nome + ".exe", "#!/bin/sh\n");
            std::filesystem::permissions(pasta.caminho() + "/" + base + nome + ".exe",
                                         std::filesystem::perms::owner_exec,
                                         std::filesystem::perm_options::add);
            Funclib::criarPastas(pasta.dados("plugins/" + nome + "/work"));
        };
        // zeta is written before Alfa, yet the list below shows Alfa first, which proves the list
        // is sorted rather than kept in folder order.
        plugin("zeta", "[PLUGIN_TYPE_CAN_BE_ACTIVATED]");
        plugin("Alfa", "[PLUGIN_TYPE_CAN_BE_EXECUTED]");
        // These flags mark zeta as both active and running, so unticking it below must also ask it
        // to stop.
        pasta.escrever("dados/plugins/zeta/conf/isactive.flg", "\r\n");
        pasta.escrever("dados/plugins/zeta/conf/isexecuting.flg", "\r\n");
        AnfitriaoDoDesktop anfitriao({[] { return nullptr; }, {}, {}, {}});
        std::vector<std::string> iniciados;
        // The start callback records each launched path instead of starting a process.
        KORIMpluginServer servidor(
            anfitriao, [&](const std::string& p, const std::string&) { iniciados.push_back(p); });
        Tfr_plugin_mais_info info;
        PainelDePlugins painel(servidor, [&info]() -> Tfr_plugin_mais_info& { return info; });
        // Until its first build the panel shows folded, without its list.
        QCOMPARE(painel.height(), controle<QPushButton>(painel, "bt_plugins").height() + 15);
        QVERIFY(!painel.findChild<QListWidget*>(QStringLiteral("lb_plugins")));

        painel.bt_pluginsClick(); // the first run builds the list and folds the panel
        // The folded height is the toggle button's height plus 15.
        QCOMPARE(painel.height(), controle<QPushButton>(painel, "bt_plugins").height() + 15);
        // The second click unfolds the panel to its fixed open height and shows both plug-ins.
        painel.bt_pluginsClick();
        QCOMPARE(painel.height(), PainelDePlugins::alturaAberta);
        QCOMPARE(controle<QListWidget>(painel, "lb_plugins").count(), 2);
        QCOMPARE(controle<QListWidget>(painel, "lb_plugins").item(0)->text(),
                 QStringLiteral("Alfa"));

        // Alfa has an executable type, so selecting it enables the run button and disables the
        // activation box; the info memo starts with the plug-in's name and a newline.
        controle<QListWidget>(painel, "lb_plugins").setCurrentRow(0);
        QVERIFY(controle<QPushButton>(painel, "bt_plugin_executar").isEnabled());
        QVERIFY(!controle<QCheckBox>(painel, "check_plugin_ativado").isEnabled());
        QVERIFY(controle<QPlainTextEdit>(painel, "memo_plugin_info")
                    .toPlainText()
                    .startsWith(QStringLiteral("Alfa\n")));
        // Running keeps the button caption and hands the full path of Alfa.exe, under the data
        // folder, to the start callback exactly once.
        controle<QPushButton>(painel, "bt_plugin_executar").click();
        QCOMPARE(controle<QPushButton>(painel, "bt_plugin_executar").text(),
                 QStringLiteral("executar"));
        QCOMPARE(iniciados, std::vector<std::string>{pasta.dados("plugins/Alfa/Alfa.exe")});

        // zeta has an activatable type, so the enabled states flip, and its isactive flag leaves
        // the box ticked.
        controle<QListWidget>(painel, "lb_plugins").setCurrentRow(1);
        QVERIFY(!controle<QPushButton>(painel, "bt_plugin_executar").isEnabled());
        QVERIFY(controle<QCheckBox>(painel, "check_plugin_ativado").isEnabled());
        QVERIFY(controle<QCheckBox>(painel, "check_plugin_ativado").isChecked());
        // Unticking removes isactive.flg and, because isexecuting.flg is present, writes a
        // finalize file into zeta's work folder.
        controle<QCheckBox>(painel, "check_plugin_ativado")
            .click(); // untick an active, running plug-in
        QVERIFY(!Funclib::arquivoExiste(pasta.dados("plugins/zeta/conf/isactive.flg")));
        QVERIFY(Funclib::arquivoExiste(pasta.dados("plugins/zeta/work/finalize")));

        // Hiding moves the whole panel left by the toggle button's width plus its x plus 5 pixels
        // and turns the hide caption to >; a second click puts the panel back at x 0.
        controle<QPushButton>(painel, "bt_hide_bt_plugin").click();
        QCOMPARE(painel.x(), -(controle<QPushButton>(painel, "bt_plugins").width() +
                               controle<QPushButton>(painel, "bt_plugins").x() + 5));
        QCOMPARE(controle<QPushButton>(painel, "bt_hide_bt_plugin").text(), QStringLiteral(">"));
        controle<QPushButton>(painel, "bt_hide_bt_plugin").click();
        QCOMPARE(painel.x(), 0);
    }

    void listIsSortedIgnoringCaseAndTheKeyboardSelectionShowsItsDetails() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // In byte order Beta sorts before alfa, because 'B' comes before 'a', while a case-free
        // order puts alfa first; the expected order therefore shows that case is ignored.
        for (const std::string nome : {"Beta", "alfa"}) {
            const std::string base = "dados/plugins/" + nome + "/";
            pasta.escrever(base + "conf/info.txt", "[NAME]" + nome + "\r\n");
            pasta.escrever(base + "conf/plugintype.txt", "[PLUGIN_TYPE_CAN_BE_EXECUTED]\r\n");
            pasta.escrever(base + "conf/logo.jpg", "");
            pasta.escrever(base + nome + ".exe", "#!/bin/sh\n");
            Funclib::criarPastas(pasta.dados("plugins/" + nome + "/work"));
        }
        AnfitriaoDoDesktop anfitriao({[] { return nullptr; }, {}, {}, {}});
        KORIMpluginServer servidor(anfitriao, [](const std::string&, const std::string&) {});
        Tfr_plugin_mais_info info;
        PainelDePlugins painel(servidor, [&info]() -> Tfr_plugin_mais_info& { return info; });
        // The first click builds and folds the panel, and the second opens it.
        painel.bt_pluginsClick();
        painel.bt_pluginsClick();
        QCOMPARE(controle<QListWidget>(painel, "lb_plugins").count(), 2);
        QCOMPARE(controle<QListWidget>(painel, "lb_plugins").item(0)->text(),
                 QStringLiteral("alfa"));
        QCOMPARE(controle<QListWidget>(painel, "lb_plugins").item(1)->text(),
                 QStringLiteral("Beta"));

        // The panel is shown and the list focused, so the real mouse click and key press go
        // through the list's own handling instead of setCurrentRow.
        painel.show();
        controle<QListWidget>(painel, "lb_plugins").setFocus();
        QTest::mouseClick(controle<QListWidget>(painel, "lb_plugins").viewport(), Qt::LeftButton,
                          {},
                          controle<QListWidget>(painel, "lb_plugins")
                              .visualItemRect(controle<QListWidget>(painel, "lb_plugins").item(0))
                              .center());
        QVERIFY(controle<QPlainTextEdit>(painel, "memo_plugin_info")
                    .toPlainText()
                    .startsWith(QStringLiteral("alfa\n")));
        // The down arrow moves the selection to row 1; the memo and the logo's tooltip follow the
        // keyboard choice to Beta.
        QTest::keyClick(&controle<QListWidget>(painel, "lb_plugins"), Qt::Key_Down);
        QCOMPARE(controle<QListWidget>(painel, "lb_plugins").currentRow(), 1);
        QVERIFY(controle<QPlainTextEdit>(painel, "memo_plugin_info")
                    .toPlainText()
                    .startsWith(QStringLiteral("Beta\n")));
        QCOMPARE(controle<QLabel>(painel, "img_plugin").toolTip(), QStringLiteral("Beta"));
    }

    // The thread hands requests to the main thread, where they turn the real book.
    void requestsAreAnsweredAndTurnTheBook() {
        const PastaDoProgramaTemporaria& pasta = ambiente->pasta;
        // A translation is written into the folder so the page can load one; the check just below
        // depends on it.
        traducaoFicticia::escrever(pasta.caminho());
        pasta.escrever("dados/plugins/teste/conf/info.txt", "[NAME]teste\r\n");
        pasta.escrever("dados/plugins/teste/conf/plugintype.txt", "EXECUTAVEL\r\n");
        pasta.escrever("dados/plugins/teste/conf/logo.jpg", "");
        pasta.escrever("dados/plugins/teste/teste.exe", "#!/bin/sh\n");
        Funclib::criarPastas(pasta.dados("plugins/teste/work"));
        Tfr_aberta aberta;
        QVERIFY(aberta.traducaoCarregada());
        aberta.show();
        // The host's first callback hands the thread this page, the third answers true, and the
        // fourth shows the page again.
        AnfitriaoDoDesktop anfitriao(
            {[&aberta] { return &aberta; }, {}, [] { return true; }, [&aberta] { aberta.show(); }});
        // The thread receives this flag by reference; the test sets it to true before calling
        // parar at the end.
        std::atomic<bool> fechando{false};
        auto thread = std::make_unique<KORIMpluginServerThread>(
            anfitriao, [](const std::string&, const std::string&) {}, fechando, &aberta);
        thread->start();
        // Once started, the thread writes korimisrunning.flg into the plug-in's folder; QTRY keeps
        // polling until the file appears.
        QTRY_VERIFY(Funclib::arquivoExiste(pasta.dados("plugins/teste/korimisrunning.flg")));

        // A request made of a COMMAND line, a 0 line and a reference. Its .res file must appear
        // within two polling intervals plus 500 ms.
        pasta.escrever("dados/plugins/teste/work/a.req", "COMMAND\r\n0\r\nSl 23:1\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(Funclib::arquivoExiste(pasta.dados("plugins/teste/work/a.res")),
                                 2 * KORIMpluginServerThread::intervaloMs + 500);
        // Answering deletes the request file and leaves a response whose first line is TRUE, and
        // the reference turns the page to book index 18.
        QVERIFY(!Funclib::arquivoExiste(pasta.dados("plugins/teste/work/a.req")));
        QCOMPARE(Funclib::lerLinha(0, pasta.dados("plugins/teste/work/a.res")),
                 std::string("TRUE"));
        QCOMPARE(aberta.estado().livro_atual, 18);
        // An INTQUESTION request with an empty last line is answered with the page's current page
        // number, written as text.
        pasta.escrever("dados/plugins/teste/work/b.req", "INTQUESTION\r\n0\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(Funclib::arquivoExiste(pasta.dados("plugins/teste/work/b.res")),
                                 2 * KORIMpluginServerThread::intervaloMs + 500);
        QCOMPARE(Funclib::lerLinha(0, pasta.dados("plugins/teste/work/b.res")),
                 std::to_string(aberta.estado().pagina_atual));

        // The flag is set first, then parar is called; isFinished confirms the thread has ended,
        // and stopping has also removed korimisrunning.flg.
        fechando = true;
        thread->parar();
        QVERIFY(thread->isFinished());
        QVERIFY(!Funclib::arquivoExiste(pasta.dados("plugins/teste/korimisrunning.flg")));
    }
};

// The .moc include that follows is needed because Q_OBJECT is declared inside this .cpp file.
KORIM_TESTE_QT_MAIN(PluginsTest)
#include "plugins_test.moc"
