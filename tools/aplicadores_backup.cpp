#include "engine/linguagem_interface.h"
#include "language/aplicador.h"
#include "tools/aplicadores_das_ferramentas.h"
#include "tools/backup.h"

#include <QPushButton>

namespace aplicadores {

void aplicarBackup(const TLinguagemInterface& lingua, Tfr_backup& b) {
    using namespace aplicador;
    aplicar(lingua.lerArquivo("linguagem_backup.bbl"),
            {legenda(1, &b), legenda(2, b.bt_realizar_backup_anotacoes),
             dica(3, b.bt_realizar_backup_anotacoes), legenda(4, b.bt_restaurar_backup_anotacoes),
             dica(5, b.bt_restaurar_backup_anotacoes), legenda(6, b.bt_realizar_backup_sublinhados),
             dica(7, b.bt_realizar_backup_sublinhados),
             legenda(8, b.bt_restaurar_backup_sublinhados),
             dica(9, b.bt_restaurar_backup_sublinhados),
             legenda(10, b.bt_realizar_backup_porta_versiculos),
             dica(11, b.bt_realizar_backup_porta_versiculos),
             legenda(12, b.bt_restaurar_backup_porta_versiculos),
             dica(13, b.bt_restaurar_backup_porta_versiculos), slot(14, &b.textoTrabalhando),
             slot(15, &b.textoConcluido)});
}

} // namespace aplicadores
