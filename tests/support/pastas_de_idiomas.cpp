/*
 * Lays out the interface-language and translation folders under dados, with each current-choice
 * file holding CRLF-ended lines.
 */
#include "tests/support/pastas_de_idiomas.h"

void escreverPastasDeIdiomas(const PastaDoProgramaTemporaria& p) {
    p.escrever("dados/linguagens/Portugues/livros.bbl", "");
    p.escrever("dados/linguagens/English/livros.bbl", "");
    p.escrever("dados/linguagens/diretorio_linguagem_atual.bbl", "Portugues\r\n");
    // The current translation takes two lines: its language first, then its version.
    p.escrever("dados/bbl/diretorio_idioma_atual.bbl", "Portugues\r\nARC\r\n");
    p.escrever("dados/bbl/Portugues/ARC/bible.bbl",
               "[INFO]\r\nAlmeida\r\nRevista\r\n[TEXT]\r\nx\r\n");
    p.escrever("dados/bbl/Portugues/ARC/info.bbl", "Almeida Revista e Corrigida\r\n");
    p.escrever("dados/bbl/Portugues/NVI/bible.bbl", "[INFO]\r\nNova\r\n[TEXT]\r\n");
    p.escrever("dados/bbl/Portugues/AA/bible.bbl", "[INFO]\r\nAtualizada\r\n[TEXT]\r\n");
    p.escrever("dados/bbl/English/web/bible.bbl", "[INFO]\r\nWorld\r\n[TEXT]\r\n");
    p.escrever("dados/bbl/English/KJV/bible.bbl", "[INFO]\r\nKing James\r\n[TEXT]\r\n");
    // The Vazia folders get only an info.bbl, so each is a translation folder without a bible.bbl.
    p.escrever("dados/bbl/English/Vazia/info.bbl", "sem texto\r\n");
    p.escrever("dados/bbl/Greek/Vazia/info.bbl", "sem texto\r\n");
}
