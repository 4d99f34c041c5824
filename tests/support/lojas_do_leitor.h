#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Every store of the reader's files, each saved through the program's own writer into the
// engine's program folder. State g of a store is what its save of generation g leaves on
// disk; `confere` reads the store back through the program's reader and tells whether it
// holds exactly that state.
struct LojaDoLeitor {
    std::string nome;
    std::string arquivo;
    // What the save needs from outside beforehand (a plug-in's request); may be empty.
    std::function<void(int geracao)> preparar;
    std::function<bool(int geracao)> gravar;
    std::function<bool(int geracao)> confere;
};

// The stores of the program folder the engine points at, with the folders and the fixed
// files they need laid out. The first store's generation can be read back alone
// (geracaoDaPrimeira). The history's save appends, so its saves go in generation order.
std::vector<LojaDoLeitor> lojasDoLeitor();

// The generation the first store holds; none when it holds none whole.
std::optional<int> geracaoDaPrimeira();
