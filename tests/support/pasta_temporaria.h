#pragma once

#include <string>
#include <string_view>

// A temporary program folder that the engine points at while the object lives.
class PastaDoProgramaTemporaria {
public:
    PastaDoProgramaTemporaria();
    ~PastaDoProgramaTemporaria();
    PastaDoProgramaTemporaria(const PastaDoProgramaTemporaria&) = delete;
    PastaDoProgramaTemporaria& operator=(const PastaDoProgramaTemporaria&) = delete;

    const std::string& caminho() const { return caminho_; }
    // caminho() + "/dados/" + cauda
    std::string dados(std::string_view cauda) const;
    // Writes raw bytes to a file under the program folder, creating its folders.
    void escrever(std::string_view relativo, std::string_view conteudo) const;

private:
    std::string caminho_;
};
