#!/usr/bin/env bash
# run_long.sh SECONDS [BUILD_FOLDER [TARGET...]]: runs every fuzz target of the fuzz build (or
# the named ones) for SECONDS each over its committed corpus (which stays unchanged) and prints, per target, the runs
# done and what was found. Crashing inputs are kept in BUILD_FOLDER/fuzz-long/.
# Exits non-zero when any target found a crash, a leak or a time-out.
# Targets run as many at once as the machine has cores (FUZZ_JOBS to choose). Most targets
# write the files they read, so their temporary folders go to a RAM folder when there is one
# (TMPDIR to choose): on a disk the file system, not the code under test, sets the pace.
set -uo pipefail
segundos="${1:?usage: run_long.sh SECONDS [BUILD_FOLDER [TARGET...]]}"
fuzz="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${2:-$fuzz/../../build-fuzz}" && pwd)"
shift $(($# < 2 ? $# : 2))
saida="$build/fuzz-long"
mkdir -p "$saida"
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export segundos fuzz saida

rodar_alvo() {
    local alvo="$1" nome dicionario registro
    nome="$(basename "$alvo")"
    dicionario="$fuzz/dicionarios/${nome#fuzz_}.dict"
    [ -f "$dicionario" ] || dicionario=""
    registro="$saida/$nome.log"
    (cd "$saida" && bash "$fuzz/rodar.sh" "$alvo" "$fuzz/corpus/$nome" "$dicionario" \
        -max_total_time="$segundos" >"$registro" 2>&1)
}
export -f rodar_alvo

alvos=()
for alvo in "$build"/tests/fuzz/fuzz_*; do
    [ -x "$alvo" ] && [ -f "$alvo" ] || continue
    if [ $# -eq 0 ] || [[ " $* " == *" $(basename "$alvo") "* ]]; then
        alvos+=("$alvo")
    fi
done
printf '%s\0' "${alvos[@]}" | xargs -0 -n 1 -P "${FUZZ_JOBS:-$(nproc)}" bash -c 'rodar_alvo "$1"' _

achou=0
printf '%-26s %12s  %s\n' target runs found
for alvo in "${alvos[@]}"; do
    nome="$(basename "$alvo")"
    registro="$saida/$nome.log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -n 1)"
    achado="nothing"
    if grep -q 'ERROR: libFuzzer: timeout' "$registro"; then
        achado="time-out"
    elif grep -q 'ERROR: LeakSanitizer' "$registro"; then
        achado="leak"
    elif grep -q -E 'ERROR: (AddressSanitizer|libFuzzer)|runtime error:|property broken' "$registro"; then
        achado="crash: $(grep -m1 -E 'SUMMARY|property broken' "$registro")"
    elif [ -z "$runs" ]; then
        achado="no figures: see $registro"
    fi
    [ "$achado" = nothing ] || achou=1
    printf '%-26s %12s  %s\n' "$nome" "${runs:-?}" "$achado"
done
exit $achou
