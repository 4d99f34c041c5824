#pragma once

// A verse that a tool window asks the desktop to open the book at (numbers from 0). The
// desktop's dispatcher takes it, sets the three fields back to -1 and turns the book.
struct PedidoDeVersiculo {
    int livroPedido = -1;
    int capituloPedido = -1;
    int versiculoPedido = -1;
};
