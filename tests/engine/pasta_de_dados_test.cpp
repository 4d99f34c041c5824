/*
 * Tests how pastaDeDados chooses where the program's data lives and how it fills the reader's data
 * folder. Each test works in its own temporary root, which SetUp makes and TearDown deletes, and
 * builds fake program trees under it with em, escrever and instalar. decidir turns a program
 * folder and an environment (a data home first, then a home folder) into a Local with its folder
 * paths and an installed flag. ehDoLeitor sorts relative paths into the reader's files and the
 * package's files. preparar copies or links the shipped data into the reader's folder, using the
 * package's signature file to decide whether to walk the files, and returns nullopt or an error
 * message.
 */
#include "engine/pasta_de_dados.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class PastaDeDados : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the template has to be a writable buffer,
        // which std::string::data() gives; the folder it makes becomes raiz_.
        std::string modelo = (fs::temp_directory_path() / "korim_dados.XXXXXX").string();
        ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
        raiz_ = modelo;
    }
    void TearDown() override { fs::remove_all(raiz_); }

    // Joins a relative path onto the temporary root as a string, the form decidir takes; for
    // example, em("usr/bin") gives raiz_/usr/bin.
    std::string em(const std::string& relativo) const { return (raiz_ / relativo).string(); }

    static void escrever(const fs::path& arquivo, const std::string& conteudo) {
        // The parent folders are made first, so a deep path such as bbl/English/KJV/bible.bbl can
        // be written in one call.
        fs::create_directories(arquivo.parent_path());
        // Binary mode keeps "\r\n" byte for byte, because the checks compare contents exactly.
        std::ofstream(arquivo, std::ios::binary) << conteudo;
    }
    static std::string ler(const fs::path& arquivo) {
        std::ifstream entrada(arquivo, std::ios::binary);
        std::ostringstream s;
        s << entrada.rdbuf();
        return s.str();
    }
    // A newer package: other bytes and a later date.
    static void atualizar(const fs::path& arquivo, const std::string& conteudo) {
        const auto antes = fs::last_write_time(arquivo);
        escrever(arquivo, conteudo);
        // The date is set an hour past the old one, so the new copy counts as later even if the
        // rewrite lands within the file system's timestamp resolution.
        fs::last_write_time(arquivo, antes + std::chrono::hours(1));
    }

    // An installed program under raiz/usr with its shipped data, and its reader's folder
    // under raiz/home.
    pastaDeDados::Local instalar() {
        // Shipped data under usr/share/korim/dados is the layout that decidir, called with
        // usr/bin, treats as an installed program.
        const fs::path enviados = em("usr/share/korim/dados");
        escrever(enviados / "linguagens/English/linguagem_sobre.bbl", "About\r\n");
        escrever(enviados / "linguagens/diretorio_linguagem_atual.bbl", "Portugues\r\n");
        escrever(enviados / "marcador.bbl", "1\r\n");
        escrever(enviados / "bbl/English/KJV/bible.bbl", "texto");
        escrever(enviados / "bbl/diretorio_idioma_atual.bbl", "English\r\nKJV\r\n");
        // .keep only makes notas exist in the package; the first-start test expects the folder to
        // be made without it.
        escrever(enviados / "notas/.keep", "");
        escrever(enviados / "plugins/versiculo/versiculo.exe", "#!/bin/sh\n");
        // The plug-in is made executable so the test can check that the copy keeps the owner's
        // execute bit.
        fs::permissions(enviados / "plugins/versiculo/versiculo.exe",
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
        // The signature beside the data folder: preparar walks the shipped files again only when
        // its content changes, or at every start when it is absent.
        escrever(em("usr/share/korim/dados.assinatura"), "1\n");
        fs::create_directories(em("usr/bin"));
        // The empty first member gives no data home, so the reader's folder goes under raiz/home.
        return pastaDeDados::decidir(em("usr/bin"), {"", em("home")});
    }

    fs::path raiz_;
};

TEST_F(PastaDeDados, TheProgramsFolderAndTheEnvironmentDecideWhereTheDataIs) {
    // Three layouts: a portable folder with dados beside the program, an installed tree under usr,
    // and a folder with no data at all.
    fs::create_directories(em("portatil/dados"));
    fs::create_directories(em("usr/bin"));
    fs::create_directories(em("usr/share/korim/dados"));
    fs::create_directories(em("solto"));

    // A dados folder beside the program wins over the environment: neither "/x" nor the home
    // folder is used, and every path points into the program's folder.
    const auto portatil = pastaDeDados::decidir(em("portatil"), {"/x", "/home/leitor"});
    EXPECT_FALSE(portatil.instalado);
    EXPECT_EQ(portatil.dados, em("portatil/dados"));
    EXPECT_EQ(portatil.base, em("portatil"));
    EXPECT_EQ(portatil.modulos, em("portatil"));
    EXPECT_EQ(portatil.recursos, em("portatil"));
    // A portable program has no shipped copy to refresh, so enviados stays empty.
    EXPECT_TRUE(portatil.enviados.empty());

    struct Caso {
        pastaDeDados::Ambiente ambiente;
        const char* dados;
    };
    const Caso casos[] = {
        {{"/xdg", "/home/leitor"}, "/xdg/korim/dados"},
        // A relative XDG_DATA_HOME is ignored, as the XDG base directories ask.
        {{"relativo", "/home/leitor"}, "/home/leitor/.local/share/korim/dados"},
        {{"", "/home/leitor"}, "/home/leitor/.local/share/korim/dados"},
    };
    for (const Caso& c : casos) {
        // usr/bin gives usr/share/korim for the shipped data and resources and
        // usr/lib/korim/modulos for modules; only the reader's folder depends on the environment,
        // for example /xdg/korim/dados for the first case.
        const auto instalado = pastaDeDados::decidir(em("usr/bin"), c.ambiente);
        EXPECT_TRUE(instalado.instalado) << c.dados;
        EXPECT_EQ(instalado.dados, c.dados);
        EXPECT_EQ(instalado.enviados, em("usr/share/korim/dados"));
        EXPECT_EQ(instalado.recursos, em("usr/share/korim"));
        EXPECT_EQ(instalado.modulos, em("usr/lib/korim/modulos"));
    }

    // No data anywhere: the portable layout, whose missing files the program reports.
    EXPECT_FALSE(pastaDeDados::decidir(em("solto"), {"", "/home/leitor"}).instalado);
}

TEST_F(PastaDeDados, AReadOnlyFolderBesideTheProgramIsShippedData) {
    // Root ignores permission bits, so the read-only folder would not look read-only to the code
    // under test.
    if (::geteuid() == 0)
        GTEST_SKIP() << "every folder is writable for root";
    fs::create_directories(em("cd/dados"));
    // Owner read and execute only: the folder can be listed but not written to.
    fs::permissions(em("cd/dados"), fs::perms::owner_read | fs::perms::owner_exec);
    const auto local = pastaDeDados::decidir(em("cd"), {"", "/home/leitor"});
    // Write permission is given back right after decidir, before any check, so TearDown can delete
    // the folder.
    fs::permissions(em("cd/dados"), fs::perms::owner_all);
    // A read-only dados beside the program is treated as shipped data: the program counts as
    // installed, and the reader's copy goes under the home folder.
    EXPECT_TRUE(local.instalado);
    EXPECT_EQ(local.enviados, em("cd/dados"));
    EXPECT_EQ(local.dados, "/home/leitor/.local/share/korim/dados");
}

TEST_F(PastaDeDados, TheReadersFilesAreKnownByTheirPaths) {
    // Paths relative to the data folder, each with whether it is the reader's. The reader's files
    // are the bookmark, cfg, notes, a translation's highlights, the chosen-language file under
    // bbl, and a plug-in's conf flags and work files. Texts, language files, plug-in programs and
    // conf/info.txt belong to the package, and the same file name under another folder, as in
    // img/marcador.bbl, does not count.
    const std::pair<const char*, bool> casos[] = {
        {"marcador.bbl", true},
        {"cfg/showtips.flag", true},
        {"notas/1_0.rtf", true},
        {"bbl/English/KJV/sublinhados.bbl", true},
        {"bbl/diretorio_idioma_atual.bbl", true},
        {"plugins/versiculo/conf/isactive.flg", true},
        {"plugins/versiculo/work/request.txt", true},
        {"bbl/English/KJV/bible.bbl", false},
        {"linguagens/English/linguagem_sobre.bbl", false},
        {"plugins/versiculo/versiculo.exe", false},
        {"plugins/versiculo/conf/info.txt", false},
        {"img/marcador.bbl", false},
    };
    for (const auto& [caminho, doLeitor] : casos)
        EXPECT_EQ(pastaDeDados::ehDoLeitor(caminho), doLeitor) << caminho;
}

TEST_F(PastaDeDados, TheFirstStartCopiesTheShippedData) {
    const auto local = instalar();
    // nullopt means success; a failure would come back as a message.
    ASSERT_EQ(pastaDeDados::preparar(local), std::nullopt);
    const fs::path dados = local.dados;
    EXPECT_EQ(ler(dados / "linguagens/English/linguagem_sobre.bbl"), "About\r\n");
    EXPECT_EQ(ler(dados / "marcador.bbl"), "1\r\n");
    EXPECT_EQ(ler(dados / "bbl/English/KJV/bible.bbl"), "texto");
    // Package files such as the Bible text and the language files are linked to the shipped copy,
    // while the reader's files and the plug-in program are real copies that can be written without
    // touching the package.
    EXPECT_TRUE(fs::is_symlink(dados / "bbl/English/KJV/bible.bbl"));
    EXPECT_FALSE(fs::is_symlink(dados / "bbl/diretorio_idioma_atual.bbl"));
    EXPECT_TRUE(fs::is_symlink(dados / "linguagens/English/linguagem_sobre.bbl"));
    EXPECT_FALSE(fs::is_symlink(dados / "marcador.bbl"));
    EXPECT_FALSE(fs::is_symlink(dados / "plugins/versiculo/versiculo.exe"));
    EXPECT_TRUE(fs::is_directory(dados / "notas"));
    // The .keep file is left out, but its folder notas is still made.
    EXPECT_FALSE(fs::exists(dados / "notas/.keep"));
    const auto programa = dados / "plugins/versiculo/versiculo.exe";
    EXPECT_NE(fs::status(programa).permissions() & fs::perms::owner_exec, fs::perms::none);
    // No temporary file is left behind.
    for (const auto& e : fs::recursive_directory_iterator(dados))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(PastaDeDados, ANewerPackageRefreshesItsFilesAndNeverTheReaders) {
    const auto local = instalar();
    ASSERT_EQ(pastaDeDados::preparar(local), std::nullopt);
    const fs::path dados = local.dados;
    const fs::path enviados = local.enviados;
    // The reader's work: a bookmark, a note, a language chosen, a plug-in of their own.
    escrever(dados / "marcador.bbl", "77\r\n");
    escrever(dados / "notas/1_0.rtf", "{\\rtf1 nota}");
    escrever(dados / "linguagens/diretorio_linguagem_atual.bbl", "English\r\n");
    escrever(dados / "plugins/meu/meu.exe", "#!/bin/sh\n");
    // The new package changes a language file and the default bookmark, and brings a
    // reader's file the folder did not have.
    atualizar(enviados / "linguagens/English/linguagem_sobre.bbl", "About Korim\r\n");
    atualizar(enviados / "marcador.bbl", "2\r\n");
    escrever(enviados / "cfg/novo.var", "5\r\n");
    // The package's digest of its data tells whether there is anything to walk.
    ASSERT_EQ(pastaDeDados::preparar(local), std::nullopt);
    EXPECT_FALSE(fs::exists(dados / "cfg/novo.var"));
    // A changed signature makes the next call walk the shipped files.
    escrever(em("usr/share/korim/dados.assinatura"), "2\n");

    ASSERT_EQ(pastaDeDados::preparar(local), std::nullopt);
    // After the walk, the changed language file is refreshed. The reader's bookmark, note,
    // language choice and own plug-in stay as they were, even though the package's bookmark
    // changed, and the new reader's file is added because the folder lacked it.
    EXPECT_EQ(ler(dados / "linguagens/English/linguagem_sobre.bbl"), "About Korim\r\n");
    EXPECT_EQ(ler(dados / "marcador.bbl"), "77\r\n");
    EXPECT_EQ(ler(dados / "notas/1_0.rtf"), "{\\rtf1 nota}");
    EXPECT_EQ(ler(dados / "linguagens/diretorio_linguagem_atual.bbl"), "English\r\n");
    EXPECT_EQ(ler(dados / "plugins/meu/meu.exe"), "#!/bin/sh\n");
    EXPECT_EQ(ler(dados / "cfg/novo.var"), "5\r\n");

    // A shipped file replaced by hand is brought back at the next package, like a damaged
    // install; without a digest the files are walked at every start.
    fs::remove(em("usr/share/korim/dados.assinatura"));
    // The link is removed first; writing through it would change the shipped copy itself.
    fs::remove(dados / "bbl/English/KJV/bible.bbl");
    escrever(dados / "bbl/English/KJV/bible.bbl", "estragado");
    // img/logo.png already exists in the reader's folder before the package ships it; it is not a
    // reader's file, so the package's copy replaces it.
    escrever(dados / "img/logo.png", "estragado");
    escrever(enviados / "img/logo.png", "png");
    ASSERT_EQ(pastaDeDados::preparar(local), std::nullopt);
    EXPECT_EQ(ler(dados / "bbl/English/KJV/bible.bbl"), "texto");
    EXPECT_EQ(ler(dados / "img/logo.png"), "png");
}

TEST_F(PastaDeDados, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    auto local = instalar();
    // A plain file stands where the data folder's parent must be created, so making the folder
    // fails.
    escrever(em("home/bloqueio"), "um arquivo, não uma pasta");
    local.base = em("home/bloqueio/korim");
    local.dados = local.base + "/dados";
    const auto erro = pastaDeDados::preparar(local);
    ASSERT_TRUE(erro.has_value());
    // The message names the data folder that could not be made.
    EXPECT_NE(erro->find(local.dados), std::string::npos) << *erro;
    // The file in the way is left untouched.
    EXPECT_EQ(ler(em("home/bloqueio")), "um arquivo, não uma pasta");

    // Empty base and data paths are reported as an error too.
    local.base.clear();
    local.dados.clear();
    EXPECT_TRUE(pastaDeDados::preparar(local).has_value());
}

TEST_F(PastaDeDados, APortableProgramIsLeftAsItIs) {
    fs::create_directories(em("portatil/dados"));
    // For a portable program, preparar succeeds without creating the home folder given in the
    // environment.
    const auto local = pastaDeDados::decidir(em("portatil"), {"", em("home")});
    EXPECT_EQ(pastaDeDados::preparar(local), std::nullopt);
    EXPECT_FALSE(fs::exists(em("home")));
}

} // namespace
