/*
 * Runs the plug-ins shipped in the program's plugins folder as real processes against a
 * KORIMpluginServer wired to a fake host. SetUp copies the plug-ins into the made-up translation's
 * data folder. It also writes shell scripts named zenity and notify-send into a tools folder that
 * iniciar puts first on PATH, so the plug-ins' dialogs and notifications are recorded in .registro
 * files. The server starts programs through iniciar, which keeps their process ids. While a test
 * waits, servirAte scans for requests every 50 ms for up to 30 seconds, and TearDown serves until
 * each remaining process ends, or kills it.
 */
#include "engine/estado_pagina.h"
#include "engine/korim_plugin_server.h"
#include "engine/passagem_biblica.h"
#include "engine/texto_1252.h"
#include "tests/support/anfitriao_ficticio.h"
#include "tests/support/suite_biblia_ficticia.h"
#include "tests/support/traducao_ficticia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;

// Declared so iniciar can copy the current environment into the child's.
extern char** environ;

namespace {

// The plug-ins shipped in dados/plugins, run for real against the host, with the desktop
// tools they call (dialogs, notifications) replaced by scripts that record their
// arguments and answer like a reader would.
class PluginsProprios : public SuiteBibliaFicticia {
protected:
    void SetUp() override {
        // The plug-ins are copied fresh for each test, so flags and work files from an earlier
        // test do not carry over.
        fs::remove_all(plugins());
        fs::copy(KORIM_PASTA_PLUGINS, plugins(), fs::copy_options::recursive);
        fs::remove_all(ferramentas());
        fs::create_directories(ferramentas());
        // A dialog tool: the first question is answered with a reference, the next one
        // is cancelled; messages are recorded.
        escreverFerramenta("zenity", "case \"$1\" in --entry)\n"
                                     "  [ -e \"$0.perguntou\" ] && exit 1\n"
                                     "  : > \"$0.perguntou\"\n"
                                     "  printf 'Sl 23:1\\n' ;;\n"
                                     "esac\n");
        // An empty body: notify-send only records its arguments.
        escreverFerramenta("notify-send", "");
    }

    void TearDown() override {
        for (const pid_t pid : processos_)
            esperarFim(pid);
    }

    static std::string plugins() { return ficticia_->pasta().dados("plugins"); }
    static std::string ferramentas() { return ficticia_->pasta().caminho() + "/ferramentas"; }
    static std::string registro(const std::string& ferramenta) {
        // A tool that never ran has no .registro file, which reads as empty.
        return Funclib::lerArquivo(ferramentas() + "/" + ferramenta + ".registro").value_or("");
    }

    // A script that appends its arguments, one per line and then "--", to <name>.registro.
    static void escreverFerramenta(const std::string& nome, const std::string& corpo) {
        const std::string caminho = ferramentas() + "/" + nome;
        // The script first appends each argument on its own line, then "--", to "$0.registro"
        // beside itself, and only then runs the body.
        ASSERT_TRUE(Funclib::gravarArquivo(
            "#!/bin/sh\nprintf '%s\\n' \"$@\" -- >> \"$0.registro\"\n" + corpo, caminho));
        // owner_all makes the script executable, so a PATH lookup can run it.
        fs::permissions(caminho, fs::perms::owner_all);
    }

    // Starts a program as the desktop does, with the fake tools first on the path.
    void iniciar(const std::string& programa, const std::string& pastaDeTrabalho) {
        const char* caminhoAtual = std::getenv("PATH");
        // The fake tools folder comes first, so its zenity and notify-send are found before any
        // others.
        const std::string path = "PATH=" + ferramentas() + ":" + (caminhoAtual ? caminhoAtual : "");
        std::vector<std::string> ambiente{path};
        // Every other variable is copied as it is; the old PATH is dropped because the new one
        // replaces it.
        for (char** v = environ; *v; ++v)
            if (std::string_view(*v).substr(0, 5) != "PATH=")
                ambiente.emplace_back(*v);
        std::vector<char*> env;
        for (auto& variavel : ambiente)
            env.push_back(variavel.data());
        // posix_spawn needs the environment list to end with a null pointer, as argv does.
        env.push_back(nullptr);
        std::string nome = programa;
        char* argv[] = {nome.data(), nullptr};
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        // The glibc extension addchdir_np starts the child in the folder the server passes in.
        posix_spawn_file_actions_addchdir_np(&acoes, pastaDeTrabalho.c_str());
        pid_t pid = 0;
        // Only a process that started is recorded; a failed spawn leaves nothing to wait for.
        if (posix_spawn(&pid, programa.c_str(), &acoes, nullptr, argv, env.data()) == 0)
            processos_.push_back(pid);
        posix_spawn_file_actions_destroy(&acoes);
    }

    // Scans for requests, as the host thread does, until the condition holds.
    bool servirAte(const std::function<bool()>& condicao) {
        const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is checked before each scan, so a condition that already holds returns
        // true without serving.
        while (!condicao()) {
            if (std::chrono::steady_clock::now() > prazo)
                return false;
            servidor_.scanRequests();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    bool terminou(pid_t pid) {
        int estado = 0;
        // WNOHANG polls without blocking. The first call that returns the pid reaps the child, and
        // later calls cannot see it again, which is why processoTerminou removes the pid.
        return waitpid(pid, &estado, WNOHANG) == pid;
    }
    void esperarFim(pid_t pid) {
        if (!servirAte([&] { return terminou(pid); })) {
            // A process still running after 30 seconds is killed and reaped, so no child outlives
            // the test.
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    // Serves until the program started last has ended.
    bool processoTerminou() {
        const pid_t pid = processos_.back();
        if (!servirAte([&] { return terminou(pid); }))
            return false;
        processos_.pop_back();
        return true;
    }

    static bool existe(const std::string& relativo) {
        return fs::exists(plugins() + "/" + relativo);
    }
    // Files the exchange leaves behind in a plug-in's work folder.
    static std::vector<std::string> restos(const std::string& plugin) {
        std::vector<std::string> nomes;
        for (const auto& entrada : fs::directory_iterator(plugins() + "/" + plugin + "/work")) {
            const std::string nome = entrada.path().filename().string();
            // .keep and any file with ".flg" in its name are skipped; every other file left in the
            // work folder is counted.
            if (nome != ".keep" && nome.find(".flg") == std::string::npos)
                nomes.push_back(nome);
        }
        return nomes;
    }

    // anfitriao_ and processos_ are declared before servidor_, so both exist when the server is
    // built with them and its launcher's first call pushes to the list.
    AnfitriaoFicticio anfitriao_{ficticia_->biblia()};
    std::vector<pid_t> processos_;
    KORIMpluginServer servidor_{anfitriao_,
                                [this](const std::string& programa, const std::string& pasta) {
                                    iniciar(programa, pasta);
                                }};
};

TEST_F(PluginsProprios, BothAreListedWithTheirKinds) {
    // ir_para_referencia can be executed but not activated; versiculo_do_dia is the other way
    // round.
    const auto lista = servidor_.listPlugins();
    EXPECT_EQ(std::set<std::string>(lista.begin(), lista.end()),
              (std::set<std::string>{"ir_para_referencia", "versiculo_do_dia"}));
    EXPECT_TRUE(servidor_.canBeExecuted("ir_para_referencia"));
    EXPECT_FALSE(servidor_.canBeActivated("ir_para_referencia"));
    EXPECT_FALSE(servidor_.canBeExecuted("versiculo_do_dia"));
    EXPECT_TRUE(servidor_.canBeActivated("versiculo_do_dia"));
    for (const auto& plugin : lista) {
        SCOPED_TRACE(plugin);
        const DescritorPlugin info = servidor_.readPluginInfo(plugin);
        // Every field of each descriptor must be filled.
        for (const auto& valor : info)
            EXPECT_FALSE(valor.empty());
        EXPECT_FALSE(servidor_.readMoreInfo(plugin).empty());
        EXPECT_TRUE(servidor_.loadLogo(plugin).has_value());
    }
}

TEST_F(PluginsProprios, GoToReferenceTurnsTheBookAndReadsItBack) {
    const ListaVersiculos& lista = ficticia_->lista();
    // The host starts on the cover with no book open. aoVirar acts as the host turning to a
    // reference given as three numbers: it builds that page and stores the references of both
    // columns.
    anfitriao_.aberto = false;
    anfitriao_.capa = true;
    anfitriao_.livro = -1;
    anfitriao_.aoVirar = [&](const std::string& referencia) {
        int livro = 0, capitulo = 0, versiculo = 0;
        std::istringstream(referencia) >> livro >> capitulo >> versiculo;
        TPaginaBiblica pagina = ficticia_->paginaNova();
        anfitriao_.aberto = true;
        anfitriao_.livro = livro;
        anfitriao_.pagina = pagina_do_versiculo(lista, livro, capitulo, versiculo);
        pagina.montarPagina(anfitriao_.pagina);
        for (std::size_t coluna = 0; coluna < 2; ++coluna)
            anfitriao_.referencias[coluna] = pagina.pagina.coluna[coluna].referencias;
    };
    servidor_.announceHost();
    servidor_.executePlugin("ir_para_referencia");
    // The flag is present right after executePlugin, before any request has been served.
    ASSERT_TRUE(existe("ir_para_referencia/work/wasexecuted.flg"));
    ASSERT_TRUE(processoTerminou());

    EXPECT_EQ(
        std::count(anfitriao_.chamadas.begin(), anfitriao_.chamadas.end(), "virar 8 1 18 22 0"), 1);
    const BibliaTools& ferramentas = ficticia_->biblia().ferramentas;
    const std::string primeiro = ferramentas.formatarReferencia(anfitriao_.referencias[0].front());
    const std::string ultimo = ferramentas.formatarReferencia(anfitriao_.referencias[1].back());
    const std::string mensagem = registro("zenity");
    // The message shown through zenity names the page, the first reference of the left column and
    // the last of the right, in UTF-8.
    EXPECT_NE(mensagem.find("na página " + std::to_string(anfitriao_.pagina) + " (" +
                            texto1252::paraUtf8(primeiro) + " a " + texto1252::paraUtf8(ultimo) +
                            ")"),
              std::string::npos)
        << mensagem;
    // After the run, the executing flag is gone and the work folder holds no leftovers.
    EXPECT_FALSE(existe("ir_para_referencia/conf/isexecuting.flg"));
    EXPECT_EQ(restos("ir_para_referencia"), std::vector<std::string>{});
}

TEST_F(PluginsProprios, VerseOfTheDayShowsAVerseUntilAskedToFinish) {
    servidor_.announceHost();
    servidor_.activatePlugin("versiculo_do_dia");
    // Serves until the notification tool has been called at least once.
    ASSERT_TRUE(servirAte([] { return !registro("notify-send").empty(); }));

    // notify-send --app-name=Korim "<title> - <reference>" "<text>" --
    std::vector<std::string> argumentos = Funclib::separarLinhas(registro("notify-send"));
    ASSERT_GE(argumentos.size(), 3u);
    // The reference is whatever follows the last " - " in the title.
    const std::string referencia = argumentos[1].substr(argumentos[1].rfind(" - ") + 3);
    const st_passagem p = interpretarReferencia(referencia);
    ASSERT_EQ(p.tipo, st_passagem::tipoVersiculo) << referencia;
    // The text shown must be the made-up translation's text of that verse.
    EXPECT_EQ(argumentos[2],
              texto1252::paraUtf8(traducaoFicticia::texto(p.livro, p.capitulo, p.versiculo_de)));
    EXPECT_TRUE(servidor_.isActive("versiculo_do_dia"));

    // Quitting asks it to finish and leaves it active for the next start.
    servidor_.finalizeAll();
    ASSERT_TRUE(processoTerminou());
    EXPECT_TRUE(servidor_.isActive("versiculo_do_dia"));
    EXPECT_EQ(restos("versiculo_do_dia"), std::vector<std::string>{"finalize"});

    // Switching it off in the panel ends it too. The plug-in writes its activity flag
    // when it starts.
    fs::remove(plugins() + "/versiculo_do_dia/conf/isactive.flg");
    servidor_.activatePlugin("versiculo_do_dia");
    ASSERT_TRUE(servirAte([this] { return servidor_.isActive("versiculo_do_dia"); }));
    servidor_.deactivatePlugin("versiculo_do_dia");
    // Deactivation ends the process, and isActive then turns false.
    ASSERT_TRUE(processoTerminou());
    EXPECT_FALSE(servidor_.isActive("versiculo_do_dia"));
}

} // namespace
