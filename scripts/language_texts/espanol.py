"""Spanish interface texts.

Each list holds the lines of one language file, in file order; the comment
after a line names the control or text slot that line feeds.  Edit here and
run scripts/make_language_files.py to rewrite dados/linguagens/Espanol.
"""

FOLDER = "Espanol"

FILES = {}

FILES["linguagem_desktop.bbl"] = [
    "Consejos rápidos",  # 1 hint bt_dicas_rapidas
    "Consejo del día",  # 2 hint bt_dica_do_dia
    "Copia de seguridad de las notas, las marcas y el Portaversículos",  # 3 hint bt_backup
    "Color de fondo del escritorio",  # 4 hint bt_cor_do_fundo
    "Elegir color...",  # 5 menu_cor_do_fundo__escolher_cor
    "Color aleatorio",  # 6 menu_cor_do_fundo__cor_aleatoria
    "Color tomado de la portada",  # 7 menu_cor_do_fundo__cor_pela_capa
    "Música de fondo",  # 8 hint bt_fundo_musical
    "Cambiar la portada de la Biblia",  # 9 hint bt_skin
    "Lista de las notas guardadas",  # 10 hint bt_bloco_de_notas
    "Portaversículos: sus versículos favoritos",  # 11 hint bt_porta_versiculos
    "Abrir la Biblia en una página al azar",  # 12 hint bt_pag_aleatoria
    "Índice digital: abrir la Biblia en el índice",  # 13 hint bt_indice_digital
    "Minimizar",  # 14 hint bt_minimizar
    "Cerrar Korim",  # 15 hint bt_fechar
    "Ocultar la barra de herramientas",  # 16 hint of the arrow click (bar shown)
    "Mostrar la barra de herramientas",  # 17 slot: other hint of click (bar tucked away)
    "Idioma y traducción de la Biblia",  # 18 hint bt_idioma
    "Imagen de fondo del escritorio",  # 19 hint bt_imagem_de_fundo
    "Abrir imagen...",  # 20 it_abrir_imagem_de_fundo
    "Centrada",  # 21 it_img_fundo_centralizado
    "En mosaico",  # 22 it_img_fundoLadoalado1
    "Expandida",  # 23 it_img_fundo_Expandido1
    "Quitar imagen",  # 24 it_img_fundo_Limpar1
    "Ocultar el escritorio",  # 25 hint bt_esconderDesktop
    "Minimizar al área de notificación",  # 26 hint bt_trayIcon
    "Restaurar Korim",  # 27 popTray MenuItem1
    "Salir",  # 28 popTray MenuItem3
    "Maximizar / restaurar",  # 29 hint bt_maximizar_restaurar
    "Historial de los versículos visitados",  # 30 hint bt_historico_ultimas_acoes
]

FILES["linguagem_dialogs.bbl"] = [
    "Imágenes (*.jpg;*.jpeg;*.png;*.bmp;*.ico)|*.jpg;*.jpeg;*.png;*.bmp;*.ico"
    "|Imágenes JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Imágenes PNG (*.png)|*.png"
    "|Mapas de bits (*.bmp)|*.bmp|Iconos (*.ico)|*.ico",  # 1 filter of AbrirFiguraDialog
    "Elija una imagen para la portada de la Biblia",  # 2 title of AbrirFiguraDialog
    "Diálogos de archivo",  # 3 not read
]

FILES["linguagem_dicas_rapidas.bbl"] = [
    "Consejos Rápidos",  # 1 window caption
    "Conozca las principales funciones de Korim",  # 2 lb_titulo
    # 3-18 grid_help, row by row: column 1, column 2
    "Pasar páginas",
    "Flechas izquierda y derecha del teclado, o las flechas grandes del libro.",
    "Cambiar de libro",
    "Flecha arriba: libro siguiente. Flecha abajo: libro anterior.",
    "Índice digital",
    "Botón I o Ctrl+I: elija el libro, el capítulo y el versículo.",
    "Búsqueda",
    "En el índice, escriba una palabra o frase y vea dónde aparece.",
    "Resaltadores",
    "Elija un lápiz y seleccione el texto; la goma borra la marca.",
    "Marcadores",
    "Los botones M rojo y verde guardan la página donde se detuvo.",
    "Notas",
    "Haga clic en el lápiz de una página para escribir una nota sobre ella.",
    "Portaversículos",
    "Guarde sus versículos favoritos, cada uno con su propio comentario.",
    "Abrir la Biblia",  # 19 bt_abrir_biblia
    "Cerrar",  # 20 bt_fechar
    "No volver a mostrar estos consejos",  # 21 cb_nao_mostrar_mais
]

FILES["linguagem_capa_biblica.bbl"] = [
    "Acerca de Korim",  # 1 hint bt_sobre
    "Salir de Korim",  # 2 hint bt_fechar
    "¿Desea salir de Korim?",  # 3 slot: quit question (Left arrow or Backspace)
    "Mostrar el escritorio",  # 4 hint bt_verDesktop
]

FILES["linguagem_backup.bbl"] = [
    "Copia de Seguridad",  # 1 window caption
    "Respaldar Notas",  # 2 caption bt_realizar_backup_anotacoes
    "Guardar todas sus notas en un archivo de copia de seguridad (.bka)",  # 3 hint
    "Restaurar Notas",  # 4 caption bt_restaurar_backup_anotacoes
    "Recuperar sus notas de un archivo de copia de seguridad (.bka)",  # 5 hint
    "Respaldar Marcas",  # 6 caption bt_realizar_backup_sublinhados
    "Guardar las marcas de color de la traducción actual en un archivo de copia de seguridad (.bks)",  # 7 hint
    "Restaurar Marcas",  # 8 caption bt_restaurar_backup_sublinhados
    "Recuperar las marcas de la traducción actual de un archivo de copia de seguridad (.bks)",  # 9 hint
    "Respaldar Portaversículos",  # 10 caption bt_realizar_backup_porta_versiculos
    "Guardar los versículos y comentarios del Portaversículos en un archivo de copia de seguridad (.bpv)",  # 11 hint
    "Restaurar Portaversículos",  # 12 caption bt_restaurar_backup_porta_versiculos
    "Recuperar el Portaversículos de un archivo de copia de seguridad (.bpv)",  # 13 hint
    "Procesando, espere...",  # 14 slot: status while working
    "Operación terminada.",  # 15 slot: status when done
    "Exportar todo…",  # 16 caption bt_exportar_tudo
    "Guardar marcas, notas, marcadores, Porta Versículos e historial en una carpeta, en archivos abiertos (CSV, Markdown, HTML)",  # 17 hint bt_exportar_tudo
    "Importar…",  # 18 caption bt_importar_dados
    "Recuperar los datos de una carpeta exportada",  # 19 hint bt_importar_dados
    "¿Unir los datos de la carpeta a los que ya tiene? Elija No para reemplazarlos por los de la carpeta. Antes se hace una copia de seguridad de los datos actuales.",  # 20 slot: merge or replace question
    "Filas que no se pudieron leer:",  # 21 slot: heading of the rows skipped
    "rojo",  # 22 slot: red pen
    "verde",  # 23 slot: green pen
    "azul",  # 24 slot: blue pen
    "borrador",  # 25 slot: eraser
    "Marcas",  # 26 slot: section, marks
    "Notas",  # 27 slot: section, notes
    "Marcadores",  # 28 slot: section, bookmarks
    "Porta Versículos",  # 29 slot: section, verse holder
    "Historial",  # 30 slot: section, history
    "Mis datos de Korim",  # 31 slot: title of the readable page
    "Página",  # 32 slot: page
    "columna izquierda",  # 33 slot: left column
    "columna derecha",  # 34 slot: right column
    "Marcador",  # 35 slot: bookmark
    "No se pudo escribir:",  # 36 slot: message before a path not written
    "No se pudo leer:",  # 37 slot: message before a path not read
    "no es una marca (chave, inicio, tamanho, letra)",  # 38 slot: reason, not a mark
    "no es un marcador (marcador 1 o 2, ligado, livro_indice, pagina, referencia)",  # 39 slot: reason, not a bookmark
    "no es un versículo del Porta Versículos (livro_indice, capitulo, versiculo, comentario)",  # 40 slot: reason, not a held verse
    "no es una entrada del historial (data, hora, livro_indice, capitulo, versiculo, ferramenta_codigo)",  # 41 slot: reason, not a history entry
    "comillas abiertas y nunca cerradas",  # 42 slot: reason, quote never closed
    "la nota no se pudo leer",  # 43 slot: reason, note unreadable
    "archivo demasiado grande para leerlo",  # 44 slot: reason, file too large
]

FILES["linguagem_caixa_de_musica.bbl"] = [
    "Música de Fondo",  # 1 window caption
    "Elija la música:",  # 2 lb_fundo_musical
    "Abrir...",  # 3 caption bt_abrir_musica
    "Elegir un archivo de música (WAV, MP3 o MIDI) de cualquier carpeta",  # 4 hint
    "Repetir la música",  # 5 check_repetir
    "Reproducir al iniciar Korim",  # 6 check_tocar_na_inicializacao
    "Reproducir",  # 7 caption bt_play
    "Reproducir la música elegida",  # 8 hint
    "Detener",  # 9 caption bt_stop
    "Detener la música",  # 10 hint
    "Cerrar",  # 11 caption bt_fechar
    "Cerrar esta ventana (la música sigue sonando)",  # 12 hint
    "Archivos de música (*.wav;*.mp3;*.mid)|*.wav;*.mp3;*.mid|Archivos WAV (*.wav)|*.wav"
    "|Archivos MP3 (*.mp3)|*.mp3|Archivos MIDI (*.mid)|*.mid",  # 13 filter of abrir_musica
    "Elija una música",  # 14 title of abrir_musica
]

FILES["linguagem_notas.bbl"] = [
    "Editar",  # 1 caption bt_edit
    "Editar la nota seleccionada",  # 2 hint
    "Eliminar",  # 3 caption bt_del
    "Eliminar la nota seleccionada",  # 4 hint
    "Guardar",  # 5 caption bt_gravar
    "Guardar los cambios de esta nota",  # 6 hint
    "Cerrar la lista de notas",  # 7 hint bt_fechar
    "Lista",  # 8 caption bt_back_to_menu
    "Volver a la lista de notas",  # 9 hint
    "Nota anterior",  # 10 hint bt_esq
    "Nota siguiente",  # 11 hint bt_dir
    "Columna Derecha",  # 12 slot: side word of a right-page note
    "Columna Izquierda",  # 13 slot: side word of a left-page note
    "Todavía no tiene notas guardadas.",  # 14 slot: message when there is none
    "¿Realmente desea eliminar esta nota?",  # 15 slot: question before deleting
    "Notas",  # 16 window caption
    "Nota seleccionada",  # 17 name re_view
]

FILES["linguagem_porta_versiculos.bbl"] = [
    "Portaversículos",  # 1 window caption (also print-job title)
    "Mostrar al iniciar Korim",  # 2 check_exibir_na_inicializacao
    "Versículo anterior",  # 3 hint bt_anterior
    "Versículo siguiente",  # 4 hint bt_proximo
    "Al azar",  # 5 caption bt_aleatorio
    "Mostrar un versículo cualquiera de su colección",  # 6 hint
    "Copiar",  # 7 caption bt_copiar
    "Copiar el versículo mostrado al portapapeles",  # 8 hint
    "Imprimir",  # 9 caption bt_imprimir_versiculo
    "Imprimir el versículo mostrado",  # 10 hint
    "Cerrar",  # 11 caption bt_fechar
    "Cerrar el Portaversículos",  # 12 hint
    "Expandir: comentario, lista y agregar versículos",  # 13 hint bt_click, holder collapsed
    "Contraer el Portaversículos",  # 14 hint bt_click, holder expanded
    "Comentario:",  # 15 label_comentario
    "Versículos guardados:",  # 16 label_conteudo
    "Guardar",  # 17 caption bt_gravar_comentario
    "Guardar el comentario del versículo mostrado",  # 18 hint
    "Borrar",  # 19 caption bt_clear
    "Borrar el comentario del versículo mostrado",  # 20 hint
    "Agregar",  # 21 caption bt_incluir
    "Agregar un versículo: elija el libro y escriba el capítulo y el versículo",  # 22 hint
    "Guardar",  # 23 caption bt_gravar_versiculo
    "Guardar el nuevo versículo en su colección",  # 24 hint
    "Quitar el versículo seleccionado de su colección",  # 25 hint bt_delete
    "¿Realmente desea quitar este versículo del Portaversículos?",  # 26 slot: remove question
    # 27-34 cb_periodicidade, intervals none, 1, 2, 4, 7, 15, 30 minutes, 1 hour
    "No mostrar automáticamente",
    "Mostrar cada minuto",
    "Mostrar cada 2 minutos",
    "Mostrar cada 4 minutos",
    "Mostrar cada 7 minutos",
    "Mostrar cada 15 minutos",
    "Mostrar cada 30 minutos",
    "Mostrar cada hora",
    "¿Desea borrar el comentario de este versículo?",  # 35 slot: clear-comment question
    "Escriba el capítulo y el versículo",  # 36 slot: chapter or verse empty ("!" is added)
    "Este versículo no existe en la traducción actual. Revise el capítulo y el versículo.",  # 37 slot
    "Este versículo ya está en el Portaversículos",  # 38 slot: already there ("!" is added)
    "Imprimir la lista de versículos",  # 39 hint bt_imprimir_lista
    "¿Desea imprimir la lista de los [X] versículos del Portaversículos?",  # 40 slot
    "Versículo mostrado",  # 41 name view
]

FILES["linguagem_sobre.bbl"] = [
    "Acerca de Korim",  # 1 window caption
    "Léame",  # 2 caption bt_leiame
    "OK",  # 3 caption bt_ok
    "Korim [sVersion] - Léame",  # 4 slot: caption of the read-me window
    "Korim es un programa gratuito para leer y estudiar la Santa Biblia. "
    "Puede copiarlo y regalarlo libremente. ¡Que Dios le bendiga!",  # 5 memo_mensagem
]

FILES["linguagem_pop_up_cols.bbl"] = [
    "Ir al libro...",  # 1 item 1: go to book
    "Copiar",  # 2 item 3: copy
    "Seleccionar todo y copiar",  # 3 item 4: select all and copy
    "Anotar en esta página",  # 4 item 6: annotate
    "Imprimir esta página",  # 5 item 7: print the column
    "Cerrar la Biblia",  # 6 item 9: close the book
]

FILES["linguagem_indice_digital.bbl"] = [
    "Índice Digital",  # 1 label_titulo_do_indice
    "Antiguo Testamento",  # 2 label_at
    "Nuevo Testamento",  # 3 label_nt
    "Elija un libro del Antiguo Testamento",  # 4 hint cb_livro_at
    "Elija un libro del Nuevo Testamento",  # 5 hint cb_livro_nt
    "Elija un capítulo de",  # 6 slot W1: "<W1> <book>"
    "Elija un versículo del capítulo",  # 7 slot W2: "<W2> <chapter> <W3> <book>"
    "de",  # 8 slot W3
    "Abrir la Biblia en el versículo elegido",  # 9 hint bt_ok_do_at and bt_ok_do_nt
    "Opciones:",  # 10 label_opcoes
    # 11-14 cb_opcoes: search, HTML export, print, preferences
    "Buscar en la Biblia",
    "Exportar a HTML",
    "Imprimir",
    "Preferencias",
    # 15-16 names of the chapter and verse lists, here and in the print and export panels
    "Capítulo",
    "Versículo",
]

FILES["linguagem_ferramenta_busca.bbl"] = [
    "Búsqueda",  # 1 gb_busca
    "Buscar:",  # 2 label_op_busca_procurar
    "Buscar la palabra o frase escrita",  # 3 hint bt_procurar
    "Búsqueda exacta",  # 4 caption cb_exata
    "Busca la frase exactamente como se escribió",  # 5 hint
    "Búsqueda flexible",  # 6 caption cb_busca_flex
    "Busca las palabras en cualquier orden, sin distinguir acentos ni mayúsculas",  # 7 hint
    "Elija si el versículo debe contener todas las palabras escritas o al menos una de ellas",  # 8 hint rd_busca_flex
    "Todas las palabras",  # 9 rd_busca_flex item 0
    "Cualquier palabra",  # 10 rd_busca_flex item 1
    "Búsqueda inmediata",  # 11 caption cb_imediata
    "Inicia la búsqueda sola mientras escribe, sin hacer clic en el botón de buscar",  # 12 hint
    "Palabra completa",  # 13 caption cb_palavra_inteira
    "Encuentra solo la palabra completa, no partes de otras palabras",  # 14 hint
    "Distinguir mayúsculas",  # 15 caption cb_diferenciar_maiusculas_de_minusculas
    "Distingue las letras mayúsculas de las minúsculas",  # 16 hint
    "En toda la Biblia",  # 17 radio_busca_biblia_toda
    "En el Antiguo Testamento",  # 18 radio_busca_at
    "En el Nuevo Testamento",  # 19 radio_busca_nt
    "Imprimir la lista de resultados",  # 20 hint bt_imprimir_lista_de_ocorrencias
    "Escriba una palabra o frase para buscar.",  # 21 slot T-empty
    "Buscando, espere por favor...",  # 22 slot T-busy
    "versículo(s) encontrado(s)",  # 23 slot T-word: "<count> <T-word>."
    "No se encontró ningún versículo.",  # 24 slot T-none
    "Haga doble clic en un resultado para ver el versículo.",  # 25 not read
    "Ampliar la lista de resultados",  # 26 hint bt_expandir_lista_de_referencias_encontradas
    "Reducir la lista de resultados",  # 27 slot: its other hint
    "Haga clic para buscar",  # 28 slot T-hint: '<T-hint> "<term>" <scope>.'
    "Desde",  # 29 radio_busca_int: "<line 29> <book> <line 30> <book>"
    "hasta",  # 30 lb_busca_ate
    "Versículos encontrados",  # 31 name of the results grid
]

FILES["linguagem_ferramenta_biblia2html.bbl"] = [
    "Exportar a HTML",  # 1 gb_exportar2html
    "Libro:",  # 2 lb_exp_html
    "Elija el libro que desea exportar",  # 3 hint cb_livro_a_exportar_para_html
    "Libro completo",  # 4 radio_livro_inteiro_blb2html
    "Pasaje",  # 5 radio_trecho_blb2html
    "Desde",  # 6 lb_exp_html_de
    "hasta",  # 7 lb_exp_html_ate
    "Fuente:",  # 8 lb_exp_html_fonte
    "Fondo:",  # 9 lb_exp_html_cor_fundo
    "Exportar",  # 10 caption bt_exportar_para_html
    "Guardar el libro o pasaje elegido como página HTML",  # 11 hint
]

FILES["linguagem_opcao_preferencias.bbl"] = [
    "Preferencias",  # 1 gb_preferencias
    "Guardar el nombre del dueño de esta Biblia",  # 2 hint bt_gravar_pretence_a1
    "Fuente del texto",  # 3 caption bt_definir_fonte
    "Elegir la fuente, el tamaño y el color del texto bíblico",  # 4 hint
    "Elegir la fuente del nombre del dueño",  # 5 hint bt_fonte_pertence_a
    "Idioma y traducción",  # 6 caption bt_definir_idioma
    "Esta Biblia pertenece a:",  # 7 label_mini_pertence_a
    "Color de página",  # 8 caption bt_definir_cor_de_fundo_das_paginas
]

FILES["linguagem_ferramenta_impressao.bbl"] = [
    "Impresión",  # 1 gb_impressao
    "Libro:",  # 2 lb_imprimir
    "Elija el libro que desea imprimir",  # 3 hint cb_livro_a_imprimir
    "Libro completo",  # 4 radio_livro_inteiro
    "Capítulo completo",  # 5 radio_imprimir_capitulo_inteiro
    "Parte de un capítulo",  # 6 radio_imprimir_trecho_de_um_capitulo
    "Pasaje entre capítulos",  # 7 radio_trecho
    "Capítulo",  # 8 lb_imprimir_cap
    "desde",  # 9 lb_imprimir_cap_de and lb_imprimir_de
    "hasta",  # 10 lb_imprimir_cap_ate and lb_imprimir_ate
    "Imprimir",  # 11 caption bt_imprimir_especial
    "Haga clic para imprimir el libro o pasaje bíblico elegido",  # 12 hint
]

FILES["linguagem_ferramenta_marcador.bbl"] = [
    "Marcador rojo: marca esta página",  # 1 hint bt_marcador
    "Marcador verde: marca esta página",  # 2 hint bt_marcador2
    "Ir a la página del marcador rojo",  # 3 hint img_mini_marcador
    "Ir a la página del marcador verde",  # 4 hint img_mini_marcador2
    "Desactivar el marcador de esta página",  # 5 hint bt_desativar_marcador
    "¿Desea desactivar este marcador?",  # 6 slot: switch-off question
]

FILES["linguagem_pag_aberta.bbl"] = [
    "Ir al índice (Ctrl+I)",  # 1 hint bt_ir_para_o_indice
    "Libro anterior (flecha abajo)",  # 2 hint bt_livro_a_esquerda
    "Página anterior (flecha izquierda)",  # 3 hint bot_seta_esquerda
    "Imprimir la página izquierda",  # 4 hint bt_print_left
    "Nota de esta página: el lápiz crea una nueva, el clip abre la que ya escribió",  # 5 hint pencils and clips
    "Libro siguiente (flecha arriba)",  # 6 hint bt_livro_a_direita
    "Página siguiente (flecha derecha o barra espaciadora)",  # 7 hint bot_seta_direita
    "Imprimir la página derecha",  # 8 hint bt_print_right
    "Letra más pequeña",  # 9 hint bt_zoom_fonte_menos
    "Letra más grande",  # 10 hint bt_zoom_fonte_mais
    "Cerrar la Biblia",  # 11 hint bt_fechar
    "Esta Biblia pertenece a",  # 12 slot: owner line ("<line 12>: <name>")
    "LA SANTA",  # 13 label_pag2d_abibliasagrada, first line
    "BIBLIA",  # 14 label_pag2d_abibliasagrada, second line
    "Contiene el Antiguo y el Nuevo Testamento",  # 15 label_pag2d_antigoenovotestamento
    "Programa desarrollado por",  # 16 label_pag2d_programadapor: "<line 16> <author>"
    "Visite el sitio web de Korim",  # 17 hint label_pag2d_link_site
    "Elija a la derecha el libro, el capítulo y el versículo y haga clic en el botón para abrir la Biblia allí. "
    "En Opciones encontrará la búsqueda, la exportación a HTML, la impresión y las preferencias.",  # 18 memo_pag3e
    "Versión",  # 19 label_pag2d_versao: "<line 19>" LF "6.7"
    "Mostrar el escritorio",  # 20 hint bt_verDesktop
    "¡No olvide orar antes de leer la Biblia!",  # 21 lb_nao_esqueca_de_orar_antes_de_ler_a_biblia
    "Pertenece A",  # 22 label_titulo_pertence_a
    "Página izquierda",  # 23 name col1
    "Página derecha",  # 24 name col2
]

FILES["linguagem_kit_marca_textos.bbl"] = [
    "Goma de borrar: quita las marcas del texto que seleccione",  # 1 hint borracha
    "Lápiz rojo: seleccione un texto para marcarlo en rojo",  # 2 hint lapis_vermelho
    "Lápiz verde: seleccione un texto para marcarlo en verde",  # 3 hint lapis_verde
    "Lápiz azul: seleccione un texto para marcarlo en azul",  # 4 hint lapis_azul
    "Puntero: vuelve al cursor normal, sin marcar",  # 5 hint ponteiro
    "Borrar todas las marcas de la página izquierda",  # 6 hint bt_del_marcas_esq
    "Borrar todas las marcas de la página derecha",  # 7 hint bt_del_marcas_dir
    "¿Desea borrar todas las marcas de esta página, columna",  # 8 slot: "<line 8> esquerda?" / "direita?"
]

FILES["linguagem_caixa1.bbl"] = [
    "Resultado anterior",  # 1 hint bt_vers_anterior
    "Resultado siguiente",  # 2 hint bt_prox_versiculo
    "Ver Capítulo",  # 3 caption bt_ver_capitulo
    "Mostrar el capítulo completo de este versículo",  # 4 hint
    "Abrir en la Biblia",  # 5 caption bt_Abrir_na_pagina
    "Abrir la Biblia en la página de este versículo",  # 6 hint
    "Copiar Versículo",  # 7 caption bt_copiar
    "Copiar el texto al portapapeles",  # 8 hint
    "Imprimir",  # 9 caption bt_print
    "Imprimir el texto mostrado",  # 10 hint
    "Fondo",  # 11 caption bt_fundo
    "Cambiar el color de fondo del texto",  # 12 hint
    "Fuente",  # 13 caption bt_fonte
    "Cambiar la fuente del texto",  # 14 hint
    "Cerrar",  # 15 caption bt_fechar
    "Cerrar esta ventana (Esc)",  # 16 hint
    "Llevar los botones a la parte superior de la ventana",  # 17 hint bt_alinhar_menu (bar at the bottom)
    "Llevar los botones a la parte inferior de la ventana",  # 18 slot: its other hint
    "Portaversículos",  # 19 caption bt_copiar_porta_versiculo
    "Guardar este versículo en el Portaversículos",  # 20 hint
]

FILES["linguagem_bloco_de_notas.bbl"] = [
    "Bloc de Notas",  # 1 window caption of Tfr_anotacoes
    "Deshacer",  # 2 Desfazer1
    "Cortar",  # 3 Recortar1
    "Copiar",  # 4 Copiar1
    "Pegar",  # 5 colar1
    "Eliminar",  # 6 Excluir1
    "Seleccionar todo",  # 7 Selecionartudo1
    "Imprimir",  # 8 Imprimir1
    "Notas",  # 9 window caption of Tfr_sub_menu_do_bloco_de_notas
    "Borrar",  # 10 caption bt_limpar
    "Borrar todo el texto de esta nota",  # 11 hint
    "Imprimir",  # 12 caption bt_imprimir
    "Imprimir esta nota",  # 13 hint
    "Fondo",  # 14 caption bt_cor_de_fundo
    "Cambiar el color de fondo del bloc de notas",  # 15 hint
    "Fuente",  # 16 caption bt_fonte
    "Cambiar la fuente del texto seleccionado o de lo que escriba a continuación",  # 17 hint
    "Copiar",  # 18 caption bt_copiar
    "Copiar el texto seleccionado",  # 19 hint
    "Pegar",  # 20 caption bt_colar
    "Pegar el texto del portapapeles",  # 21 hint
    "Fecha y hora",  # 22 caption bt_data_e_hora
    "Añadir la fecha y la hora actuales al final de la nota",  # 23 hint
    "Eliminar",  # 24 caption bt_excluir
    "Eliminar esta nota",  # 25 hint
    "Guardar",  # 26 caption bt_gravar
    "Guardar la nota y cerrar el bloc de notas",  # 27 hint
    "Cancelar",  # 28 caption bt_cancelar
    "Cerrar el bloc de notas sin guardar los cambios",  # 29 hint
    "¿Realmente desea eliminar esta nota?",  # 30 slot: delete question
]

FILES["linguagem_idioma.bbl"] = [
    "Idioma y Traducción",  # 1 window caption
    "Idioma de la interfaz",  # 2 gb_interface
    "Traducción de la Biblia",  # 3 gb_traducao
    "OK",  # 4 bt_ok
    "Cancelar",  # 5 bt_cancelar
    "Idioma de la traducción",  # 6 name cb_traducao_biblica_atual
    "Versión de la traducción",  # 7 name cb_versao_traducao
    "Importar traducción…",  # 8 bt_importar_traducao
    "Importar Traducción",  # 9 import window caption
    "Archivo OSIS, USFM o Zefania…",  # 10 bt_arquivo
    "Carpeta de archivos USFM…",  # 11 bt_pasta
    "Módulo SWORD:",  # 12 lb_modulo, name cb_modulo
    "Importar módulo",  # 13 bt_importar_modulo
    "Progreso de la importación",  # 14 name pb_progresso
    "Paso de la importación",  # 15 name lb_etapa
    "Informe de la importación",  # 16 name memo_relatorio
    "Cerrar",  # 17 bt_fechar
    "Traducciones (OSIS, USFM, Zefania)",  # 18 file chooser filter
    "No se pudo ejecutar el importador de traducciones:",  # 19 message: importer not run
    "El importador no creó la traducción en la carpeta de traducciones:",  # 20 message: folder outside the translations
    "leyendo el módulo SWORD {}",  # 21 importer phrase: reading the SWORD module {}
    "leyendo {}",  # 22 importer phrase: reading {}
    "colocando {} versículos en la cuadrícula",  # 23 importer phrase: placing {} verses on the grid
    "escribiendo {}",  # 24 importer phrase: writing {}
    "versículos escritos: {}",  # 25 importer phrase: verses written
    "libros encontrados ({}): {}",  # 26 importer phrase: books found
    "libros ausentes ({}): {}",  # 27 importer phrase: books missing
    "libros omitidos (otro canon): {}",  # 28 importer phrase: books skipped
    "versículos unidos al lugar anterior: {}",  # 29 importer phrase: verses joined
    "lugares vacíos en los libros encontrados: {}",  # 30 importer phrase: empty slots
    "ninguno",  # 31 importer phrase: the empty list
]

FILES["linguagem_dica_do_dia.bbl"] = [
    "Consejo del Día",  # 1 window caption
    "¿Sabía Usted...?",  # 2 lb_voce_sabia
    "Mostrar consejos al iniciar",  # 3 check_mostrar_na_inicilizacao
    "Consejo Siguiente",  # 4 bt_proxima_dica
    "Cerrar",  # 5 bt_fechar
    # 6 onwards: one tip a line
    "Use las flechas izquierda y derecha del teclado para pasar las páginas; la barra espaciadora también avanza una página.",
    "Las flechas arriba y abajo del teclado lo llevan al libro siguiente y al libro anterior.",
    "Pulse Ctrl+I en cualquier momento para ir al índice digital y elegir un libro, capítulo y versículo.",
    "En el Antiguo Testamento, la tecla Enter lo lleva a la portada del Nuevo Testamento; en el Nuevo Testamento, lo lleva al Apocalipsis.",
    "En las páginas iniciales de la Biblia, la tecla Esc cierra el libro.",
    "Haga clic derecho en una página para ir a otro libro, copiar el texto, escribir una nota, imprimir la página o cerrar la Biblia.",
    "Para marcar un texto, elija el lápiz rojo, verde o azul y seleccione el pasaje arrastrando el puntero. La marca se guarda al instante.",
    "La goma de borrar quita las marcas: elíjala y seleccione el pasaje marcado.",
    "Los botones \"<< del\" y \"del >>\" borran de una vez todas las marcas de la página izquierda o de la derecha.",
    "Los botones M rojo y M verde son dos marcadores: marque la página donde se detuvo y vuelva a ella más tarde haciendo clic en la pequeña cinta de la parte superior del libro.",
    "En una página con marcador, elija en la lista el versículo exacto donde se detuvo y haga clic en ok: queda guardado con el marcador.",
    "Haga clic en el lápiz de una página para escribir una nota sobre ella; cuando la página ya tiene una nota, un clip ocupa el lugar del lápiz.",
    "El botón de notas de la barra de herramientas muestra la lista de todas sus notas, para leerlas, editarlas o eliminarlas.",
    "La búsqueda flexible encuentra las palabras en cualquier orden y sin distinguir acentos: buscar \"corazon\" también encuentra \"corazón\".",
    "La búsqueda exacta busca la frase tal como la escribió; marque \"Palabra completa\" para no encontrar partes de otras palabras.",
    "Con la búsqueda inmediata activada, la búsqueda comienza sola mientras usted escribe.",
    "Puede limitar una búsqueda al Antiguo Testamento, al Nuevo Testamento o a un intervalo de libros.",
    "Haga doble clic en un resultado de la búsqueda para ver el versículo con las palabras buscadas resaltadas.",
    "En la ventana de un resultado de búsqueda, los botones << y >> pasan al resultado anterior y al siguiente.",
    "La lista de resultados de una búsqueda se puede imprimir con el botón de imprimir que está junto a los resultados.",
    "En el índice, elija Imprimir para imprimir un libro completo, un capítulo o cualquier pasaje de un libro.",
    "En el índice, elija Exportar a HTML para guardar un libro o pasaje como página web, con la fuente y el color de fondo que prefiera.",
    "Guarde sus versículos favoritos en el Portaversículos, cada uno con su propio comentario.",
    "El Portaversículos puede mostrar solo, de vez en cuando, un versículo de su colección: elija cada cuánto tiempo en su lista.",
    "En Preferencias, en el índice, puede elegir la fuente del texto bíblico y el color de las páginas.",
    "Los botones f- y f+ hacen más pequeña o más grande la letra de la página que está leyendo.",
    "Escriba su nombre en la primera página de la Biblia o en Preferencias: aparece como dueño del libro.",
    "El historial guarda los versículos que ha visitado; haga doble clic en una línea para volver allí.",
    "Haga una copia de seguridad de sus notas, marcas y del Portaversículos con el botón de copia de seguridad de la barra de herramientas.",
    "Cambie el color del escritorio, la imagen de fondo y la portada de la Biblia con los botones de la barra de herramientas.",
    "Escuche música mientras lee: Música de Fondo reproduce archivos WAV, MP3 y MIDI, puede repetir una pieza y puede comenzar al iniciar Korim.",
    "El idioma del programa y la traducción de la Biblia se pueden cambiar con el botón de idioma.",
    "El botón de página al azar abre la Biblia en cualquier página, para una lectura sorpresa.",
    "Para dejar solo la Biblia en la pantalla, oculte el escritorio con el botón nodsk; el botón dsk vuelve a mostrar el escritorio.",
]

FILES["linguagem_historico_versiculos.bbl"] = [
    "Historial de Versículos Visitados",  # 1 window caption
    "Fecha y hora",  # 2 slot: column title, date and time
    "Referencia",  # 3 slot: column title, reference
    "Versículo",  # 4 slot: column title, verse text
    "Herramienta",  # 5 slot: column title, tool
    "Herramientas",  # 6 not read
    # 7-16 slots: tool names for codes -1, 0, 1, 2, 3, 4, 5, 6, 7, 8
    "Página anterior",
    "Ir al libro",
    "Página siguiente",
    "Libro siguiente",
    "Libro anterior",
    "Página al azar",
    "Marcador rojo",
    "Marcador verde",
    "Índice",
    "Ir al versículo",
]

# livros.bbl: heading ("*" = line break); name; usual abbreviation.
BOOKS = [
    ("EL PRIMER LIBRO DE MOISÉS*LLAMADO*GÉNESIS", "Génesis", "Gén"),
    ("EL SEGUNDO LIBRO DE MOISÉS*LLAMADO*ÉXODO", "Éxodo", "Éx"),
    ("EL TERCER LIBRO DE MOISÉS*LLAMADO*LEVÍTICO", "Levítico", "Lev"),
    ("EL CUARTO LIBRO DE MOISÉS*LLAMADO*NÚMEROS", "Números", "Núm"),
    ("EL QUINTO LIBRO DE MOISÉS*LLAMADO*DEUTERONOMIO", "Deuteronomio", "Deut"),
    ("EL LIBRO DE*JOSUÉ", "Josué", "Jos"),
    ("EL LIBRO DE LOS*JUECES", "Jueces", "Jue"),
    ("EL LIBRO DE*RUT", "Rut", "Rut"),
    ("EL PRIMER LIBRO DE*SAMUEL", "1 Samuel", "1 Sam"),
    ("EL SEGUNDO LIBRO DE*SAMUEL", "2 Samuel", "2 Sam"),
    ("EL PRIMER LIBRO DE LOS*REYES", "1 Reyes", "1 Re"),
    ("EL SEGUNDO LIBRO DE LOS*REYES", "2 Reyes", "2 Re"),
    ("EL PRIMER LIBRO DE LAS*CRÓNICAS", "1 Crónicas", "1 Cró"),
    ("EL SEGUNDO LIBRO DE LAS*CRÓNICAS", "2 Crónicas", "2 Cró"),
    ("EL LIBRO DE*ESDRAS", "Esdras", "Esd"),
    ("EL LIBRO DE*NEHEMÍAS", "Nehemías", "Neh"),
    ("EL LIBRO DE*ESTER", "Ester", "Est"),
    ("EL LIBRO DE*JOB", "Job", "Job"),
    ("EL LIBRO DE LOS*SALMOS", "Salmos", "Sal"),
    ("LOS*PROVERBIOS", "Proverbios", "Prov"),
    ("ECLESIASTÉS*O*EL PREDICADOR", "Eclesiastés", "Ecl"),
    ("EL CANTAR*DE LOS*CANTARES", "Cantar de los Cantares", "Cant"),
    ("EL LIBRO DEL PROFETA*ISAÍAS", "Isaías", "Isa"),
    ("EL LIBRO DEL PROFETA*JEREMÍAS", "Jeremías", "Jer"),
    ("LAS LAMENTACIONES*DE JEREMÍAS", "Lamentaciones", "Lam"),
    ("EL LIBRO DEL PROFETA*EZEQUIEL", "Ezequiel", "Ezeq"),
    ("EL LIBRO DE*DANIEL", "Daniel", "Dan"),
    ("EL LIBRO DEL PROFETA*OSEAS", "Oseas", "Os"),
    ("EL LIBRO DEL PROFETA*JOEL", "Joel", "Joel"),
    ("EL LIBRO DEL PROFETA*AMÓS", "Amós", "Amós"),
    ("EL LIBRO DEL PROFETA*ABDÍAS", "Abdías", "Abd"),
    ("EL LIBRO DEL PROFETA*JONÁS", "Jonás", "Jon"),
    ("EL LIBRO DEL PROFETA*MIQUEAS", "Miqueas", "Miq"),
    ("EL LIBRO DEL PROFETA*NAHÚM", "Nahúm", "Nah"),
    ("EL LIBRO DEL PROFETA*HABACUC", "Habacuc", "Hab"),
    ("EL LIBRO DEL PROFETA*SOFONÍAS", "Sofonías", "Sof"),
    ("EL LIBRO DEL PROFETA*HAGEO", "Hageo", "Hag"),
    ("EL LIBRO DEL PROFETA*ZACARÍAS", "Zacarías", "Zac"),
    ("EL LIBRO DEL PROFETA*MALAQUÍAS", "Malaquías", "Mal"),
    ("EL EVANGELIO*SEGÚN*MATEO", "Mateo", "Mat"),
    ("EL EVANGELIO*SEGÚN*MARCOS", "Marcos", "Mar"),
    ("EL EVANGELIO*SEGÚN*LUCAS", "Lucas", "Luc"),
    ("EL EVANGELIO*SEGÚN*JUAN", "Juan", "Juan"),
    ("LOS HECHOS*DE LOS APÓSTOLES", "Hechos", "Hech"),
    ("LA EPÍSTOLA DEL APÓSTOL PABLO*A LOS*ROMANOS", "Romanos", "Rom"),
    ("LA PRIMERA EPÍSTOLA DEL APÓSTOL PABLO*A LOS*CORINTIOS", "1 Corintios", "1 Cor"),
    ("LA SEGUNDA EPÍSTOLA DEL APÓSTOL PABLO*A LOS*CORINTIOS", "2 Corintios", "2 Cor"),
    ("LA EPÍSTOLA DEL APÓSTOL PABLO*A LOS*GÁLATAS", "Gálatas", "Gál"),
    ("LA EPÍSTOLA DEL APÓSTOL PABLO*A LOS*EFESIOS", "Efesios", "Ef"),
    ("LA EPÍSTOLA DEL APÓSTOL PABLO*A LOS*FILIPENSES", "Filipenses", "Fil"),
    ("LA EPÍSTOLA DEL APÓSTOL PABLO*A LOS*COLOSENSES", "Colosenses", "Col"),
    ("LA PRIMERA EPÍSTOLA DEL APÓSTOL PABLO*A LOS*TESALONICENSES", "1 Tesalonicenses", "1 Tes"),
    ("LA SEGUNDA EPÍSTOLA DEL APÓSTOL PABLO*A LOS*TESALONICENSES", "2 Tesalonicenses", "2 Tes"),
    ("LA PRIMERA EPÍSTOLA DEL APÓSTOL PABLO*A*TIMOTEO", "1 Timoteo", "1 Tim"),
    ("LA SEGUNDA EPÍSTOLA DEL APÓSTOL PABLO*A*TIMOTEO", "2 Timoteo", "2 Tim"),
    ("LA EPÍSTOLA DE PABLO*A*TITO", "Tito", "Tito"),
    ("LA EPÍSTOLA DE PABLO*A*FILEMÓN", "Filemón", "Flm"),
    ("LA EPÍSTOLA*A LOS*HEBREOS", "Hebreos", "Heb"),
    ("LA EPÍSTOLA UNIVERSAL*DE*SANTIAGO", "Santiago", "Sant"),
    ("LA PRIMERA EPÍSTOLA UNIVERSAL*DE*PEDRO", "1 Pedro", "1 Ped"),
    ("LA SEGUNDA EPÍSTOLA UNIVERSAL*DE*PEDRO", "2 Pedro", "2 Ped"),
    ("LA PRIMERA EPÍSTOLA UNIVERSAL*DE*JUAN", "1 Juan", "1 Juan"),
    ("LA SEGUNDA EPÍSTOLA*DE*JUAN", "2 Juan", "2 Juan"),
    ("LA TERCERA EPÍSTOLA*DE*JUAN", "3 Juan", "3 Juan"),
    ("LA EPÍSTOLA UNIVERSAL*DE*JUDAS", "Judas", "Jud"),
    ("EL APOCALIPSIS*DE*JUAN", "Apocalipsis", "Apoc"),
]

FILES["livros.bbl"] = [";".join(book) for book in BOOKS]

FILES["testamentos.bbl"] = [
    "Antiguo Testamento",  # 1
    "Nuevo Testamento",  # 2
]

FILES["meses.bbl"] = [
    "Enero",
    "Febrero",
    "Marzo",
    "Abril",
    "Mayo",
    "Junio",
    "Julio",
    "Agosto",
    "Septiembre",
    "Octubre",
    "Noviembre",
    "Diciembre",
]
