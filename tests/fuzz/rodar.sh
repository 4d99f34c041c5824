#!/usr/bin/env bash
# rodar.sh TARGET CORPUS DICTIONARY [libFuzzer options...]: runs one fuzz target over its
# committed corpus without changing it (new inputs go to a temporary folder), with the
# sanitizers' options of the test command. An empty DICTIONARY means none.
set -euo pipefail
alvo="$1" corpus="$2" dicionario="$3"
shift 3
novos="$(mktemp -d)"
trap 'rm -rf "$novos"' EXIT
# A crashing input is kept in the folder the script was started from.
opcoes=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "-artifact_prefix=$PWD/")
[ -n "$dicionario" ] && opcoes+=("-dict=$dicionario")
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$novos"
"$alvo" "${opcoes[@]}" "$@" "$novos" "$corpus"
