#!/usr/bin/env bash
# The real program answers a plug-in: a request dropped into the plug-in's work folder is
# answered within two poll intervals, and COMMAND 0 turns the book to Psalm 23:1.
# Usage: plugins_ponta_a_ponta_test.sh <program folder with the King James translation>
set -euo pipefail
origem="$1"
[ -f "$origem/dados/bbl/English/KJV/bible.bbl" ] || { echo "no translation in $origem: skipped"; exit 0; }
tmp="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
falha() { echo "FAIL: $*"; exit 1; }

cp "$origem/korim" "$tmp/korim"
mkdir -p "$tmp/dados"
for item in "$origem"/dados/*; do
    [ "$(basename "$item")" = plugins ] || cp -r "$item" "$tmp/dados/"
done
printf 'English\r\nKJV\r\n' >"$tmp/dados/bbl/diretorio_idioma_atual.bbl"
printf 'sim\r\n' >"$tmp/dados/cfg/showdesktop_flag.bbl"
printf '0\r\n' >"$tmp/dados/cfg/showtips.flag"
p="$tmp/dados/plugins/teste"
mkdir -p "$p/conf" "$p/work"
printf '[NAME]teste\r\n' >"$p/conf/info.txt"
printf '[PLUGIN_TYPE_CAN_BE_EXECUTED]\r\n' >"$p/conf/plugintype.txt"
: >"$p/conf/logo.jpg"
printf '#!/bin/sh\n' >"$p/teste.exe"
chmod +x "$p/teste.exe"

QT_QPA_PLATFORM=offscreen "$tmp/korim" >"$tmp/saida.txt" 2>&1 &
pid=$!

# Waits up to $2 tenths of a second for a file.
esperar() { for _ in $(seq 1 "$2"); do [ -e "$1" ] && return 0; sleep 0.1; done; return 1; }
esperar "$p/korimisrunning.flg" 150 || { cat "$tmp/saida.txt"; falha "the host never announced itself"; }

pedir() { # name, lines...; answers within two poll intervals (750 ms each)
    local nome="$1"; shift
    printf '%s\r\n' "$@" >"$p/work/$nome.tmp"
    mv "$p/work/$nome.tmp" "$p/work/$nome.req"
    esperar "$p/work/$nome.res" 16 || falha "$nome was not answered within two poll intervals"
    [ ! -e "$p/work/$nome.req" ] || falha "$nome.req was not deleted"
}
pedir comando COMMAND 0 "Sl 23:1"
[ "$(head -n 1 "$p/work/comando.res" | tr -d '\r')" = TRUE ] || falha "COMMAND 0 answered $(cat "$p/work/comando.res")"
pedir pagina INTQUESTION 0 ""
pagina="$(head -n 1 "$p/work/pagina.res" | tr -d '\r')"
[ "$pagina" = 647 ] || falha "the book is at page $pagina, not at the page of Psalm 23:1 (647)"
pedir versos STRINGLISTQUESTION 0 ""
grep -q "23:1" "$p/work/versos.res" || falha "Psalm 23:1 is not on the open pages"
echo "plug-in requests end to end: ok (page $pagina)"
