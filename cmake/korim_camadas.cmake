# The layers of the program, each a library that links only the layers below it:
# engine -> platform -> forms base -> language -> book and tool windows -> plug-ins ->
# desktop -> app. A layer sees only its own folder and those of the layers it links: its
# include folder holds a single link, named as the source folder, to that folder. An
# include of a folder above, or beside, fails to compile ("No such file or directory").
function(korim_camada alvo pasta)
    set(vista ${PROJECT_BINARY_DIR}/camadas/${pasta})
    file(MAKE_DIRECTORY ${vista})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${pasta} ${vista}/${pasta} SYMBOLIC)
    target_include_directories(${alvo} PUBLIC ${vista})
endfunction()

# Targets outside the layers (tests, benchmarks, the importer) include from the source root.
add_library(korim_raiz INTERFACE)
target_include_directories(korim_raiz INTERFACE ${PROJECT_SOURCE_DIR})
