# Run at install: writes <prefix>/share/korim/dados.assinatura, a digest of every shipped
# data file's path and content. The installed program compares it with the one it kept
# from its last refresh of the reader's folder, and walks the shipped files only when the
# package changed them.
set(pasta "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/korim/dados")
file(GLOB_RECURSE arquivos RELATIVE "${pasta}" LIST_DIRECTORIES false "${pasta}/*")
list(SORT arquivos)
set(conteudo "")
foreach(arquivo IN LISTS arquivos)
    file(SHA256 "${pasta}/${arquivo}" resumo)
    string(APPEND conteudo "${arquivo} ${resumo}\n")
endforeach()
string(SHA256 assinatura "${conteudo}")
file(WRITE "${pasta}.assinatura" "${assinatura}\n")
