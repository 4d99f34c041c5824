#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: Debian packages, the build, the program folder
# build/korim and its translations. Sourced, not run.

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PROGRAMA="$RAIZ/build/korim"

PACOTES=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins libgl-dev libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev clang-format
    clang libclang-rt-dev
    libsword-dev libsword-utils sword-text-kjv sword-text-web sword-text-sparv
    xvfb xauth x11-utils xdg-utils poppler-utils python3 python3-pil lame
    fonts-liberation2 fonts-croscore fonts-dejavu fonts-comic-neue
    gstreamer1.0-plugins-good gstreamer1.0-plugins-bad timgm6mb-soundfont
    qt6-translations-l10n desktop-file-utils appstream lintian file openbox xdotool xclip dbus at-spi2-core python3-pyatspi pulseaudio
)

instalar_pacotes() {
    local faltando=()
    for p in "${PACOTES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
    done
    [ ${#faltando[@]} -eq 0 ] && return 0
    echo "Installing: ${faltando[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltando[@]}"
}

compilar() {
    local preset="$1"
    local pasta="$RAIZ/build"
    [ "$preset" = dev ] || pasta="$RAIZ/build-$preset"
    if [ ! -f "$pasta/build.ninja" ]; then
        cmake --preset "$preset" -S "$RAIZ" >/dev/null || return 1
    fi
    cmake --build "$pasta" -j"$(nproc)"
}

# Imports a SWORD module into the program folder unless it is there already.
importar() {
    local modulo="$1" destino="$PROGRAMA/dados/bbl/$2"
    [ -f "$destino/bible.bbl" ] && return 0
    "$RAIZ/build/korim/korim_importer" "$modulo" "$destino"
}

importar_traducoes() {
    importar engKJV2006eb English/KJV || return 1
    local modulos
    modulos="$(ls /usr/share/sword/mods.d 2>/dev/null)"
    grep -qi '^engweb2015eb' <<<"$modulos" && { importar engWEB2015eb English/WEB || return 1; }
    grep -qi '^sparv1909eb' <<<"$modulos" && { importar spaRV1909eb Espanol/RV1909 || return 1; }
}

preparar() {
    instalar_pacotes && compilar dev && importar_traducoes
}
