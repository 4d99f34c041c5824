#!/usr/bin/env bash
# The OSIS reader against SWORD's own export: the King James module written out by mod2osis
# and imported as an OSIS file gives the same translation folder as the module imported
# directly.
#
# mod2osis copies each module entry as it is, which leaves two differences that come from
# its output, not from either import:
# - 54 entries of engKJV2006eb hold leftovers of the USFM \nd ... \+nd* markers beside half
#   of a <divineName> element (an opening never closed, inside a note, or a closing never
#   opened), so the export is not well-formed XML and any XML reader must refuse it. Those
#   divineName tags are balanced first: a closing that closes nothing is dropped, an open
#   one is closed where its note or verse ends. The module import's cleaning reads both
#   forms the same way; the comparison of every verse below shows it.
# - The export's header names no rights, so the fourth line of bible.bbl (the rights) is
#   empty in the OSIS import; that line alone is compared apart.
# Usage: importacao_osis_test.sh <korim_importer>
set -uo pipefail
importador="$1"
modulo=engKJV2006eb

command -v mod2osis >/dev/null || { echo "skipped: mod2osis (libsword-utils) is not installed"; exit 77; }
"$importador" --list | grep -q "^$modulo"$'\t' || { echo "skipped: the $modulo module is not installed"; exit 77; }

tmp="$(mktemp -d /tmp/korim_importacao_osis.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
falhar() { echo "FAIL: $*"; exit 1; }

mod2osis "$modulo" > "$tmp/exportado.xml" 2>/dev/null || falhar "mod2osis $modulo"
python3 - "$tmp/exportado.xml" "$tmp/kjv.osis.xml" <<'PYTHON' || falhar "balancing the export"
import re, sys
marca = re.compile(r'<(/?)(divineName|note|verse)\b[^>]*?(/?)>')
def balancear(linha):
    pedacos, inicio, abertos = [], 0, 0
    for m in marca.finditer(linha):
        pedacos.append(linha[inicio:m.start()])
        inicio = m.end()
        fecha, nome, vazia = m.groups()
        if nome == 'divineName' and not vazia:
            if fecha and abertos == 0:
                continue
            abertos += -1 if fecha else 1
        elif fecha:
            pedacos.append('</divineName>' * abertos)
            abertos = 0
        pedacos.append(m.group(0))
    pedacos.append(linha[inicio:])
    return ''.join(pedacos)
with open(sys.argv[1], encoding='utf-8') as e, open(sys.argv[2], 'w', encoding='utf-8') as s:
    s.writelines(balancear(linha) for linha in e)
PYTHON

"$importador" "$tmp/kjv.osis.xml" "$tmp/A" >"$tmp/a.log" 2>&1 || { cat "$tmp/a.log"; falhar "importing the OSIS export"; }
"$importador" "$modulo" "$tmp/B" >"$tmp/b.log" 2>&1 || { cat "$tmp/b.log"; falhar "importing the module"; }

cmp "$tmp/A/titulos.bbl" "$tmp/B/titulos.bbl" || falhar "titulos.bbl differs"
sem_direitos() { sed '4d' "$1"; }
cmp <(sem_direitos "$tmp/A/bible.bbl") <(sem_direitos "$tmp/B/bible.bbl") || {
    diff <(sem_direitos "$tmp/A/bible.bbl") <(sem_direitos "$tmp/B/bible.bbl") | head -20
    falhar "bible.bbl differs"
}
[ "$(sed -n '4p' "$tmp/A/bible.bbl")" = $'\r' ] || falhar "the OSIS import has rights the export never named"
[ "$(sed -n '4p' "$tmp/B/bible.bbl")" = $'PUBLIC DOMAIN\r' ] || falhar "the module's rights are missing"
[ "$(grep -c '^0 [0-9]' "$tmp/A/bible.bbl")" -eq 31102 ] || falhar "the OSIS import has not 31102 verses"
echo "PASS: the OSIS export of $modulo imports as the module does"
