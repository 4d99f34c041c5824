/*
 * Keeps a translation's pen marks as a flat list of lines, four per mark: a key made of the page
 * number and the column letter, the start, the length, and one colour letter. The readers find
 * records by key and pass over broken ones; acrescentar and apagarChave add records to the list
 * and take them out. Loja loads and writes the list as sublinhados.bbl in the translation's
 * folder, and remembers the file's version so a change made by others on disk can be noticed. The
 * rest serves the online word search: finding the word under a position, building the query
 * address, and placing a label inside the window.
 */
#include "engine/marcas_de_texto.h"

#include "engine/texto_1252.h"

#include <algorithm>
#include <limits>

namespace marcasDeTexto {

std::string chave(int pagina, char coluna) {
    // Page 12 gives "12" followed by the column letter.
    return std::to_string(pagina) + coluna;
}

char letraDaCor(Funclib::Cor cor) {
    switch (cor) {
    case canetaAzul:
        return letraAzul;
    case canetaVerde:
        return letraVerde;
    case canetaVermelha:
        return letraVermelha;
    default:
        // Any other colour, the text's own colour included, is stored as the eraser letter.
        return letraBorracha;
    }
}

std::optional<Funclib::Cor> corDaLetra(char letra, Funclib::Cor corDoTexto) {
    switch (letra) {
    case letraVermelha:
        return canetaVermelha;
    case letraVerde:
        return canetaVerde;
    case letraAzul:
        return canetaAzul;
    case letraBorracha:
        // The eraser letter gives back the text's colour; an unknown letter gives nothing.
        return corDoTexto;
    default:
        return std::nullopt;
    }
}

namespace {

// The record that starts at line i, when it is a whole good one.
std::optional<Marca> registroEm(const Funclib::ListaDeLinhas& marcas, std::size_t i) {
    // The three lines after the key must all exist. The start must not be negative, the length
    // must be positive with a sum that fits an int, and the colour must be exactly one character,
    // whichever it is.
    if (i + 3 >= marcas.size())
        return std::nullopt;
    const auto inicio = Funclib::lerInteiro(marcas[i + 1]);
    const auto tamanho = Funclib::lerInteiro(marcas[i + 2]);
    const std::string& letra = marcas[i + 3];
    if (!inicio || !tamanho || *inicio < 0 || *tamanho <= 0 ||
        *tamanho > std::numeric_limits<int>::max() - *inicio || letra.size() != 1)
        return std::nullopt;
    return Marca{*inicio, *tamanho, letra[0]};
}

} // namespace

std::vector<Marca> marcasDaChave(const Funclib::ListaDeLinhas& marcas, std::string_view chave) {
    std::vector<Marca> resultado;
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        if (marcas[i] != chave)
            continue;
        // A broken record is passed over line by line, so the next good key is still found.
        if (const auto marca = registroEm(marcas, i)) {
            resultado.push_back(*marca);
            // Only a good record skips its three value lines.
            i += 3;
        }
    }
    return resultado;
}

std::vector<MarcaDaPagina> todasAsMarcas(const Funclib::ListaDeLinhas& marcas) {
    std::vector<MarcaDaPagina> resultado;
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        const std::string& linha = marcas[i];
        if (linha.size() < 2 || (linha.back() != colunaEsquerda && linha.back() != colunaDireita))
            continue;
        const auto pagina =
            Funclib::lerInteiro(std::string_view(linha).substr(0, linha.size() - 1));
        const auto marca = registroEm(marcas, i);
        // A key is taken only if rebuilding it from its number gives the same line, so a number
        // written another way, such as "012", is refused.
        if (!pagina || *pagina < 0 || chave(*pagina, linha.back()) != linha || !marca)
            continue;
        resultado.push_back({*pagina, linha.back(), *marca});
        i += 3;
    }
    return resultado;
}

void acrescentar(Funclib::ListaDeLinhas& marcas, int pagina, char coluna, int inicio, int tamanho,
                 char letra) {
    marcas.push_back(chave(pagina, coluna));
    marcas.push_back(std::to_string(inicio));
    marcas.push_back(std::to_string(tamanho));
    // A string of one character, the colour letter.
    marcas.emplace_back(1, letra);
}

bool temChave(const Funclib::ListaDeLinhas& marcas, std::string_view chave) {
    // Any line equal to the key counts, a value line included.
    return std::find(marcas.begin(), marcas.end(), chave) != marcas.end();
}

int apagarChave(Funclib::ListaDeLinhas& marcas, std::string_view chave) {
    Funclib::ListaDeLinhas restantes;
    restantes.reserve(marcas.size());
    int apagados = 0;
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        if (marcas[i] != chave) {
            restantes.push_back(std::move(marcas[i]));
            continue;
        }
        // Every line equal to the key counts as one deletion. After a broken record, only its key
        // line is dropped, and the lines after it are kept and checked in turn.
        ++apagados;
        // A good record goes whole, and so does a record cut short by the end of the store,
        // which nothing follows.
        if (registroEm(marcas, i) || i + 3 >= marcas.size())
            i += 3;
    }
    marcas = std::move(restantes);
    return apagados;
}

Loja::Loja(std::string pastaDaTraducao)
    : arquivo_(std::move(pastaDaTraducao) + "/sublinhados.bbl") {}

bool Loja::carregar(Funclib::ListaDeLinhas& marcas) const {
    marcas.clear();
    naoLida_ = false;
    // Taken before the read: a change during it is then seen at the next check.
    versao_ = Funclib::versaoDoArquivo(arquivo_);
    if (auto linhas = Funclib::carregarLinhas(arquivo_, tamanhoMaximoDoArquivo)) {
        marcas = std::move(*linhas);
        return true;
    }
    // A missing file leaves naoLida_ false, so an empty store is created. A file that exists but
    // could not be loaded sets naoLida_, and from then on gravar refuses to write over it.
    naoLida_ = Funclib::arquivoExiste(arquivo_);
    // The store must exist from the start: a translation without marks gets an empty one.
    return !naoLida_ && gravar(marcas);
}

bool Loja::gravar(const Funclib::ListaDeLinhas& marcas) const {
    if (naoLida_)
        return false;
    // A gravador_, when one is set, does the write in place of gravarLinhas.
    if (!(gravador_ ? gravador_(marcas, arquivo_) : Funclib::gravarLinhas(marcas, arquivo_)))
        return false;
    // The version after this program's own write is remembered, so mudouNoDisco does not report
    // that write.
    versao_ = Funclib::versaoDoArquivo(arquivo_);
    return true;
}

bool Loja::mudouNoDisco() const {
    return Funclib::versaoDoArquivo(arquivo_) != versao_;
}

// ---- The online word search ----

namespace {

bool terminaPalavra(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == ';' || c == ',' || c == '.' || c == '?' ||
           c == '!';
}

} // namespace

// The start is the character after the last space before the position, while the end stops at any
// word-ending character, so punctuation other than a space before the word stays in it. Example:
// in "in the beginning," position 5 gives "the".
std::string palavraNaPosicao(std::string_view linha, int posicao) {
    if (posicao < 0 || static_cast<std::size_t>(posicao) >= linha.size())
        return {};
    const auto p = static_cast<std::size_t>(posicao);
    // A position on a separator names no word.
    if (terminaPalavra(linha[p]))
        return {};
    const std::size_t espaco = p == 0 ? std::string_view::npos : linha.rfind(' ', p - 1);
    const std::size_t inicio = espaco == std::string_view::npos ? 0 : espaco + 1;
    std::size_t fim = p;
    while (fim < linha.size() && !terminaPalavra(linha[fim]))
        ++fim;
    return std::string(texto1252::aparar(linha.substr(inicio, fim - inicio)));
}

std::string enderecoDaBusca(std::string_view base, std::string_view termo) {
    static constexpr char hexa[] = "0123456789ABCDEF";
    std::string endereco(base);
    endereco += "/index.php?query=";
    // The term is converted to UTF-8, and every byte outside letters, digits and "-._~" becomes
    // "%" plus two uppercase hex digits, so a space becomes %20.
    for (const char c : texto1252::paraUtf8(termo)) {
        const auto b = static_cast<unsigned char>(c);
        const bool livre = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~';
        if (livre) {
            endereco += c;
        } else {
            endereco += '%';
            endereco += hexa[b >> 4];
            endereco += hexa[b & 0xF];
        }
    }
    return endereco;
}

int esquerdaDoRotulo(int xDoPonteiro, int larguraDoRotulo, int larguraDaJanela) {
    constexpr int passo = 15;
    int x = xDoPonteiro;
    // The label moves left in steps of 15 until it fits the window or reaches 0. Example: pointer
    // 500, label 120, window 600 tries 500 and 485, then stops at 470, since 590 fits.
    while (x > 0 && x + larguraDoRotulo > larguraDaJanela)
        x -= passo;
    return std::max(0, x);
}

} // namespace marcasDeTexto
