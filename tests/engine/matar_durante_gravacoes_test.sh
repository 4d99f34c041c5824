#!/bin/bash
# Kills the saving loop with SIGKILL at random moments, VEZES times. After every kill each
# store of the reader's files must read back whole, holding the state from before or after
# the save that was running. Runs on tmpfs where there is one: a kill, unlike a power cut,
# does not depend on the disk.
set -u
programa=$1
vezes=${2:-200}
base=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$base"' EXIT
pasta=$base/korim
mkdir -p "$pasta"
falhas=0
geracao=0
for ((i = 1; i <= vezes; i++)); do
    coproc LACO { exec "$programa" gravar "$pasta"; }
    pid=$LACO_PID
    saida=${LACO[0]}
    if ! read -r -t 10 _ geracao <&"$saida"; then
        echo "kill $i: the saving loop never got ready"
        kill -9 "$pid"
        exit 1
    fi
    # The loop prints nothing more, so this read is a sleep of 0 to 49 ms without a process.
    read -r -t "0.0$((RANDOM % 5))$((RANDOM % 10))" <&"$saida"
    kill -9 "$pid" 2>/dev/null
    { wait "$pid"; } 2>/dev/null
    estado=$?
    if ((estado != 137)); then
        echo "kill $i: the saving loop stopped by itself (status $estado)"
        exit 1
    fi
    if ! "$programa" conferir "$pasta"; then
        echo "kill $i: a store is torn or lost"
        falhas=$((falhas + 1))
    fi
done
echo "$vezes kills, $falhas torn or lost stores, last generation completed $geracao," \
    "$(find "$pasta" -name '*.tmp-*' | wc -l) temporary files left by the kills"
# The check itself sees a torn store: the verse holder cut inside a record.
truncate -s 1000 "$pasta/dados/portavers.bbl"
if "$programa" conferir "$pasta" 2>/dev/null; then
    echo "the check missed a torn verse holder"
    exit 1
fi
((falhas == 0))
