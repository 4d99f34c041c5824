#pragma once

#include "engine/arquivo_empacotado.h"
#include "engine/backup.h"
#include "engine/dados_abertos.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QStatusBar;
class TLinguagemInterface;

// Backup and restore of the reader's own data: the annotations (a packed archive of
// dados/notas), the marks of the current translation and the verse holder (copies of
// their files); and all of the reader's data exported to a folder of open files and
// imported back. Made by the desktop's button, shown modally and destroyed when closed.
class Tfr_backup : public QDialog {
    Q_OBJECT

public:
    explicit Tfr_backup(QWidget* pai = nullptr);

    // The captions, hints and status texts of linguagem_backup.bbl.
    void aplicarLinguagem(const TLinguagemInterface& lingua);

    // What a chooser was set to before it opened.
    struct Escolhedor {
        QString titulo;
        QString filtro;
        QString extensao;
    };
    const Escolhedor& ultimoEscolhedorParaSalvar() const { return salvar_; }
    const Escolhedor& ultimoEscolhedorParaAbrir() const { return abrir_; }

private:
    void bt_realizar_backup_anotacoesClick();
    void bt_restaurar_backup_anotacoesClick();
    void bt_realizar_backup_sublinhadosClick();
    void bt_restaurar_backup_sublinhadosClick();
    void bt_realizar_backup_porta_versiculosClick();
    void bt_restaurar_backup_porta_versiculosClick();
    void bt_exportar_tudoClick();
    void bt_importar_dadosClick();
    // A folder for the export or the import; none when the reader cancels.
    std::optional<std::string> escolherPastaDeDados(const QPushButton* botao);
    // The rows the import skipped, told to the reader.
    void mostrarIgnoradas(const std::vector<std::string>& ignoradas);
    // The archive's messages, told over this window.
    Funclib::Relator relatarNaCaixa();
    // Sets the chooser up and opens it; none when the reader cancels.
    std::optional<std::string> escolherParaSalvar(const char* titulo, const char* filtro,
                                                  backup::Tipo tipo);
    std::optional<std::string> escolherParaAbrir(const char* filtro, backup::Tipo tipo);
    void mostrarStatus(const QString& texto);
    void concluir(bool feito);
    void concluir(backup::Resultado resultado);
    void copiarParaBackup(const std::string& origem, const char* titulo, const char* filtro,
                          backup::Tipo tipo);
    void restaurarCopia(const std::string& destino, const char* filtro, backup::Tipo tipo);

    Escolhedor salvar_;
    Escolhedor abrir_;
    // The status texts while the work runs and when it has ended, from the language file.
    QString textoTrabalhando_;
    QString textoConcluido_;
    std::string perguntaDaImportacao_;
    dadosAbertos::Textos textos_;

    QPushButton* bt_realizar_backup_anotacoes;
    QPushButton* bt_realizar_backup_sublinhados;
    QPushButton* bt_realizar_backup_porta_versiculos;
    QPushButton* bt_restaurar_backup_anotacoes;
    QPushButton* bt_restaurar_backup_sublinhados;
    QPushButton* bt_restaurar_backup_porta_versiculos;
    QPushButton* bt_exportar_tudo;
    QPushButton* bt_importar_dados;
    QStatusBar* status;
};
