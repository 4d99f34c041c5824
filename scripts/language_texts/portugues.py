"""Portuguese interface texts (the default language).

Each list holds the lines of one language file, in file order; the comment
after a line names the control or text slot that line feeds.  Edit here and
run scripts/make_language_files.py to rewrite dados/linguagens/Portugues.
"""

FOLDER = "Portugues"

FILES = {}

FILES["linguagem_desktop.bbl"] = [
    "Dicas rápidas",  # 1 hint bt_dicas_rapidas
    "Dica do dia",  # 2 hint bt_dica_do_dia
    "Cópia de segurança (backup) das anotações, marcações e Porta Versículos",  # 3 hint bt_backup
    "Cor do fundo da área de trabalho",  # 4 hint bt_cor_do_fundo
    "Escolher cor...",  # 5 menu_cor_do_fundo__escolher_cor
    "Cor aleatória",  # 6 menu_cor_do_fundo__cor_aleatoria
    "Cor tirada da capa",  # 7 menu_cor_do_fundo__cor_pela_capa
    "Fundo musical",  # 8 hint bt_fundo_musical
    "Trocar a capa da Bíblia",  # 9 hint bt_skin
    "Lista das anotações gravadas",  # 10 hint bt_bloco_de_notas
    "Porta Versículos: seus versículos preferidos",  # 11 hint bt_porta_versiculos
    "Abrir a Bíblia numa página aleatória",  # 12 hint bt_pag_aleatoria
    "Índice digital: abrir a Bíblia no índice",  # 13 hint bt_indice_digital
    "Minimizar",  # 14 hint bt_minimizar
    "Fechar o Korim",  # 15 hint bt_fechar
    "Esconder a barra de ferramentas",  # 16 hint of the arrow click (bar shown)
    "Mostrar a barra de ferramentas",  # 17 slot: other hint of click (bar tucked away)
    "Idioma e tradução da Bíblia",  # 18 hint bt_idioma
    "Imagem de fundo da área de trabalho",  # 19 hint bt_imagem_de_fundo
    "Abrir imagem...",  # 20 it_abrir_imagem_de_fundo
    "Centralizada",  # 21 it_img_fundo_centralizado
    "Lado a lado",  # 22 it_img_fundoLadoalado1
    "Expandida",  # 23 it_img_fundo_Expandido1
    "Remover imagem",  # 24 it_img_fundo_Limpar1
    "Esconder a área de trabalho",  # 25 hint bt_esconderDesktop
    "Minimizar para a área de notificação",  # 26 hint bt_trayIcon
    "Restaurar o Korim",  # 27 popTray MenuItem1
    "Sair",  # 28 popTray MenuItem3
    "Maximizar / restaurar",  # 29 hint bt_maximizar_restaurar
    "Histórico dos versículos acessados",  # 30 hint bt_historico_ultimas_acoes
]

FILES["linguagem_dialogs.bbl"] = [
    "Imagens (*.jpg;*.jpeg;*.png;*.bmp;*.ico)|*.jpg;*.jpeg;*.png;*.bmp;*.ico"
    "|Imagens JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Imagens PNG (*.png)|*.png"
    "|Bitmaps (*.bmp)|*.bmp|Ícones (*.ico)|*.ico",  # 1 filter of AbrirFiguraDialog
    "Escolha uma imagem para a capa da Bíblia",  # 2 title of AbrirFiguraDialog
    "Diálogos de arquivo",  # 3 not read
]

FILES["linguagem_dicas_rapidas.bbl"] = [
    "Dicas Rápidas",  # 1 window caption
    "Conheça os principais recursos do Korim",  # 2 lb_titulo
    # 3-18 grid_help, row by row: column 1, column 2
    "Virar páginas",
    "Setas para a esquerda e para a direita, ou as setas grandes do livro.",
    "Trocar de livro",
    "Seta para cima: próximo livro. Seta para baixo: livro anterior.",
    "Índice digital",
    "Botão I ou Ctrl+I: escolha o livro, o capítulo e o versículo.",
    "Pesquisa",
    "No índice, digite uma palavra ou frase e veja onde ela aparece.",
    "Marca-textos",
    "Escolha um lápis e selecione o texto; a borracha apaga a marcação.",
    "Marcadores",
    "Os botões M vermelho e verde guardam a página onde você parou.",
    "Anotações",
    "Clique no lápis de uma página para escrever uma anotação sobre ela.",
    "Porta Versículos",
    "Guarde seus versículos preferidos, cada um com seu comentário.",
    "Abrir a Bíblia",  # 19 bt_abrir_biblia
    "Fechar",  # 20 bt_fechar
    "Não mostrar mais estas dicas",  # 21 cb_nao_mostrar_mais
]

FILES["linguagem_capa_biblica.bbl"] = [
    "Sobre o Korim",  # 1 hint bt_sobre
    "Sair do Korim",  # 2 hint bt_fechar
    "Deseja sair do Korim?",  # 3 slot: quit question (Left arrow or Backspace)
    "Mostrar a área de trabalho",  # 4 hint bt_verDesktop
]

FILES["linguagem_backup.bbl"] = [
    "Cópia de Segurança",  # 1 window caption
    "Backup das Anotações",  # 2 caption bt_realizar_backup_anotacoes
    "Gravar todas as anotações num arquivo de backup (.bka)",  # 3 hint
    "Restaurar Anotações",  # 4 caption bt_restaurar_backup_anotacoes
    "Trazer de volta as anotações de um arquivo de backup (.bka)",  # 5 hint
    "Backup das Marcações",  # 6 caption bt_realizar_backup_sublinhados
    "Gravar as marcações coloridas da tradução atual num arquivo de backup (.bks)",  # 7 hint
    "Restaurar Marcações",  # 8 caption bt_restaurar_backup_sublinhados
    "Trazer de volta as marcações da tradução atual de um arquivo de backup (.bks)",  # 9 hint
    "Backup do Porta Versículos",  # 10 caption bt_realizar_backup_porta_versiculos
    "Gravar os versículos e comentários do Porta Versículos num arquivo de backup (.bpv)",  # 11 hint
    "Restaurar Porta Versículos",  # 12 caption bt_restaurar_backup_porta_versiculos
    "Trazer de volta o Porta Versículos de um arquivo de backup (.bpv)",  # 13 hint
    "Processando, aguarde...",  # 14 slot: status while working
    "Operação concluída.",  # 15 slot: status when done
    "Exportar tudo…",  # 16 caption bt_exportar_tudo
    "Gravar marcações, anotações, marcadores, Porta Versículos e histórico numa pasta, em arquivos abertos (CSV, Markdown, HTML)",  # 17 hint bt_exportar_tudo
    "Importar…",  # 18 caption bt_importar_dados
    "Trazer de volta os dados de uma pasta exportada",  # 19 hint bt_importar_dados
    "Juntar os dados da pasta aos que você já tem? Escolha Não para substituí-los pelos da pasta. Uma cópia de segurança dos dados atuais é feita antes.",  # 20 slot: merge or replace question
    "Linhas que não puderam ser lidas:",  # 21 slot: heading of the rows skipped
    "vermelho",  # 22 slot: red pen
    "verde",  # 23 slot: green pen
    "azul",  # 24 slot: blue pen
    "borracha",  # 25 slot: eraser
    "Marcações",  # 26 slot: section, marks
    "Anotações",  # 27 slot: section, notes
    "Marcadores",  # 28 slot: section, bookmarks
    "Porta Versículos",  # 29 slot: section, verse holder
    "Histórico",  # 30 slot: section, history
    "Meus dados do Korim",  # 31 slot: title of the readable page
    "Página",  # 32 slot: page
    "coluna esquerda",  # 33 slot: left column
    "coluna direita",  # 34 slot: right column
    "Marcador",  # 35 slot: bookmark
    "Não foi possível gravar:",  # 36 slot: message before a path not written
    "Não foi possível ler:",  # 37 slot: message before a path not read
    "não é uma marcação (chave, inicio, tamanho, letra)",  # 38 slot: reason, not a mark
    "não é um marcador (marcador 1 ou 2, ligado, livro_indice, pagina, referencia)",  # 39 slot: reason, not a bookmark
    "não é um versículo do Porta Versículos (livro_indice, capitulo, versiculo, comentario)",  # 40 slot: reason, not a held verse
    "não é uma entrada do histórico (data, hora, livro_indice, capitulo, versiculo, ferramenta_codigo)",  # 41 slot: reason, not a history entry
    "aspas abertas e nunca fechadas",  # 42 slot: reason, quote never closed
    "a anotação não pôde ser lida",  # 43 slot: reason, note unreadable
    "arquivo grande demais para ser lido",  # 44 slot: reason, file too large
]

FILES["linguagem_caixa_de_musica.bbl"] = [
    "Fundo Musical",  # 1 window caption
    "Escolha a música:",  # 2 lb_fundo_musical
    "Abrir...",  # 3 caption bt_abrir_musica
    "Escolher um arquivo de música (WAV, MP3 ou MIDI) em qualquer pasta",  # 4 hint
    "Repetir a música",  # 5 check_repetir
    "Tocar ao iniciar o Korim",  # 6 check_tocar_na_inicializacao
    "Tocar",  # 7 caption bt_play
    "Tocar a música escolhida",  # 8 hint
    "Parar",  # 9 caption bt_stop
    "Parar a música",  # 10 hint
    "Fechar",  # 11 caption bt_fechar
    "Fechar esta janela (a música continua tocando)",  # 12 hint
    "Arquivos de música (*.wav;*.mp3;*.mid)|*.wav;*.mp3;*.mid|Arquivos WAV (*.wav)|*.wav"
    "|Arquivos MP3 (*.mp3)|*.mp3|Arquivos MIDI (*.mid)|*.mid",  # 13 filter of abrir_musica
    "Escolha uma música",  # 14 title of abrir_musica
]

FILES["linguagem_notas.bbl"] = [
    "Editar",  # 1 caption bt_edit
    "Editar a anotação selecionada",  # 2 hint
    "Excluir",  # 3 caption bt_del
    "Excluir a anotação selecionada",  # 4 hint
    "Gravar",  # 5 caption bt_gravar
    "Gravar as alterações desta anotação",  # 6 hint
    "Fechar a lista de anotações",  # 7 hint bt_fechar
    "Lista",  # 8 caption bt_back_to_menu
    "Voltar à lista de anotações",  # 9 hint
    "Anotação anterior",  # 10 hint bt_esq
    "Próxima anotação",  # 11 hint bt_dir
    "Coluna Direita",  # 12 slot: side word of a right-page note
    "Coluna Esquerda",  # 13 slot: side word of a left-page note
    "Você ainda não tem anotações gravadas.",  # 14 slot: message when there is none
    "Deseja realmente excluir esta anotação?",  # 15 slot: question before deleting
    "Anotações",  # 16 window caption
    "Anotação selecionada",  # 17 name re_view
]

FILES["linguagem_porta_versiculos.bbl"] = [
    "Porta Versículos",  # 1 window caption (also print-job title)
    "Exibir ao iniciar o Korim",  # 2 check_exibir_na_inicializacao
    "Versículo anterior",  # 3 hint bt_anterior
    "Próximo versículo",  # 4 hint bt_proximo
    "Aleatório",  # 5 caption bt_aleatorio
    "Mostrar um versículo qualquer da sua coleção",  # 6 hint
    "Copiar",  # 7 caption bt_copiar
    "Copiar o versículo mostrado para a área de transferência",  # 8 hint
    "Imprimir",  # 9 caption bt_imprimir_versiculo
    "Imprimir o versículo mostrado",  # 10 hint
    "Fechar",  # 11 caption bt_fechar
    "Fechar o Porta Versículos",  # 12 hint
    "Expandir: comentário, lista e inclusão de versículos",  # 13 hint bt_click, holder collapsed
    "Recolher o Porta Versículos",  # 14 hint bt_click, holder expanded
    "Comentário:",  # 15 label_comentario
    "Versículos guardados:",  # 16 label_conteudo
    "Gravar",  # 17 caption bt_gravar_comentario
    "Gravar o comentário do versículo mostrado",  # 18 hint
    "Limpar",  # 19 caption bt_clear
    "Apagar o comentário do versículo mostrado",  # 20 hint
    "Incluir",  # 21 caption bt_incluir
    "Incluir um versículo: escolha o livro e digite o capítulo e o versículo",  # 22 hint
    "Gravar",  # 23 caption bt_gravar_versiculo
    "Gravar o novo versículo na coleção",  # 24 hint
    "Excluir o versículo selecionado da coleção",  # 25 hint bt_delete
    "Deseja realmente excluir este versículo do Porta Versículos?",  # 26 slot: remove question
    # 27-34 cb_periodicidade, intervals none, 1, 2, 4, 7, 15, 30 minutes, 1 hour
    "Não exibir automaticamente",
    "Exibir a cada 1 minuto",
    "Exibir a cada 2 minutos",
    "Exibir a cada 4 minutos",
    "Exibir a cada 7 minutos",
    "Exibir a cada 15 minutos",
    "Exibir a cada 30 minutos",
    "Exibir a cada 1 hora",
    "Deseja apagar o comentário deste versículo?",  # 35 slot: clear-comment question
    "Informe o capítulo e o versículo",  # 36 slot: chapter or verse empty ("!" is added)
    "Este versículo não existe na tradução atual. Confira o capítulo e o versículo.",  # 37 slot
    "Este versículo já está no Porta Versículos",  # 38 slot: already there ("!" is added)
    "Imprimir a lista de versículos",  # 39 hint bt_imprimir_lista
    "Deseja imprimir a lista com os [X] versículos do Porta Versículos?",  # 40 slot
    "Versículo mostrado",  # 41 name view
]

FILES["linguagem_sobre.bbl"] = [
    "Sobre o Korim",  # 1 window caption
    "Leia-me",  # 2 caption bt_leiame
    "OK",  # 3 caption bt_ok
    "Korim [sVersion] - Leia-me",  # 4 slot: caption of the read-me window
    "O Korim é um programa gratuito para ler e estudar a Bíblia Sagrada. "
    "Você pode copiá-lo e distribuí-lo livremente. Que Deus o abençoe!",  # 5 memo_mensagem
]

FILES["linguagem_pop_up_cols.bbl"] = [
    "Ir para o livro...",  # 1 item 1: go to book
    "Copiar",  # 2 item 3: copy
    "Selecionar tudo e copiar",  # 3 item 4: select all and copy
    "Anotar nesta página",  # 4 item 6: annotate
    "Imprimir esta página",  # 5 item 7: print the column
    "Fechar a Bíblia",  # 6 item 9: close the book
]

FILES["linguagem_indice_digital.bbl"] = [
    "Índice Digital",  # 1 label_titulo_do_indice
    "Antigo Testamento",  # 2 label_at
    "Novo Testamento",  # 3 label_nt
    "Escolha um livro do Antigo Testamento",  # 4 hint cb_livro_at
    "Escolha um livro do Novo Testamento",  # 5 hint cb_livro_nt
    "Escolha o capítulo de",  # 6 slot W1: "<W1> <book>"
    "Escolha o versículo do capítulo",  # 7 slot W2: "<W2> <chapter> <W3> <book>"
    "de",  # 8 slot W3
    "Abrir a Bíblia no versículo escolhido",  # 9 hint bt_ok_do_at and bt_ok_do_nt
    "Opções:",  # 10 label_opcoes
    # 11-14 cb_opcoes: search, HTML export, print, preferences
    "Pesquisar na Bíblia",
    "Exportar para HTML",
    "Imprimir",
    "Preferências",
    # 15-16 names of the chapter and verse lists, here and in the print and export panels
    "Capítulo",
    "Versículo",
]

FILES["linguagem_ferramenta_busca.bbl"] = [
    "Pesquisa",  # 1 gb_busca
    "Procurar:",  # 2 label_op_busca_procurar
    "Procurar a palavra ou frase digitada",  # 3 hint bt_procurar
    "Busca exata",  # 4 caption cb_exata
    "Procura a expressão exatamente como foi digitada",  # 5 hint
    "Busca flexível",  # 6 caption cb_busca_flex
    "Procura as palavras em qualquer ordem, sem diferenciar acentos nem maiúsculas",  # 7 hint
    "Escolha se o versículo deve ter todas as palavras digitadas ou pelo menos uma delas",  # 8 hint rd_busca_flex
    "Todas as palavras",  # 9 rd_busca_flex item 0
    "Qualquer palavra",  # 10 rd_busca_flex item 1
    "Busca imediata",  # 11 caption cb_imediata
    "Procura sozinho enquanto você digita, sem precisar clicar em procurar",  # 12 hint
    "Palavra inteira",  # 13 caption cb_palavra_inteira
    "Encontra só a palavra inteira, não partes de outras palavras",  # 14 hint
    "Diferenciar maiúsculas",  # 15 caption cb_diferenciar_maiusculas_de_minusculas
    "Diferencia letras maiúsculas de minúsculas",  # 16 hint
    "Na Bíblia toda",  # 17 radio_busca_biblia_toda
    "No Antigo Testamento",  # 18 radio_busca_at
    "No Novo Testamento",  # 19 radio_busca_nt
    "Imprimir lista de ocorrências",  # 20 hint bt_imprimir_lista_de_ocorrencias
    "Digite uma palavra ou frase para procurar.",  # 21 slot T-empty
    "Procurando, aguarde...",  # 22 slot T-busy
    "versículo(s) encontrado(s)",  # 23 slot T-word: "<count> <T-word>."
    "Nenhum versículo encontrado.",  # 24 slot T-none
    "Dê dois cliques numa ocorrência para ver o versículo.",  # 25 not read
    "Ampliar a lista de ocorrências",  # 26 hint bt_expandir_lista_de_referencias_encontradas
    "Reduzir a lista de ocorrências",  # 27 slot: its other hint
    "Clique para procurar",  # 28 slot T-hint: '<T-hint> "<term>" <scope>.'
    "De",  # 29 radio_busca_int: "<line 29> <book> <line 30> <book>"
    "até",  # 30 lb_busca_ate
    "Versículos encontrados",  # 31 name of the results grid
]

FILES["linguagem_ferramenta_biblia2html.bbl"] = [
    "Exportar para HTML",  # 1 gb_exportar2html
    "Livro:",  # 2 lb_exp_html
    "Escolha o livro a exportar",  # 3 hint cb_livro_a_exportar_para_html
    "Livro inteiro",  # 4 radio_livro_inteiro_blb2html
    "Trecho",  # 5 radio_trecho_blb2html
    "De",  # 6 lb_exp_html_de
    "até",  # 7 lb_exp_html_ate
    "Fonte:",  # 8 lb_exp_html_fonte
    "Cor de fundo:",  # 9 lb_exp_html_cor_fundo
    "Exportar",  # 10 caption bt_exportar_para_html
    "Gravar o livro ou trecho escolhido como página HTML",  # 11 hint
]

FILES["linguagem_opcao_preferencias.bbl"] = [
    "Preferências",  # 1 gb_preferencias
    "Gravar o nome do dono desta Bíblia",  # 2 hint bt_gravar_pretence_a1
    "Fonte do texto",  # 3 caption bt_definir_fonte
    "Escolher a fonte, o tamanho e a cor do texto bíblico",  # 4 hint
    "Escolher a fonte do nome do dono",  # 5 hint bt_fonte_pertence_a
    "Idioma e tradução",  # 6 caption bt_definir_idioma
    "Esta Bíblia pertence a:",  # 7 label_mini_pertence_a
    "Cor das páginas",  # 8 caption bt_definir_cor_de_fundo_das_paginas
]

FILES["linguagem_ferramenta_impressao.bbl"] = [
    "Impressão",  # 1 gb_impressao
    "Livro:",  # 2 lb_imprimir
    "Escolha o livro a imprimir",  # 3 hint cb_livro_a_imprimir
    "Livro inteiro",  # 4 radio_livro_inteiro
    "Capítulo inteiro",  # 5 radio_imprimir_capitulo_inteiro
    "Trecho de um capítulo",  # 6 radio_imprimir_trecho_de_um_capitulo
    "Trecho entre capítulos",  # 7 radio_trecho
    "Capítulo",  # 8 lb_imprimir_cap
    "de",  # 9 lb_imprimir_cap_de and lb_imprimir_de
    "até",  # 10 lb_imprimir_cap_ate and lb_imprimir_ate
    "Imprimir",  # 11 caption bt_imprimir_especial
    "Clique para imprimir o livro ou trecho bíblico delimitado",  # 12 hint
]

FILES["linguagem_ferramenta_marcador.bbl"] = [
    "Marcador vermelho: marca esta página",  # 1 hint bt_marcador
    "Marcador verde: marca esta página",  # 2 hint bt_marcador2
    "Ir para a página do marcador vermelho",  # 3 hint img_mini_marcador
    "Ir para a página do marcador verde",  # 4 hint img_mini_marcador2
    "Desativar o marcador desta página",  # 5 hint bt_desativar_marcador
    "Deseja desativar este marcador?",  # 6 slot: switch-off question
]

FILES["linguagem_pag_aberta.bbl"] = [
    "Ir para o índice (Ctrl+I)",  # 1 hint bt_ir_para_o_indice
    "Livro anterior (seta para baixo)",  # 2 hint bt_livro_a_esquerda
    "Página anterior (seta para a esquerda)",  # 3 hint bot_seta_esquerda
    "Imprimir a página da esquerda",  # 4 hint bt_print_left
    "Anotação desta página: o lápis cria uma nova, o clipe abre a que já existe",  # 5 hint pencils and clips
    "Próximo livro (seta para cima)",  # 6 hint bt_livro_a_direita
    "Próxima página (seta para a direita ou barra de espaço)",  # 7 hint bot_seta_direita
    "Imprimir a página da direita",  # 8 hint bt_print_right
    "Diminuir a letra",  # 9 hint bt_zoom_fonte_menos
    "Aumentar a letra",  # 10 hint bt_zoom_fonte_mais
    "Fechar a Bíblia",  # 11 hint bt_fechar
    "Esta Bíblia pertence a",  # 12 slot: owner line ("<line 12>: <name>")
    "A BÍBLIA",  # 13 label_pag2d_abibliasagrada, first line
    "SAGRADA",  # 14 label_pag2d_abibliasagrada, second line
    "Contendo o Antigo e o Novo Testamento",  # 15 label_pag2d_antigoenovotestamento
    "Programa desenvolvido por",  # 16 label_pag2d_programadapor: "<line 16> <author>"
    "Visite o site do Korim",  # 17 hint label_pag2d_link_site
    "Escolha ao lado o livro, o capítulo e o versículo e clique no botão para abrir a Bíblia nele. "
    "Em Opções você encontra a pesquisa, a exportação para HTML, a impressão e as preferências.",  # 18 memo_pag3e
    "Versão",  # 19 label_pag2d_versao: "<line 19>" LF "6.7"
    "Mostrar a área de trabalho",  # 20 hint bt_verDesktop
    "Não se esqueça de orar antes de ler a Bíblia!",  # 21 lb_nao_esqueca_de_orar_antes_de_ler_a_biblia
    "Pertence A",  # 22 label_titulo_pertence_a
    "Página da esquerda",  # 23 name col1
    "Página da direita",  # 24 name col2
]

FILES["linguagem_kit_marca_textos.bbl"] = [
    "Borracha: apaga as marcações do trecho que você selecionar",  # 1 hint borracha
    "Lápis vermelho: selecione um trecho para marcá-lo em vermelho",  # 2 hint lapis_vermelho
    "Lápis verde: selecione um trecho para marcá-lo em verde",  # 3 hint lapis_verde
    "Lápis azul: selecione um trecho para marcá-lo em azul",  # 4 hint lapis_azul
    "Ponteiro: volta ao cursor normal, sem marcar o texto",  # 5 hint ponteiro
    "Apagar todas as marcações da página da esquerda",  # 6 hint bt_del_marcas_esq
    "Apagar todas as marcações da página da direita",  # 7 hint bt_del_marcas_dir
    "Deseja apagar todas as marcações da página",  # 8 slot: "<line 8> esquerda?" / "direita?"
]

FILES["linguagem_caixa1.bbl"] = [
    "Ocorrência anterior",  # 1 hint bt_vers_anterior
    "Próxima ocorrência",  # 2 hint bt_prox_versiculo
    "Ver Capítulo",  # 3 caption bt_ver_capitulo
    "Mostrar o capítulo inteiro deste versículo",  # 4 hint
    "Abrir na Bíblia",  # 5 caption bt_Abrir_na_pagina
    "Abrir a Bíblia na página deste versículo",  # 6 hint
    "Copiar Versículo",  # 7 caption bt_copiar
    "Copiar o texto para a área de transferência",  # 8 hint
    "Imprimir",  # 9 caption bt_print
    "Imprimir o texto mostrado",  # 10 hint
    "Cor do Fundo",  # 11 caption bt_fundo
    "Mudar a cor de fundo do texto",  # 12 hint
    "Fonte",  # 13 caption bt_fonte
    "Mudar a fonte do texto",  # 14 hint
    "Fechar",  # 15 caption bt_fechar
    "Fechar esta janela (Esc)",  # 16 hint
    "Levar os botões para o alto da janela",  # 17 hint bt_alinhar_menu (bar at the bottom)
    "Levar os botões para baixo da janela",  # 18 slot: its other hint
    "Porta Versículos",  # 19 caption bt_copiar_porta_versiculo
    "Guardar este versículo no Porta Versículos",  # 20 hint
]

FILES["linguagem_bloco_de_notas.bbl"] = [
    "Bloco de Anotações",  # 1 window caption of Tfr_anotacoes
    "Desfazer",  # 2 Desfazer1
    "Recortar",  # 3 Recortar1
    "Copiar",  # 4 Copiar1
    "Colar",  # 5 colar1
    "Excluir",  # 6 Excluir1
    "Selecionar tudo",  # 7 Selecionartudo1
    "Imprimir",  # 8 Imprimir1
    "Anotações",  # 9 window caption of Tfr_sub_menu_do_bloco_de_notas
    "Limpar",  # 10 caption bt_limpar
    "Apagar todo o texto desta anotação",  # 11 hint
    "Imprimir",  # 12 caption bt_imprimir
    "Imprimir esta anotação",  # 13 hint
    "Cor de fundo",  # 14 caption bt_cor_de_fundo
    "Mudar a cor de fundo do bloco de anotações",  # 15 hint
    "Fonte",  # 16 caption bt_fonte
    "Mudar a fonte do texto selecionado ou do que for digitado em seguida",  # 17 hint
    "Copiar",  # 18 caption bt_copiar
    "Copiar o texto selecionado",  # 19 hint
    "Colar",  # 20 caption bt_colar
    "Colar o texto da área de transferência",  # 21 hint
    "Data e hora",  # 22 caption bt_data_e_hora
    "Acrescentar a data e a hora atuais no fim da anotação",  # 23 hint
    "Excluir",  # 24 caption bt_excluir
    "Excluir esta anotação",  # 25 hint
    "Gravar",  # 26 caption bt_gravar
    "Gravar a anotação e fechar o bloco",  # 27 hint
    "Cancelar",  # 28 caption bt_cancelar
    "Fechar o bloco sem gravar as alterações",  # 29 hint
    "Deseja realmente excluir esta anotação?",  # 30 slot: delete question
]

FILES["linguagem_idioma.bbl"] = [
    "Idioma e Tradução",  # 1 window caption
    "Idioma da interface",  # 2 gb_interface
    "Tradução da Bíblia",  # 3 gb_traducao
    "OK",  # 4 bt_ok
    "Cancelar",  # 5 bt_cancelar
    "Idioma da tradução",  # 6 name cb_traducao_biblica_atual
    "Versão da tradução",  # 7 name cb_versao_traducao
    "Importar tradução…",  # 8 bt_importar_traducao
    "Importar Tradução",  # 9 import window caption
    "Arquivo OSIS, USFM ou Zefania…",  # 10 bt_arquivo
    "Pasta de arquivos USFM…",  # 11 bt_pasta
    "Módulo SWORD:",  # 12 lb_modulo, name cb_modulo
    "Importar módulo",  # 13 bt_importar_modulo
    "Progresso da importação",  # 14 name pb_progresso
    "Etapa da importação",  # 15 name lb_etapa
    "Relatório da importação",  # 16 name memo_relatorio
    "Fechar",  # 17 bt_fechar
    "Traduções (OSIS, USFM, Zefania)",  # 18 file chooser filter
    "O importador de traduções não pôde ser executado:",  # 19 message: importer not run
    "O importador não criou a tradução na pasta de traduções:",  # 20 message: folder outside the translations
    "lendo o módulo SWORD {}",  # 21 importer phrase: reading the SWORD module {}
    "lendo {}",  # 22 importer phrase: reading {}
    "encaixando {} versículos na grade",  # 23 importer phrase: placing {} verses on the grid
    "gravando {}",  # 24 importer phrase: writing {}
    "versículos gravados: {}",  # 25 importer phrase: verses written
    "livros encontrados ({}): {}",  # 26 importer phrase: books found
    "livros ausentes ({}): {}",  # 27 importer phrase: books missing
    "livros ignorados (outro cânon): {}",  # 28 importer phrase: books skipped
    "versículos juntados ao lugar anterior: {}",  # 29 importer phrase: verses joined
    "lugares vazios nos livros encontrados: {}",  # 30 importer phrase: empty slots
    "nenhum",  # 31 importer phrase: the empty list
]

FILES["linguagem_dica_do_dia.bbl"] = [
    "Dica do Dia",  # 1 window caption
    "Você Sabia...",  # 2 lb_voce_sabia
    "Mostrar dicas na inicialização",  # 3 check_mostrar_na_inicilizacao
    "Próxima Dica",  # 4 bt_proxima_dica
    "Fechar",  # 5 bt_fechar
    # 6 onwards: one tip a line
    "Use as setas do teclado para a esquerda e para a direita para virar as páginas; a barra de espaço também avança uma página.",
    "As setas para cima e para baixo do teclado levam ao próximo livro e ao livro anterior.",
    "Pressione Ctrl+I a qualquer momento para ir ao índice digital e escolher livro, capítulo e versículo.",
    "No Antigo Testamento, a tecla Enter leva à página de título do Novo Testamento; no Novo Testamento, ela leva ao Apocalipse.",
    "Nas páginas de abertura da Bíblia, a tecla Esc fecha o livro.",
    "Clique com o botão direito sobre uma página para ir a outro livro, copiar o texto, anotar, imprimir a página ou fechar a Bíblia.",
    "Para marcar um texto, escolha o lápis vermelho, verde ou azul e selecione o trecho com o mouse. A marcação fica gravada.",
    "A borracha apaga marcações: escolha-a e selecione o trecho marcado.",
    "Os botões \"<< del\" e \"del >>\" apagam de uma vez todas as marcações da página da esquerda ou da direita.",
    "Os botões M vermelho e M verde são dois marcadores: marque a página onde parou e volte a ela depois clicando na fitinha no alto do livro.",
    "Na página de um marcador, escolha na lista o versículo exato onde você parou e clique em ok: ele fica guardado com o marcador.",
    "Clique no lápis de uma página para escrever uma anotação sobre ela; quando a página já tem anotação, aparece um clipe no lugar do lápis.",
    "O botão de anotações da barra de ferramentas mostra a lista de todas as suas anotações, para ler, editar ou excluir.",
    "A busca flexível encontra as palavras em qualquer ordem e não diferencia acentos: procurar \"coracao\" encontra \"coração\".",
    "A busca exata procura a expressão do jeito que foi digitada; marque \"Palavra inteira\" para não encontrar pedaços de outras palavras.",
    "Com a busca imediata ligada, a pesquisa começa sozinha enquanto você digita.",
    "Você pode limitar a pesquisa ao Antigo Testamento, ao Novo Testamento ou a um intervalo de livros.",
    "Dê dois cliques numa ocorrência da pesquisa para ver o versículo com as palavras procuradas em destaque.",
    "Na janela do versículo encontrado, os botões << e >> passam para a ocorrência anterior e para a próxima.",
    "A lista de ocorrências de uma pesquisa pode ser impressa com o botão de imprimir ao lado dos resultados.",
    "No índice, escolha Imprimir para imprimir um livro inteiro, um capítulo ou qualquer trecho de um livro.",
    "No índice, escolha Exportar para HTML para gravar um livro ou trecho como página da internet, com a fonte e a cor de fundo que preferir.",
    "Guarde seus versículos preferidos no Porta Versículos, cada um com o seu comentário.",
    "O Porta Versículos pode mostrar sozinho um versículo da sua coleção de tempos em tempos: escolha o intervalo na lista dele.",
    "Em Preferências, no índice, você escolhe a fonte do texto bíblico e a cor das páginas.",
    "Os botões f- e f+ diminuem e aumentam a letra da página que você está lendo.",
    "Escreva seu nome na primeira página da Bíblia ou em Preferências: ele aparece como dono do livro.",
    "O histórico guarda os versículos por onde você passou; dê dois cliques numa linha para voltar a ele.",
    "Faça cópias de segurança das suas anotações, das marcações e do Porta Versículos com o botão de backup da barra de ferramentas.",
    "Mude a cor de fundo, a imagem de fundo e a capa da Bíblia pelos botões da barra de ferramentas.",
    "Ouça música enquanto lê: o Fundo Musical toca arquivos WAV, MP3 e MIDI, pode repetir a música e tocar ao iniciar o Korim.",
    "O idioma do programa e a tradução da Bíblia podem ser trocados pelo botão de idioma.",
    "O botão de página aleatória abre a Bíblia numa página qualquer, para uma leitura surpresa.",
    "Para deixar só a Bíblia na tela, esconda a área de trabalho com o botão nodsk; o botão dsk traz a área de trabalho de volta.",
]

FILES["linguagem_historico_versiculos.bbl"] = [
    "Histórico de Versículos Acessados",  # 1 window caption
    "Data e hora",  # 2 slot: column title, date and time
    "Referência",  # 3 slot: column title, reference
    "Versículo",  # 4 slot: column title, verse text
    "Ferramenta",  # 5 slot: column title, tool
    "Ferramentas",  # 6 not read
    # 7-16 slots: tool names for codes -1, 0, 1, 2, 3, 4, 5, 6, 7, 8
    "Página anterior",
    "Ir para o livro",
    "Próxima página",
    "Próximo livro",
    "Livro anterior",
    "Página aleatória",
    "Marcador vermelho",
    "Marcador verde",
    "Índice",
    "Ir para o versículo",
]

# livros.bbl: heading ("*" = line break); name; usual abbreviation
BOOKS = [
    ("O PRIMEIRO LIVRO DE MOISÉS*CHAMADO*GÊNESIS", "Gênesis", "Gn"),
    ("O SEGUNDO LIVRO DE MOISÉS*CHAMADO*ÊXODO", "Êxodo", "Êx"),
    ("O TERCEIRO LIVRO DE MOISÉS*CHAMADO*LEVÍTICO", "Levítico", "Lv"),
    ("O QUARTO LIVRO DE MOISÉS*CHAMADO*NÚMEROS", "Números", "Nm"),
    ("O QUINTO LIVRO DE MOISÉS*CHAMADO*DEUTERONÔMIO", "Deuteronômio", "Dt"),
    ("O LIVRO DE*JOSUÉ", "Josué", "Js"),
    ("O LIVRO DOS*JUÍZES", "Juízes", "Jz"),
    ("O LIVRO DE*RUTE", "Rute", "Rt"),
    ("O PRIMEIRO LIVRO DE*SAMUEL", "1 Samuel", "1Sm"),
    ("O SEGUNDO LIVRO DE*SAMUEL", "2 Samuel", "2Sm"),
    ("O PRIMEIRO LIVRO DOS*REIS", "1 Reis", "1Rs"),
    ("O SEGUNDO LIVRO DOS*REIS", "2 Reis", "2Rs"),
    ("O PRIMEIRO LIVRO DAS*CRÔNICAS", "1 Crônicas", "1Cr"),
    ("O SEGUNDO LIVRO DAS*CRÔNICAS", "2 Crônicas", "2Cr"),
    ("O LIVRO DE*ESDRAS", "Esdras", "Ed"),
    ("O LIVRO DE*NEEMIAS", "Neemias", "Ne"),
    ("O LIVRO DE*ESTER", "Ester", "Et"),
    ("O LIVRO DE*JÓ", "Jó", "Jó"),
    ("O LIVRO DOS*SALMOS", "Salmos", "Sl"),
    ("O LIVRO DOS*PROVÉRBIOS", "Provérbios", "Pv"),
    ("O LIVRO DE*ECLESIASTES", "Eclesiastes", "Ec"),
    ("O CÂNTICO*DOS CÂNTICOS", "Cântico dos Cânticos", "Ct"),
    ("O LIVRO DO PROFETA*ISAÍAS", "Isaías", "Is"),
    ("O LIVRO DO PROFETA*JEREMIAS", "Jeremias", "Jr"),
    ("AS LAMENTAÇÕES*DE JEREMIAS", "Lamentações", "Lm"),
    ("O LIVRO DO PROFETA*EZEQUIEL", "Ezequiel", "Ez"),
    ("O LIVRO DO PROFETA*DANIEL", "Daniel", "Dn"),
    ("O LIVRO DO PROFETA*OSEIAS", "Oseias", "Os"),
    ("O LIVRO DO PROFETA*JOEL", "Joel", "Jl"),
    ("O LIVRO DO PROFETA*AMÓS", "Amós", "Am"),
    ("O LIVRO DO PROFETA*OBADIAS", "Obadias", "Ob"),
    ("O LIVRO DO PROFETA*JONAS", "Jonas", "Jn"),
    ("O LIVRO DO PROFETA*MIQUEIAS", "Miqueias", "Mq"),
    ("O LIVRO DO PROFETA*NAUM", "Naum", "Na"),
    ("O LIVRO DO PROFETA*HABACUQUE", "Habacuque", "Hc"),
    ("O LIVRO DO PROFETA*SOFONIAS", "Sofonias", "Sf"),
    ("O LIVRO DO PROFETA*AGEU", "Ageu", "Ag"),
    ("O LIVRO DO PROFETA*ZACARIAS", "Zacarias", "Zc"),
    ("O LIVRO DO PROFETA*MALAQUIAS", "Malaquias", "Ml"),
    ("O EVANGELHO*SEGUNDO*MATEUS", "Mateus", "Mt"),
    ("O EVANGELHO*SEGUNDO*MARCOS", "Marcos", "Mc"),
    ("O EVANGELHO*SEGUNDO*LUCAS", "Lucas", "Lc"),
    ("O EVANGELHO*SEGUNDO*JOÃO", "João", "Jo"),
    ("OS ATOS*DOS APÓSTOLOS", "Atos", "At"),
    ("A EPÍSTOLA DO APÓSTOLO PAULO*AOS*ROMANOS", "Romanos", "Rm"),
    ("A PRIMEIRA EPÍSTOLA DO APÓSTOLO PAULO*AOS*CORÍNTIOS", "1 Coríntios", "1Co"),
    ("A SEGUNDA EPÍSTOLA DO APÓSTOLO PAULO*AOS*CORÍNTIOS", "2 Coríntios", "2Co"),
    ("A EPÍSTOLA DO APÓSTOLO PAULO*AOS*GÁLATAS", "Gálatas", "Gl"),
    ("A EPÍSTOLA DO APÓSTOLO PAULO*AOS*EFÉSIOS", "Efésios", "Ef"),
    ("A EPÍSTOLA DO APÓSTOLO PAULO*AOS*FILIPENSES", "Filipenses", "Fp"),
    ("A EPÍSTOLA DO APÓSTOLO PAULO*AOS*COLOSSENSES", "Colossenses", "Cl"),
    ("A PRIMEIRA EPÍSTOLA DO APÓSTOLO PAULO*AOS*TESSALONICENSES", "1 Tessalonicenses", "1Ts"),
    ("A SEGUNDA EPÍSTOLA DO APÓSTOLO PAULO*AOS*TESSALONICENSES", "2 Tessalonicenses", "2Ts"),
    ("A PRIMEIRA EPÍSTOLA DO APÓSTOLO PAULO*A*TIMÓTEO", "1 Timóteo", "1Tm"),
    ("A SEGUNDA EPÍSTOLA DO APÓSTOLO PAULO*A*TIMÓTEO", "2 Timóteo", "2Tm"),
    ("A EPÍSTOLA DO APÓSTOLO PAULO*A*TITO", "Tito", "Tt"),
    ("A EPÍSTOLA DO APÓSTOLO PAULO*A*FILÊMON", "Filêmon", "Fm"),
    ("A EPÍSTOLA*AOS*HEBREUS", "Hebreus", "Hb"),
    ("A EPÍSTOLA*DE*TIAGO", "Tiago", "Tg"),
    ("A PRIMEIRA EPÍSTOLA*DE*PEDRO", "1 Pedro", "1Pe"),
    ("A SEGUNDA EPÍSTOLA*DE*PEDRO", "2 Pedro", "2Pe"),
    ("A PRIMEIRA EPÍSTOLA*DE*JOÃO", "1 João", "1Jo"),
    ("A SEGUNDA EPÍSTOLA*DE*JOÃO", "2 João", "2Jo"),
    ("A TERCEIRA EPÍSTOLA*DE*JOÃO", "3 João", "3Jo"),
    ("A EPÍSTOLA*DE*JUDAS", "Judas", "Jd"),
    ("O APOCALIPSE*DE*JOÃO", "Apocalipse", "Ap"),
]

FILES["livros.bbl"] = [";".join(book) for book in BOOKS]

FILES["testamentos.bbl"] = [
    "Antigo Testamento",  # 1
    "Novo Testamento",  # 2
]

FILES["meses.bbl"] = [
    "Janeiro",
    "Fevereiro",
    "Março",
    "Abril",
    "Maio",
    "Junho",
    "Julho",
    "Agosto",
    "Setembro",
    "Outubro",
    "Novembro",
    "Dezembro",
]
