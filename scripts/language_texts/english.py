"""English interface texts.

Each list holds the lines of one language file, in file order; the comment
after a line names the control or text slot that line feeds.  Edit here and
run scripts/make_language_files.py to rewrite dados/linguagens/English.
"""

FOLDER = "English"

FILES = {}

FILES["linguagem_desktop.bbl"] = [
    "Quick tips",  # 1 hint bt_dicas_rapidas
    "Tip of the day",  # 2 hint bt_dica_do_dia
    "Back up notes, pen marks and the Verse Holder",  # 3 hint bt_backup
    "Desktop background colour",  # 4 hint bt_cor_do_fundo
    "Choose colour...",  # 5 menu_cor_do_fundo__escolher_cor
    "Random colour",  # 6 menu_cor_do_fundo__cor_aleatoria
    "Colour from the cover",  # 7 menu_cor_do_fundo__cor_pela_capa
    "Background music",  # 8 hint bt_fundo_musical
    "Change the Bible cover",  # 9 hint bt_skin
    "List of saved notes",  # 10 hint bt_bloco_de_notas
    "Verse Holder: your favourite verses",  # 11 hint bt_porta_versiculos
    "Open the Bible at a random page",  # 12 hint bt_pag_aleatoria
    "Digital index: open the Bible at the index",  # 13 hint bt_indice_digital
    "Minimise",  # 14 hint bt_minimizar
    "Close Korim",  # 15 hint bt_fechar
    "Hide the toolbar",  # 16 hint of the arrow click (bar shown)
    "Show the toolbar",  # 17 slot: other hint of click (bar tucked away)
    "Language and Bible translation",  # 18 hint bt_idioma
    "Desktop wallpaper",  # 19 hint bt_imagem_de_fundo
    "Open picture...",  # 20 it_abrir_imagem_de_fundo
    "Centred",  # 21 it_img_fundo_centralizado
    "Tiled",  # 22 it_img_fundoLadoalado1
    "Stretched",  # 23 it_img_fundo_Expandido1
    "Remove picture",  # 24 it_img_fundo_Limpar1
    "Hide the desktop",  # 25 hint bt_esconderDesktop
    "Minimise to the notification area",  # 26 hint bt_trayIcon
    "Restore Korim",  # 27 popTray MenuItem1
    "Exit",  # 28 popTray MenuItem3
    "Maximise / restore",  # 29 hint bt_maximizar_restaurar
    "History of visited verses",  # 30 hint bt_historico_ultimas_acoes
]

FILES["linguagem_dialogs.bbl"] = [
    "Pictures (*.jpg;*.jpeg;*.png;*.bmp;*.ico)|*.jpg;*.jpeg;*.png;*.bmp;*.ico"
    "|JPEG pictures (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG pictures (*.png)|*.png"
    "|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico",  # 1 filter of AbrirFiguraDialog
    "Choose a picture for the Bible cover",  # 2 title of AbrirFiguraDialog
    "File dialogs",  # 3 not read
]

FILES["linguagem_dicas_rapidas.bbl"] = [
    "Quick Tips",  # 1 window caption
    "Get to know the main features of Korim",  # 2 lb_titulo
    # 3-18 grid_help, row by row: column 1, column 2
    "Turning pages",
    "Left and Right arrow keys, or the big arrows of the book.",
    "Changing books",
    "Up arrow: next book. Down arrow: previous book.",
    "Digital index",
    "I button or Ctrl+I: choose the book, chapter and verse.",
    "Search",
    "In the index, type a word or phrase and see where it occurs.",
    "Highlighters",
    "Choose a pen and select the text; the eraser removes the mark.",
    "Bookmarks",
    "The red and green M buttons keep the page where you stopped.",
    "Notes",
    "Click the pencil of a page to write a note about it.",
    "Verse Holder",
    "Keep your favourite verses, each with its own comment.",
    "Open the Bible",  # 19 bt_abrir_biblia
    "Close",  # 20 bt_fechar
    "Do not show these tips again",  # 21 cb_nao_mostrar_mais
]

FILES["linguagem_capa_biblica.bbl"] = [
    "About Korim",  # 1 hint bt_sobre
    "Exit Korim",  # 2 hint bt_fechar
    "Do you want to exit Korim?",  # 3 slot: quit question (Left arrow or Backspace)
    "Show the desktop",  # 4 hint bt_verDesktop
]

FILES["linguagem_backup.bbl"] = [
    "Backup",  # 1 window caption
    "Back Up Notes",  # 2 caption bt_realizar_backup_anotacoes
    "Save all your notes to a backup file (.bka)",  # 3 hint
    "Restore Notes",  # 4 caption bt_restaurar_backup_anotacoes
    "Bring your notes back from a backup file (.bka)",  # 5 hint
    "Back Up Pen Marks",  # 6 caption bt_realizar_backup_sublinhados
    "Save the pen marks of the current translation to a backup file (.bks)",  # 7 hint
    "Restore Pen Marks",  # 8 caption bt_restaurar_backup_sublinhados
    "Bring the pen marks of the current translation back from a backup file (.bks)",  # 9 hint
    "Back Up Verse Holder",  # 10 caption bt_realizar_backup_porta_versiculos
    "Save the verses and comments of the Verse Holder to a backup file (.bpv)",  # 11 hint
    "Restore Verse Holder",  # 12 caption bt_restaurar_backup_porta_versiculos
    "Bring the Verse Holder back from a backup file (.bpv)",  # 13 hint
    "Working, please wait...",  # 14 slot: status while working
    "Done.",  # 15 slot: status when done
    "Export everything…",  # 16 caption bt_exportar_tudo
    "Write marks, notes, bookmarks, Verse Holder and history to a folder, in open files (CSV, Markdown, HTML)",  # 17 hint bt_exportar_tudo
    "Import…",  # 18 caption bt_importar_dados
    "Bring back the data of an exported folder",  # 19 hint bt_importar_dados
    "Merge the folder's data with what you already have? Choose No to replace it with the folder's. A backup of the current data is made first.",  # 20 slot: merge or replace question
    "Rows that could not be read:",  # 21 slot: heading of the rows skipped
    "red",  # 22 slot: red pen
    "green",  # 23 slot: green pen
    "blue",  # 24 slot: blue pen
    "eraser",  # 25 slot: eraser
    "Marks",  # 26 slot: section, marks
    "Notes",  # 27 slot: section, notes
    "Bookmarks",  # 28 slot: section, bookmarks
    "Verse Holder",  # 29 slot: section, verse holder
    "History",  # 30 slot: section, history
    "My Korim data",  # 31 slot: title of the readable page
    "Page",  # 32 slot: page
    "left column",  # 33 slot: left column
    "right column",  # 34 slot: right column
    "Bookmark",  # 35 slot: bookmark
    "Could not write:",  # 36 slot: message before a path not written
    "Could not read:",  # 37 slot: message before a path not read
    "not a mark (chave, inicio, tamanho, letra)",  # 38 slot: reason, not a mark
    "not a bookmark (marcador 1 or 2, ligado, livro_indice, pagina, referencia)",  # 39 slot: reason, not a bookmark
    "not a held verse (livro_indice, capitulo, versiculo, comentario)",  # 40 slot: reason, not a held verse
    "not a history entry (data, hora, livro_indice, capitulo, versiculo, ferramenta_codigo)",  # 41 slot: reason, not a history entry
    "quoted field never closed",  # 42 slot: reason, quote never closed
    "the note could not be read",  # 43 slot: reason, note unreadable
    "file too large to read",  # 44 slot: reason, file too large
]

FILES["linguagem_caixa_de_musica.bbl"] = [
    "Background Music",  # 1 window caption
    "Choose the music:",  # 2 lb_fundo_musical
    "Open...",  # 3 caption bt_abrir_musica
    "Choose a music file (WAV, MP3 or MIDI) from any folder",  # 4 hint
    "Repeat the music",  # 5 check_repetir
    "Play when Korim starts",  # 6 check_tocar_na_inicializacao
    "Play",  # 7 caption bt_play
    "Play the chosen music",  # 8 hint
    "Stop",  # 9 caption bt_stop
    "Stop the music",  # 10 hint
    "Close",  # 11 caption bt_fechar
    "Close this window (the music keeps playing)",  # 12 hint
    "Music files (*.wav;*.mp3;*.mid)|*.wav;*.mp3;*.mid|WAV files (*.wav)|*.wav"
    "|MP3 files (*.mp3)|*.mp3|MIDI files (*.mid)|*.mid",  # 13 filter of abrir_musica
    "Choose a piece of music",  # 14 title of abrir_musica
]

FILES["linguagem_notas.bbl"] = [
    "Edit",  # 1 caption bt_edit
    "Edit the selected note",  # 2 hint
    "Delete",  # 3 caption bt_del
    "Delete the selected note",  # 4 hint
    "Save",  # 5 caption bt_gravar
    "Save the changes to this note",  # 6 hint
    "Close the list of notes",  # 7 hint bt_fechar
    "List",  # 8 caption bt_back_to_menu
    "Back to the list of notes",  # 9 hint
    "Previous note",  # 10 hint bt_esq
    "Next note",  # 11 hint bt_dir
    "Right Column",  # 12 slot: side word of a right-page note
    "Left Column",  # 13 slot: side word of a left-page note
    "You have no saved notes yet.",  # 14 slot: message when there is none
    "Do you really want to delete this note?",  # 15 slot: question before deleting
    "Notes",  # 16 window caption
    "Selected note",  # 17 name re_view
]

FILES["linguagem_porta_versiculos.bbl"] = [
    "Verse Holder",  # 1 window caption (also print-job title)
    "Show when Korim starts",  # 2 check_exibir_na_inicializacao
    "Previous verse",  # 3 hint bt_anterior
    "Next verse",  # 4 hint bt_proximo
    "Random",  # 5 caption bt_aleatorio
    "Show any verse of your collection",  # 6 hint
    "Copy",  # 7 caption bt_copiar
    "Copy the verse shown to the clipboard",  # 8 hint
    "Print",  # 9 caption bt_imprimir_versiculo
    "Print the verse shown",  # 10 hint
    "Close",  # 11 caption bt_fechar
    "Close the Verse Holder",  # 12 hint
    "Expand: comment, list and adding verses",  # 13 hint bt_click, holder collapsed
    "Fold the Verse Holder",  # 14 hint bt_click, holder expanded
    "Comment:",  # 15 label_comentario
    "Saved verses:",  # 16 label_conteudo
    "Save",  # 17 caption bt_gravar_comentario
    "Save the comment of the verse shown",  # 18 hint
    "Clear",  # 19 caption bt_clear
    "Erase the comment of the verse shown",  # 20 hint
    "Add",  # 21 caption bt_incluir
    "Add a verse: choose the book and type the chapter and verse",  # 22 hint
    "Save",  # 23 caption bt_gravar_versiculo
    "Save the new verse in your collection",  # 24 hint
    "Remove the selected verse from your collection",  # 25 hint bt_delete
    "Do you really want to remove this verse from the Verse Holder?",  # 26 slot: remove question
    # 27-34 cb_periodicidade, intervals none, 1, 2, 4, 7, 15, 30 minutes, 1 hour
    "Do not show by itself",
    "Show every minute",
    "Show every 2 minutes",
    "Show every 4 minutes",
    "Show every 7 minutes",
    "Show every 15 minutes",
    "Show every 30 minutes",
    "Show every hour",
    "Do you want to erase the comment of this verse?",  # 35 slot: clear-comment question
    "Please type the chapter and the verse",  # 36 slot: chapter or verse empty ("!" is added)
    "This verse does not exist in the current translation. Please check the chapter and verse.",  # 37 slot
    "This verse is already in the Verse Holder",  # 38 slot: already there ("!" is added)
    "Print the list of verses",  # 39 hint bt_imprimir_lista
    "Do you want to print the list of the [X] verses in the Verse Holder?",  # 40 slot
    "Verse shown",  # 41 name view
]

FILES["linguagem_sobre.bbl"] = [
    "About Korim",  # 1 window caption
    "Read Me",  # 2 caption bt_leiame
    "OK",  # 3 caption bt_ok
    "Korim [sVersion] - Read Me",  # 4 slot: caption of the read-me window
    "Korim is a free program for reading and studying the Holy Bible. "
    "You may copy it and give it away freely. May God bless you!",  # 5 memo_mensagem
]

FILES["linguagem_pop_up_cols.bbl"] = [
    "Go to book...",  # 1 item 1: go to book
    "Copy",  # 2 item 3: copy
    "Select all and copy",  # 3 item 4: select all and copy
    "Write a note on this page",  # 4 item 6: annotate
    "Print this page",  # 5 item 7: print the column
    "Close the Bible",  # 6 item 9: close the book
]

FILES["linguagem_indice_digital.bbl"] = [
    "Digital Index",  # 1 label_titulo_do_indice
    "Old Testament",  # 2 label_at
    "New Testament",  # 3 label_nt
    "Choose a book of the Old Testament",  # 4 hint cb_livro_at
    "Choose a book of the New Testament",  # 5 hint cb_livro_nt
    "Choose a chapter of",  # 6 slot W1: "<W1> <book>"
    "Choose a verse of chapter",  # 7 slot W2: "<W2> <chapter> <W3> <book>"
    "of",  # 8 slot W3
    "Open the Bible at the chosen verse",  # 9 hint bt_ok_do_at and bt_ok_do_nt
    "Options:",  # 10 label_opcoes
    # 11-14 cb_opcoes: search, HTML export, print, preferences
    "Search the Bible",
    "Export to HTML",
    "Print",
    "Preferences",
    # 15-16 names of the chapter and verse lists, here and in the print and export panels
    "Chapter",
    "Verse",
]

FILES["linguagem_ferramenta_busca.bbl"] = [
    "Search",  # 1 gb_busca
    "Search for:",  # 2 label_op_busca_procurar
    "Search for the word or phrase typed",  # 3 hint bt_procurar
    "Exact search",  # 4 caption cb_exata
    "Looks for the phrase exactly as typed",  # 5 hint
    "Flexible search",  # 6 caption cb_busca_flex
    "Looks for the words in any order, ignoring accents and capitals",  # 7 hint
    "Choose whether a verse must hold all the words typed or at least one of them",  # 8 hint rd_busca_flex
    "All the words",  # 9 rd_busca_flex item 0
    "Any of the words",  # 10 rd_busca_flex item 1
    "Search as you type",  # 11 caption cb_imediata
    "Starts the search by itself while you type, without clicking the search button",  # 12 hint
    "Whole word",  # 13 caption cb_palavra_inteira
    "Finds the whole word only, not parts of other words",  # 14 hint
    "Match case",  # 15 caption cb_diferenciar_maiusculas_de_minusculas
    "Tells capital letters from small letters",  # 16 hint
    "In the whole Bible",  # 17 radio_busca_biblia_toda
    "In the Old Testament",  # 18 radio_busca_at
    "In the New Testament",  # 19 radio_busca_nt
    "Print the list of results",  # 20 hint bt_imprimir_lista_de_ocorrencias
    "Type a word or phrase to search for.",  # 21 slot T-empty
    "Searching, please wait...",  # 22 slot T-busy
    "verse(s) found",  # 23 slot T-word: "<count> <T-word>."
    "No verse found.",  # 24 slot T-none
    "Double-click a result to see the verse.",  # 25 not read
    "Widen the list of results",  # 26 hint bt_expandir_lista_de_referencias_encontradas
    "Narrow the list of results",  # 27 slot: its other hint
    "Click to search for",  # 28 slot T-hint: '<T-hint> "<term>" <scope>.'
    "From",  # 29 radio_busca_int: "<line 29> <book> <line 30> <book>"
    "to",  # 30 lb_busca_ate
    "Verses found",  # 31 name of the results grid
]

FILES["linguagem_ferramenta_biblia2html.bbl"] = [
    "Export to HTML",  # 1 gb_exportar2html
    "Book:",  # 2 lb_exp_html
    "Choose the book to export",  # 3 hint cb_livro_a_exportar_para_html
    "Whole book",  # 4 radio_livro_inteiro_blb2html
    "Passage",  # 5 radio_trecho_blb2html
    "From",  # 6 lb_exp_html_de
    "to",  # 7 lb_exp_html_ate
    "Font:",  # 8 lb_exp_html_fonte
    "Background:",  # 9 lb_exp_html_cor_fundo
    "Export",  # 10 caption bt_exportar_para_html
    "Save the chosen book or passage as an HTML page",  # 11 hint
]

FILES["linguagem_opcao_preferencias.bbl"] = [
    "Preferences",  # 1 gb_preferencias
    "Save the name of this Bible's owner",  # 2 hint bt_gravar_pretence_a1
    "Text font",  # 3 caption bt_definir_fonte
    "Choose the font, size and colour of the Bible text",  # 4 hint
    "Choose the font of the owner's name",  # 5 hint bt_fonte_pertence_a
    "Language and translation",  # 6 caption bt_definir_idioma
    "This Bible belongs to:",  # 7 label_mini_pertence_a
    "Page colour",  # 8 caption bt_definir_cor_de_fundo_das_paginas
]

FILES["linguagem_ferramenta_impressao.bbl"] = [
    "Printing",  # 1 gb_impressao
    "Book:",  # 2 lb_imprimir
    "Choose the book to print",  # 3 hint cb_livro_a_imprimir
    "Whole book",  # 4 radio_livro_inteiro
    "Whole chapter",  # 5 radio_imprimir_capitulo_inteiro
    "Part of a chapter",  # 6 radio_imprimir_trecho_de_um_capitulo
    "Passage across chapters",  # 7 radio_trecho
    "Chapter",  # 8 lb_imprimir_cap
    "from",  # 9 lb_imprimir_cap_de and lb_imprimir_de
    "to",  # 10 lb_imprimir_cap_ate and lb_imprimir_ate
    "Print",  # 11 caption bt_imprimir_especial
    "Click to print the chosen book or Bible passage",  # 12 hint
]

FILES["linguagem_ferramenta_marcador.bbl"] = [
    "Red bookmark: mark this page",  # 1 hint bt_marcador
    "Green bookmark: mark this page",  # 2 hint bt_marcador2
    "Go to the page of the red bookmark",  # 3 hint img_mini_marcador
    "Go to the page of the green bookmark",  # 4 hint img_mini_marcador2
    "Switch off the bookmark of this page",  # 5 hint bt_desativar_marcador
    "Do you want to switch off this bookmark?",  # 6 slot: switch-off question
]

FILES["linguagem_pag_aberta.bbl"] = [
    "Go to the index (Ctrl+I)",  # 1 hint bt_ir_para_o_indice
    "Previous book (Down arrow)",  # 2 hint bt_livro_a_esquerda
    "Previous page (Left arrow)",  # 3 hint bot_seta_esquerda
    "Print the left page",  # 4 hint bt_print_left
    "Note on this page: the pencil starts a new one, the paper clip opens the one you wrote",  # 5 hint pencils and clips
    "Next book (Up arrow)",  # 6 hint bt_livro_a_direita
    "Next page (Right arrow or Space bar)",  # 7 hint bot_seta_direita
    "Print the right page",  # 8 hint bt_print_right
    "Smaller letters",  # 9 hint bt_zoom_fonte_menos
    "Larger letters",  # 10 hint bt_zoom_fonte_mais
    "Close the Bible",  # 11 hint bt_fechar
    "This Bible belongs to",  # 12 slot: owner line ("<line 12>: <name>")
    "THE HOLY",  # 13 label_pag2d_abibliasagrada, first line
    "BIBLE",  # 14 label_pag2d_abibliasagrada, second line
    "Containing the Old and New Testaments",  # 15 label_pag2d_antigoenovotestamento
    "Program written by",  # 16 label_pag2d_programadapor: "<line 16> <author>"
    "Visit the Korim web site",  # 17 hint label_pag2d_link_site
    "Choose the book, chapter and verse on the right and click the button to open the Bible there. "
    "Under Options you will find search, HTML export, printing and preferences.",  # 18 memo_pag3e
    "Version",  # 19 label_pag2d_versao: "<line 19>" LF "6.7"
    "Show the desktop",  # 20 hint bt_verDesktop
    "Do not forget to pray before reading the Bible!",  # 21 lb_nao_esqueca_de_orar_antes_de_ler_a_biblia
    "Belongs To",  # 22 label_titulo_pertence_a
    "Left page",  # 23 name col1
    "Right page",  # 24 name col2
]

FILES["linguagem_kit_marca_textos.bbl"] = [
    "Eraser: removes the marks from the text you select",  # 1 hint borracha
    "Red pen: select text to mark it in red",  # 2 hint lapis_vermelho
    "Green pen: select text to mark it in green",  # 3 hint lapis_verde
    "Blue pen: select text to mark it in blue",  # 4 hint lapis_azul
    "Pointer: back to the normal cursor, no marking",  # 5 hint ponteiro
    "Delete all pen marks on the left page",  # 6 hint bt_del_marcas_esq
    "Delete all pen marks on the right page",  # 7 hint bt_del_marcas_dir
    "Delete all pen marks on this page, column",  # 8 slot: "<line 8> esquerda?" / "direita?"
]

FILES["linguagem_caixa1.bbl"] = [
    "Previous result",  # 1 hint bt_vers_anterior
    "Next result",  # 2 hint bt_prox_versiculo
    "View Chapter",  # 3 caption bt_ver_capitulo
    "Show the whole chapter of this verse",  # 4 hint
    "Open in Bible",  # 5 caption bt_Abrir_na_pagina
    "Open the Bible at the page of this verse",  # 6 hint
    "Copy Verse",  # 7 caption bt_copiar
    "Copy the text to the clipboard",  # 8 hint
    "Print",  # 9 caption bt_print
    "Print the text shown",  # 10 hint
    "Background",  # 11 caption bt_fundo
    "Change the background colour of the text",  # 12 hint
    "Font",  # 13 caption bt_fonte
    "Change the font of the text",  # 14 hint
    "Close",  # 15 caption bt_fechar
    "Close this window (Esc)",  # 16 hint
    "Move the buttons to the top of the window",  # 17 hint bt_alinhar_menu (bar at the bottom)
    "Move the buttons to the bottom of the window",  # 18 slot: its other hint
    "Verse Holder",  # 19 caption bt_copiar_porta_versiculo
    "Keep this verse in the Verse Holder",  # 20 hint
]

FILES["linguagem_bloco_de_notas.bbl"] = [
    "Notebook",  # 1 window caption of Tfr_anotacoes
    "Undo",  # 2 Desfazer1
    "Cut",  # 3 Recortar1
    "Copy",  # 4 Copiar1
    "Paste",  # 5 colar1
    "Delete",  # 6 Excluir1
    "Select all",  # 7 Selecionartudo1
    "Print",  # 8 Imprimir1
    "Notes",  # 9 window caption of Tfr_sub_menu_do_bloco_de_notas
    "Clear",  # 10 caption bt_limpar
    "Erase the whole text of this note",  # 11 hint
    "Print",  # 12 caption bt_imprimir
    "Print this note",  # 13 hint
    "Background",  # 14 caption bt_cor_de_fundo
    "Change the background colour of the notebook",  # 15 hint
    "Font",  # 16 caption bt_fonte
    "Change the font of the selected text or of what you type next",  # 17 hint
    "Copy",  # 18 caption bt_copiar
    "Copy the selected text",  # 19 hint
    "Paste",  # 20 caption bt_colar
    "Paste the text from the clipboard",  # 21 hint
    "Date and time",  # 22 caption bt_data_e_hora
    "Add the current date and time at the end of the note",  # 23 hint
    "Delete",  # 24 caption bt_excluir
    "Delete this note",  # 25 hint
    "Save",  # 26 caption bt_gravar
    "Save the note and close the notebook",  # 27 hint
    "Cancel",  # 28 caption bt_cancelar
    "Close the notebook without saving the changes",  # 29 hint
    "Do you really want to delete this note?",  # 30 slot: delete question
]

FILES["linguagem_idioma.bbl"] = [
    "Language and Translation",  # 1 window caption
    "Interface language",  # 2 gb_interface
    "Bible translation",  # 3 gb_traducao
    "OK",  # 4 bt_ok
    "Cancel",  # 5 bt_cancelar
    "Translation language",  # 6 name cb_traducao_biblica_atual
    "Translation version",  # 7 name cb_versao_traducao
    "Import translation…",  # 8 bt_importar_traducao
    "Import Translation",  # 9 import window caption
    "OSIS, USFM or Zefania file…",  # 10 bt_arquivo
    "Folder of USFM files…",  # 11 bt_pasta
    "SWORD module:",  # 12 lb_modulo, name cb_modulo
    "Import module",  # 13 bt_importar_modulo
    "Import progress",  # 14 name pb_progresso
    "Import step",  # 15 name lb_etapa
    "Import report",  # 16 name memo_relatorio
    "Close",  # 17 bt_fechar
    "Translations (OSIS, USFM, Zefania)",  # 18 file chooser filter
    "The translation importer could not be run:",  # 19 message: importer not run
    "The importer did not make the translation in the translations folder:",  # 20 message: folder outside the translations
    "reading the SWORD module {}",  # 21 importer phrase: reading the SWORD module {}
    "reading {}",  # 22 importer phrase: reading {}
    "placing {} verses on the grid",  # 23 importer phrase: placing {} verses on the grid
    "writing {}",  # 24 importer phrase: writing {}
    "verses written: {}",  # 25 importer phrase: verses written
    "books found ({}): {}",  # 26 importer phrase: books found
    "books missing ({}): {}",  # 27 importer phrase: books missing
    "books skipped (another canon): {}",  # 28 importer phrase: books skipped
    "verses joined to the slot before them: {}",  # 29 importer phrase: verses joined
    "empty slots in the books found: {}",  # 30 importer phrase: empty slots
    "none",  # 31 importer phrase: the empty list
]

FILES["linguagem_dica_do_dia.bbl"] = [
    "Tip of the Day",  # 1 window caption
    "Did You Know...",  # 2 lb_voce_sabia
    "Show tips at start-up",  # 3 check_mostrar_na_inicilizacao
    "Next Tip",  # 4 bt_proxima_dica
    "Close",  # 5 bt_fechar
    # 6 onwards: one tip a line
    "Use the Left and Right arrow keys to turn the pages; the Space bar also moves one page forward.",
    "The Up and Down arrow keys take you to the next book and to the previous book.",
    "Press Ctrl+I at any time to go to the digital index and choose a book, chapter and verse.",
    "In the Old Testament, the Enter key takes you to the title page of the New Testament; in the New Testament, it takes you to Revelation.",
    "On the opening pages of the Bible, the Esc key closes the book.",
    "Right-click a page to go to another book, copy the text, write a note, print the page or close the Bible.",
    "To mark text, choose the red, green or blue pen and select the passage with the mouse. The mark is saved at once.",
    "The eraser removes marks: choose it and select the marked passage.",
    "The \"<< del\" and \"del >>\" buttons delete at once every pen mark of the left or the right page.",
    "The red M and the green M buttons are two bookmarks: mark the page where you stopped and come back later by clicking the small ribbon at the top of the book.",
    "On a bookmarked page, pick from the list the very verse where you stopped and click ok: it is kept with the bookmark.",
    "Click the pencil of a page to write a note about it; when the page already has a note, a paper clip takes the pencil's place.",
    "The notes button of the toolbar shows the list of all your notes, to read, edit or delete them.",
    "The flexible search finds the words in any order and ignores accents, so a search for \"coracao\" also finds \"coração\".",
    "The exact search looks for the phrase as you typed it; tick \"Whole word\" so that parts of other words are not found.",
    "With search as you type switched on, the search starts by itself while you are typing.",
    "You can limit a search to the Old Testament, to the New Testament or to a range of books.",
    "Double-click a search result to see the verse with the words you looked for highlighted.",
    "In the window of a search result, the << and >> buttons move to the previous and the next result.",
    "The list of search results can be printed with the print button beside the results.",
    "In the index, choose Print to print a whole book, a chapter or any passage of a book.",
    "In the index, choose Export to HTML to save a book or passage as a web page, with the font and background colour you like.",
    "Keep your favourite verses in the Verse Holder, each one with its own comment.",
    "The Verse Holder can show a verse of your collection by itself from time to time: choose how often in its list.",
    "Under Preferences, in the index, you choose the font of the Bible text and the colour of the pages.",
    "The f- and f+ buttons make the letters of the page you are reading smaller or larger.",
    "Write your name on the first page of the Bible or under Preferences: it is shown as the owner of the book.",
    "The history keeps the verses you have visited; double-click a line to go back there.",
    "Back up your notes, pen marks and Verse Holder with the backup button of the toolbar.",
    "Change the desktop colour, the wallpaper and the Bible cover with the buttons of the toolbar.",
    "Listen to music while you read: Background Music plays WAV, MP3 and MIDI files, can repeat a piece and can start when Korim starts.",
    "The program's language and the Bible translation can be changed with the language button.",
    "The random page button opens the Bible at any page, for a surprise reading.",
    "To keep only the Bible on the screen, hide the desktop with the nodsk button; the dsk button brings the desktop back.",
]

FILES["linguagem_historico_versiculos.bbl"] = [
    "History of Visited Verses",  # 1 window caption
    "Date and time",  # 2 slot: column title, date and time
    "Reference",  # 3 slot: column title, reference
    "Verse",  # 4 slot: column title, verse text
    "Tool",  # 5 slot: column title, tool
    "Tools",  # 6 not read
    # 7-16 slots: tool names for codes -1, 0, 1, 2, 3, 4, 5, 6, 7, 8
    "Previous page",
    "Go to book",
    "Next page",
    "Next book",
    "Previous book",
    "Random page",
    "Red bookmark",
    "Green bookmark",
    "Index",
    "Go to verse",
]

# livros.bbl: heading ("*" = line break); name; usual abbreviation.
BOOKS = [
    ("THE FIRST BOOK OF MOSES*CALLED*GENESIS", "Genesis", "Gen"),
    ("THE SECOND BOOK OF MOSES*CALLED*EXODUS", "Exodus", "Ex"),
    ("THE THIRD BOOK OF MOSES*CALLED*LEVITICUS", "Leviticus", "Lev"),
    ("THE FOURTH BOOK OF MOSES*CALLED*NUMBERS", "Numbers", "Num"),
    ("THE FIFTH BOOK OF MOSES*CALLED*DEUTERONOMY", "Deuteronomy", "Deut"),
    ("THE BOOK OF*JOSHUA", "Joshua", "Josh"),
    ("THE BOOK OF*JUDGES", "Judges", "Judg"),
    ("THE BOOK OF*RUTH", "Ruth", "Ruth"),
    ("THE FIRST BOOK OF*SAMUEL", "1 Samuel", "1 Sam"),
    ("THE SECOND BOOK OF*SAMUEL", "2 Samuel", "2 Sam"),
    ("THE FIRST BOOK OF THE*KINGS", "1 Kings", "1 Kgs"),
    ("THE SECOND BOOK OF THE*KINGS", "2 Kings", "2 Kgs"),
    ("THE FIRST BOOK OF THE*CHRONICLES", "1 Chronicles", "1 Chr"),
    ("THE SECOND BOOK OF THE*CHRONICLES", "2 Chronicles", "2 Chr"),
    ("THE BOOK OF*EZRA", "Ezra", "Ezra"),
    ("THE BOOK OF*NEHEMIAH", "Nehemiah", "Neh"),
    ("THE BOOK OF*ESTHER", "Esther", "Esth"),
    ("THE BOOK OF*JOB", "Job", "Job"),
    ("THE BOOK OF*PSALMS", "Psalms", "Ps"),
    ("THE*PROVERBS", "Proverbs", "Prov"),
    ("ECCLESIASTES*OR*THE PREACHER", "Ecclesiastes", "Eccl"),
    ("THE SONG*OF*SOLOMON", "Song of Solomon", "Song"),
    ("THE BOOK OF THE PROPHET*ISAIAH", "Isaiah", "Isa"),
    ("THE BOOK OF THE PROPHET*JEREMIAH", "Jeremiah", "Jer"),
    ("THE LAMENTATIONS*OF JEREMIAH", "Lamentations", "Lam"),
    ("THE BOOK OF THE PROPHET*EZEKIEL", "Ezekiel", "Ezek"),
    ("THE BOOK OF*DANIEL", "Daniel", "Dan"),
    ("THE BOOK OF THE PROPHET*HOSEA", "Hosea", "Hos"),
    ("THE BOOK OF THE PROPHET*JOEL", "Joel", "Joel"),
    ("THE BOOK OF THE PROPHET*AMOS", "Amos", "Amos"),
    ("THE BOOK OF THE PROPHET*OBADIAH", "Obadiah", "Obad"),
    ("THE BOOK OF THE PROPHET*JONAH", "Jonah", "Jon"),
    ("THE BOOK OF THE PROPHET*MICAH", "Micah", "Mic"),
    ("THE BOOK OF THE PROPHET*NAHUM", "Nahum", "Nah"),
    ("THE BOOK OF THE PROPHET*HABAKKUK", "Habakkuk", "Hab"),
    ("THE BOOK OF THE PROPHET*ZEPHANIAH", "Zephaniah", "Zeph"),
    ("THE BOOK OF THE PROPHET*HAGGAI", "Haggai", "Hag"),
    ("THE BOOK OF THE PROPHET*ZECHARIAH", "Zechariah", "Zech"),
    ("THE BOOK OF THE PROPHET*MALACHI", "Malachi", "Mal"),
    ("THE GOSPEL*ACCORDING TO*MATTHEW", "Matthew", "Matt"),
    ("THE GOSPEL*ACCORDING TO*MARK", "Mark", "Mark"),
    ("THE GOSPEL*ACCORDING TO*LUKE", "Luke", "Luke"),
    ("THE GOSPEL*ACCORDING TO*JOHN", "John", "John"),
    ("THE ACTS*OF THE APOSTLES", "Acts", "Acts"),
    ("THE EPISTLE OF PAUL THE APOSTLE*TO THE*ROMANS", "Romans", "Rom"),
    ("THE FIRST EPISTLE OF PAUL THE APOSTLE*TO THE*CORINTHIANS", "1 Corinthians", "1 Cor"),
    ("THE SECOND EPISTLE OF PAUL THE APOSTLE*TO THE*CORINTHIANS", "2 Corinthians", "2 Cor"),
    ("THE EPISTLE OF PAUL THE APOSTLE*TO THE*GALATIANS", "Galatians", "Gal"),
    ("THE EPISTLE OF PAUL THE APOSTLE*TO THE*EPHESIANS", "Ephesians", "Eph"),
    ("THE EPISTLE OF PAUL THE APOSTLE*TO THE*PHILIPPIANS", "Philippians", "Phil"),
    ("THE EPISTLE OF PAUL THE APOSTLE*TO THE*COLOSSIANS", "Colossians", "Col"),
    ("THE FIRST EPISTLE OF PAUL THE APOSTLE*TO THE*THESSALONIANS", "1 Thessalonians", "1 Thess"),
    ("THE SECOND EPISTLE OF PAUL THE APOSTLE*TO THE*THESSALONIANS", "2 Thessalonians", "2 Thess"),
    ("THE FIRST EPISTLE OF PAUL THE APOSTLE*TO*TIMOTHY", "1 Timothy", "1 Tim"),
    ("THE SECOND EPISTLE OF PAUL THE APOSTLE*TO*TIMOTHY", "2 Timothy", "2 Tim"),
    ("THE EPISTLE OF PAUL*TO*TITUS", "Titus", "Titus"),
    ("THE EPISTLE OF PAUL*TO*PHILEMON", "Philemon", "Philem"),
    ("THE EPISTLE*TO THE*HEBREWS", "Hebrews", "Heb"),
    ("THE GENERAL EPISTLE*OF*JAMES", "James", "Jas"),
    ("THE FIRST EPISTLE GENERAL*OF*PETER", "1 Peter", "1 Pet"),
    ("THE SECOND EPISTLE GENERAL*OF*PETER", "2 Peter", "2 Pet"),
    ("THE FIRST EPISTLE GENERAL*OF*JOHN", "1 John", "1 John"),
    ("THE SECOND EPISTLE*OF*JOHN", "2 John", "2 John"),
    ("THE THIRD EPISTLE*OF*JOHN", "3 John", "3 John"),
    ("THE GENERAL EPISTLE*OF*JUDE", "Jude", "Jude"),
    ("THE REVELATION*OF*JOHN", "Revelation", "Rev"),
]

FILES["livros.bbl"] = [";".join(book) for book in BOOKS]

FILES["testamentos.bbl"] = [
    "Old Testament",  # 1
    "New Testament",  # 2
]

FILES["meses.bbl"] = [
    "January",
    "February",
    "March",
    "April",
    "May",
    "June",
    "July",
    "August",
    "September",
    "October",
    "November",
    "December",
]
