#pragma once

#include "engine/anfitriao_plugins.h"
#include "engine/funclib.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// Positions in the descriptor list of a plug-in, in the order of conf/info.txt's keys
// [NAME], [DESC1], [DESC2], [VER], [DATE], [AUT], [EMAIL], [HP], [COUNTRY].
namespace infoPlugin {
enum : std::size_t {
    nome,
    descricao1,
    descricao2,
    versao,
    data,
    autor,
    email,
    paginaPessoal,
    pais
};
inline constexpr std::size_t quantidade = 9;
} // namespace infoPlugin

using DescritorPlugin = std::array<std::string, infoPlugin::quantidade>;

// The plug-in host. A plug-in is a folder under dados/plugins that the host talks to
// only through files: descriptors, flag files, and requests that it answers. Every
// operation takes the plug-in's folder name and looks at the folders afresh; nothing
// is cached. The open book and the desktop are reached through AnfitriaoPlugins, and
// processes are started through the IniciarPrograma given at construction.
//
// announceHost and finalizeAll never call the AnfitriaoPlugins, so they may run on the
// host thread; scanRequests and the request steps must run on the main thread.
class KORIMpluginServer {
public:
    enum class TipoDeRequisicao {
        desconhecida,
        invalida,
        versiculo,
        trecho,
        capitulo,
        referencia,
        boolQuestion,
        intQuestion,
        stringListQuestion,
        command,
    };

    // Files a plug-in leaves are read only when they are regular files up to this size, so
    // no pipe, device or huge file can stop the host; no real request or descriptor is near.
    static constexpr std::size_t tamanhoMaximoDeArquivo = std::size_t{1} << 20;

    // Takes the plug-ins folder from the data folder, once.
    KORIMpluginServer(AnfitriaoPlugins& anfitriao, IniciarPrograma iniciarPrograma);
    // Runs finalizeAll.
    virtual ~KORIMpluginServer();
    KORIMpluginServer(const KORIMpluginServer&) = delete;
    KORIMpluginServer& operator=(const KORIMpluginServer&) = delete;

    const std::string& pastaDosPlugins() const { return pastaDosPlugins_; }
    std::string pastaDoPlugin(const std::string& plugin) const;

    // ---- Folders and descriptors ----

    // The folders that hold a plug-in, in the folder listing's order: a work folder, a
    // conf folder with info.txt and logo.jpg, and exactly one entry matching *.exe.
    Funclib::ListaDeLinhas listPlugins() const;
    DescritorPlugin readPluginInfo(const std::string& plugin) const;
    Funclib::ListaDeLinhas readMoreInfo(const std::string& plugin) const;
    // The bytes of conf/logo.jpg, for the form to decode.
    std::optional<std::string> loadLogo(const std::string& plugin) const;
    bool canBeExecuted(const std::string& plugin) const;
    bool canBeActivated(const std::string& plugin) const;
    bool isActive(const std::string& plugin) const;

    // ---- Starting and stopping ----

    // Remove work/finalize, write work/wasexecuted.flg (or wasactivated.flg) and start
    // the plug-in's one *.exe in the program folder. Nothing happens unless the folder
    // holds exactly one *.exe entry and it is an executable file.
    void executePlugin(const std::string& plugin);
    void activatePlugin(const std::string& plugin);
    // Deletes conf/isactive.flg, then finalizePlugin.
    void deactivatePlugin(const std::string& plugin);
    // Writes work/finalize into a plug-in that is executing or active.
    void finalizePlugin(const std::string& plugin);
    // finalizePlugin and removal of korimisrunning.flg, for every plug-in.
    void finalizeAll();
    // Restarts the active plug-ins and writes korimisrunning.flg into every plug-in.
    void announceHost();

    // ---- Requests ----

    // Answers every pending work/*.req of every plug-in.
    void scanRequests();
    void handleRequest(const std::string& plugin, const std::string& arquivo);
    static TipoDeRequisicao classifyRequest(const Funclib::ListaDeLinhas& linhas);
    // Writes the answer beside the request, then removes the request (or renames it to
    // *.ok when it cannot be removed). False, with the request left in place, when the
    // answer cannot be written.
    bool writeAnswer(const std::string& plugin, const std::string& arquivo,
                     const std::string& resposta);

protected:
    // Removes a file if it is there; false when it could not be removed.
    virtual bool apagarArquivo(const std::string& arquivo);

private:
    std::string tipoDoPlugin(const std::string& plugin) const;
    void iniciar(const std::string& plugin, const char* sinal);

    // The answer to a request; none when it must wait for a later scan.
    std::optional<std::string> responder(const Funclib::ListaDeLinhas& linhas);
    std::string textoDaReferencia(const std::string& referencia) const;
    std::string textoDoVersiculo(int livro, int capitulo, int versiculo) const;
    bool paginaBiblicaVisivel() const;
    bool boolQuestion(int pergunta, const std::string& referencia) const;
    std::optional<std::string> intQuestion(int pergunta) const;
    std::string stringListQuestion(int pergunta) const;
    bool command(int comando, const std::string& referencia);
    void destacarVersiculo(int livro, int capitulo, int versiculo);

    AnfitriaoPlugins& anfitriao_;
    IniciarPrograma iniciarPrograma_;
    std::string pastaDosPlugins_;
};
