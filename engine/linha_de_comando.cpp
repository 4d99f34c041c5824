/*
 * Turns the arguments after the program's name into one Resultado. A help or version option ends
 * the scan as soon as it is reached, and so does any bad argument, with an error text. Otherwise
 * the scan collects the export or import folder and --substituir. Qt's options, and the value of
 * those that take one, are stepped over so that the Qt application can read them itself.
 * codigoDeSaida then maps the chosen action to the process's exit code.
 */
#include "engine/linha_de_comando.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace linhaDeComando {

namespace {

// Qt's options, which QApplication takes away from the command line; Qt takes them with
// one dash or two.
constexpr std::array<std::string_view, 9> opcoesDoQtComValor = {
    "platform", "platformpluginpath", "platformtheme",   "plugin",      "display",
    "style",    "stylesheet",         "qwindowgeometry", "qwindowtitle"};
constexpr std::array<std::string_view, 4> opcoesDoQtSemValor = {"reverse", "nograb", "dograb",
                                                                "sync"};

std::string_view semTracos(std::string_view opcao) {
    // An argument reaching here has at least two characters and starts with a dash, so there is
    // always a dash to drop: "--style" and "-style" both give "style", while "--" gives an empty
    // name that no list holds.
    opcao.remove_prefix(opcao.starts_with("--") ? 2 : 1);
    return opcao;
}

template <std::size_t N>
bool contem(const std::array<std::string_view, N>& lista, std::string_view nome) {
    return std::find(lista.begin(), lista.end(), nome) != lista.end();
}

std::string ajuda() {
    return "Usage: korim [OPTION]...\n"
           "Korim, a Bible reader: one translation shown as an open book of two facing pages,\n"
           "with search, pen marks, bookmarks, notes, a verse holder and plug-ins.\n"
           "\n"
           "  -h, --help      show this help and exit\n"
           "  -v, --version   show the version and exit\n"
           "  --exportar-dados FOLDER\n"
           "                  write the reader's marks, notes, bookmarks, verse holder and\n"
           "                  history to FOLDER as CSV, Markdown and HTML, and exit\n"
           "  --importar-dados FOLDER [--substituir]\n"
           "                  bring such a folder back, merged with the reader's data (or\n"
           "                  replacing it), after a backup of the data, and exit\n"
           "\n"
           "Qt's own options (-platform, -display, -style, ...) are passed to Qt.\n";
}

// Only the action and its text are set; the folder and substituir keep their defaults.
Resultado so(Acao acao, std::string texto) {
    Resultado r;
    r.acao = acao;
    r.texto = std::move(texto);
    return r;
}

Resultado erro(const std::string& mensagem) {
    return so(Acao::erro, "korim: " + mensagem + "\nTry 'korim --help' for more information.\n");
}

} // namespace

Resultado interpretar(const std::vector<std::string>& argumentos, const std::string& versao) {
    Resultado r;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "-h" || a == "--help")
            return so(Acao::ajuda, ajuda());
        if (a == "-v" || a == "--version")
            return so(Acao::versao, "korim " + versao + "\n");
        // A lone "-", or any word without a leading dash, is refused here, which is what lets
        // semTracos assume a dash.
        if (a.size() < 2 || a[0] != '-')
            return erro("unexpected argument '" + a + "'");
        if (a == "--exportar-dados" || a == "--importar-dados") {
            // The folder is simply the next argument, taken even when it starts with a dash. A
            // later export or import option replaces both the earlier action and its folder.
            if (++i == argumentos.size())
                return erro("option '" + a + "' needs a folder");
            r.acao = a == "--exportar-dados" ? Acao::exportarDados : Acao::importarDados;
            r.pasta = argumentos[i];
            continue;
        }
        if (a == "--substituir") {
            r.substituir = true;
            continue;
        }
        const std::string_view nome = semTracos(a);
        // Qt's flag options take no value, so only the option itself is skipped.
        if (contem(opcoesDoQtSemValor, nome))
            continue;
        if (!contem(opcoesDoQtComValor, nome))
            return erro("unknown option '" + a + "'");
        // The option's value is the next argument.
        if (++i == argumentos.size())
            return erro("option '" + a + "' needs a value");
    }
    // Checked after the loop, so --substituir may come before or after --importar-dados.
    if (r.substituir && r.acao != Acao::importarDados)
        return erro("'--substituir' goes with '--importar-dados'");
    return r;
}

int codigoDeSaida(Acao acao) {
    return acao == Acao::erro ? 2 : 0;
}

} // namespace linhaDeComando
