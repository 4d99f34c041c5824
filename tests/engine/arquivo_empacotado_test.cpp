/*
 * Tests the packed archive format and the packing and unpacking of note folders. An archive is a
 * chain of records, "[STRID]=id;length;text" for texts and "[FILEID]=id;length;bytes" for file
 * data, walked by their lengths. Packing writes a leading CRLF, a name record (full source path)
 * and a data record for each file, then levelInfoPath (the packed folder) and
 * number__of__files__packed. Unpacking rewrites every occurrence of the packed folder in each
 * stored name to the destination and writes each file there. It refuses paths that leave the
 * destination, replaces links instead of writing through them, and keeps an old file whole when a
 * write fails. Errors go through a Relator only when asked to show them.
 */
#include "engine/arquivo_empacotado.h"
#include "engine/funclib.h"
#include "engine/texto_1252.h"
#include "tests/support/limite_de_gravacao.h"
#include "tests/support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace Funclib;
using texto1252::deUtf8;

namespace {

// The length is the content's byte count, so a reader skips the content by length and the content
// may hold tags, ';' or NUL.
std::string texto(const std::string& id, const std::string& conteudo) {
    return "[STRID]=" + id + ";" + std::to_string(conteudo.size()) + ";" + conteudo;
}

std::string dados(const std::string& id, const std::string& conteudo) {
    return "[FILEID]=" + id + ";" + std::to_string(conteudo.size()) + ";" + conteudo;
}

// Every file below a folder, by its path below it, with its bytes.
std::map<std::string, std::string> arvore(const std::string& pasta) {
    std::map<std::string, std::string> arquivos;
    for (const auto& e : fs::recursive_directory_iterator(pasta))
        if (e.is_regular_file())
            arquivos[fs::relative(e.path(), pasta).string()] = *lerArquivo(e.path().string());
    return arquivos;
}

// Each test gets a fresh temporary program folder, with the archive at copia.bka in its root.
// relatar collects every reported message in order, so the tests can compare the exact texts.
class ArquivoEmpacotado : public ::testing::Test {
protected:
    PastaDoProgramaTemporaria pasta;
    const std::string raiz = pasta.caminho();
    const std::string arquivo = raiz + "/copia.bka";
    std::vector<std::string> mensagens;
    const Relator relatar = [this](const std::string& m) { mensagens.push_back(m); };

    std::string criarPasta(const std::string& relativo) const {
        fs::create_directories(raiz + "/" + relativo);
        return raiz + "/" + relativo;
    }
    void escreverArquivo(const std::string& bytes) const { pasta.escrever("copia.bka", bytes); }
};

// Files come in path order: a.bbl before x/b.bbl, whose name keeps the subfolder. An empty file
// gives a data record of length 0, and the count record closes the archive.
TEST_F(ArquivoEmpacotado, ByteLayoutOfAFolderWithASubfolder) {
    const std::string notas = criarPasta("notas");
    pasta.escrever("notas/a.bbl", "xyz");
    pasta.escrever("notas/x/b.bbl", "");
    ASSERT_TRUE(PackDirectoryIntoFile(notas, arquivo, true, relatar));
    EXPECT_EQ(*lerArquivo(arquivo),
              "\r\n" + texto("nome_fileid0", notas + "/a.bbl") + dados("dados_fileid0", "xyz") +
                  texto("nome_fileid1", notas + "/x/b.bbl") + dados("dados_fileid1", "") +
                  texto("levelInfoPath", notas) + "[STRID]=number__of__files__packed;1;2");
    EXPECT_TRUE(mensagens.empty());
}

// Folders without files leave no records, so an empty tree restores to nothing.
TEST_F(ArquivoEmpacotado, EmptyFolderPacksToTheClosingRecordsAndRestoresNothing) {
    const std::string vazia = criarPasta("vazia");
    criarPasta("vazia/sub/subsub");
    ASSERT_TRUE(PackDirectoryIntoFile(vazia, arquivo, true, relatar));
    EXPECT_EQ(*lerArquivo(arquivo),
              "\r\n" + texto("levelInfoPath", vazia) + texto("number__of__files__packed", "0"));
    const std::string destino = criarPasta("destino");
    EXPECT_TRUE(UnPackFile(arquivo, destino, true, relatar));
    EXPECT_TRUE(fs::is_empty(destino));
}

// The contents include NUL, CR, LF, 0xFF and ';', text that looks like records, Latin-1 names and
// nested folders. The hidden file .oculto is left out of the pack, and vazio.bbl already in the
// destination is overwritten.
TEST_F(ArquivoEmpacotado, RoundTripIntoAnotherFolder) {
    const std::string origem = criarPasta("dados/notas");
    const std::map<std::string, std::string> arquivos{
        {"1_esq.bbl", "{\\rtf1 nota}"},
        {"vazio.bbl", ""},
        {"falsa.bbl", "[STRID]=nome_fileid0;5;/etc/[FILEID]=dados_fileid0;1;Z"},
        {"bin\xE1rio.bbl", std::string("\0\r\n\xFF;", 5)},
        {"a/b/c/fundo.bbl", "fundo"},
        {"a/irm\xE3o.bbl", "irm\xE3o"},
    };
    for (const auto& [nome, bytes] : arquivos)
        pasta.escrever("dados/notas/" + nome, bytes);
    pasta.escrever("dados/notas/.oculto", "nunca");
    ASSERT_TRUE(PackDirectoryIntoFile(origem, arquivo, true, relatar));

    const std::string destino = criarPasta("restaurado");
    pasta.escrever("restaurado/vazio.bbl", "substituido");
    ASSERT_TRUE(UnPackFile(arquivo, destino, true, relatar));
    EXPECT_EQ(arvore(destino), arquivos);
    EXPECT_TRUE(mensagens.empty());
    // Stored names begin with the absolute source folder.
    EXPECT_EQ(getStringFromBinaryFile(arquivo, "nome_fileid0").substr(0, origem.size()), origem);
}

// The link is replaced by a regular file holding the new bytes, and the file it pointed to keeps
// its bytes.
TEST_F(ArquivoEmpacotado, RestoringReplacesALinkInsteadOfWritingThroughIt) {
    const std::string origem = criarPasta("origem");
    pasta.escrever("origem/a.bbl", "novo");
    ASSERT_TRUE(PackDirectoryIntoFile(origem, arquivo, true, relatar));
    const std::string destino = criarPasta("destino");
    pasta.escrever("alheio.txt", "intocado");
    fs::create_symlink(raiz + "/alheio.txt", destino + "/a.bbl");
    ASSERT_TRUE(UnPackFile(arquivo, destino, true, relatar));
    EXPECT_FALSE(fs::is_symlink(destino + "/a.bbl"));
    EXPECT_EQ(*lerArquivo(destino + "/a.bbl"), "novo");
    EXPECT_EQ(*lerArquivo(raiz + "/alheio.txt"), "intocado");
}

// Backslashes become '/' and the stored folder C:\K\notas becomes the destination, so subfolders
// are rebuilt below it.
TEST_F(ArquivoEmpacotado, ArchivesMadeOnWindowsRestoreBelowTheDestination) {
    escreverArquivo(
        "\r\n" + texto("nome_fileid0", "C:\\K\\notas\\a.bbl") + dados("dados_fileid0", "A") +
        texto("nome_fileid1", "C:\\K\\notas\\x\\y\\b.bbl") + dados("dados_fileid1", "B") +
        texto("levelInfoPath", "C:\\K\\notas") + texto("number__of__files__packed", "2"));
    const std::string destino = criarPasta("destino");
    ASSERT_TRUE(UnPackFile(arquivo, destino, true, relatar));
    EXPECT_EQ(arvore(destino),
              (std::map<std::string, std::string>{{"a.bbl", "A"}, {"x/y/b.bbl", "B"}}));
}

// The rewrite is textual and hits each occurrence. "notas\sub\notas\c.bbl" becomes destino/sub/
// followed by destino's absolute path again, then /c.bbl.
TEST_F(ArquivoEmpacotado, EveryOccurrenceOfThePackedFolderIsRewritten) {
    escreverArquivo("\r\n" + texto("nome_fileid0", "notas\\sub\\notas\\c.bbl") +
                    dados("dados_fileid0", "C") + texto("levelInfoPath", "notas") +
                    texto("number__of__files__packed", "1"));
    const std::string destino = criarPasta("destino");
    ASSERT_TRUE(UnPackFile(arquivo, destino, true, relatar));
    EXPECT_EQ(*lerArquivo(destino + "/sub/" + destino + "/c.bbl"), "C");
}

// The count claims 3 files but only two name records exist. The walk fails when looking for
// nome_fileid2, and the files written before it stay.
TEST_F(ArquivoEmpacotado, ACountBeyondTheFilesStopsAtTheMissingName) {
    const std::string origem = criarPasta("origem");
    pasta.escrever("origem/um.bbl", "1");
    pasta.escrever("origem/dois.bbl", "2");
    std::string bytes = "\r\n";
    int n = 0;
    for (const char* nome : {"um.bbl", "dois.bbl"}) {
        bytes += texto("nome_fileid" + std::to_string(n), origem + "/" + nome);
        bytes += dados("dados_fileid" + std::to_string(n++), nome[0] == 'u' ? "1" : "2");
    }
    escreverArquivo(bytes + texto("levelInfoPath", origem) +
                    texto("number__of__files__packed", "3"));
    const std::string destino = criarPasta("destino");
    EXPECT_FALSE(UnPackFile(arquivo, destino, true, relatar));
    EXPECT_EQ(mensagens,
              std::vector<std::string>{
                  "UnPackFile :: ERRO\n\n Erro recuperando nome de arquivo [nome_fileid2]"});
    // The files before the failure stay restored.
    EXPECT_EQ(arvore(destino),
              (std::map<std::string, std::string>{{"um.bbl", "1"}, {"dois.bbl", "2"}}));
}

// Each stored path is rewritten, and the folder it would land in is reported as not creatable. The
// cases cover ".." after the prefix, a prefix matched as plain text ("notasX" becomes
// destino+"X"), a path without the prefix, and a path beside the destination. These archives lack
// the leading CRLF, which the reader does not need.
TEST_F(ArquivoEmpacotado, StoredPathsOutsideTheDestinationAreNeverWritten) {
    const std::string destino = criarPasta("restaurar/aqui");
    struct Caso {
        std::string armazenado;
        std::string pastaDaMensagem;
    };
    const Caso casos[] = {
        {"C:\\K\\notas\\..\\..\\fora.txt", destino + "/../../"},
        {"C:\\K\\notas/../fora.txt", destino + "/../"},
        {"C:\\K\\notas\\x\\..\\..\\fora.txt", destino + "/x/../../"},
        {"C:\\K\\notasX\\fora.txt", destino + "X/"},
        {"C:\\K\\outra\\fora.txt", "C:/K/outra/"},
        {raiz + "/restaurar/fora.txt", raiz + "/restaurar/"},
        {"..\\fora.txt", "../"},
    };
    for (const Caso& c : casos) {
        mensagens.clear();
        escreverArquivo(texto("nome_fileid0", c.armazenado) + dados("dados_fileid0", "mal") +
                        texto("levelInfoPath", "C:\\K\\notas") +
                        texto("number__of__files__packed", "1"));
        EXPECT_FALSE(UnPackFile(arquivo, destino, true, relatar)) << c.armazenado;
        EXPECT_EQ(mensagens, std::vector<std::string>{"UnPackFile :: ERRO\n\n Erro criando path [" +
                                                      c.pastaDaMensagem + "]"})
            << c.armazenado;
        // No case may leave fora.txt anywhere under the temporary root.
        for (const auto& e : fs::recursive_directory_iterator(raiz))
            EXPECT_NE(e.path().filename(), "fora.txt") << c.armazenado;
    }
}

// Each failure is run with and without showing messages. Shown messages begin "UnPackFile ::
// ERRO\n\n ", and hidden ones report nothing. The missing destination is reported even though that
// archive also lacks its closing records. A missing or non-numeric count shares one message. A
// data record that is absent or runs past the end names the target file.
TEST_F(ArquivoEmpacotado, UnpackingFailuresAndTheirMessages) {
    const std::string destino = criarPasta("destino");
    const std::string um = texto("nome_fileid0", "N\\a") + dados("dados_fileid0", "A");
    struct Caso {
        const char* nome;
        std::string bytes;
        std::string destino;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"missing destination", um, raiz + "/nada",
         deUtf8("DIRETÓRIO \"") + raiz + deUtf8("/nada\" não existe")},
        {"count not a number",
         um + texto("levelInfoPath", "N") + texto("number__of__files__packed", "1a"), destino,
         "Quantidade de arquivos informada incorretamente"},
        {"no count", um + texto("levelInfoPath", "N"), destino,
         "Quantidade de arquivos informada incorretamente"},
        {"no packed folder", um + texto("number__of__files__packed", "1"), destino,
         deUtf8("Path Relativo Inválido.")},
        {"no data record",
         texto("nome_fileid0", "N\\a") + texto("levelInfoPath", "N") +
             texto("number__of__files__packed", "1"),
         destino, deUtf8("Erro extraíndo arquivo [") + destino + "/a]"},
        {"length past the end",
         texto("nome_fileid0", "N\\a") + texto("levelInfoPath", "N") +
             texto("number__of__files__packed", "1") + "[FILEID]=dados_fileid0;9;AB",
         destino, deUtf8("Erro extraíndo arquivo [") + destino + "/a]"},
    };
    for (const Caso& c : casos) {
        escreverArquivo(c.bytes);
        for (bool mostrar : {true, false}) {
            mensagens.clear();
            EXPECT_FALSE(UnPackFile(arquivo, c.destino, mostrar, relatar)) << c.nome;
            EXPECT_EQ(mensagens,
                      mostrar ? std::vector<std::string>{"UnPackFile :: ERRO\n\n " + c.mensagem}
                              : std::vector<std::string>{})
                << c.nome;
        }
    }
    mensagens.clear();
    EXPECT_FALSE(UnPackFile(raiz + "/falta.bka", destino, true, relatar));
    EXPECT_EQ(mensagens, std::vector<std::string>{"UnPackFile :: ERRO\n\n ARQUIVO \"PACKED\" [\"" +
                                                  raiz + deUtf8("/falta.bka\"] não existe")});
}

TEST_F(ArquivoEmpacotado, PackingFailuresLeaveNoArchive) {
    const std::string reservadoTexto =
        deUtf8("Não é possível inserir Conteúdo. Palavra(s) reservada(s) encontrada(s).\nNão é "
               "permitido inserir \"[STRID]\" nem \";\" ");
    const std::string notas = criarPasta("notas");
    pasta.escrever("notas/bom.bbl", "b");
    pasta.escrever("notas/sub/com;ponto.bbl", "c");
    for (bool mostrar : {true, false}) {
        mensagens.clear();
        EXPECT_FALSE(PackDirectoryIntoFile(notas, arquivo, mostrar, relatar));
        EXPECT_FALSE(fs::exists(arquivo));
        const std::vector<std::string> esperadas{
            reservadoTexto, "PackDirectoryIntoFile :: ERRO\n\n adicionado arquivo \"" + notas +
                                "/sub/com;ponto.bbl\"."};
        EXPECT_EQ(mensagens, mostrar ? esperadas : std::vector<std::string>{});
    }
    mensagens.clear();
    // A missing source folder is reported before any archive is made.
    EXPECT_FALSE(PackDirectoryIntoFile(raiz + "/nada", arquivo, true, relatar));
    EXPECT_FALSE(fs::exists(arquivo));
    EXPECT_EQ(mensagens, std::vector<std::string>{deUtf8("PackDirectoryIntoFile :: ERRO\n\n "
                                                         "DIRETÓRIO \"") +
                                                  raiz + deUtf8("/nada\" não existe")});
}

// Texts may not hold "[STRID]" or ';' in their id or content, and data ids may not hold "[FILEID]"
// or ';'. Each refusal reports one message and creates no archive.
TEST_F(ArquivoEmpacotado, ReservedWordsAreRefused) {
    const std::string reservadoArquivo =
        deUtf8("Não é possível inserir Arquivo. Palavra(s) reservada(s) encontrada(s).\nNão é "
               "permitido inserir \"[FILEID]\" nem \";\" ");
    pasta.escrever("origem.bin", "o");
    EXPECT_FALSE(addStringToBinaryFile(arquivo, "a;b", "t", relatar));
    EXPECT_FALSE(addStringToBinaryFile(arquivo, "a[STRID]", "t", relatar));
    EXPECT_FALSE(addStringToBinaryFile(arquivo, "a", "x[STRID]y", relatar));
    EXPECT_FALSE(addStringToBinaryFile(arquivo, "a", "x;y", relatar));
    EXPECT_FALSE(addFileToBinaryFile(arquivo, "a[FILEID]", raiz + "/origem.bin", relatar));
    EXPECT_FALSE(addFileToBinaryFile(arquivo, "a;", raiz + "/origem.bin", relatar));
    EXPECT_EQ(mensagens.size(), 6u);
    EXPECT_EQ(mensagens.back(), reservadoArquivo);
    EXPECT_FALSE(fs::exists(arquivo));
    // A data record's id may hold the text tag, and its bytes anything.
    EXPECT_TRUE(addFileToBinaryFile(arquivo, "[STRID]", raiz + "/origem.bin"));
    EXPECT_FALSE(addFileToBinaryFile(arquivo, "falta", raiz + "/falta.bin"));
    EXPECT_EQ(*lerArquivo(arquivo), "[FILEID]=[STRID];1;o");
}

// The first record with an id wins, and ids are case-sensitive. Text and data lookups see only
// their own kind, so "x" gives "primeiro" as text and "D1" as data. The text of z stops at its
// NUL, giving "ab". Lookups for w and v fail because those records lie inside c's bytes. In
// "[STRID]=y;" the next text, "[STRID]=u", is read as y's length, which is not a number.
TEST_F(ArquivoEmpacotado, RecordsAreWalkedByTheirLengthsAndTheFirstOfAnIdWins) {
    escreverArquivo("\r\n" + texto("x", "primeiro") + texto("x", "segundo") +
                    std::string("[STRID]=z;5;ab\0cd", 17) + dados("x", "D1") + dados("x", "D2") +
                    dados("c", "[STRID]=w;1;W[FILEID]=v;1;V") + "[STRID]=y;" + texto("u", "U"));
    EXPECT_EQ(getStringFromBinaryFile(arquivo, "x"), "primeiro");
    EXPECT_EQ(getStringFromBinaryFile(arquivo, "z"), "ab");
    EXPECT_EQ(getStringFromBinaryFile(arquivo, "X"), "");
    // Records inside a record's bytes are contents, never records.
    EXPECT_EQ(getStringFromBinaryFile(arquivo, "w"), "");
    EXPECT_FALSE(extractFileFromBinaryFile(arquivo, "v", raiz + "/saida.bin"));
    // A record whose length is not a number ends the walk: nothing after it is read.
    EXPECT_EQ(getStringFromBinaryFile(arquivo, "y"), "");
    EXPECT_EQ(getStringFromBinaryFile(arquivo, "u"), "");
    ASSERT_TRUE(extractFileFromBinaryFile(arquivo, "x", raiz + "/saida.bin"));
    EXPECT_EQ(*lerArquivo(raiz + "/saida.bin"), "D1");
    EXPECT_FALSE(extractFileFromBinaryFile(arquivo, "nenhum", raiz + "/saida.bin"));
    EXPECT_FALSE(extractFileFromBinaryFile(raiz + "/falta.bka", "x", raiz + "/saida.bin"));
}

// Wildcard characters, brackets and a space in names are taken literally, and contents mimicking
// later fileid records or the closing records are restored as plain bytes.
TEST_F(ArquivoEmpacotado, NotesThatHoldRecordTagsAndWildcardNamesRoundTrip) {
    const std::string origem = criarPasta("notas");
    const std::map<std::string, std::string> arquivos{
        {"*l", "[FILEID]=dados_fileid1;3;BAD[FILEID]=dados_fileid2;3;BAD[STRID]=nome_fileid3;1;x"},
        {"?x", "[FILEID]=dados_fileid2;3;BAD[FILEID]=dados_fileid3;3;BAD"},
        {"[b]", "termina em [STRID]="},
        {"com espa\xE7o", "termina em [FILEID]="},
        {"sub/fim", "[STRID]=levelInfoPath;1;X[STRID]=number__of__files__packed;1;9"},
    };
    for (const auto& [nome, bytes] : arquivos)
        pasta.escrever("notas/" + nome, bytes);
    ASSERT_TRUE(PackDirectoryIntoFile(origem, arquivo, true, relatar));
    const std::string destino = criarPasta("destino");
    ASSERT_TRUE(UnPackFile(arquivo, destino, true, relatar));
    EXPECT_EQ(arvore(destino), arquivos);
    EXPECT_TRUE(mensagens.empty());
}

// The 254-byte name leaves no room for a temporary name beside it, so packing fails at its first
// step. The existing archive keeps its old bytes.
TEST_F(ArquivoEmpacotado, AFailedStartKeepsTheOldArchive) {
    const std::string notas = criarPasta("notas");
    pasta.escrever("notas/a.bbl", "a");
    // No temporary name fits beside a name this long, but the old file can still be appended to.
    const std::string nome = std::string(250, 'c') + ".bka";
    pasta.escrever(nome, "antigo");
    EXPECT_FALSE(PackDirectoryIntoFile(notas, raiz + "/" + nome, true, relatar));
    EXPECT_EQ(mensagens, std::vector<std::string>{
                             "PackDirectoryIntoFile :: ERRO\n\n addStringToBinaryFile FALHOU."});
    EXPECT_EQ(lerArquivo(raiz + "/" + nome), "antigo");
}

// An archive written inside the folder being packed is not packed into itself, so the count is 2.
TEST_F(ArquivoEmpacotado, AnArchiveInsideThePackedFolderIsSkipped) {
    const std::string notas = criarPasta("notas");
    pasta.escrever("notas/a.bbl", "a");
    pasta.escrever("notas/sub/b.bbl", "b");
    ASSERT_TRUE(PackDirectoryIntoFile(notas, notas + "/copia.bka", true, relatar));
    EXPECT_EQ(getStringFromBinaryFile(notas + "/copia.bka", "number__of__files__packed"), "2");
    const std::string destino = criarPasta("destino");
    ASSERT_TRUE(UnPackFile(notas + "/copia.bka", destino, true, relatar));
    EXPECT_EQ(arvore(destino),
              (std::map<std::string, std::string>{{"a.bbl", "a"}, {"sub/b.bbl", "b"}}));
}

// A disk that fills up while a note is restored: the note on disk is the old one, whole,
// not the new one's first half over the old one's tail.
TEST_F(ArquivoEmpacotado, ARestoreCutShortLeavesTheOldNoteWhole) {
    const std::string origem = criarPasta("origem");
    const std::string nova(100000, 'n');
    pasta.escrever("origem/1_esq.bbl", nova);
    ASSERT_TRUE(PackDirectoryIntoFile(origem, arquivo, true, relatar));
    const std::string destino = criarPasta("destino");
    const std::string antiga = "{\\rtf1 " + std::string(200000, 'a') + "}";
    pasta.escrever("destino/1_esq.bbl", antiga);
    {
        // While limite is alive, writes are capped at half the new note's size, so restoring the
        // note must fail partway.
        const LimiteDeGravacao limite(nova.size() / 2);
        EXPECT_FALSE(UnPackFile(arquivo, destino, true, relatar));
    }
    EXPECT_EQ(lerArquivo(destino + "/1_esq.bbl"), antiga);
    // The listing shows no temporary file left beside the note after the failure.
    EXPECT_EQ(listarArquivos(destino, "*"), (ListaDeLinhas{".", "..", "1_esq.bbl"}));
}

// Links to a FIFO and to /dev/null are replaced by regular files. An empty read from the pipe (0
// or -1) shows that nothing was written through the link.
TEST_F(ArquivoEmpacotado, RestoringReplacesLinksToPipesAndDevices) {
    const std::string origem = criarPasta("origem");
    pasta.escrever("origem/cano.bbl", "novo");
    pasta.escrever("origem/nulo.bbl", "novo");
    ASSERT_TRUE(PackDirectoryIntoFile(origem, arquivo, true, relatar));
    const std::string destino = criarPasta("destino");
    const std::string cano = raiz + "/cano";
    ASSERT_EQ(::mkfifo(cano.c_str(), 0600), 0);
    // A reader keeps the pipe open, so a write through the link could not block.
    const int leitor = ::open(cano.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leitor, 0);
    fs::create_symlink(cano, destino + "/cano.bbl");
    fs::create_symlink("/dev/null", destino + "/nulo.bbl");
    EXPECT_TRUE(UnPackFile(arquivo, destino, true, relatar));
    char lido[8];
    EXPECT_LE(::read(leitor, lido, sizeof lido), 0);
    ::close(leitor);
    for (const char* nome : {"/cano.bbl", "/nulo.bbl"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(destino + nome))) << nome;
        EXPECT_EQ(lerArquivo(destino + nome), "novo") << nome;
    }
}

// Writing into a linked folder, or creating a new folder below it, is refused, and the outside
// folder stays empty.
TEST_F(ArquivoEmpacotado, AFolderLinkedOutsideTheDestinationIsRefused) {
    const std::string destino = criarPasta("destino");
    const std::string fora = criarPasta("fora");
    fs::create_directory_symlink(fora, destino + "/sub");
    for (const std::string armazenado : {"N\\sub\\a.bbl", "N\\sub\\nova\\a.bbl"}) {
        mensagens.clear();
        escreverArquivo("\r\n" + texto("nome_fileid0", armazenado) + dados("dados_fileid0", "mal") +
                        texto("levelInfoPath", "N") + texto("number__of__files__packed", "1"));
        EXPECT_FALSE(UnPackFile(arquivo, destino, true, relatar)) << armazenado;
        // substr(2, rfind('\\')-1) drops "N\" and the file name. For "N\sub\a.bbl", rfind gives 5
        // and substr(2,4) is "sub\", so the reported folder is destino/sub/.
        const std::string pastaDoAlvo =
            destino + "/" +
            trocarCaractere(armazenado.substr(2, armazenado.rfind('\\') - 1), '\\', '/');
        EXPECT_EQ(mensagens, std::vector<std::string>{"UnPackFile :: ERRO\n\n Erro criando path [" +
                                                      pastaDoAlvo + "]"})
            << armazenado;
        EXPECT_TRUE(fs::is_empty(fora)) << armazenado;
    }
}

// A 300-byte component is too long for one name. fundo holds 161 'N's, and each one becomes the
// absolute destination, which makes the rewritten path far longer than 4096 bytes.
TEST_F(ArquivoEmpacotado, NamesTooLongFailWithTheMessages) {
    const std::string destino = criarPasta("destino");
    const std::string longo(300, 'd');
    struct Caso {
        const char* nome;
        std::string armazenado;
    };
    std::string fundo = "N";
    for (int i = 0; i < 40; ++i)
        fundo += "\\NNNN";
    const Caso casos[] = {
        {"a 300-byte folder name", "N\\" + longo + "\\a.bbl"},
        {"a path over 4096 bytes", fundo + "\\a.bbl"},
    };
    for (const Caso& c : casos) {
        mensagens.clear();
        escreverArquivo("\r\n" + texto("nome_fileid0", c.armazenado) + dados("dados_fileid0", "x") +
                        texto("levelInfoPath", "N") + texto("number__of__files__packed", "1"));
        EXPECT_FALSE(UnPackFile(arquivo, destino, true, relatar)) << c.nome;
        ASSERT_EQ(mensagens.size(), 1u) << c.nome;
        EXPECT_TRUE(
            mensagens[0].starts_with("UnPackFile :: ERRO\n\n Erro criando path [" + destino))
            << c.nome;
    }
    mensagens.clear();
    // A destination or source with a 300-byte last component is reported as not existing.
    EXPECT_FALSE(UnPackFile(arquivo, raiz + "/" + longo, true, relatar));
    EXPECT_FALSE(PackDirectoryIntoFile(raiz + "/" + longo, arquivo, true, relatar));
    EXPECT_EQ(mensagens,
              (std::vector<std::string>{deUtf8("UnPackFile :: ERRO\n\n DIRETÓRIO \"") + raiz + "/" +
                                            longo + deUtf8("\" não existe"),
                                        deUtf8("PackDirectoryIntoFile :: ERRO\n\n DIRETÓRIO \"") +
                                            raiz + "/" + longo + deUtf8("\" não existe")}));
}

// A length field that is empty, not a number, signed, padded, overflowing or larger than the bytes
// left makes the lookup fail. A record cut off before its length or its ';' fails the same way.
TEST_F(ArquivoEmpacotado, BrokenLengthFieldsAreFailures) {
    for (const char* campo : {"", "abc", "-1", "+1", " 1", "99999999999999999999999", "4"}) {
        escreverArquivo(std::string("[STRID]=a;") + campo + ";abc");
        EXPECT_EQ(getStringFromBinaryFile(arquivo, "a"), "") << campo;
        escreverArquivo(std::string("[FILEID]=a;") + campo + ";abc");
        EXPECT_FALSE(extractFileFromBinaryFile(arquivo, "a", raiz + "/saida.bin")) << campo;
    }
    escreverArquivo("[STRID]=a;3");
    EXPECT_EQ(getStringFromBinaryFile(arquivo, "a"), "");
    escreverArquivo("[STRID]=a");
    EXPECT_EQ(getStringFromBinaryFile(arquivo, "a"), "");
}

// Even rounds join pieces of records and odd rounds use random bytes, up to 59 parts each. The
// fixed seed 99 makes every run the same.
TEST_F(ArquivoEmpacotado, RandomArchivesNeverEscapeOrFail) {
    const std::vector<std::string> pedacos{"[STRID]=",
                                           "[FILEID]=",
                                           ";",
                                           "0",
                                           "1",
                                           "2",
                                           "3",
                                           "\\",
                                           "/",
                                           "..",
                                           "L",
                                           "nome_fileid0",
                                           "nome_fileid1",
                                           "dados_fileid0",
                                           "dados_fileid1",
                                           "levelInfoPath",
                                           "number__of__files__packed",
                                           "L\\a",
                                           "L\\..\\b",
                                           "\r\n",
                                           std::string(1, '\0')};
    std::mt19937 gerador(99);
    const std::string destino = criarPasta("d/e");
    for (int rodada = 0; rodada < 200; ++rodada) {
        std::string bytes;
        const int partes = static_cast<int>(gerador() % 60);
        for (int p = 0; p < partes; ++p)
            if (rodada % 2 == 0)
                bytes += pedacos[gerador() % pedacos.size()];
            else
                bytes += static_cast<char>(gerador() % 256);
        escreverArquivo(bytes);
        // Only that nothing escapes counts here, not whether the random archive restores.
        static_cast<void>(UnPackFile(arquivo, destino, true, relatar));
        getStringFromBinaryFile(arquivo, "nome_fileid0");
        static_cast<void>(
            extractFileFromBinaryFile(arquivo, "dados_fileid1", raiz + "/d/saida.bin"));
    }
    // Only the destination, its parent folder, the extracted output, the archive and dados may
    // exist under the root afterwards.
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
        const std::string caminho = e.path().string();
        EXPECT_TRUE(caminho.starts_with(destino) || caminho == raiz + "/d" ||
                    caminho == raiz + "/d/saida.bin" || caminho == arquivo ||
                    caminho == raiz + "/dados")
            << caminho;
    }
}

} // namespace
