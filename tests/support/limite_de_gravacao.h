#pragma once

#include <csignal>
#include <sys/resource.h>

// While the object lives, no file of the process can grow past `bytes`: a write beyond
// it fails part-way, as on a full disk, through the program's own file writers.
class LimiteDeGravacao {
public:
    explicit LimiteDeGravacao(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        // The limit would otherwise end the process instead of failing the write.
        sinalAnterior_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeGravacao() {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, sinalAnterior_);
    }
    LimiteDeGravacao(const LimiteDeGravacao&) = delete;
    LimiteDeGravacao& operator=(const LimiteDeGravacao&) = delete;

private:
    rlimit anterior_{};
    void (*sinalAnterior_)(int) = nullptr;
};
