#pragma once

#include "forms/caixa_de_mensagem.h"
#include "platform/substituicao.h"

#include <QTest>
#include <deque>
#include <string>
#include <vector>

// The message box of a form test, for as long as the object lives: every box a window
// shows is recorded with its kind, text and owner, and each question takes the next
// answer the test queued beforehand. A question with no answer queued fails the test at
// once; the fixture checks at the end of each test that no answer was left unused.
class RespondedorDeMensagens {
public:
    using Tipo = caixaDeMensagem::Tipo;
    using Resposta = caixaDeMensagem::Resposta;

    struct Mensagem {
        Tipo tipo;
        std::string texto;
        const QWidget* dono;
    };

    RespondedorDeMensagens()
        : substituicao_(caixaDeMensagem::substituirCaixa,
                        [this](const QWidget* dono, Tipo tipo, const std::string& texto) {
                            return responder(dono, tipo, texto);
                        }) {}

    // The answers to the next questions, in order.
    void responder(Resposta resposta) { respostas_.push_back(resposta); }
    void responder(bool sim) { responder(sim ? Resposta::sim : Resposta::nao); }

    const std::vector<Mensagem>& mensagens() const { return mensagens_; }
    // The texts of every box, in order.
    std::vector<std::string> textos() const {
        std::vector<std::string> t;
        for (const Mensagem& m : mensagens_)
            t.push_back(m.texto);
        return t;
    }
    bool vazio() const { return mensagens_.empty(); }
    const std::string& ultimo() const { return mensagens_.back().texto; }
    void esquecer() { mensagens_.clear(); }
    std::size_t respostasPendentes() const { return respostas_.size(); }

private:
    Resposta responder(const QWidget* dono, Tipo tipo, const std::string& texto) {
        mensagens_.push_back({tipo, texto, dono});
        if (tipo == Tipo::mensagem || tipo == Tipo::erro)
            return Resposta::sim;
        if (respostas_.empty()) {
            QTest::qFail(("question with no answer queued: " + texto).c_str(), __FILE__, __LINE__);
            return Resposta::cancelar;
        }
        const Resposta resposta = respostas_.front();
        respostas_.pop_front();
        return resposta;
    }

    std::deque<Resposta> respostas_;
    std::vector<Mensagem> mensagens_;
    plataforma::Substituicao substituicao_;
};
