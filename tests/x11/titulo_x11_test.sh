#!/usr/bin/env bash
# On a real X server with no window manager, the message box's window title is exactly
# its caption "KORIM Dialog": nothing is appended to it.
set -uo pipefail
ajudante="$1"
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
xvfb-run -a bash -c '
    "$1" >"$2/id" &
    pid=$!
    for _ in $(seq 200); do
        [ -s "$2/id" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    [ -s "$2/id" ] && xprop -id "$(cat "$2/id")" _NET_WM_NAME WM_NAME >"$2/titulo"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    true
' _ "$ajudante" "$pasta"
esperado='_NET_WM_NAME(UTF8_STRING) = "KORIM Dialog"
WM_NAME(STRING) = "KORIM Dialog"'
if [ "$(cat "$pasta/titulo" 2>/dev/null)" != "$esperado" ]; then
    echo "expected:"
    echo "$esperado"
    echo "got:"
    cat "$pasta/titulo" 2>/dev/null
    exit 1
fi
