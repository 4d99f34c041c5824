#include "engine/bloco_de_bytes.h"

#include "engine/funclib.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t paginaGrande = std::size_t{2} << 20;

// The part of a block of `capacidade` bytes that lies in large pages: its whole 2 MB
// pieces, and the last piece too when more than half of it is used, since a small page
// costs as much to map as a large one and a large one wastes under 1 MB there.
std::size_t emPaginasGrandes(std::size_t capacidade) {
    if (capacidade < paginaGrande)
        return 0;
    const std::size_t resto = capacidade % paginaGrande;
    return resto > paginaGrande / 2 ? capacidade - resto + paginaGrande : capacidade - resto;
}

} // namespace

BlocoDeBytes::BlocoDeBytes(std::size_t capacidade)
    : capacidade_(std::max<std::size_t>(capacidade, 1)) {
    const std::size_t grandes = emPaginasGrandes(capacidade_);
    // The large pages begin on a 2 MB boundary, so the mapping has room to move the start.
    tamanhoDoMapa_ = grandes > 0 ? std::max(capacidade_, grandes) + paginaGrande : capacidade_;
    mapa_ =
        ::mmap(nullptr, tamanhoDoMapa_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapa_ == MAP_FAILED)
        throw std::bad_alloc();
    const auto inicio = reinterpret_cast<std::uintptr_t>(mapa_);
    const std::uintptr_t alinhado =
        grandes > 0 ? (inicio + paginaGrande - 1) & ~(paginaGrande - 1) : inicio;
    dados_ = reinterpret_cast<char*>(alinhado);
    // Only a hint: without large pages the block is made of small ones.
    if (grandes > 0)
        ::madvise(dados_, grandes, MADV_HUGEPAGE);
}

BlocoDeBytes::~BlocoDeBytes() {
    ::munmap(mapa_, tamanhoDoMapa_);
}

namespace {

// Reads from fd until its end into the block, growing it when the file grew; null when a
// read fails.
std::shared_ptr<const BlocoDeBytes> lerAteOFim(int fd, std::size_t tamanho, std::size_t limite) {
    // One byte more than the size, so that reaching the end needs no second block.
    auto bloco = std::make_shared<BlocoDeBytes>(tamanho + 1);
    std::size_t lidos = 0;
    for (;;) {
        if (lidos == bloco->capacidade()) {
            auto maior = std::make_shared<BlocoDeBytes>(bloco->capacidade() * 2);
            std::memcpy(maior->dados(), bloco->dados(), lidos);
            bloco = std::move(maior);
        }
        const ssize_t n = ::read(fd, bloco->dados() + lidos, bloco->capacidade() - lidos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return nullptr;
        if (n == 0)
            break;
        lidos += static_cast<std::size_t>(n);
        if (lidos > limite)
            return nullptr;
    }
    bloco->definirTamanho(lidos);
    return bloco;
}

} // namespace

std::shared_ptr<const BlocoDeBytes> BlocoDeBytes::lerArquivo(const std::string& arquivo,
                                                             std::size_t limite) {
    std::size_t tamanho = 0;
    const Funclib::ArquivoAberto aberto = Funclib::abrirArquivoComum(arquivo, tamanho);
    if (aberto.fd() < 0 || tamanho > limite)
        return nullptr;
    // A file the memory cannot hold is one that cannot be read, like any other.
    try {
        return lerAteOFim(aberto.fd(), tamanho, limite);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
