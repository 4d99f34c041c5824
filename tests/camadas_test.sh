#!/usr/bin/env bash
# The layers refuse what they may not include. Each case preprocesses one include with the
# include folders a layer's own files get; an include of a layer above or beside must not
# be found, and one of a layer below must be. No source file escapes with "../".
# Arguments: the source root, the C++ compiler, then for each layer "name=dir1:dir2:...".
set -uo pipefail
raiz="$1"
compilador="$2"
shift 2
declare -A pastas
for camada in "$@"; do
    pastas[${camada%%=*}]="${camada#*=}"
done

falhas=0
tentar() { # layer, header: preprocesses `#include "header"` as that layer's files do
    local argumentos=()
    IFS=':' read -ra dirs <<<"${pastas[$1]}"
    for d in "${dirs[@]}"; do
        [ -n "$d" ] && argumentos+=("-I$d")
    done
    printf '#include "%s"\n' "$2" | "$compilador" -std=c++20 -fPIC -E -x c++ - "${argumentos[@]}" \
        -o /dev/null 2>&1
}
recusa() {
    local saida
    if saida=$(tentar "$1" "$2"); then
        echo "FAIL: the $1 layer may include $2"
        falhas=$((falhas + 1))
    elif ! grep -q "No such file or directory" <<<"$saida"; then
        echo "FAIL: $1 including $2 failed for another reason:"
        echo "$saida" | head -5
        falhas=$((falhas + 1))
    fi
}
aceita() {
    local saida
    if ! saida=$(tentar "$1" "$2"); then
        echo "FAIL: the $1 layer cannot include $2:"
        echo "$saida" | head -5
        falhas=$((falhas + 1))
    fi
}

recusa engine platform/texto_qt.h
recusa platform forms/caixa_de_mensagem.h
recusa platform reading/pag_aberta.h
recusa platform tools/dialog.h
recusa platform desktop/desktop.h
recusa forms language/aplicador.h
recusa language reading/pag_aberta.h
recusa reading desktop/desktop.h
recusa reading tools/dialog.h
recusa reading tools/anotacoes.h
recusa reading plugins/painel_plugins.h
recusa tools reading/pag_aberta.h
recusa tools desktop/desktop.h
recusa tools plugins/painel_plugins.h
recusa plugins desktop/desktop.h
recusa plugins tools/dialog.h
recusa desktop app/aplicacao.h

aceita platform engine/funclib.h
aceita reading forms/caixa_de_mensagem.h
aceita reading language/aplicador.h
aceita tools forms/impressao_avisada.h
aceita desktop reading/pag_aberta.h
aceita desktop tools/anotacoes.h
aceita desktop plugins/painel_plugins.h

acima=$(grep -rnE '#include "\.\./' --include='*.cpp' --include='*.h' "$raiz"/{app,desktop,engine,forms,importer,language,platform,plugins,reading,tools})
if [ -n "$acima" ]; then
    echo "FAIL: includes that climb out of the layers' folders:"
    echo "$acima"
    falhas=$((falhas + 1))
fi
exit $((falhas != 0))
