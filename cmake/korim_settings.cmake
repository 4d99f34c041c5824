# Addresses and credits are settings of the build, compiled into one header.
set(KORIM_SITE_EDITORA "https://korim.example.org" CACHE STRING "Publisher's web site")
set(KORIM_SERVICO_BUSCA "https://korim.example.org" CACHE STRING "Base address of the online search service")
set(KORIM_CREDITOS_AUTOR "Equipe Korim" CACHE STRING "Author credits")
set(KORIM_CONTATO_AUTOR "contato@korim.example.org" CACHE STRING "Author's contact address")
configure_file(${CMAKE_CURRENT_LIST_DIR}/configuracao_build.h.in
               ${PROJECT_BINARY_DIR}/generated/configuracao_build.h @ONLY)

# The reader's files in the data folder, one pattern per line: the build's layout of the
# program folder and the installed program's refresh of the reader's folder share them.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/arquivos_do_leitor.txt padroes_do_leitor)
set(KORIM_ARQUIVOS_DO_LEITOR "")
foreach(padrao IN LISTS padroes_do_leitor)
    string(APPEND KORIM_ARQUIVOS_DO_LEITOR "    R\"(${padrao})\",\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/arquivos_do_leitor.h.in
               ${PROJECT_BINARY_DIR}/generated/arquivos_do_leitor.h @ONLY)
