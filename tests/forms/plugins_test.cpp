#include "engine/funclib.h"
#include "platform/shell.h"
#include "plugins/anfitriao_do_desktop.h"
#include "plugins/korim_plugin_server_thread.h"
#include "plugins/plugin_mais_info.h"
#include "reading/pag_aberta.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <atomic>
#include <memory>
#include <vector>

class PluginsTest : public QObject {
    Q_OBJECT

    std::vector<std::string> abertos;

private Q_SLOTS:
    void init() {
        abertos.clear();
        plataforma::substituirExecutar([this](const std::string& s) { abertos.push_back(s); });
    }
    void cleanup() { plataforma::substituirExecutar({}); }

    void detailsShowTheDescriptorAndOpenOnlySafeLinks() {
        Tfr_plugin_mais_info info;
        DescritorPlugin d{"Vers\xED" "culo",
                          "Mostra um vers\xED" "culo",
                          "segunda",
                          "1.0",
                          "2026",
                          "Ana",
                          "ana@example.org?attach=/etc/passwd",
                          "notepad.exe",
                          "Brasil"};
        info.preencher(d, {"linha 1", "linha 2"}, QPixmap(10, 10));
        QCOMPARE(info.windowTitle(), QStringLiteral("KORIM Plug-in :: Info"));
        QCOMPARE(info.ed_nome->text(), QStringLiteral("Versículo"));
        QCOMPARE(info.ed_ver->text(), QStringLiteral("1.0"));
        QCOMPARE(info.lb_nome_autor->text(), QStringLiteral("Ana - Brasil"));
        QCOMPARE(info.memo_info->toPlainText(), QStringLiteral("linha 1\nlinha 2"));
        QTest::mouseClick(info.lb_email_autor, Qt::LeftButton);
        QTest::mouseClick(info.lb_hp_autor, Qt::LeftButton);
        QCOMPARE(abertos,
                 std::vector<std::string>{"mailto:ana@example.org%3Fattach%3D%2Fetc%2Fpasswd"});

        d[infoPlugin::email].clear();
        d[infoPlugin::paginaPessoal] = "https://example.org/ana";
        info.preencher(d, {}, QPixmap());
        QTest::mouseClick(info.lb_email_autor, Qt::LeftButton);
        QTest::mouseClick(info.lb_hp_autor, Qt::LeftButton);
        QCOMPARE(abertos.size(), size_t{3});
        QCOMPARE(abertos[1], std::string("mailto:"));
        QCOMPARE(abertos[2], std::string("https://example.org/ana"));
    }

    // The thread hands requests to the main thread, where they turn the real book.
    void requestsAreAnsweredAndTurnTheBook() {
        PastaDoProgramaTemporaria pasta;
        traducaoFicticia::escrever(pasta.caminho());
        pasta.escrever("dados/plugins/teste/conf/info.txt", "[NOME]teste\r\n");
        pasta.escrever("dados/plugins/teste/conf/plugintype.txt", "EXECUTAVEL\r\n");
        pasta.escrever("dados/plugins/teste/conf/logo.jpg", "");
        pasta.escrever("dados/plugins/teste/teste.exe", "#!/bin/sh\n");
        Funclib::criarPastas(pasta.dados("plugins/teste/work"));
        TDialog001 dialogo;
        Tfr_aberta aberta;
        QVERIFY(aberta.traducaoCarregada());
        aberta.show();
        AnfitriaoDoDesktop anfitriao(
            {[&aberta] { return &aberta; }, {}, [] { return true; }, [&aberta] { aberta.show(); }});
        std::atomic<bool> fechando{false};
        auto thread = std::make_unique<KORIMpluginServerThread>(
            anfitriao, [](const std::string&, const std::string&) {}, fechando, &aberta);
        thread->start();
        QTRY_VERIFY(Funclib::arquivoExiste(pasta.dados("plugins/teste/korimisrunning.flg")));

        pasta.escrever("dados/plugins/teste/work/a.req", "COMMAND\r\n0\r\nSl 23:1\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(Funclib::arquivoExiste(pasta.dados("plugins/teste/work/a.res")),
                                 2 * KORIMpluginServerThread::intervaloMs + 500);
        QVERIFY(!Funclib::arquivoExiste(pasta.dados("plugins/teste/work/a.req")));
        QCOMPARE(Funclib::lerLinha(0, pasta.dados("plugins/teste/work/a.res")),
                 std::string("TRUE"));
        QCOMPARE(aberta.livro_atual, 18);
        pasta.escrever("dados/plugins/teste/work/b.req", "INTQUESTION\r\n0\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(Funclib::arquivoExiste(pasta.dados("plugins/teste/work/b.res")),
                                 2 * KORIMpluginServerThread::intervaloMs + 500);
        QCOMPARE(Funclib::lerLinha(0, pasta.dados("plugins/teste/work/b.res")),
                 std::to_string(aberta.pagina_atual));

        fechando = true;
        thread->parar();
        QVERIFY(thread->isFinished());
        QVERIFY(!Funclib::arquivoExiste(pasta.dados("plugins/teste/korimisrunning.flg")));
    }
};

KORIM_TESTE_QT_MAIN(PluginsTest)
#include "plugins_test.moc"
