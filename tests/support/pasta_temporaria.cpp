/*
 * Creates a unique folder under the system temporary folder, with a dados subfolder, points the
 * engine at it while the object lives, and deletes the whole tree on destruction.
 */
#include "tests/support/pasta_temporaria.h"

#include "engine/funclib.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

PastaDoProgramaTemporaria::PastaDoProgramaTemporaria() {
    std::string modelo = (fs::temp_directory_path() / "korim-teste-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so modelo becomes the path of the created folder.
    if (!::mkdtemp(modelo.data()))
        throw std::runtime_error("mkdtemp failed");
    caminho_ = modelo;
    fs::create_directories(caminho_ + "/dados");
    Funclib::definirPastaDoProgramaParaTestes(caminho_);
}

PastaDoProgramaTemporaria::~PastaDoProgramaTemporaria() {
    // The engine stops pointing at the folder before it is removed; removal errors go into erro
    // and are ignored instead of thrown.
    Funclib::definirPastaDoProgramaParaTestes({});
    std::error_code erro;
    fs::remove_all(caminho_, erro);
}

std::string PastaDoProgramaTemporaria::dados(std::string_view cauda) const {
    return caminho_ + "/dados/" + std::string(cauda);
}

void PastaDoProgramaTemporaria::escrever(std::string_view relativo,
                                         std::string_view conteudo) const {
    const fs::path arquivo = fs::path(caminho_) / relativo;
    fs::create_directories(arquivo.parent_path());
    std::ofstream(arquivo, std::ios::binary) << conteudo;
}
