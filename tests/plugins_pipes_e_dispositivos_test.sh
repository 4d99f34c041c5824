#!/usr/bin/env bash
# Named pipes and links to /dev/zero that a plug-in leaves in its folders never stop the real
# program: it keeps answering other plug-ins, and it quits normally when its window is closed.
# Runs the program under Xvfb, so that closing the window is the window system's own request.
# Usage: plugins_pipes_e_dispositivos_test.sh <program folder with the King James translation>
set -euo pipefail
origem="$1"
[ -f "$origem/dados/bbl/English/KJV/bible.bbl" ] || { echo "no translation in $origem: skipped"; exit 0; }
command -v Xvfb >/dev/null || { echo "no Xvfb: skipped"; exit 0; }
tmp="$(mktemp -d)"
pid=""
xvfb=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
falha() { echo "FAIL: $*"; cat "$tmp/saida.txt" 2>/dev/null || true; exit 1; }

cp "$origem/korim" "$tmp/korim"
mkdir -p "$tmp/dados"
for item in "$origem"/dados/*; do
    [ "$(basename "$item")" = plugins ] || cp -r "$item" "$tmp/dados/"
done
printf 'English\r\nKJV\r\n' >"$tmp/dados/bbl/diretorio_idioma_atual.bbl"
printf 'sim\r\n' >"$tmp/dados/cfg/showdesktop_flag.bbl"
printf '0\r\n' >"$tmp/dados/cfg/showtips.flag"

plugin() { # name: a plug-in folder whose program does nothing
    local p="$tmp/dados/plugins/$1"
    mkdir -p "$p/conf" "$p/work"
    printf '[NAME]%s\r\n' "$1" >"$p/conf/info.txt"
    printf '[PLUGIN_TYPE_CAN_BE_EXECUTED]\r\n' >"$p/conf/plugintype.txt"
    : >"$p/conf/logo.jpg"
    printf '#!/bin/sh\n' >"$p/$1.exe"
    chmod +x "$p/$1.exe"
}
plugin hostil
plugin bom
h="$tmp/dados/plugins/hostil"
b="$tmp/dados/plugins/bom"
# The hostile plug-in says it is running, so quitting writes its work/finalize.
printf '\r\n' >"$h/conf/isexecuting.flg"
mkfifo "$h/work/cano.req" "$h/work/resposta.res" "$h/work/finalize" "$h/korimisrunning.flg"
ln -s /dev/zero "$h/work/zero.req"
ln -s /dev/zero "$h/conf/moreinfo.txt"

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 1 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || falha "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$tmp/display")"

QT_QPA_PLATFORM=xcb "$tmp/korim" >"$tmp/saida.txt" 2>&1 &
pid=$!

# Waits up to $2 tenths of a second for a regular file.
esperar() { for _ in $(seq 1 "$2"); do [ -f "$1" ] && return 0; sleep 0.1; done; return 1; }
esperar "$h/korimisrunning.flg" 150 || falha "the host never replaced the pipe korimisrunning.flg"
esperar "$b/korimisrunning.flg" 10 || falha "the host never announced itself to the other plug-in"

pedir() { # folder, name, lines...; answered within two poll intervals (750 ms each)
    local pasta="$1" nome="$2"; shift 2
    printf '%s\r\n' "$@" >"$pasta/work/$nome.tmp"
    mv "$pasta/work/$nome.tmp" "$pasta/work/$nome.req"
    esperar "$pasta/work/$nome.res" 16 || falha "$nome was not answered within two poll intervals"
}
pedir "$b" versiculo VERSICULO 0 0 0
grep -q "In the beginning" "$b/work/versiculo.res" || falha "Genesis 1:1 answered $(cat "$b/work/versiculo.res")"
pedir "$h" resposta BOOLQUESTION 0 ""
pedir "$b" segundo INTQUESTION 0 ""
[ -p "$h/work/cano.req" ] && [ -L "$h/work/zero.req" ] || falha "the pipe or the link request was touched"

# Closing the desktop window as a window manager would: WM_DELETE_WINDOW to the "KORIM" window.
/usr/bin/python3 - "$pid" <<'PY' || falha "could not ask the window to close"
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                         ctypes.POINTER(ctypes.c_uint)]
x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                 ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_void_p)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

d = x.XOpenDisplay(None)
raiz = x.XDefaultRootWindow(d)
nome_net = x.XInternAtom(d, b"_NET_WM_NAME", 0)

def nome(janela):
    tipo, formato = ctypes.c_ulong(), ctypes.c_int()
    n, resto, dados = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if x.XGetWindowProperty(d, janela, nome_net, 0, 1024, 0, 0, ctypes.byref(tipo),
                            ctypes.byref(formato), ctypes.byref(n), ctypes.byref(resto),
                            ctypes.byref(dados)) != 0 or not dados.value:
        return ""
    return ctypes.string_at(dados.value, n.value).decode("utf-8", "replace")

def janelas():
    r, p = ctypes.c_ulong(), ctypes.c_ulong()
    filhos, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x.XQueryTree(d, raiz, ctypes.byref(r), ctypes.byref(p), ctypes.byref(filhos), ctypes.byref(n))
    return [filhos[i] for i in range(n.value)]

for _ in range(100):
    alvo = [j for j in janelas() if nome(j).split(" \u2014 ")[0] == "KORIM"]
    if alvo:
        break
    time.sleep(0.1)
else:
    sys.exit("no window named KORIM")
e = Event()
e.message.type = 33  # ClientMessage
e.message.window = alvo[0]
e.message.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.message.format = 32
e.message.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, alvo[0], 0, 0, ctypes.byref(e))
x.XFlush(d)
PY

for _ in $(seq 1 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then falha "the program did not quit"; fi
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || falha "the program ended with status $status"
[ -f "$h/work/finalize" ] && [ "$(cat "$h/work/finalize")" = $'\r' ] || falha "work/finalize was not written as a file"
[ ! -e "$h/korimisrunning.flg" ] || falha "korimisrunning.flg was not removed at quit"
echo "pipes and links in a plug-in's folders: ok (answers given, normal quit)"
