#pragma once

#include <string>

// One verse of the loaded translation; numbers count from 0, -1 when empty.
struct Versiculo {
    int prefixo = -1;
    int livro = -1;
    int capitulo = -1;
    int versiculo = -1;
    std::string texto;
    bool temTitulo = false;
    std::string titulo1;
    std::string titulo2;
    std::string titulo3;
};
