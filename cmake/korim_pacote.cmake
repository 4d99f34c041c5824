# The installed program and its Debian package (cpack -G DEB, or the package target).
# Installed, the program finds its shipped data in <prefix>/share/korim/dados and its
# sound module in <prefix>/lib/korim/modulos; each reader's data goes to their XDG data folder.
set(pacote ${PROJECT_BINARY_DIR}/pacote)
set(KORIM_ID_APPSTREAM "org.example.korim.Korim" CACHE STRING "AppStream component id")

install(TARGETS korim RUNTIME DESTINATION bin)
if(KORIM_BUILD_IMPORTER)
    install(TARGETS korim_importer RUNTIME DESTINATION bin)
endif()
# A folder of its own below lib/korim: a library straight in lib/ or one level down would
# have the package run ldconfig, which a module loaded by path does not need.
install(TARGETS korim_som LIBRARY DESTINATION lib/korim/modulos)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/dados/ DESTINATION share/korim/dados USE_SOURCE_PERMISSIONS)
# The translations are imported into the program folder by the set-up.
install(DIRECTORY ${PROJECT_BINARY_DIR}/korim/dados/bbl/ DESTINATION share/korim/dados/bbl
        FILES_MATCHING PATTERN "bible.bbl" PATTERN "titulos.bbl" PATTERN "info.bbl")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/assinatura_dos_dados.cmake)
install(FILES ${PROJECT_SOURCE_DIR}/app/leiame.txt DESTINATION share/korim)

# The desktop entry of the program folder, made to start the installed program by name.
file(READ ${PROJECT_SOURCE_DIR}/app/resources/korim.desktop.in entrada)
string(REGEX REPLACE "Exec=[^\n]*" "Exec=korim" entrada "${entrada}")
string(REGEX REPLACE "Path=[^\n]*\n" "" entrada "${entrada}")
string(REGEX REPLACE "Icon=[^\n]*" "Icon=korim" entrada "${entrada}")
file(WRITE ${pacote}/${KORIM_ID_APPSTREAM}.desktop "${entrada}")
install(FILES ${pacote}/${KORIM_ID_APPSTREAM}.desktop DESTINATION share/applications)

foreach(tamanho 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/app/resources/icons/korim_${tamanho}.png
            DESTINATION share/icons/hicolor/${tamanho}x${tamanho}/apps RENAME korim.png)
endforeach()

string(TIMESTAMP KORIM_DATA_DA_VERSAO "%Y-%m-%d" UTC)
configure_file(${PROJECT_SOURCE_DIR}/packaging/korim.metainfo.xml.in
               ${pacote}/${KORIM_ID_APPSTREAM}.metainfo.xml @ONLY)
install(FILES ${pacote}/${KORIM_ID_APPSTREAM}.metainfo.xml DESTINATION share/metainfo)

# Manual pages and the changelog are installed compressed, as Debian's policy asks; -n keeps
# the compressed bytes the same from build to build.
set(comprimidos "")
foreach(origem docs/man/korim.1 docs/man/korim_importer.1 packaging/changelog)
    get_filename_component(nome ${origem} NAME)
    add_custom_command(OUTPUT ${pacote}/${nome}.gz
        COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${origem} > ${pacote}/${nome}.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/${origem} VERBATIM)
    list(APPEND comprimidos ${pacote}/${nome}.gz)
endforeach()
add_custom_target(korim_comprimidos ALL DEPENDS ${comprimidos})
install(FILES ${pacote}/korim.1.gz DESTINATION share/man/man1)
if(KORIM_BUILD_IMPORTER)
    install(FILES ${pacote}/korim_importer.1.gz DESTINATION share/man/man1)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${pacote}/changelog.gz
        DESTINATION share/doc/korim)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KORIM_CREDITOS_AUTOR} <${KORIM_CONTATO_AUTOR}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bible reader that shows the Bible as an open book")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Korim shows one Bible translation as an open book of two facing pages.\n"
    "It turns pages and books, jumps to any verse, searches the text six ways,\n"
    "marks verses with three pens, keeps bookmarks, notes, a verse holder and a\n"
    "history, prints and exports pages, and plays background music. The King\n"
    "James Version, the World English Bible and the Reina-Valera 1909 come with it.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORIM_SITE_EDITORA})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program needs beyond its libraries: Qt's image and sound plug-ins, the fonts
# its pages name, and the interpreter of the shipped plug-ins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-image-formats-plugins, gstreamer1.0-plugins-good, fonts-liberation2, fonts-dejavu-core, python3, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
