cmake_minimum_required(VERSION 3.25)
# Lays out the program folder's data: shipped files are refreshed, the reader's own
# files (settings, marks, bookmarks, notes, history, verse holder, pointers) are copied
# only when missing, so a rebuild never loses the reader's data.
# Usage: cmake -DORIGEM=<source dados> -DDESTINO=<program dados> -P montar_dados.cmake

# The reader's files, one regular expression per line over the path inside dados/; the
# installed program reads the same list.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/arquivos_do_leitor.txt" ARQUIVOS_DO_LEITOR)

function(do_leitor caminho resultado)
    foreach(padrao IN LISTS ARQUIVOS_DO_LEITOR)
        if(caminho MATCHES "${padrao}")
            set(${resultado} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${resultado} FALSE PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE arquivos RELATIVE "${ORIGEM}" LIST_DIRECTORIES false "${ORIGEM}/*")
foreach(relativo IN LISTS arquivos)
    get_filename_component(nome "${relativo}" NAME)
    if(nome STREQUAL ".keep")
        get_filename_component(pasta "${relativo}" DIRECTORY)
        file(MAKE_DIRECTORY "${DESTINO}/${pasta}")
        continue()
    endif()
    do_leitor("${relativo}" eh_do_leitor)
    if(eh_do_leitor AND EXISTS "${DESTINO}/${relativo}")
        continue()
    endif()
    get_filename_component(pasta "${DESTINO}/${relativo}" DIRECTORY)
    file(MAKE_DIRECTORY "${pasta}")
    file(COPY_FILE "${ORIGEM}/${relativo}" "${DESTINO}/${relativo}" ONLY_IF_DIFFERENT)
endforeach()

# The current cover is a full path, so it is written here rather than shipped.
set(capa_atual "${DESTINO}/capas/capa_atual.bbl")
if(NOT EXISTS "${capa_atual}" AND EXISTS "${DESTINO}/capas/original.jpg")
    file(WRITE "${capa_atual}" "${DESTINO}/capas/original.jpg\r\n")
endif()

# A desktop entry for the program folder, so a Linux desktop can offer Korim in its menu.
if(ENTRADA_DESKTOP)
    get_filename_component(KORIM_DIR "${DESTINO}" DIRECTORY)
    # Exec holds the path between double quotes: escape what the quotes do not protect.
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" KORIM_DIR_EXEC "${KORIM_DIR}")
    file(READ "${ENTRADA_DESKTOP}" modelo)
    string(REPLACE "\"@KORIM_DIR@/korim\"" "\"${KORIM_DIR_EXEC}/korim\"" modelo "${modelo}")
    string(REPLACE "@KORIM_DIR@" "${KORIM_DIR}" modelo "${modelo}")
    file(CONFIGURE OUTPUT "${KORIM_DIR}/korim.desktop" CONTENT "${modelo}")
endif()
