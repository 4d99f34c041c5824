/*
 * Fills the backup window's captions, hints and status texts from linguagem_backup.bbl. It also
 * takes the open-data texts of the same language, which the export, the import and the list of
 * skipped lines use later. Each entry pairs a line number of the file with a control or with a
 * member that holds text for later messages.
 */
#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "tools/backup.h"

#include "engine/dados_abertos.h"

#include <QPushButton>

void Tfr_backup::aplicarLinguagem(const TLinguagemInterface& lingua) {
    using namespace aplicador;
    // Kept in textos_ and handed to every export and import and to the heading of the
    // skipped-lines message.
    textos_ = dadosAbertos::textosDoIdioma(lingua);
    aplicar(lingua.lerArquivo("linguagem_backup.bbl"),
            {legenda(1, this),
             legenda(2, bt_realizar_backup_anotacoes),
             dica(3, bt_realizar_backup_anotacoes),
             legenda(4, bt_restaurar_backup_anotacoes),
             dica(5, bt_restaurar_backup_anotacoes),
             legenda(6, bt_realizar_backup_sublinhados),
             dica(7, bt_realizar_backup_sublinhados),
             legenda(8, bt_restaurar_backup_sublinhados),
             dica(9, bt_restaurar_backup_sublinhados),
             legenda(10, bt_realizar_backup_porta_versiculos),
             dica(11, bt_realizar_backup_porta_versiculos),
             legenda(12, bt_restaurar_backup_porta_versiculos),
             dica(13, bt_restaurar_backup_porta_versiculos),
             slot(14, &textoTrabalhando_),
             slot(15, &textoConcluido_),
             legenda(16, bt_exportar_tudo),
             dica(17, bt_exportar_tudo),
             legenda(18, bt_importar_dados),
             dica(19, bt_importar_dados),
             slot(20, &perguntaDaImportacao_)});
}
