/*
 * Tests the server that talks to external plug-in programs through files under the program's
 * plugins folder. A plug-in is a folder with work and conf subfolders, info.txt and logo.jpg
 * descriptors, and a single *.exe entry. Each test builds plug-ins on disk, then drives listing,
 * descriptor reading, start and finish signals, and request scanning. It then inspects the files
 * left behind, where answers to .req files come back as .res files ending in CRLF. A fake host
 * supplies the open-book state and records command calls, and a subclass notes whether each answer
 * was already written when its request is deleted.
 */
#include "engine/korim_plugin_server.h"

#include "engine/biblia.h"
#include "engine/estado_pagina.h"
#include "engine/texto_1252.h"
#include "tests/support/anfitriao_ficticio.h"
#include "tests/support/suite_biblia_ficticia.h"
#include "tests/support/traducao_ficticia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;
using texto1252::deUtf8;

namespace {

// One start the server asked for: the program path, and the folder it should run in.
struct Inicio {
    std::string programa;
    std::string pastaDeTrabalho;
};

// A host whose removal of request files can be made to fail, and which notes whether the
// answer was already in place each time it removes a request.
class ServidorDeTeste : public KORIMpluginServer {
public:
    using KORIMpluginServer::KORIMpluginServer;

    // When set, every request deletion reports failure, after the answer's presence has been
    // noted.
    bool recusarApagarRequisicoes = false;
    // One entry per request deletion, true when the matching .res file already existed at that
    // moment.
    std::vector<bool> respostaPresenteAoApagar;

protected:
    // Only request files are intercepted; any other deletion goes straight to the base class.
    bool apagarArquivo(const std::string& arquivo) override {
        if (Funclib::extensao(arquivo) != "req")
            return KORIMpluginServer::apagarArquivo(arquivo);
        // The answer's path is the request's folder plus its name without the extension and ".res"
        // appended.
        const std::string resposta =
            fs::path(arquivo).parent_path().string() + "/" +
            Funclib::nomeSemExtensao(fs::path(arquivo).filename().string()) + ".res";
        respostaPresenteAoApagar.push_back(Funclib::arquivoExiste(resposta));
        // The presence is recorded before a refusal is applied, so refused deletions are noted as
        // well.
        return !recusarApagarRequisicoes && KORIMpluginServer::apagarArquivo(arquivo);
    }
};

class ServidorDePlugins : public SuiteBibliaFicticia {
protected:
    void SetUp() override {
        // Wiping and recreating the plugins folder keeps files from an earlier test out of this
        // one.
        fs::remove_all(plugins());
        fs::create_directories(plugins());
        // This callback stands in for launching a process: it only records what would have been
        // run and where.
        servidor_ = std::make_unique<ServidorDeTeste>(
            anfitriao_, [this](const std::string& programa, const std::string& pasta) {
                inicios_.push_back({programa, pasta});
            });
    }

    // Every helper path is relative to this plugins folder inside the fake program folder's data.
    static std::string plugins() { return ficticia_->pasta().dados("plugins"); }
    static std::string caminho(const std::string& relativo) { return plugins() + "/" + relativo; }

    static void escrever(const std::string& relativo, std::string_view conteudo) {
        ficticia_->pasta().escrever("dados/plugins/" + relativo, conteudo);
    }
    static std::optional<std::string> ler(const std::string& relativo) {
        return Funclib::lerArquivo(caminho(relativo));
    }
    static bool existe(const std::string& relativo) { return fs::exists(caminho(relativo)); }
    static void apagar(const std::string& relativo) { fs::remove_all(caminho(relativo)); }
    static void criarPasta(const std::string& relativo) {
        fs::create_directories(caminho(relativo));
    }
    static void criarCano(const std::string& relativo) {
        // A named pipe gives a file that is not regular, and opening it to read blocks until
        // something writes.
        ASSERT_EQ(::mkfifo(caminho(relativo).c_str(), 0600), 0) << relativo;
    }
    static void ligarAZero(const std::string& relativo) {
        // A link to /dev/zero gives a file that never ends, for checking that size limits and
        // plain-file checks hold.
        fs::create_symlink("/dev/zero", caminho(relativo));
    }
    static bool ehComum(const std::string& relativo) {
        // symlink_status does not follow links, so a link counts as not plain even when its target
        // is a regular file.
        return fs::is_regular_file(fs::symlink_status(caminho(relativo)));
    }

    static void escreverPrograma(const std::string& relativo) {
        escrever(relativo, "#!/bin/sh\nexit 0\n");
        // Execute permission is set because the server starts only a program it can run.
        fs::permissions(caminho(relativo), fs::perms::owner_all | fs::perms::group_read |
                                               fs::perms::group_exec | fs::perms::others_read |
                                               fs::perms::others_exec);
    }

    // A folder that passes every test of a plug-in, with an executable program.
    static void criarPlugin(const std::string& nome) {
        criarPasta(nome + "/work");
        escrever(nome + "/conf/info.txt", "[NAME]" + nome + "\r\n");
        escrever(nome + "/conf/logo.jpg", "\xFF\xD8\xFF\xE0 logo");
        escreverPrograma(nome + "/" + nome + ".exe");
    }

    // Drops one request into plug-in "p", runs a scan and gives the answer file's bytes.
    std::optional<std::string> responder(std::string_view requisicao) {
        // Every caller works through plug-in "p", so criarPlugin("p") must have run first.
        escrever("p/work/a.req", requisicao);
        servidor_->scanRequests();
        auto resposta = ler("p/work/a.res");
        // Removing the answer lets the next call start with no .res file left over.
        apagar("p/work/a.res");
        return resposta;
    }

    static std::string verso(int livro, int capitulo, int versiculo) {
        return traducaoFicticia::texto(livro, capitulo, versiculo);
    }
    static const BibliaTools& ferramentas() { return ficticia_->biblia().ferramentas; }

    // The fake host reads the same fake Bible the shared fixture built.
    AnfitriaoFicticio anfitriao_{ficticia_->biblia()};
    std::vector<Inicio> inicios_;
    std::unique_ptr<ServidorDeTeste> servidor_;
};

// The line ending the server writes in answers and signal files, and what the tests write as a
// signal's content.
const std::string crlf = "\r\n";

// ---- Folders and descriptors ----

TEST_F(ServidorDePlugins, AFolderIsAPluginOnlyWithTheWholeLayout) {
    struct Caso {
        const char* nome;
        std::function<void()> mudar;
        bool listado;
    };
    // Each case rebuilds p in full and then breaks one part, so the expected listing shows which
    // parts are required. A *.exe folder beside the program blocks listing, yet a folder as the
    // only *.exe entry is still listed. The *.exe match ignores case.
    const Caso casos[] = {
        {"complete", [] {}, true},
        {"no work folder", [] { apagar("p/work"); }, false},
        {"work is a file",
         [] {
             apagar("p/work");
             escrever("p/work", "");
         },
         false},
        {"no conf folder", [] { apagar("p/conf"); }, false},
        {"no info.txt", [] { apagar("p/conf/info.txt"); }, false},
        {"info.txt is a folder",
         [] {
             apagar("p/conf/info.txt");
             criarPasta("p/conf/info.txt");
         },
         false},
        {"no logo.jpg", [] { apagar("p/conf/logo.jpg"); }, false},
        {"two programs", [] { escreverPrograma("p/outro.exe"); }, false},
        {"no program", [] { apagar("p/p.exe"); }, false},
        {"a folder matching *.exe beside the program", [] { criarPasta("p/pasta.exe"); }, false},
        {"the only *.exe entry is a folder",
         [] {
             apagar("p/p.exe");
             criarPasta("p/pasta.exe");
         },
         true},
        {"program in capitals",
         [] {
             apagar("p/p.exe");
             escreverPrograma("p/P.EXE");
         },
         true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Rebuilding p from nothing keeps one case's change from leaking into the next.
        apagar("p");
        criarPlugin("p");
        caso.mudar();
        EXPECT_EQ(servidor_->listPlugins(),
                  caso.listado ? Funclib::ListaDeLinhas{"p"} : Funclib::ListaDeLinhas{});
    }
}

TEST_F(ServidorDePlugins, ListingKeepsTheFolderOrderAndLeavesOutInvalidOnes) {
    EXPECT_TRUE(servidor_->listPlugins().empty());
    for (const char* nome : {"a", "b", "c", "d", "e", ".oculto"})
        criarPlugin(nome);
    apagar("b/conf/logo.jpg");
    escreverPrograma("c/segundo.exe");
    apagar("e/work");
    escrever("solto.exe", "");

    // The hidden .oculto plug-in is complete, yet only a and d count as valid. b lacks a logo, c
    // has two programs, e has no work folder, and the loose solto.exe is not a folder. The
    // expected order comes from listarPastas itself, so the server must keep the folder scan's
    // order.
    const std::set<std::string> validos{"a", "d"};
    Funclib::ListaDeLinhas esperado;
    for (const auto& nome : Funclib::listarPastas(plugins(), "*.*"))
        if (validos.count(nome))
            esperado.push_back(nome);
    EXPECT_EQ(esperado.size(), 2u);
    EXPECT_EQ(servidor_->listPlugins(), esperado);

    criarPlugin("novo");
    const auto depois = servidor_->listPlugins();
    // A plug-in added afterwards appears exactly once, so listing reflects the disk on each call.
    EXPECT_EQ(std::count(depois.begin(), depois.end(), "novo"), 1);
}

TEST_F(ServidorDePlugins, MissingPluginsFolderListsNothing) {
    // Removing the empty relative path deletes the plugins folder itself. Listing, scanning and
    // finishing must then do nothing and start nothing.
    apagar("");
    EXPECT_TRUE(servidor_->listPlugins().empty());
    servidor_->scanRequests();
    servidor_->finalizeAll();
    EXPECT_TRUE(inicios_.empty());
}

TEST_F(ServidorDePlugins, DescriptorKeysAreNormalisedAndValuesKeptAsWritten) {
    struct Caso {
        const char* linha;
        std::size_t campo;
        const char* valor;
    };
    // Inside the brackets spaces are dropped and letter case is ignored, and a key with a
    // non-ASCII byte, "[N\xC2ME]", still names NAME. The value is everything after the first "]",
    // so surrounding spaces and a later "]" are kept.
    const Caso casos[] = {
        {"[NAME]Korim", infoPlugin::nome, "Korim"},
        {"[name]Korim", infoPlugin::nome, "Korim"},
        {"[ N a m e ] Korim ", infoPlugin::nome, " Korim "},
        {"[N\xC2ME]Korim", infoPlugin::nome, "Korim"},
        {"[NAME]a]b", infoPlugin::nome, "a]b"},
        {"[DESC1]um", infoPlugin::descricao1, "um"},
        {"[DESC2]dois", infoPlugin::descricao2, "dois"},
        {"[VER]1.0", infoPlugin::versao, "1.0"},
        {"[DATE]2024", infoPlugin::data, "2024"},
        {"[AUT]Ana", infoPlugin::autor, "Ana"},
        {"[EMAIL]ana@exemplo.org", infoPlugin::email, "ana@exemplo.org"},
        {"[HP]https://exemplo.org", infoPlugin::paginaPessoal, "https://exemplo.org"},
        {"[COUNTRY]Brasil", infoPlugin::pais, "Brasil"},
    };
    criarPlugin("p");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        // Each case rewrites info.txt with a single line, so every field but the one named must
        // stay empty.
        escrever("p/conf/info.txt", std::string(caso.linha) + crlf);
        DescritorPlugin esperado;
        esperado[caso.campo] = caso.valor;
        EXPECT_EQ(servidor_->readPluginInfo("p"), esperado);
    }
}

TEST_F(ServidorDePlugins, DescriptorLinesThatMatchNoKeyAreIgnoredAndTheLastLineWins) {
    criarPlugin("p");
    // Lines without a leading bracketed key, and keys outside the list such as AUTHOR, are
    // skipped. A repeated key keeps its last value, and LF-only and unterminated final lines are
    // read too.
    escrever("p/conf/info.txt", "NAME]sem colchete\r\n[AUTHOR]x\r\nsem nada\r\n[VER]1\r\n"
                                "[NAME]primeiro\r\n[VER]2\n[NAME]segundo");
    DescritorPlugin esperado;
    esperado[infoPlugin::nome] = "segundo";
    esperado[infoPlugin::versao] = "2";
    EXPECT_EQ(servidor_->readPluginInfo("p"), esperado);

    apagar("p/conf/info.txt");
    // A missing info.txt gives a descriptor with every field empty rather than a failure.
    EXPECT_EQ(servidor_->readPluginInfo("p"), DescritorPlugin{});
}

TEST_F(ServidorDePlugins, KindFileFirstLineComparedExactly) {
    struct Caso {
        std::optional<std::string> conteudo;
        bool executavel, ativavel;
    };
    // Only the first line counts, and it must match a marker exactly apart from the CRLF ending. A
    // trailing space, lower case, a leading space, an empty first line, an empty file or a missing
    // file give neither kind.
    const Caso casos[] = {
        {"[PLUGIN_TYPE_CAN_BE_EXECUTED]\r\n", true, false},
        {"[PLUGIN_TYPE_CAN_BE_ACTIVATED]", false, true},
        {"[PLUGIN_TYPE_CAN_BE_EXECUTED_AND_ACTIVATED]\r\nmore\r\n", true, true},
        {"[PLUGIN_TYPE_CAN_BE_EXECUTED] \r\n", false, false},
        {"[plugin_type_can_be_executed]\r\n", false, false},
        {" [PLUGIN_TYPE_CAN_BE_ACTIVATED]\r\n", false, false},
        {"\r\n[PLUGIN_TYPE_CAN_BE_EXECUTED]\r\n", false, false},
        {"", false, false},
        {std::nullopt, false, false},
    };
    criarPlugin("p");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.conteudo.value_or("(no file)"));
        apagar("p/conf/plugintype.txt");
        if (caso.conteudo)
            escrever("p/conf/plugintype.txt", *caso.conteudo);
        EXPECT_EQ(servidor_->canBeExecuted("p"), caso.executavel);
        EXPECT_EQ(servidor_->canBeActivated("p"), caso.ativavel);
    }
}

TEST_F(ServidorDePlugins, DetailsLogoAndActivityFlag) {
    criarPlugin("p");
    // A missing moreinfo.txt reads as no lines, and a missing isactive.flg as inactive.
    EXPECT_TRUE(servidor_->readMoreInfo("p").empty());
    EXPECT_FALSE(servidor_->isActive("p"));
    escrever("p/conf/moreinfo.txt", "Linha \xFAnica\r\n\r\nfim");
    escrever("p/conf/isactive.flg", "");
    // Lines are split at CRLF and keep their bytes as written, the inner empty line and the
    // unterminated last one included.
    EXPECT_EQ(servidor_->readMoreInfo("p"), (Funclib::ListaDeLinhas{"Linha \xFAnica", "", "fim"}));
    EXPECT_EQ(servidor_->loadLogo("p"), std::string("\xFF\xD8\xFF\xE0 logo"));
    EXPECT_TRUE(servidor_->isActive("p"));
    apagar("p/conf/logo.jpg");
    EXPECT_EQ(servidor_->loadLogo("p"), std::nullopt);
}

// ---- Starting and stopping ----

TEST_F(ServidorDePlugins, StartingRunsTheOneExecutableProgramInTheProgramFolder) {
    criarPlugin("p");
    // A leftover finalize request must be removed when the plug-in starts.
    escrever("p/work/finalize", crlf);
    servidor_->executePlugin("p");
    ASSERT_EQ(inicios_.size(), 1u);
    // The program lies inside the plug-in folder, but it is run from the fixture's program folder.
    EXPECT_EQ(inicios_[0].programa, caminho("p/p.exe"));
    EXPECT_EQ(inicios_[0].pastaDeTrabalho, ficticia_->pasta().caminho());
    // Executing writes wasexecuted.flg containing CRLF and leaves wasactivated.flg absent;
    // activating writes the latter instead.
    EXPECT_EQ(ler("p/work/wasexecuted.flg"), crlf);
    EXPECT_FALSE(existe("p/work/finalize"));
    EXPECT_FALSE(existe("p/work/wasactivated.flg"));

    escrever("p/work/finalize", crlf);
    servidor_->activatePlugin("p");
    EXPECT_EQ(inicios_.size(), 2u);
    EXPECT_EQ(ler("p/work/wasactivated.flg"), crlf);
    EXPECT_FALSE(existe("p/work/finalize"));
}

TEST_F(ServidorDePlugins, StartingDoesNothingWithoutExactlyOneExecutableProgram) {
    struct Caso {
        const char* nome;
        std::function<void()> mudar;
    };
    // Each failure leaves everything as it was: no start, the leftover finalize file kept, and no
    // signal file written by either call.
    const Caso casos[] = {
        {"two programs", [] { escreverPrograma("p/outro.exe"); }},
        {"no program", [] { apagar("p/p.exe"); }},
        {"program without execute permission",
         [] {
             fs::permissions(caminho("p/p.exe"), fs::perms::owner_read | fs::perms::owner_write);
         }},
        {"the only *.exe entry is a folder",
         [] {
             apagar("p/p.exe");
             criarPasta("p/p.exe");
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        apagar("p");
        criarPlugin("p");
        escrever("p/work/finalize", crlf);
        caso.mudar();
        servidor_->executePlugin("p");
        servidor_->activatePlugin("p");
        EXPECT_TRUE(inicios_.empty());
        EXPECT_TRUE(existe("p/work/finalize"));
        EXPECT_FALSE(existe("p/work/wasexecuted.flg"));
        EXPECT_FALSE(existe("p/work/wasactivated.flg"));
    }
}

TEST_F(ServidorDePlugins, FinishRequestsFollowTheFlags) {
    struct Caso {
        bool ativo, executando;
        bool finalizaAoFinalizar, finalizaAoDesativar;
    };
    // finalizePlugin asks for a finish when either flag is set. deactivatePlugin removes
    // isactive.flg in each case but asks for a finish only when isexecuting.flg is set.
    const Caso casos[] = {
        {false, false, false, false},
        {true, false, true, false},
        {false, true, true, true},
        {true, true, true, true},
    };
    criarPlugin("p");
    for (const auto& caso : casos) {
        SCOPED_TRACE(::testing::Message()
                     << "active " << caso.ativo << ", executing " << caso.executando);
        // Both flags are cleared first so each case sees only its own.
        for (const char* arquivo : {"p/conf/isactive.flg", "p/conf/isexecuting.flg"})
            apagar(arquivo);
        if (caso.ativo)
            escrever("p/conf/isactive.flg", "");
        if (caso.executando)
            escrever("p/conf/isexecuting.flg", "");

        apagar("p/work/finalize");
        servidor_->finalizePlugin("p");
        EXPECT_EQ(ler("p/work/finalize"),
                  caso.finalizaAoFinalizar ? std::optional(crlf) : std::nullopt);

        apagar("p/work/finalize");
        servidor_->deactivatePlugin("p");
        EXPECT_FALSE(existe("p/conf/isactive.flg"));
        EXPECT_EQ(existe("p/work/finalize"), caso.finalizaAoDesativar);
    }
}

TEST_F(ServidorDePlugins, AnnouncingRestartsActivePluginsAndQuittingAsksThemToFinish) {
    for (const char* nome : {"ativo", "executando", "parado"})
        criarPlugin(nome);
    escrever("ativo/conf/isactive.flg", "");
    escrever("ativo/work/finalize", crlf);
    escrever("executando/conf/isexecuting.flg", "");

    // announceHost starts the plug-in marked active, as an activation, but not the executing or
    // stopped ones. It writes korimisrunning.flg in all three.
    servidor_->announceHost();
    ASSERT_EQ(inicios_.size(), 1u);
    EXPECT_EQ(inicios_[0].programa, caminho("ativo/ativo.exe"));
    EXPECT_EQ(ler("ativo/work/wasactivated.flg"), crlf);
    EXPECT_FALSE(existe("ativo/work/finalize"));
    for (const char* nome : {"ativo", "executando", "parado"})
        EXPECT_EQ(ler(std::string(nome) + "/korimisrunning.flg"), crlf) << nome;

    // finalizeAll asks the active and the executing plug-ins to finish and removes
    // korimisrunning.flg from all three.
    servidor_->finalizeAll();
    EXPECT_EQ(ler("ativo/work/finalize"), crlf);
    EXPECT_EQ(ler("executando/work/finalize"), crlf);
    EXPECT_FALSE(existe("parado/work/finalize"));
    for (const char* nome : {"ativo", "executando", "parado"})
        EXPECT_FALSE(existe(std::string(nome) + "/korimisrunning.flg")) << nome;

    apagar("ativo/work/finalize");
    // Destroying the server asks the active plug-in to finish once more, so its finalize file
    // reappears.
    servidor_.reset();
    EXPECT_EQ(ler("ativo/work/finalize"), crlf);
    EXPECT_TRUE(anfitriao_.chamadas.empty());
}

// ---- Requests ----

TEST_F(ServidorDePlugins, RequestsAreClassifiedByKeywordLineCountAndNumbers) {
    using Tipo = KORIMpluginServer::TipoDeRequisicao;
    struct Caso {
        Funclib::ListaDeLinhas linhas;
        Tipo tipo;
    };
    // Keywords must match exactly, each keyword needs a minimum number of lines, and extra lines
    // are allowed. Number lines must be plain decimal digits that fit a signed 32-bit int, so
    // 2147483647 passes while 2147483648, a sign, a leading space or an empty line make the
    // request invalida. An unrecognised first line gives desconhecida.
    const Caso casos[] = {
        {{"VERSICULO", "0", "0", "0"}, Tipo::versiculo},
        {{"VERSICULO", "0", "0", "0", "nada"}, Tipo::versiculo},
        {{"VERSICULO", "0", "0"}, Tipo::invalida},
        {{"VERSICULO", "0", "0", " 1"}, Tipo::invalida},
        {{"VERSICULO", "0", "0", "-1"}, Tipo::invalida},
        {{"VERSICULO", "0", "0", "+1"}, Tipo::invalida},
        {{"VERSICULO", "0", "", "1"}, Tipo::invalida},
        {{"VERSICULO", "0", "0", "2147483647"}, Tipo::versiculo},
        {{"VERSICULO", "0", "0", "2147483648"}, Tipo::invalida},
        {{"VERSICULO", "0", "0", "99999999999999999999"}, Tipo::invalida},
        {{"TRECHO", "0", "0", "0", "0", "0", "1"}, Tipo::trecho},
        {{"TRECHO", "0", "0", "0", "0", "0", "x"}, Tipo::invalida},
        {{"CAPITULO", "18", "22"}, Tipo::capitulo},
        {{"REFERENCIA", "qualquer coisa"}, Tipo::referencia},
        {{"REFERENCIA"}, Tipo::invalida},
        {{"BOOLQUESTION", "2", "Sl 23:1"}, Tipo::boolQuestion},
        {{"BOOLQUESTION", "0"}, Tipo::invalida},
        {{"INTQUESTION", "1", ""}, Tipo::intQuestion},
        {{"STRINGLISTQUESTION", "0", ""}, Tipo::stringListQuestion},
        {{"COMMAND", "0", "Sl 23"}, Tipo::command},
        {{"COMMAND", "zero", "Sl 23"}, Tipo::invalida},
        {{"versiculo", "0", "0", "0"}, Tipo::desconhecida},
        {{"VERSICULO ", "0", "0", "0"}, Tipo::desconhecida},
        {{""}, Tipo::desconhecida},
        {{}, Tipo::desconhecida},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.linhas));
        // classifyRequest is static, so classification needs no server, host or files.
        EXPECT_EQ(KORIMpluginServer::classifyRequest(caso.linhas), caso.tipo);
    }
}

TEST_F(ServidorDePlugins, TextRequestsAreAnsweredWithTheTextAndCrLf) {
    // Expected error texts go through deUtf8 so they compare byte for byte with what the server
    // writes. Their inner LF breaks are part of the expected answer.
    const std::string desconhecida = deUtf8("#ERROR\nREQUISIÇÃO DESCONHECIDA\nUNKNOWN REQUEST");
    const std::string invalida = deUtf8("#ERROR\nREQUISIÇÃO INVÁLIDA\nINVALID REQUEST");
    struct Caso {
        const char* requisicao;
        std::string resposta;
    };
    // Leading zeros are accepted and a missing final break is fine. Book 70 passes classification
    // but fails the lookup with its own error. A reference may name one verse, a verse range or a
    // whole chapter, and the answer is the matching text.
    const Caso casos[] = {
        {"VERSICULO\r\n0\r\n0\r\n0\r\n", verso(0, 0, 0)},
        {"VERSICULO\r\n42\r\n2\r\n15", verso(42, 2, 15)},
        {"VERSICULO\n42\n2\n000000000015\n", verso(42, 2, 15)},
        {"VERSICULO\r\n70\r\n0\r\n0\r\n", deUtf8("#ERROR\r\nLIVRO INVÁLIDO\r\nINVALID BOOK")},
        {"VERSICULO\r\n0\r\n0\r\n", invalida},
        {"VERSICULO\r\n0\r\n0\r\n 0\r\n", invalida},
        {"VERSICULO\r\n0\r\n0\r\n-1\r\n", invalida},
        {"VERSICULO\r\n0\r\n0\r\n4294967296\r\n", invalida},
        {"versiculo\r\n0\r\n0\r\n0\r\n", desconhecida},
        {"", desconhecida},
        {"TRECHO\r\n0\r\n49\r\n25\r\n1\r\n0\r\n0\r\n",
         ferramentas().textoTrechoEntreLivros(0, 49, 25, 1, 0, 0)},
        {"CAPITULO\r\n18\r\n22\r\n", ferramentas().textoCapitulo(18, 22)},
        {"CAPITULO\r\n0\r\n50\r\n", ferramentas().textoCapitulo(0, 50)},
        {"REFERENCIA\r\nJo\xE3o 3:16\r\n", verso(42, 2, 15)},
        {"REFERENCIA\r\nSl 23.1-3\r\n", ferramentas().textoTrecho(18, 22, 0, 22, 2)},
        {"REFERENCIA\r\nSl 23\r\n", ferramentas().textoCapitulo(18, 22)},
        {"REFERENCIA\r\nXyz 1:1\r\n",
         deUtf8("#ERROR\nREFERÊNCIA BÍBLICA DESCONHECIDA\nUNKNOWN BIBLICAL REFERENCE\nXyz 1:1?")},
        {"REFERENCIA\r\n", invalida},
    };
    criarPlugin("p");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.requisicao);
        // Every answered request is deleted, whatever its answer.
        EXPECT_EQ(responder(caso.requisicao), caso.resposta + crlf);
        EXPECT_FALSE(existe("p/work/a.req"));
    }
    // Text requests never call into the host.
    EXPECT_TRUE(anfitriao_.chamadas.empty());
}

TEST_F(ServidorDePlugins, QuestionsReadTheStateOfTheOpenBook) {
    // The page holding Psalm 23:1 (indices 18, 22, 0), for the question about whether that
    // reference's page is showing.
    const int paginaDoSalmo = pagina_do_versiculo(ficticia_->lista(), 18, 22, 0);
    const std::string nome = traducaoFicticia::nomesDosLivros()[0];
    struct Caso {
        const char* requisicao;
        bool aberto;
        int livro, pagina;
        std::optional<std::string> resposta;
    };
    // BOOLQUESTION 0 tells whether the book is open and 1 the opposite. BOOLQUESTION 2 is true
    // only when the book is open, livro is not -1 and the current page equals the verse's page; a
    // chapter-only reference is false, and question 3 is false.
    const Caso casos[] = {
        {"BOOLQUESTION\r\n0\r\n\r\n", true, 18, 5, "TRUE"},
        {"BOOLQUESTION\r\n0\r\n\r\n", false, 18, 5, "FALSE"},
        {"BOOLQUESTION\r\n1\r\n\r\n", true, 18, 5, "FALSE"},
        {"BOOLQUESTION\r\n1\r\n\r\n", false, 18, 5, "TRUE"},
        {"BOOLQUESTION\r\n2\r\nSl 23:1\r\n", true, 18, paginaDoSalmo, "TRUE"},
        {"BOOLQUESTION\r\n2\r\nSl 23:1\r\n", true, 200, paginaDoSalmo, "TRUE"},
        {"BOOLQUESTION\r\n2\r\nSl 23:1\r\n", true, 18, paginaDoSalmo + 1, "FALSE"},
        {"BOOLQUESTION\r\n2\r\nSl 23:1\r\n", true, -1, paginaDoSalmo, "FALSE"},
        {"BOOLQUESTION\r\n2\r\nSl 23:1\r\n", false, 18, paginaDoSalmo, "FALSE"},
        {"BOOLQUESTION\r\n2\r\nSl 23\r\n", true, 18, paginaDoSalmo, "FALSE"},
        {"BOOLQUESTION\r\n3\r\n\r\n", true, 18, 5, "FALSE"},
        {"INTQUESTION\r\n0\r\n\r\n", true, -1, 2, "2"},
        {"INTQUESTION\r\n0\r\n\r\n", false, 18, 57, "-1"},
        {"INTQUESTION\r\n1\r\n\r\n", true, 18, 57, "57"},
        {"INTQUESTION\r\n1\r\n\r\n", true, -1, 2, "-1"},
        {"INTQUESTION\r\n1\r\n\r\n", false, 18, 57, std::nullopt},
        {"INTQUESTION\r\n2\r\n\r\n", true, 18, 57, "-1"},
        {"STRINGLISTQUESTION\r\n0\r\n\r\n", true, 0, 0,
         nome + " 1:1\r\n" + nome + " 1:2\r\n" + nome + " 1:3\r\n"},
        {"STRINGLISTQUESTION\r\n0\r\n\r\n", false, 0, 0,
         nome + " 1:1\r\n" + nome + " 1:2\r\n" + nome + " 1:3\r\n"},
        {"STRINGLISTQUESTION\r\n0\r\n\r\n", true, -1, -1, ""},
        {"STRINGLISTQUESTION\r\n1\r\n\r\n", true, 0, 0, "-1"},
    };
    // Two groups of zero-based book, chapter and verse triples. STRINGLISTQUESTION 0 joins them
    // into one list of one-based "Name chapter:verse" lines, so "0 0 2" becomes chapter 1, verse
    // 3.
    anfitriao_.referencias = {Funclib::ListaDeLinhas{"0 0 0", "0 0 1"},
                              Funclib::ListaDeLinhas{"0 0 2"}};
    criarPlugin("p");
    for (const auto& caso : casos) {
        SCOPED_TRACE(::testing::Message() << caso.requisicao << " open " << caso.aberto << " book "
                                          << caso.livro << " page " << caso.pagina);
        anfitriao_.aberto = caso.aberto;
        anfitriao_.livro = caso.livro;
        anfitriao_.pagina = caso.pagina;
        const auto resposta = responder(caso.requisicao);
        EXPECT_EQ(resposta, caso.resposta ? std::optional(*caso.resposta + crlf) : std::nullopt);
        // INTQUESTION 1 on a closed book gets no answer at all, and its request must stay for a
        // later scan.
        EXPECT_EQ(existe("p/work/a.req"), !caso.resposta);
        apagar("p/work/a.req");
    }
    EXPECT_TRUE(anfitriao_.chamadas.empty());
}

TEST_F(ServidorDePlugins, CommandsTurnTheBookAndHighlightTheVerse) {
    // The highlight colour the host receives, written as a decimal number.
    const std::string roxo = std::to_string(0x800080);
    struct Caso {
        const char* requisicao;
        bool aberto, capa;
        int livro;
        const char* resposta;
        std::vector<std::string> chamadas;
    };
    // Command 0 closes the tools, opens the book only if it is closed, turns to the reference's
    // first verse, highlights it and answers TRUE; a chapter or range goes to its first verse.
    // Command 1 only highlights, and only when the book is open, livro is not -1 and the reference
    // names a verse. Every other case answers FALSE with no calls, including a non-reference and
    // an unknown command.
    const Caso casos[] = {
        {"COMMAND\r\n0\r\nSl 23:1\r\n",
         false,
         true,
         -1,
         "TRUE",
         {"fechar ferramentas", "abrir livro", "virar 8 1 18 22 0",
          "destacar " + roxo + " " + verso(18, 22, 0)}},
        {"COMMAND\r\n0\r\nSl 23\r\n",
         true,
         false,
         0,
         "TRUE",
         {"fechar ferramentas", "virar 8 1 18 22 0", "destacar " + roxo + " " + verso(18, 22, 0)}},
        {"COMMAND\r\n0\r\nJo 3:16-18\r\n",
         true,
         false,
         0,
         "TRUE",
         {"fechar ferramentas", "virar 8 1 42 2 15", "destacar " + roxo + " " + verso(42, 2, 15)}},
        {"COMMAND\r\n0\r\nisto n\xE3o \xE9 refer\xEAncia\r\n", false, true, -1, "FALSE", {}},
        {"COMMAND\r\n1\r\nSl 23:1\r\n",
         true,
         false,
         18,
         "TRUE",
         {"destacar " + roxo + " " + verso(18, 22, 0)}},
        {"COMMAND\r\n1\r\nSl 23:1\r\n", true, false, -1, "FALSE", {}},
        {"COMMAND\r\n1\r\nSl 23:1\r\n", false, true, 18, "FALSE", {}},
        {"COMMAND\r\n1\r\nSl 23\r\n", true, false, 18, "FALSE", {}},
        {"COMMAND\r\n7\r\nSl 23:1\r\n", true, false, 18, "FALSE", {}},
    };
    criarPlugin("p");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.requisicao);
        anfitriao_.aberto = caso.aberto;
        anfitriao_.capa = caso.capa;
        anfitriao_.livro = caso.livro;
        anfitriao_.chamadas.clear();
        EXPECT_EQ(responder(caso.requisicao), caso.resposta + crlf);
        EXPECT_EQ(anfitriao_.chamadas, caso.chamadas);
    }
}

TEST_F(ServidorDePlugins, AnswerFileIsNamedBeforeTheFirstDot) {
    criarPlugin("p");
    escrever("p/work/x.req", "INTQUESTION\r\n0\r\n\r\n");
    escrever("p/work/x.y.req", "BOOLQUESTION\r\n0\r\n\r\n");
    escrever("p/work/x.req.ok", "VERSICULO\r\n0\r\n0\r\n0\r\n");
    criarPasta("p/work/pasta.req");
    anfitriao_.pagina = 9;
    // x.req and x.y.req both answer into x.res, so the surviving content depends on which the scan
    // handles last. The test takes that order from listarArquivos. x.req.ok and the folder
    // pasta.req are not requests and must be left alone.
    const auto ordem = Funclib::listarArquivos(caminho("p/work"), "*.req");
    const auto ultimo = std::find_if(ordem.rbegin(), ordem.rend(), [](const std::string& nome) {
        return nome == "x.req" || nome == "x.y.req";
    });
    ASSERT_NE(ultimo, ordem.rend());

    servidor_->scanRequests();
    // 9 is the page answered to INTQUESTION 0 and TRUE the open-book answer to BOOLQUESTION 0;
    // whichever is written later wins.
    EXPECT_EQ(ler("p/work/x.res"), std::string(*ultimo == "x.req" ? "9" : "TRUE") + crlf);
    EXPECT_FALSE(existe("p/work/x.req"));
    EXPECT_FALSE(existe("p/work/x.y.req"));
    EXPECT_TRUE(existe("p/work/x.req.ok"));
    EXPECT_TRUE(existe("p/work/pasta.req"));
    EXPECT_FALSE(existe("p/work/pasta.res"));
}

TEST_F(ServidorDePlugins, AWaitingQuestionIsAnsweredOnceTheBookIsOpen) {
    criarPlugin("p");
    escrever("p/work/espera.req", "INTQUESTION\r\n1\r\n\r\n");
    anfitriao_.aberto = false;
    anfitriao_.livro = 18;
    anfitriao_.pagina = 300;
    servidor_->scanRequests();
    servidor_->scanRequests();
    EXPECT_TRUE(existe("p/work/espera.req"));
    EXPECT_FALSE(existe("p/work/espera.res"));

    // Once the book is open the waiting question is answered on the next scan with the current
    // page.
    anfitriao_.aberto = true;
    servidor_->scanRequests();
    EXPECT_EQ(ler("p/work/espera.res"), "300" + crlf);
    EXPECT_FALSE(existe("p/work/espera.req"));
}

TEST_F(ServidorDePlugins, EveryPluginIsScannedAndOnlyPlugins) {
    for (const char* nome : {"um", "dois", "sem_programa"})
        criarPlugin(nome);
    // Without its program sem_programa is not a plug-in, so its requests are never read.
    apagar("sem_programa/sem_programa.exe");
    for (const char* nome : {"um", "dois", "sem_programa"}) {
        escrever(std::string(nome) + "/work/a.req", "VERSICULO\r\n0\r\n0\r\n0\r\n");
        escrever(std::string(nome) + "/work/b.req", "VERSICULO\r\n0\r\n0\r\n1\r\n");
    }
    servidor_->scanRequests();
    for (const char* nome : {"um", "dois"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(ler(std::string(nome) + "/work/a.res"), verso(0, 0, 0) + crlf);
        EXPECT_EQ(ler(std::string(nome) + "/work/b.res"), verso(0, 0, 1) + crlf);
    }
    EXPECT_TRUE(existe("sem_programa/work/a.req"));
    EXPECT_FALSE(existe("sem_programa/work/a.res"));
}

TEST_F(ServidorDePlugins, TheAnswerIsInPlaceBeforeTheRequestIsRemoved) {
    criarPlugin("p");
    escrever("p/work/a.req", "BOOLQUESTION\r\n0\r\n\r\n");
    servidor_->scanRequests();
    // The single entry shows the answer was already written when the request was deleted, so a
    // plug-in that sees its request gone can read the answer.
    EXPECT_EQ(servidor_->respostaPresenteAoApagar, std::vector<bool>{true});
    EXPECT_FALSE(existe("p/work/a.req"));
}

TEST_F(ServidorDePlugins, ARequestThatCannotBeRemovedIsRenamedOk) {
    criarPlugin("p");
    // When deletion fails, ".ok" is appended to the request's name, and the next scan must not
    // answer it again.
    servidor_->recusarApagarRequisicoes = true;
    escrever("p/work/a.req", "BOOLQUESTION\r\n0\r\n\r\n");
    servidor_->scanRequests();
    EXPECT_EQ(ler("p/work/a.res"), "TRUE" + crlf);
    EXPECT_FALSE(existe("p/work/a.req"));
    EXPECT_EQ(ler("p/work/a.req.ok"), "BOOLQUESTION\r\n0\r\n\r\n");

    apagar("p/work/a.res");
    servidor_->scanRequests();
    EXPECT_FALSE(existe("p/work/a.res"));
}

TEST_F(ServidorDePlugins, ARequestWhoseAnswerCannotBeWrittenStaysForTheNextScan) {
    criarPlugin("p");
    // A folder in the answer's place makes the write fail. The request is then kept and answered
    // once the place is free.
    criarPasta("p/work/a.res");
    escrever("p/work/a.req", "BOOLQUESTION\r\n0\r\n\r\n");
    servidor_->scanRequests();
    EXPECT_TRUE(existe("p/work/a.req"));

    apagar("p/work/a.res");
    servidor_->scanRequests();
    EXPECT_EQ(ler("p/work/a.res"), "TRUE" + crlf);
    EXPECT_FALSE(existe("p/work/a.req"));
}

TEST_F(ServidorDePlugins, APluginWhoseStartSignalCannotBeWrittenIsNotStarted) {
    criarPlugin("p");
    // A folder in the signal file's place can never be written over.
    criarPasta("p/work/wasexecuted.flg");
    // executePlugin does not start when wasexecuted.flg cannot be written. activatePlugin uses its
    // own signal file and still starts.
    servidor_->executePlugin("p");
    EXPECT_TRUE(inicios_.empty());
    servidor_->activatePlugin("p");
    EXPECT_EQ(inicios_.size(), 1u);
}

// ---- Files a plug-in leaves in its folders ----

TEST_F(ServidorDePlugins, RequestsThatAreNotPlainFilesOrTooLargeAreLeftAlone) {
    for (const char* nome : {"p", "q"})
        criarPlugin(nome);
    // A pipe, a link to /dev/zero and a request longer than tamanhoMaximoDeArquivo are skipped and
    // left on disk. Plain requests in the same plug-in and in another one are still answered.
    criarCano("p/work/cano.req");
    ligarAZero("p/work/zero.req");
    escrever("p/work/grande.req", "VERSICULO\r\n0\r\n0\r\n0\r\n" +
                                      std::string(KORIMpluginServer::tamanhoMaximoDeArquivo, 'x'));
    escrever("p/work/bom.req", "VERSICULO\r\n0\r\n0\r\n0\r\n");
    escrever("q/work/bom.req", "VERSICULO\r\n0\r\n0\r\n1\r\n");
    servidor_->scanRequests();
    EXPECT_EQ(ler("p/work/bom.res"), verso(0, 0, 0) + crlf);
    EXPECT_EQ(ler("q/work/bom.res"), verso(0, 0, 1) + crlf);
    for (const char* deixado : {"cano", "zero", "grande"}) {
        SCOPED_TRACE(deixado);
        EXPECT_TRUE(
            fs::exists(fs::symlink_status(caminho("p/work/" + std::string(deixado) + ".req"))));
        EXPECT_FALSE(existe("p/work/" + std::string(deixado) + ".res"));
    }
}

TEST_F(ServidorDePlugins, AnswersAndFlagsReplaceWhatStandsInTheirPlace) {
    criarPlugin("p");
    escrever("p/conf/isexecuting.flg", "");
    // A pipe or link standing where an answer or signal file goes is replaced by a regular file,
    // not written through.
    criarCano("p/work/a.res");
    ligarAZero("p/work/b.res");
    criarCano("p/korimisrunning.flg");
    criarCano("p/work/finalize");
    escrever("p/work/a.req", "BOOLQUESTION\r\n0\r\n\r\n");
    escrever("p/work/b.req", "BOOLQUESTION\r\n1\r\n\r\n");
    servidor_->scanRequests();
    EXPECT_EQ(ler("p/work/a.res"), "TRUE" + crlf);
    EXPECT_EQ(ler("p/work/b.res"), "FALSE" + crlf);
    servidor_->announceHost();
    EXPECT_TRUE(ehComum("p/korimisrunning.flg"));
    servidor_->finalizeAll();
    EXPECT_EQ(ler("p/work/finalize"), crlf);
    EXPECT_FALSE(existe("p/korimisrunning.flg"));
    for (const char* arquivo : {"p/work/a.res", "p/work/b.res", "p/work/finalize"})
        EXPECT_TRUE(ehComum(arquivo)) << arquivo;
}

TEST_F(ServidorDePlugins, DescriptorsThatAreNotPlainFilesReadAsMissing) {
    struct Caso {
        const char* nome;
        std::function<void()> mudar;
        bool listado;
        const char* nomeLido;
    };
    // A descriptor that is a pipe or a link to /dev/zero reads as missing. A bad info.txt or
    // logo.jpg unlists the plug-in, while a bad moreinfo.txt, plugintype.txt or isactive.flg reads
    // as empty, not executable and inactive. readPluginInfo does not depend on listing, so it
    // still gives the name when only the logo is bad.
    const Caso casos[] = {
        {"info.txt is a pipe",
         [] {
             apagar("p/conf/info.txt");
             criarCano("p/conf/info.txt");
         },
         false, ""},
        {"logo.jpg links to /dev/zero",
         [] {
             apagar("p/conf/logo.jpg");
             ligarAZero("p/conf/logo.jpg");
         },
         false, "p"},
        {"moreinfo.txt and plugintype.txt are a pipe and a link to /dev/zero",
         [] {
             criarCano("p/conf/moreinfo.txt");
             ligarAZero("p/conf/plugintype.txt");
             criarCano("p/conf/isactive.flg");
         },
         true, "p"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        apagar("p");
        criarPlugin("p");
        caso.mudar();
        EXPECT_EQ(servidor_->listPlugins(),
                  caso.listado ? Funclib::ListaDeLinhas{"p"} : Funclib::ListaDeLinhas{});
        EXPECT_TRUE(servidor_->readMoreInfo("p").empty());
        EXPECT_FALSE(servidor_->canBeExecuted("p"));
        EXPECT_FALSE(servidor_->isActive("p"));
        EXPECT_EQ(servidor_->readPluginInfo("p")[infoPlugin::nome], caso.nomeLido);
    }
    apagar("p/conf/logo.jpg");
    // A logo one byte longer than the size limit is refused.
    escrever("p/conf/logo.jpg", std::string(KORIMpluginServer::tamanhoMaximoDeArquivo + 1, 'x'));
    EXPECT_EQ(servidor_->loadLogo("p"), std::nullopt);
}

} // namespace
