# Addresses and credits are settings of the build, compiled into one header.
set(KORIM_SITE_EDITORA "https://korim.example.org" CACHE STRING "Publisher's web site")
set(KORIM_SERVICO_BUSCA "https://korim.example.org" CACHE STRING "Base address of the online search service")
set(KORIM_CREDITOS_AUTOR "Equipe Korim" CACHE STRING "Author credits")
set(KORIM_CONTATO_AUTOR "contato@korim.example.org" CACHE STRING "Author's contact address")
configure_file(${CMAKE_CURRENT_LIST_DIR}/configuracao_build.h.in
               ${PROJECT_BINARY_DIR}/generated/configuracao_build.h @ONLY)
