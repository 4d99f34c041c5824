#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Bytes in one piece of memory of their own. A large block lies in 2 MB pages where the
// system has them, so filling it and reading it cost a few page mappings instead of one
// for every 4 KB (on a virtual machine each of those is dear).
class BlocoDeBytes {
public:
    // Room for `capacidade` bytes, zero at first; throws std::bad_alloc when the memory
    // cannot be had.
    explicit BlocoDeBytes(std::size_t capacidade);
    ~BlocoDeBytes();
    BlocoDeBytes(const BlocoDeBytes&) = delete;
    BlocoDeBytes& operator=(const BlocoDeBytes&) = delete;

    char* dados() { return dados_; }
    std::size_t capacidade() const { return capacidade_; }
    // The bytes in use: the first `tamanho` of the block.
    std::string_view texto() const { return {dados_, tamanho_}; }
    void definirTamanho(std::size_t tamanho) { tamanho_ = tamanho; }

    // The whole of a regular file in one block; null when it cannot be read, has more than
    // `limite` bytes or needs more memory than can be had. The file's size is a hint only: a file
    // that grows meanwhile is read to its end.
    static std::shared_ptr<const BlocoDeBytes> lerArquivo(const std::string& arquivo,
                                                          std::size_t limite);

private:
    // The mapping, which may be larger than the room asked for.
    void* mapa_ = nullptr;
    std::size_t tamanhoDoMapa_ = 0;
    char* dados_ = nullptr;
    std::size_t capacidade_ = 0;
    std::size_t tamanho_ = 0;
};
