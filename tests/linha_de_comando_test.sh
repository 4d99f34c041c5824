#!/usr/bin/env bash
# The real program answers --help and --version with no display at all (no window is
# opened: without a display, Qt could not start), and refuses an unknown option with
# status 2, writing nothing into its program folder.
set -uo pipefail
programa="$1"
falhas=0
falha() { echo "FAIL: $*"; falhas=$((falhas + 1)); }
sem_tela() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$programa" "$@"; }

antes=$(find "$(dirname "$programa")/dados" -newer "$programa" 2>/dev/null | wc -l)
saida=$(sem_tela --help) || falha "--help ended with status $?"
grep -q "^Usage: korim \[OPTION\]" <<<"$saida" || falha "--help printed: $saida"
saida=$(sem_tela --version) || falha "--version ended with status $?"
[ "$saida" = "korim $2" ] || falha "--version printed: $saida"
erro=$(sem_tela --no-such-option 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || falha "an unknown option ended with status $status"
grep -q "unknown option '--no-such-option'" <<<"$erro" || falha "unknown option told: $erro"
depois=$(find "$(dirname "$programa")/dados" -newer "$programa" 2>/dev/null | wc -l)
[ "$antes" = "$depois" ] || falha "the program folder was written to"
exit $((falhas != 0))
