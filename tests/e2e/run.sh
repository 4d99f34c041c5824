#!/usr/bin/env bash
# Reader journeys on a private X desktop: the real program, a window manager, real mouse
# and keys, results read through the accessibility tree and the reader's files.
# Usage: run.sh <program folder> [journey ...]
#        run.sh --instalado <prefix> [journey ...]   the program installed under the prefix,
#        with the caller's own home and data folder (kept after the run)
# KORIM_E2E_SCREENS=1 saves screenshots into docs/screens/. An unnamed, repeated or
# unlabelled control in any of the program's windows fails the run (Qt's own choosers are
# listed, not counted).
set -uo pipefail

aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
instalado=""
[ "${1:-}" = "--instalado" ] && { instalado=1; shift; }
[ $# -ge 1 ] || { echo "usage: $0 [--instalado] <program folder> [journey ...]"; exit 2; }
origem="$(cd "$1" 2>/dev/null && pwd)" || { echo "FAIL: no program folder $1"; exit 1; }
shift
enviados="$origem/dados"
[ -n "$instalado" ] && enviados="$origem/share/korim/dados"

traducao=""
for b in "$enviados"/bbl/*/*/bible.bbl; do
    [ -f "$b" ] && { traducao="$b"; break; }
done
[ -n "$traducao" ] || { echo "skipped: no translation in $enviados/bbl"; exit 0; }

falha() { echo "FAIL: $*"; exit 1; }
for ferramenta in Xvfb openbox xdotool xclip xprop xwininfo dbus-run-session dbus-send pulseaudio; do
    command -v "$ferramenta" >/dev/null || falha "$ferramenta is not installed"
done
for executavel in /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    [ -x "$executavel" ] || falha "$executavel is not installed (at-spi2-core)"
done
# Debian's own Python: pyatspi and PIL come from Debian packages.
python=/usr/bin/python3
"$python" -c 'import pyatspi, PIL' 2>/dev/null || falha "python3-pyatspi or python3-pil is missing"

raiz="$(mktemp -d /tmp/korim_e2e.XXXXXX)"
runtime="$(mktemp -d /tmp/korim_e2e_run.XXXXXX)"
chmod 700 "$runtime"
xvfb_pid=""
sessao_pid=""

# Every process of the run carries this mark in its environment, so that whatever
# outlives its parent (a bus daemon, a plug-in) is found and ended by its own id.
marca="KORIM_E2E_MARCA=$raiz"
export KORIM_E2E_MARCA="$raiz"

encerrar_marcados() {
    local sinal="$1" p
    for p in /proc/[0-9]*; do
        p="${p#/proc/}"
        [ "$p" = "$$" ] && continue
        if tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qxF "$marca"; then
            kill "-$sinal" "$p" 2>/dev/null
        fi
    done
}

limpar() {
    local rc=$?
    [ -n "$sessao_pid" ] && kill -TERM -- "-$sessao_pid" 2>/dev/null
    encerrar_marcados TERM
    sleep 0.5
    [ -n "$sessao_pid" ] && kill -KILL -- "-$sessao_pid" 2>/dev/null
    encerrar_marcados KILL
    [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
    rm -rf "$raiz" "$runtime"
    exit "$rc"
}
trap limpar EXIT
trap 'exit 130' INT TERM

if [ -n "$instalado" ]; then
    # The installed program as it is; its data is the reader's, under their home.
    programa="$origem/bin"
    export KORIM_E2E_DADOS="${XDG_DATA_HOME:-$HOME/.local/share}/korim/dados"
else
    # The program's own copy: its executable, its sound module and its data folder.
    programa="$raiz/programa"
    mkdir -p "$programa"
    cp "$origem/korim" "$programa/"
    for modulo in libkorim_som.so korim_importer; do
        [ -f "$origem/$modulo" ] && cp "$origem/$modulo" "$programa/"
    done
    cp -r "$origem/dados" "$programa/"
fi
[ -x "$programa/korim" ] || falha "no program $programa/korim"

# A private X server; -displayfd picks a free display and tells its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$raiz/display" >"$raiz/xvfb.log" 2>&1 &
xvfb_pid=$!
numero=""
for _ in $(seq 200); do
    numero="$(tr -dc 0-9 <"$raiz/display" 2>/dev/null)"
    [ -n "$numero" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$numero" ] || { cat "$raiz/xvfb.log"; falha "Xvfb did not start"; }
export DISPLAY=":$numero"

export XDG_RUNTIME_DIR="$runtime"
if [ -z "$instalado" ]; then
    export HOME="$raiz/home"
    mkdir -p "$HOME"
fi
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
export KORIM_E2E_PROGRAMA="$programa" KORIM_E2E_ORIGEM="$origem" KORIM_E2E_RAIZ="$raiz"
export KORIM_E2E_SCREENS_DIR="${KORIM_E2E_SCREENS_DIR:-$aqui/../../docs/screens}"

# Inside the private session bus: the accessibility bus and its registry, the window
# manager, then the journeys.
cat >"$raiz/sessao.sh" <<'EOF'
set -u
# The bus daemon's own warnings went to a log; the journeys' output goes to the caller.
exec 2>&3 3>&-
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$KORIM_E2E_RAIZ/at-spi.log" 2>&1 &
for _ in $(seq 100); do
    endereco=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$endereco" ] && break
    sleep 0.1
done
[ -n "${endereco:-}" ] || { cat "$KORIM_E2E_RAIZ/at-spi.log"; echo "FAIL: no accessibility bus"; exit 1; }
endereco="$(echo $endereco)"
# The registry is activated on the accessibility bus; started here if activation fails.
if ! dbus-send --bus="$endereco" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.StartServiceByName string:org.a11y.atspi.Registry uint32:0 \
        >/dev/null 2>&1; then
    AT_SPI_BUS_ADDRESS="$endereco" /usr/libexec/at-spi2-registryd >>"$KORIM_E2E_RAIZ/at-spi.log" 2>&1 &
fi
for _ in $(seq 50); do
    dbus-send --bus="$endereco" --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null \
        | grep -q true && break
    sleep 0.1
done
# A sound server with a null output: without one the player never plays, so a music
# journey would never reach the end of the piece.
pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
    --load=module-native-protocol-unix --load="module-null-sink sink_name=nada" \
    --load="module-always-sink" >"$KORIM_E2E_RAIZ/pulseaudio.log" 2>&1 &
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
    sleep 0.1
done
openbox --sm-disable >"$KORIM_E2E_RAIZ/openbox.log" 2>&1 &
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAIL: openbox did not start"; exit 1; }
exec /usr/bin/python3 "$KORIM_E2E_AQUI/journeys.py" "$@"
EOF
export KORIM_E2E_AQUI="$aqui"
setsid -w dbus-run-session -- bash "$raiz/sessao.sh" "$@" 3>&2 2>"$raiz/dbus.log" &
sessao_pid=$!
wait "$sessao_pid"
