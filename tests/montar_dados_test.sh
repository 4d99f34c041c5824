#!/usr/bin/env bash
# Laying out the program folder refreshes shipped files and never overwrites the
# reader's own files. Usage: montar_dados_test.sh <repository root>
set -euo pipefail
raiz="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
montar() {
    cmake -DORIGEM="$raiz/dados" -DDESTINO="$tmp/korim/dados" \
          -DENTRADA_DESKTOP="$raiz/app/resources/korim.desktop.in" -P "$raiz/cmake/montar_dados.cmake"
}
falha() { echo "FAIL: $*"; exit 1; }

montar
[ -f "$tmp/korim/dados/fontes.bbl" ] || falha "default files are not laid out"
[ -d "$tmp/korim/dados/notas" ] || falha "the notes folder is not created"
grep -q "$tmp/korim/dados/capas/original.jpg" "$tmp/korim/dados/capas/capa_atual.bbl" || falha "no current cover"
grep -q "^Exec=\"$tmp/korim/korim\"" "$tmp/korim/korim.desktop" || falha "desktop entry"
desktop-file-validate "$tmp/korim/korim.desktop" || falha "desktop entry refused by desktop-file-validate"

# The reader changes settings and writes data; a shipped file is damaged.
for f in fontes.bbl cfg/showdesktop_flag.bbl marcador.bbl ultimos_versiculos_acessados.bbl \
         linguagens/diretorio_linguagem_atual.bbl capas/capa_atual.bbl musicas/cfgmusica.bbl; do
    printf 'do leitor\r\n' >"$tmp/korim/dados/$f"
done
printf 'nota' >"$tmp/korim/dados/notas/12_esq.bbl"
printf 'estragado' >"$tmp/korim/dados/snd/flip1.wav"
printf 'estragado' >"$tmp/korim/dados/linguagens/Portugues/livros.bbl"
plugin="$(ls "$raiz/dados/plugins" | grep -v '^\.' | head -n 1)"
if [ -n "$plugin" ]; then
    printf 'ativo' >"$tmp/korim/dados/plugins/$plugin/conf/isactive.flg"
    printf 'estragado' >"$tmp/korim/dados/plugins/$plugin/conf/info.txt"
fi

montar
for f in fontes.bbl cfg/showdesktop_flag.bbl marcador.bbl ultimos_versiculos_acessados.bbl \
         linguagens/diretorio_linguagem_atual.bbl capas/capa_atual.bbl musicas/cfgmusica.bbl; do
    [ "$(cat "$tmp/korim/dados/$f")" = $'do leitor\r' ] || falha "$f was overwritten"
done
[ "$(cat "$tmp/korim/dados/notas/12_esq.bbl")" = nota ] || falha "a note was lost"
cmp -s "$raiz/dados/snd/flip1.wav" "$tmp/korim/dados/snd/flip1.wav" || falha "a shipped sound was not refreshed"
cmp -s "$raiz/dados/linguagens/Portugues/livros.bbl" "$tmp/korim/dados/linguagens/Portugues/livros.bbl" ||
    falha "a shipped language file was not refreshed"
if [ -n "$plugin" ]; then
    [ "$(cat "$tmp/korim/dados/plugins/$plugin/conf/isactive.flg")" = ativo ] || falha "a plug-in flag was lost"
    cmp -s "$raiz/dados/plugins/$plugin/conf/info.txt" "$tmp/korim/dados/plugins/$plugin/conf/info.txt" ||
        falha "a shipped plug-in descriptor was not refreshed"
fi
echo "program folder layout: ok"
