#pragma once

#include "engine/importacao_de_traducao.h"
#include "platform/janelas.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TLinguagemInterface;
namespace plataforma {
struct FimDoProcesso;
}

// Imports a reader's own translation through korim_importer: from a file, a folder of USFM
// files or an installed SWORD module. Stands above the translation window that owns it,
// which it tells of each translation made.
class Tfr_importar_traducao : public QDialog {
    Q_OBJECT

public:
    using AoImportar = std::function<void(const importacaoDeTraducao::Traducao&)>;
    Tfr_importar_traducao(QWidget& dono, AoImportar aoImportar);

    void aplicarLinguagem(const TLinguagemInterface& lingua);

    // While an import runs the window stays open.
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QPushButton* bt_arquivo;
    QPushButton* bt_pasta;
    QLabel* lb_modulo;
    QComboBox* cb_modulo;
    QPushButton* bt_importar_modulo;
    QProgressBar* pb_progresso;
    QLabel* lb_etapa;
    QPlainTextEdit* memo_relatorio;
    QPushButton* bt_fechar;

    void bt_arquivoClick();
    void bt_pastaClick();
    void bt_importar_moduloClick();
    void preencherModulos();
    void importar(const std::string& fonte);
    void terminar(const plataforma::FimDoProcesso& fim);
    void concluir(const importacaoDeTraducao::Resultado& resultado);
    // A step or report line of the importer's in the reader's language.
    QString noIdioma(const std::string& linha) const;
    // The last import's step, report and bar taken away.
    void limpar();
    void ocupar(bool ocupada);

    plataforma::AberturaDeJanela abertura_;
    AoImportar aoImportar_;
    bool importando_ = false;
    QString descricaoDoFiltro_;
    std::string falhaAoExecutar_;
    std::string pastaInvalida_;
    // The importer's phrases in the reader's language (UTF-8, as the importer writes), from
    // this line of the language file on.
    static constexpr int primeiraFrase = 21;
    std::vector<std::string> frases_;
};
