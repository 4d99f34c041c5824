#pragma once

#include "platform/substituicao.h"
#include "tests/support/controle_por_nome.h"
#include "tests/support/pasta_temporaria.h"
#include "tests/support/respondedor_de_mensagens.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class JanelasDoLivro;
class Tfr_KORIMdesktop;
class Tfr_aberta;

// What a form test stands on, made afresh for each test function: a program folder of its
// own holding the test translation and the test language, the message box answered by a
// responder, and the sound and the shell replaced by recorders. Fakes go in only through
// scoped guards, so nothing stays replaced after the test. The book and the desktop are
// made when first asked for.
//   std::optional<AmbienteDeFormulario> ambiente;
//   void init() { ambiente.emplace(); }
//   void cleanup() { QVERIFY(ambiente->terminar()); ambiente.reset(); }
class AmbienteDeFormulario {
public:
    // What the program folder starts with: the test translation and language, or nothing
    // (for the windows that list what the folder holds).
    enum class Pasta { comTraducao, vazia };

    explicit AmbienteDeFormulario(Pasta conteudo = Pasta::comTraducao);
    ~AmbienteDeFormulario();
    AmbienteDeFormulario(const AmbienteDeFormulario&) = delete;
    AmbienteDeFormulario& operator=(const AmbienteDeFormulario&) = delete;

    // The open book on the test translation, at the size it has on an 800 by 600 screen.
    Tfr_aberta& livro();
    // The book made again, as the program's next start makes it (not the desktop's book).
    Tfr_aberta& reabrirLivro();
    // The desktop with its book made (the book is then the desktop's).
    Tfr_KORIMdesktop& desktop();
    // The book shown at Psalm 23:1, opening the given notebook on its pencils.
    Tfr_aberta& livroComBloco(JanelasDoLivro& janelas);
    // The book turned, without a sound, to a page: livroDaPagina is the book's livro_atual.
    void irPara(int livroDaPagina, int pagina);

    // A control of a window, found by its object name. A name no control has is the test's
    // own mistake, and ends the run at once.
    template <typename T> static T* controle(const QObject& janela, const char* nome) {
        return &::controle<T>(janela, nome);
    }
    // A control of the book, its panels and its kits.
    template <typename T> T* doLivro(const char* nome);
    // Closes the windows and tells whether the test used every answer it queued.
    [[nodiscard]] bool terminar();

    PastaDoProgramaTemporaria pasta;
    RespondedorDeMensagens caixa;
    // The sounds played and the files or addresses opened, in order.
    std::vector<std::string> sons;
    std::vector<std::string> abertos;

private:
    const QObject& janelaDoLivro();

    plataforma::Substituicao som_;
    plataforma::Substituicao shell_;
    std::unique_ptr<Tfr_aberta> livro_;
    std::unique_ptr<Tfr_KORIMdesktop> desktop_;
};

template <typename T> T* AmbienteDeFormulario::doLivro(const char* nome) {
    return controle<T>(janelaDoLivro(), nome);
}
