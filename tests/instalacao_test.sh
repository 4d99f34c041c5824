#!/usr/bin/env bash
# The Debian package as a reader meets it: built by CPack and checked (lintian, the
# desktop entry, the AppStream metadata), installed on this machine, and used by an
# ordinary user on a private X desktop. The first start makes the user's data folder and
# writes nothing under /usr; a mark and a note made through the program survive the
# install of a newer package that changes a shipped language file, whose new text reaches
# the user's folder; removing the package leaves the user's data. Needs root (it installs
# and removes the package, and makes the user); the machine is left as it was.
# Usage: instalacao_test.sh <source folder> <build folder>
set -uo pipefail
fonte="$1"
build="$2"
usuario=korim_leitor
casa="/home/$usuario"
dados="$casa/.local/share/korim/dados"
idioma="usr/share/korim/dados/linguagens/Portugues/linguagem_sobre.bbl"

[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' korim 2>/dev/null | grep -q "install ok installed"; then
    echo "skipped: korim is installed on this machine, and this test would remove it"
    exit 77
fi
for ferramenta in cpack dpkg-deb lintian desktop-file-validate appstreamcli runuser useradd; do
    command -v "$ferramenta" >/dev/null || { echo "FAIL: $ferramenta is not installed"; exit 1; }
done

tmp="$(mktemp -d /tmp/korim_instalacao.XXXXXX)"
instalou=""
limpar() {
    local rc=$?
    [ -n "$instalou" ] && dpkg --purge korim >/dev/null 2>&1
    id "$usuario" >/dev/null 2>&1 && userdel -r "$usuario" >/dev/null 2>&1
    rm -rf "$tmp"
    exit "$rc"
}
trap limpar EXIT
falha() { echo "FAIL: $*"; exit 1; }
passo() { echo "== $*"; }

passo "the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pacote" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log"; falha "cpack did not make the package"; }
deb="$(ls "$tmp"/pacote/korim_*.deb)"
lintian --fail-on error --tag-display-limit 0 "$deb" || falha "lintian reports errors"
dpkg-deb -x "$deb" "$tmp/conteudo"
desktop-file-validate "$tmp"/conteudo/usr/share/applications/*.desktop \
    || falha "the desktop entry is not valid"
appstreamcli validate --no-net "$tmp"/conteudo/usr/share/metainfo/*.metainfo.xml \
    || falha "the AppStream metadata is not valid"
for tamanho in 16 32 48 64 128 256; do
    [ -f "$tmp/conteudo/usr/share/icons/hicolor/${tamanho}x$tamanho/apps/korim.png" ] \
        || falha "no icon of $tamanho pixels"
done
for pagina in korim korim_importer; do
    [ -f "$tmp/conteudo/usr/share/man/man1/$pagina.1.gz" ] || falha "no manual page $pagina.1"
done
ls "$tmp"/conteudo/usr/share/korim/dados/bbl/*/*/bible.bbl >/dev/null 2>&1 \
    || falha "the package carries no translation"

# A newer package: the same files with one shipped language file changed, and so the
# digest of the shipped data.
dpkg-deb -R "$deb" "$tmp/novo"
printf 'Korim\r\n' >>"$tmp/novo/$idioma"
assinatura=usr/share/korim/dados.assinatura
[ -f "$tmp/novo/$assinatura" ] || falha "the package has no digest of its data"
sha256sum "$tmp/novo/$idioma" | cut -c1-64 >"$tmp/novo/$assinatura"
sed -i 's/^Version: .*/&.1/' "$tmp/novo/DEBIAN/control"
for mudado in "$idioma" "$assinatura"; do
    soma="$(cd "$tmp/novo" && md5sum "$mudado")"
    sed -i "s|^[0-9a-f]*  $mudado\$|$soma|" "$tmp/novo/DEBIAN/md5sums"
done
dpkg-deb --root-owner-group -b "$tmp/novo" "$tmp/korim_novo.deb" >/dev/null \
    || falha "the newer package could not be made"

passo "an ordinary user"
id "$usuario" >/dev/null 2>&1 && userdel -r "$usuario" >/dev/null 2>&1
useradd -m -s /bin/bash "$usuario" || falha "could not make the user $usuario"
cp -r "$fonte/tests/e2e" "$tmp/e2e"
rm -rf "$tmp/e2e/__pycache__"
chmod -R a+rX "$tmp"
# The user's own session: no variable of root's environment reaches it.
como_leitor() {
    runuser -u "$usuario" -- env -i HOME="$casa" USER="$usuario" LOGNAME="$usuario" \
        PATH=/usr/bin:/bin LANG=C.UTF-8 bash "$tmp/e2e/run.sh" --instalado /usr "$@"
}

passo "install, first start, a mark and a note"
dpkg -i "$deb" >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; falha "dpkg -i failed"; }
instalou=1
como_leitor instalado_primeira_vez || falha "the first start as $usuario"
[ "$(stat -c %U "$dados")" = "$usuario" ] || falha "$dados is not the user's"
dpkg --verify korim || falha "a file of the package under /usr changed"
marcas="$dados/bbl/English/KJV/sublinhados.bbl"
cp "$marcas" "$tmp/marcas" || falha "no marks file in $dados"
ls "$dados"/notas/*.bbl >/dev/null 2>&1 || falha "no note in $dados/notas"

passo "a newer package"
dpkg -i "$tmp/korim_novo.deb" >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; falha "the update failed"; }
como_leitor instalado_depois_da_atualizacao || falha "the start after the update"
cmp -s "$dados/linguagens/Portugues/linguagem_sobre.bbl" "/$idioma" \
    || falha "the user's folder kept the old language file"
cmp -s "$marcas" "$tmp/marcas" || falha "the update changed the marks file"
dpkg --verify korim || falha "a file of the package under /usr changed"

passo "removal"
dpkg -r korim >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log"; falha "dpkg -r failed"; }
cmp -s "$marcas" "$tmp/marcas" || falha "the removal took the marks"
ls "$dados"/notas/*.bbl >/dev/null 2>&1 || falha "the removal took the notes"
[ ! -e /usr/bin/korim ] || falha "/usr/bin/korim is still there"
echo "ok"
