/*
 * Tests linhaDeComando::interpretar, which takes the arguments after the program name plus a
 * version string. It returns an action, a message text, a folder and a substituir flag.
 * codigoDeSaida turns that action into the process exit status. The first test checks actions and
 * messages, the second checks what the data commands capture, and the third checks the exit
 * statuses.
 */
#include "engine/linha_de_comando.h"

#include <gtest/gtest.h>

namespace {

using linhaDeComando::Acao;
using linhaDeComando::interpretar;

struct Caso {
    std::vector<std::string> argumentos;
    Acao acao;
    // Checked with find, so an empty string matches any text and only the action is tested.
    const char* textoContem;
};

TEST(LinhaDeComando, EachCommandLineGivesItsActionAndText) {
    const Caso casos[] = {
        {{}, Acao::executar, ""},
        {{"--help"}, Acao::ajuda, "Usage: korim [OPTION]..."},
        {{"-h"}, Acao::ajuda, "--version"},
        {{"--version"}, Acao::versao, "korim 6.7\n"},
        {{"-v"}, Acao::versao, "korim 6.7\n"},
        // The first of help and version decides; what follows is not read.
        {{"--version", "--nonsense"}, Acao::versao, "korim 6.7"},
        {{"--nonsense"}, Acao::erro, "korim: unknown option '--nonsense'"},
        {{"-x"}, Acao::erro, "Try 'korim --help' for more information."},
        {{"livro.txt"}, Acao::erro, "unexpected argument 'livro.txt'"},
        {{"-"}, Acao::erro, "unexpected argument '-'"},
        // Qt's own options, with one dash or two, and their values, are left to Qt.
        {{"-platform", "offscreen"}, Acao::executar, ""},
        {{"--platform", "offscreen", "-reverse"}, Acao::executar, ""},
        {{"-style", "Fusion", "-nograb"}, Acao::executar, ""},
        {{"-platform"}, Acao::erro, "option '-platform' needs a value"},
        {{"-style", "Fusion", "--nonsense"}, Acao::erro, "unknown option '--nonsense'"},
        {{"--exportar-dados"}, Acao::erro, "option '--exportar-dados' needs a folder"},
        {{"--importar-dados"}, Acao::erro, "option '--importar-dados' needs a folder"},
        {{"--substituir"}, Acao::erro, "'--substituir' goes with '--importar-dados'"},
        {{"--exportar-dados", "/x", "--substituir"}, Acao::erro, "goes with"},
    };
    for (const Caso& c : casos) {
        // The version passed in appears in the version text, as in "korim 6.7\n".
        const auto r = interpretar(c.argumentos, "6.7");
        // Failures are labelled by the first argument, or "(none)" for an empty line.
        const std::string linha = c.argumentos.empty() ? "(none)" : c.argumentos.front();
        EXPECT_EQ(r.acao, c.acao) << linha;
        EXPECT_NE(r.texto.find(c.textoContem), std::string::npos) << linha << ": " << r.texto;
    }
}

// The data commands take their folder, and the import whether it replaces.
TEST(LinhaDeComando, TheDataCommandsTakeTheirFolder) {
    struct CasoDeDados {
        std::vector<std::string> argumentos;
        Acao acao;
        std::string pasta;
        bool substituir;
    };
    for (const auto& c : {
             CasoDeDados{{"--exportar-dados", "/tmp/meus dados"},
                         Acao::exportarDados,
                         "/tmp/meus dados",
                         false},
             CasoDeDados{{"--importar-dados", "d"}, Acao::importarDados, "d", false},
             CasoDeDados{
                 {"--substituir", "--importar-dados", "--d"}, Acao::importarDados, "--d", true},
             CasoDeDados{{"-platform", "offscreen", "--importar-dados", "d", "--substituir"},
                         Acao::importarDados,
                         "d",
                         true},
         }) {
        const auto r = interpretar(c.argumentos, "6.7");
        EXPECT_EQ(r.acao, c.acao) << c.pasta;
        EXPECT_EQ(r.pasta, c.pasta);
        EXPECT_EQ(r.substituir, c.substituir) << c.pasta;
    }
}

TEST(LinhaDeComando, AWrongCommandLineEndsWithStatusTwo) {
    // A wrong command line exits with 2, while help and version exit with 0.
    EXPECT_EQ(linhaDeComando::codigoDeSaida(Acao::erro), 2);
    EXPECT_EQ(linhaDeComando::codigoDeSaida(Acao::ajuda), 0);
    EXPECT_EQ(linhaDeComando::codigoDeSaida(Acao::versao), 0);
}

} // namespace
