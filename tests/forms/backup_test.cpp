/*
 * Drives the backup form Tfr_backup through its buttons inside a temporary program folder, with
 * the file and folder choosers replaced so each click gets a prepared path. init builds the
 * environment, the chooser replacements and a shown window, in that order. cleanup tears them down
 * in reverse and checks that the environment finished. Each test writes reader files (notes, the
 * marks of the Portugues/KJV translation, the verse holder) and clicks a backup or restore button
 * through clicar. It then checks the status text against lines of the Portuguese language file,
 * along with the recorded message boxes and the files left on disk.
 */
#include "engine/biblia.h"
#include "engine/funclib.h"
#include "engine/linguagem_interface.h"
#include "engine/porta_versiculos.h"
#include "platform/escolha_de_arquivo.h"
#include "platform/escolhas.h"
#include "platform/substituicao.h"
#include "platform/texto_qt.h"
#include "tests/support/ambiente_de_formulario.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/controles_da_janela.h"
#include "tests/support/limite_de_gravacao.h"
#include "tests/support/teste_qt.h"
#include "tests/support/traducao_ficticia.h"
#include "tools/backup.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// Loads the Portuguese backup language file on every call and returns its numero-th line, counting
// from 1. It returns an empty string when the file can't be loaded or has fewer lines, so expected
// texts come from the language file itself.
std::string linhaDoIdioma(int numero) {
    const auto linhas = Funclib::carregarLinhas(std::string(KORIM_PASTA_LINGUAGENS) +
                                                "/Portugues/linguagem_backup.bbl");
    return linhas && numero <= static_cast<int>(linhas->size()) ? (*linhas)[numero - 1]
                                                                : std::string();
}

QString linhaQt(int numero) {
    return plataforma::paraQString(linhaDoIdioma(numero));
}

// The status a restore shows when it refuses a file as not of its kind, without any message box.
const QString naoECorreto = QString::fromUtf8("O Arquivo parece não ser o correto");

} // namespace

class BackupTest : public QObject {
    Q_OBJECT

    QTemporaryDir copias; // where the reader keeps backups, outside the program folder
    // Emplaced in init and reset in cleanup, so pasta(), marcas(), nota() and mensagens() work
    // only while a test runs.
    std::optional<AmbienteDeFormulario> ambiente;
    // The choosers answer with `escolha`; empty for a cancel.
    std::optional<plataforma::Substituicao> escolhaParaGravar;
    std::optional<plataforma::Substituicao> escolhaParaAbrir;
    QString escolha;
    // Reset first in cleanup, while the chooser replacements and the environment still exist.
    std::unique_ptr<Tfr_backup> janela;

    const PastaDoProgramaTemporaria& pasta() const { return ambiente->pasta; }
    std::string copia(const char* nome) const {
        return plataforma::caminhoDeQString(copias.filePath(QString::fromLatin1(nome)));
    }
    // Belongs to the Portugues/KJV translation that init records as current, so a marks restore
    // writes to this file.
    std::string marcas() const { return pasta().dados("bbl/Portugues/KJV/sublinhados.bbl"); }
    std::string portaVersiculos() const { return pasta().dados("portavers.bbl"); }
    std::string nota(const char* nome) const { return pasta().dados(std::string("notas/") + nome); }
    const std::vector<RespondedorDeMensagens::Mensagem>& mensagens() const {
        return ambiente->caixa.mensagens();
    }

    // The reader's notes are replaced by others, as in another program folder.
    void outrasNotas(std::initializer_list<std::pair<const char*, const char*>> notas) {
        // Removing the whole folder first leaves only the given notes afterwards.
        std::filesystem::remove_all(pasta().dados("notas"));
        for (const auto& [nome, conteudo] : notas)
            pasta().escrever(std::string("dados/notas/") + nome, conteudo);
    }

    // The answer is stored before the click because the chooser replacements read escolha when the
    // button's handler asks for a path. An empty answer acts as a cancel.
    void clicar(const char* botao, const QString& resposta) {
        escolha = resposta;
        ::clicar(*janela, botao);
    }

    QString estado() const { return controle<QStatusBar>(*janela, "status").currentMessage(); }

private Q_SLOTS:
    // A program folder as the reader's: the current translation with its marks, the verse
    // holder, and notes.
    void init() {
        QVERIFY(copias.isValid());
        // The environment comes first because the language and current-translation files go into
        // its folder. The window is built last so it starts with the choosers replaced and those
        // files in place.
        ambiente.emplace();
        escolhaParaGravar.emplace(plataforma::substituirEscolherArquivoParaGravar,
                                  [this](const QString&) { return escolha; });
        escolhaParaAbrir.emplace(plataforma::substituirEscolherArquivoParaAbrir,
                                 [this](const QString&, const QString&) { return escolha; });
        controlesDaJanela::usarLinguagem(pasta(), "Portugues");
        pasta().escrever("dados/bbl/diretorio_idioma_atual.bbl", "Portugues\r\nKJV\r\n");
        // The window gets its texts from the interface language, and the test waits until it is
        // exposed so clicks reach a shown form.
        janela = std::make_unique<Tfr_backup>();
        janela->aplicarLinguagem(TLinguagemInterface());
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }

    void cleanup() {
        // The window goes before the chooser replacements and the environment it may use, and
        // terminar must succeed before the environment is dropped.
        janela.reset();
        escolhaParaAbrir.reset();
        escolhaParaGravar.reset();
        QVERIFY(ambiente->terminar());
        ambiente.reset();
    }

    void controles_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<int>("linha");
        const struct {
            const char* nome;
            const char* classe;
            int linha;
        } linhas[] = {
            {"bt_realizar_backup_anotacoes", "QPushButton", 2},
            {"bt_restaurar_backup_anotacoes", "QPushButton", 4},
            {"bt_realizar_backup_sublinhados", "QPushButton", 6},
            {"bt_restaurar_backup_sublinhados", "QPushButton", 8},
            {"bt_realizar_backup_porta_versiculos", "QPushButton", 10},
            {"bt_restaurar_backup_porta_versiculos", "QPushButton", 12},
            {"bt_exportar_tudo", "QPushButton", 16},
            {"bt_importar_dados", "QPushButton", 18},
            {"status", "QStatusBar", 0},
        };
        for (const auto& l : linhas)
            QTest::newRow(l.nome) << QString::fromLatin1(l.nome) << QString::fromLatin1(l.classe)
                                  << l.linha;
    }

    // Every control has its class and, when a reader acts on it, the name its language
    // line gives; its hint is the next line.
    void controles() {
        QFETCH(QString, nome);
        QFETCH(QString, classe);
        QFETCH(int, linha);
        // The search by object name must find exactly one widget, so a missing or duplicated name
        // fails before the class and texts are compared.
        const auto achados = janela->findChildren<QWidget*>(nome);
        QCOMPARE(achados.size(), qsizetype{1});
        QCOMPARE(QString::fromLatin1(achados.front()->metaObject()->className()), classe);
        if (linha == 0)
            return;
        // nomeAcessivel gives the name a screen reader would hear.
        QCOMPARE(controlesDaJanela::nomeAcessivel(achados.front()), linhaQt(linha));
        QCOMPARE(achados.front()->toolTip(), linhaQt(linha + 1));
    }

    // Everything is exported by a click to the folder the reader picks, and brought back by
    // a click after the merge-or-replace question: replacing puts the marks back as they were.
    void exportAndImportEverythingByClicks() {
        // The fictitious translation gives Biblia::pastaDaTraducaoAtual a folder whose marks file
        // the export and the import both use.
        traducaoFicticia::escrever(pasta().caminho());
        const std::string marcasDaTraducao = Biblia::pastaDaTraducaoAtual() + "/sublinhados.bbl";
        const std::string marcas = "5e\r\n1\r\n2\r\nr\r\n9d\r\n0\r\n4\r\nb\r\n";
        QVERIFY(Funclib::gravarArquivo(marcas, marcasDaTraducao));
        QTemporaryDir exportada;
        // The folder chooser stays replaced until the test ends, so the export and both imports
        // use the same folder, exportada.
        const plataforma::Substituicao pastaEscolhida(
            plataforma::substituirEscolherPasta, [&](const QString&) { return exportada.path(); });

        ::clicar(*janela, "bt_exportar_tudo");
        QCOMPARE(estado(), linhaQt(15));
        for (const char* arquivo : {"marcas.csv", "marcadores.csv", "porta_versiculos.csv",
                                    "historico.csv", "LEIA-ME.html", "manifesto.json"})
            QVERIFY2(QFile::exists(exportada.filePath(QString::fromLatin1(arquivo))), arquivo);

        // Emptying the marks before the import makes the comparison below prove that the import
        // wrote them back.
        QVERIFY(Funclib::gravarArquivo("", marcasDaTraducao));
        ambiente->caixa.responder(caixaDeMensagem::Resposta::nao);
        ::clicar(*janela, "bt_importar_dados");
        QCOMPARE(ambiente->caixa.ultimo(), linhaDoIdioma(20));
        QCOMPARE(estado(), linhaQt(15));
        QCOMPARE(Funclib::lerArquivo(marcasDaTraducao), std::optional<std::string>(marcas));

        // Cancelling the question imports nothing.
        QVERIFY(Funclib::gravarArquivo("", marcasDaTraducao));
        ambiente->caixa.responder(caixaDeMensagem::Resposta::cancelar);
        ::clicar(*janela, "bt_importar_dados");
        QCOMPARE(Funclib::lerArquivo(marcasDaTraducao), std::optional<std::string>(""));
    }

    // The status shows the language file's working text while the work runs, then its
    // done text.
    void captionAndStatusTexts() {
        QCOMPARE(janela->windowTitle(), linhaQt(1));
        QCOMPARE(estado(), QStringLiteral("Pronto."));
        QSignalSpy estados(&controle<QStatusBar>(*janela, "status"), &QStatusBar::messageChanged);
        pasta().escrever("dados/notas/10_esq.bbl", "{\\rtf1 dez}");
        clicar("bt_realizar_backup_anotacoes", copias.filePath(QStringLiteral("notas")));
        QCOMPARE(estados.size(), 2);
        QCOMPARE(estados[0][0].toString(), linhaQt(14));
        QCOMPARE(estados[1][0].toString(), linhaQt(15));
    }

    void choosers_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("gravar");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("extensao");
        // All restore buttons share this title. The filter strings are compared exactly as the
        // rows spell them.
        const QString restaurar = QStringLiteral("Selecione o arquivo de Backup");
        QTest::newRow("notes backup")
            << QStringLiteral("bt_realizar_backup_anotacoes") << true
            << QString::fromUtf8("Escolha o local e o nome do arquivo de backup das anotações")
            << QString::fromUtf8("Backup de anotações (*.bka)|*.bka") << QStringLiteral("bka");
        QTest::newRow("notes restore")
            << QStringLiteral("bt_restaurar_backup_anotacoes") << false << restaurar
            << QString::fromUtf8("Backup de anotações (*.bka)|*.bka") << QStringLiteral("bka");
        QTest::newRow("marks backup")
            << QStringLiteral("bt_realizar_backup_sublinhados") << true
            << QString::fromUtf8("Escolha o local e o nome do arquivo de backup dos sublinhados")
            << QString::fromUtf8("Backup de sublinhados (*.bks)|*.bks") << QStringLiteral("bks");
        QTest::newRow("marks restore")
            << QStringLiteral("bt_restaurar_backup_sublinhados") << false << restaurar
            << QString::fromUtf8("Backup de anotações (*.bks)|*.bks") << QStringLiteral("bks");
        QTest::newRow("verse holder backup")
            << QStringLiteral("bt_realizar_backup_porta_versiculos") << true
            << QString::fromUtf8(
                   "Escolha o local e o nome do arquivo de backup do Porta Versículos")
            << QString::fromUtf8("Backup de anotações (*.bpv)|*.bpv") << QStringLiteral("bpv");
        QTest::newRow("verse holder restore")
            << QStringLiteral("bt_restaurar_backup_porta_versiculos") << false << restaurar
            << QString::fromUtf8("Backup de anotações (*.bpv)|*.bpv") << QStringLiteral("bpv");
    }

    // Each button sets its chooser up; a cancel changes nothing.
    void choosers() {
        QFETCH(QString, botao);
        QFETCH(bool, gravar);
        QFETCH(QString, titulo);
        QFETCH(QString, filtro);
        QFETCH(QString, extensao);
        // An empty escolha makes the chooser answer as a cancel, so the button must stop after
        // recording its chooser settings.
        clicar(botao.toLatin1().constData(), QString());
        // Backup rows check the last save chooser and restore rows check the last open chooser.
        const Tfr_backup::Escolhedor& e =
            gravar ? janela->ultimoEscolhedorParaSalvar() : janela->ultimoEscolhedorParaAbrir();
        QCOMPARE(e.titulo, titulo);
        QCOMPARE(e.filtro, filtro);
        QCOMPARE(e.extensao, extensao);
        QCOMPARE(estado(), QStringLiteral("Pronto."));
        QVERIFY(mensagens().empty());
    }

    // Notes travel to other notes; a note the backup lacks stays there, one it has is
    // replaced.
    void notesRoundTripToAnotherProgramFolder() {
        pasta().escrever("dados/notas/10_esq.bbl", "{\\rtf1 dez}");
        pasta().escrever("dados/notas/11_dir.bbl", "{\\rtf1 onze}");
        // The picked name "notas" has no extension, and the check below finds the backup at
        // notas.bka.
        clicar("bt_realizar_backup_anotacoes", copias.filePath(QStringLiteral("notas")));
        QCOMPARE(estado(), linhaQt(15));
        QVERIFY(Funclib::arquivoExiste(copia("notas.bka")));

        // After the backup the notes change: note 10 holds other text, note 11 is gone and note 12
        // is new. The restore must bring back notes 10 and 11 from the backup and keep note 12.
        outrasNotas({{"10_esq.bbl", "{\\rtf1 antiga}"}, {"12_esq.bbl", "{\\rtf1 doze}"}});
        clicar("bt_restaurar_backup_anotacoes", copias.filePath(QStringLiteral("notas.bka")));
        QCOMPARE(estado(), linhaQt(15));
        QCOMPARE(Funclib::lerArquivo(nota("10_esq.bbl")),
                 std::optional<std::string>("{\\rtf1 dez}"));
        QCOMPARE(Funclib::lerArquivo(nota("11_dir.bbl")),
                 std::optional<std::string>("{\\rtf1 onze}"));
        QCOMPARE(Funclib::lerArquivo(nota("12_esq.bbl")),
                 std::optional<std::string>("{\\rtf1 doze}"));
        QVERIFY(mensagens().empty());
    }

    // A program folder that never held a note takes the backup's notes.
    void notesRestoreIntoAFolderWithoutNotes() {
        pasta().escrever("dados/notas/10_esq.bbl", "{\\rtf1 dez}");
        // Both clicks use the same upper-case n.BKA name. The restore finding the note shows that
        // the backup wrote to that exact name and that the restore accepts it.
        clicar("bt_realizar_backup_anotacoes", copias.filePath(QStringLiteral("n.BKA")));
        // The whole notes folder is removed, so the restore must create it again.
        std::filesystem::remove_all(pasta().dados("notas"));
        clicar("bt_restaurar_backup_anotacoes", copias.filePath(QStringLiteral("n.BKA")));
        QCOMPARE(estado(), linhaQt(15));
        QCOMPARE(Funclib::lerArquivo(nota("10_esq.bbl")),
                 std::optional<std::string>("{\\rtf1 dez}"));
    }

    void copies_data() {
        QTest::addColumn<QString>("fazer");
        QTest::addColumn<QString>("restaurar");
        QTest::addColumn<bool>("sublinhados");
        QTest::addColumn<QString>("nome");
        QTest::newRow("marks") << QStringLiteral("bt_realizar_backup_sublinhados")
                               << QStringLiteral("bt_restaurar_backup_sublinhados") << true
                               << QStringLiteral("marcas.bks");
        QTest::newRow("verse holder") << QStringLiteral("bt_realizar_backup_porta_versiculos")
                                      << QStringLiteral("bt_restaurar_backup_porta_versiculos")
                                      << false << QStringLiteral("porta.bpv");
    }

    // A copy made, the reader's file changed, the copy put back: the file is as it was;
    // the name the reader picked without extension is left alone.
    void copies() {
        QFETCH(QString, fazer);
        QFETCH(QString, restaurar);
        QFETCH(bool, sublinhados);
        QFETCH(QString, nome);
        // The verse holder content is built through ArquivoPortaVersiculos, so the restore is
        // compared with bytes that the holder type itself produces.
        porta_versiculos::ArquivoPortaVersiculos colecao;
        colecao.definirExibirNaInicializacao(true);
        colecao.incluir(18, 22, 0, "Salmo");
        const std::string arquivo = sublinhados ? marcas() : portaVersiculos();
        const std::string original =
            sublinhados ? std::string("1052d\r\n0\r\n14\r\ng\r\n") : colecao.bytes();
        // Each changed content differs from its original, so the final comparison passes only if
        // the restore rewrote the file.
        const std::string mudado =
            sublinhados ? std::string("3e\r\n2\r\n9\r\nr\r\n") : std::string(8, '\0');
        // Creates the folder above the file, which for marks is the translation folder.
        Funclib::criarPastas(arquivo.substr(0, arquivo.rfind('/')));
        QVERIFY(Funclib::gravarArquivo(original, arquivo));
        // For marcas.bks, the part before the first dot is marcas. That file is filled with
        // "outro" and picked by the reader, so it still holding "outro" shows that the backup went
        // to marcas.bks, the name the restore then opens.
        const QString semExtensao = copias.filePath(nome.section(QLatin1Char('.'), 0, 0));
        QVERIFY(Funclib::gravarArquivo("outro", plataforma::caminhoDeQString(semExtensao)));

        clicar(fazer.toLatin1().constData(), semExtensao);
        QCOMPARE(estado(), linhaQt(15));
        QCOMPARE(Funclib::lerArquivo(plataforma::caminhoDeQString(semExtensao)),
                 std::optional<std::string>("outro"));
        QVERIFY(Funclib::gravarArquivo(mudado, arquivo));
        clicar(restaurar.toLatin1().constData(), copias.filePath(nome));
        QCOMPARE(estado(), linhaQt(15));
        QCOMPARE(Funclib::lerArquivo(arquivo), std::optional<std::string>(original));
    }

    void refusedRestores_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("mensagem");
        // The explicit length of 16 keeps the bytes after the embedded zeros, which a length-free
        // char pointer constructor would cut off.
        const QByteArray foto("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        const QString erro = QStringLiteral("ERROR!");
        for (const auto& [botao, extensao] :
             {std::pair{"bt_restaurar_backup_anotacoes", "bka"},
              std::pair{"bt_restaurar_backup_sublinhados", "bks"},
              std::pair{"bt_restaurar_backup_porta_versiculos", "bpv"}}) {
            // A foreign file with the right extension gets ERROR! and a message box from the notes
            // restore. The marks and verse holder restores refuse it quietly with naoECorreto.
            const bool notas = QByteArray(extensao) == "bka";
            // All three restores refuse a wrong extension the same way, with no message.
            QTest::addRow("%s wrong extension", extensao)
                << QString::fromLatin1(botao) << QStringLiteral("copia.txt") << QByteArray("x")
                << naoECorreto << false;
            QTest::addRow("%s foreign file", extensao)
                << QString::fromLatin1(botao) << QStringLiteral("foto.") + QLatin1String(extensao)
                << foto << (notas ? erro : naoECorreto) << notas;
        }
        // Cut short: the archive loses its closing records, the marks end mid-record, the
        // verse holder mid-record.
        QTest::newRow("bka truncated")
            << QStringLiteral("bt_restaurar_backup_anotacoes") << QStringLiteral("cortado.bka")
            << QByteArray("\r\n[STRID]=nome_fileid0;9;/x/10.bbl[FILEID]=dados_fileid0;3;ab") << erro
            << true;
        // The truncated notes archive ends in ERROR! with a message, like the foreign notes file.
        // The truncated marks and verse holder files get naoECorreto with no message.
        QTest::newRow("bks truncated")
            << QStringLiteral("bt_restaurar_backup_sublinhados") << QStringLiteral("cortado.bks")
            << QByteArray("1052d\r\n0\r\n1") << naoECorreto << false;
        QTest::newRow("bpv truncated")
            << QStringLiteral("bt_restaurar_backup_porta_versiculos")
            << QStringLiteral("cortado.bpv") << QByteArray(8 + 500, '\0') << naoECorreto << false;
    }

    // A file that is not a backup of its kind is refused; the reader's files stay.
    void refusedRestores() {
        QFETCH(QString, botao);
        QFETCH(QString, nome);
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, esperado);
        QFETCH(bool, mensagem);
        // All three reader files are written first, so each row can check that none of them
        // changed, whichever restore it runs.
        pasta().escrever("dados/notas/10_esq.bbl", "{\\rtf1 dez}");
        pasta().escrever("dados/bbl/Portugues/KJV/sublinhados.bbl", "3e\r\n2\r\n9\r\nr\r\n");
        porta_versiculos::ArquivoPortaVersiculos colecao;
        colecao.incluir(1, 2, 3, "x");
        pasta().escrever("dados/portavers.bbl", colecao.bytes());
        const std::string escolhido = plataforma::caminhoDeQString(copias.filePath(nome));
        QVERIFY(Funclib::gravarArquivo(
            std::string(conteudo.constData(), static_cast<std::size_t>(conteudo.size())),
            escolhido));

        clicar(botao.toLatin1().constData(), copias.filePath(nome));
        QCOMPARE(estado(), esperado);
        // Only rows marked with mensagem expect a message, and its owner must be the backup
        // window.
        QCOMPARE(mensagens().size(), std::size_t{mensagem ? 1u : 0u});
        if (mensagem)
            QCOMPARE(mensagens()[0].dono, static_cast<const QWidget*>(janela.get()));
        // The notes folder must still hold only 10_esq.bbl, so a refused notes restore leaves no
        // extracted file behind.
        QCOMPARE(Funclib::listarArquivosComuns(pasta().dados("notas"), "*"),
                 Funclib::ListaDeLinhas{"10_esq.bbl"});
        QCOMPARE(Funclib::lerArquivo(nota("10_esq.bbl")),
                 std::optional<std::string>("{\\rtf1 dez}"));
        QCOMPARE(Funclib::lerArquivo(marcas()),
                 std::optional<std::string>("3e\r\n2\r\n9\r\nr\r\n"));
        QCOMPARE(Funclib::lerArquivo(portaVersiculos()),
                 std::optional<std::string>(colecao.bytes()));
    }

    void failedCopies_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("nome");
        QTest::newRow("verse holder backup")
            << QStringLiteral("bt_realizar_backup_porta_versiculos") << QStringLiteral("p.bpv");
        QTest::newRow("verse holder restore")
            << QStringLiteral("bt_restaurar_backup_porta_versiculos") << QStringLiteral("p.bpv");
        QTest::newRow("notes backup")
            << QStringLiteral("bt_realizar_backup_anotacoes") << QStringLiteral("n.bka");
    }

    // A copy cut short part-way, as on a full disk, ends with "ERROR!" and leaves the
    // reader's verse holder as it was.
    void failedCopies() {
        QFETCH(QString, botao);
        QFETCH(QString, nome);
        // antiga goes on disk and nova into p.bpv, so a verse holder restore that overwrote part
        // of the file would show as bytes differing from antiga.
        porta_versiculos::ArquivoPortaVersiculos antiga;
        antiga.incluir(1, 2, 3, "antigo");
        porta_versiculos::ArquivoPortaVersiculos nova;
        for (int i = 0; i < 4; ++i)
            nova.incluir(i, 1, 1, "novo");
        pasta().escrever("dados/portavers.bbl", antiga.bytes());
        // The 4000-byte note gives the notes backup enough to write to run into the limit below.
        pasta().escrever("dados/notas/10_esq.bbl", std::string(4000, 'n'));
        QVERIFY(Funclib::gravarArquivo(nova.bytes(), copia("p.bpv")));
        {
            // The limit lasts only for this block, so the reads after it are not cut.
            const LimiteDeGravacao limite(600);
            clicar(botao.toLatin1().constData(), copias.filePath(nome));
        }
        // Every row, backup or restore, must end with ERROR!. For the two backup rows the verse
        // holder check shows the reader's file was left as it was.
        QCOMPARE(estado(), QStringLiteral("ERROR!"));
        QCOMPARE(Funclib::lerArquivo(portaVersiculos()),
                 std::optional<std::string>(antiga.bytes()));
    }
};

// The .moc include is needed because this .cpp declares the Q_OBJECT class itself.
KORIM_TESTE_QT_MAIN(BackupTest)
#include "backup_test.moc"
