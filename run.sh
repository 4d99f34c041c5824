#!/usr/bin/env bash
# Installs what is missing, builds, lays out build/korim and starts the program.
set -euo pipefail
source "$(dirname "$0")/scripts/preparar.sh"
preparar
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running Korim under xvfb-run (a virtual screen)."
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$PROGRAMA/korim"
fi
exec "$PROGRAMA/korim"
