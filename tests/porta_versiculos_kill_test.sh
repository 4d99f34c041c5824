#!/usr/bin/env bash
# A verse holder of 500 verses survives 200 random operations interleaved with kill -9: the
# operator is killed at a random moment, and after each kill the file reads back whole with
# either the set of records before the operation under way or the set after it.
# Usage: porta_versiculos_kill_test.sh <operador_porta_versiculos>
set -euo pipefail
operador="$1"
tmp="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
falha() { echo "FAIL: $*"; exit 1; }

arquivo="$tmp/portavers.bbl"
"$operador" semear "$arquivo" 500 || falha "the holder of 500 verses could not be written"
RANDOM=$$
feitas=0
rodadas=0
while [ "$feitas" -lt 200 ]; do
    rodadas=$((rodadas + 1))
    semente=$RANDOM
    cp "$arquivo" "$tmp/antes.bbl"
    "$operador" operar "$arquivo" "$semente" 1000 >"$tmp/feitas.txt" &
    pid=$!
    # A moment between 0 and 60 ms after the first operation: a slow start (the sanitizer
    # build) would otherwise take most kills before any operation and the rounds would
    # not add up to 200 operations in time.
    for ((i = 0; i < 500; i++)); do [ -s "$tmp/feitas.txt" ] && break; sleep 0.01; done
    sleep "0.0$(printf '%02d' $((RANDOM % 60)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
    k=$(tail -n 1 "$tmp/feitas.txt")
    k=${k:-0}
    "$operador" conferir "$arquivo" "$tmp/antes.bbl" "$semente" "$k" ||
        falha "round $rodadas (seed $semente) killed after $k operations"
    feitas=$((feitas + k))
done
echo "verse holder under kill -9: ok ($feitas operations in $rodadas rounds)"
