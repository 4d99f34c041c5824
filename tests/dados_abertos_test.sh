#!/usr/bin/env bash
# The two terminal commands on a copy of the program folder, with no display: the export
# writes the open files; an import that replaces puts back stores the reader lost, after a
# backup of the stores as they were; a merge of the same folder adds nothing; a folder that
# is no export is refused with status 1 and nothing written.
# Usage: dados_abertos_test.sh <the program's folder>
set -uo pipefail
origem="$1"
tmp="$(mktemp -d /tmp/korim_dados_abertos.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
falhas=0
falha() { echo "FAIL: $*"; falhas=$((falhas + 1)); }
cp -a "$origem" "$tmp/programa"
korim() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$tmp/programa/korim" "$@"; }
dados="$tmp/programa/dados"
traducao="$dados/bbl/$(sed -n '1p' "$dados/bbl/diretorio_idioma_atual.bbl" | tr -d '\r')/$(sed -n '2p' "$dados/bbl/diretorio_idioma_atual.bbl" | tr -d '\r')"
# A build whose set-up imported no translation (the sanitizer build) gets the King James one
# from the importer beside its program.
if [ ! -f "$traducao/bible.bbl" ]; then
    "$tmp/programa/korim_importer" engKJV2006eb "$dados/bbl/English/KJV" >/dev/null 2>&1 ||
        { echo "skipped: this build laid out no translation and has no importer to make one"; exit 77; }
    printf 'English\r\nKJV\r\n' > "$dados/bbl/diretorio_idioma_atual.bbl"
    traducao="$dados/bbl/English/KJV"
fi

# The reader's stores: marks, a note, a bookmark, the shipped verse holder and history.
printf '3e\r\n10\r\n25\r\nr\r\n700d\r\n0\r\n12\r\ng\r\n' > "$traducao/sublinhados.bbl"
mkdir -p "$dados/notas"
printf '{\\rtf1\\ansi {\\b Gra\\'"'"'e7a} e paz\\par}' > "$dados/notas/3_esq.bbl"
printf '1\r\n18\r\n520\r\nPsalms 23:1\r\n' > "$dados/marcador.bbl"
cp "$dados/ultimos_versiculos_acessados.bbl" "$tmp/historico.antes"
cp "$traducao/sublinhados.bbl" "$tmp/marcas.antes"
cp "$dados/notas/3_esq.bbl" "$tmp/nota.antes"

saida=$(korim --exportar-dados "$tmp/exportados") || falha "--exportar-dados ended with status $?"
grep -q '^marcas: 2$' <<<"$saida" || falha "the export counted: $saida"
for f in marcas.csv marcadores.csv porta_versiculos.csv historico.csv LEIA-ME.html manifesto.json \
    notas/3_esq.md notas/3_esq.rtf; do
    [ -s "$tmp/exportados/$f" ] || falha "the export has no $f"
done
grep -q '"formato": "korim-dados"' "$tmp/exportados/manifesto.json" || falha "manifest without its format"
grep -q '\*\*Graça\*\* e paz' "$tmp/exportados/notas/3_esq.md" || falha "the note's Markdown: $(cat "$tmp/exportados/notas/3_esq.md")"
# Any CSV reader takes the files as they are, with one row per record the manifest counts.
python3 - "$tmp/exportados" <<'PYTHON' || falha "the CSV files do not read as the manifest counts"
import csv, json, sys
pasta = sys.argv[1]
contagens = json.load(open(f"{pasta}/manifesto.json", encoding="utf-8"))["contagens"]
for arquivo, chave in [("marcas", "marcas"), ("marcadores", "marcadores"),
                       ("porta_versiculos", "porta_versiculos"), ("historico", "historico")]:
    with open(f"{pasta}/{arquivo}.csv", encoding="utf-8", newline="") as f:
        linhas = list(csv.reader(f, strict=True))
    largura = len(linhas[0])
    assert all(len(l) == largura for l in linhas), arquivo
    assert len(linhas) - 1 == contagens[chave], (arquivo, len(linhas) - 1, contagens[chave])
PYTHON

# The same folder into a fresh copy of the program without the reader's stores gives every
# store back byte for byte.
cp -a "$origem" "$tmp/limpo"
limpo="$tmp/limpo/dados"
mkdir -p "$limpo/bbl/${traducao#$dados/bbl/}"
cp "$traducao/bible.bbl" "$traducao/titulos.bbl" "$limpo/bbl/${traducao#$dados/bbl/}/"
cp "$dados/bbl/diretorio_idioma_atual.bbl" "$limpo/bbl/"
lojas="bbl/${traducao#$dados/bbl/}/sublinhados.bbl notas/3_esq.bbl marcador.bbl marcador2.bbl portavers.bbl ultimos_versiculos_acessados.bbl"
for loja in $lojas; do rm -f "$limpo/$loja"; done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$tmp/limpo/korim" \
    --importar-dados "$tmp/exportados" --substituir >/dev/null || falha "the import into a fresh copy ended with status $?"
for loja in $lojas; do
    cmp -s "$dados/$loja" "$limpo/$loja" || falha "$loja differs after the round trip"
done

# The reader loses the stores; the replacing import puts them back, byte for byte.
rm -f "$traducao/sublinhados.bbl" "$dados/notas/3_esq.bbl"
printf 'cabecalho\r\n' > "$dados/ultimos_versiculos_acessados.bbl"
saida=$(korim --importar-dados "$tmp/exportados" --substituir) || falha "--importar-dados --substituir ended with status $?"
cmp -s "$traducao/sublinhados.bbl" "$tmp/marcas.antes" || falha "the marks did not come back"
cmp -s "$dados/notas/3_esq.bbl" "$tmp/nota.antes" || falha "the note did not come back"
cmp -s "$dados/ultimos_versiculos_acessados.bbl" "$tmp/historico.antes" || falha "the history did not come back"
copia=$(sed -n 's/^copia de seguranca: //p' <<<"$saida")
[ -d "$copia" ] && grep -q cabecalho "$copia/ultimos_versiculos_acessados.bbl" ||
    falha "no backup of the stores as they were: $saida"

# Merging the same folder again changes nothing.
cp "$dados/ultimos_versiculos_acessados.bbl" "$tmp/historico.depois"
korim --importar-dados "$tmp/exportados" >/dev/null || falha "--importar-dados ended with status $?"
cmp -s "$traducao/sublinhados.bbl" "$tmp/marcas.antes" || falha "a second merge changed the marks"
cmp -s "$dados/ultimos_versiculos_acessados.bbl" "$tmp/historico.depois" || falha "a second merge changed the history"

# A folder that is no export: status 1, its message, nothing written.
mkdir "$tmp/outra"
antes=$(find "$dados" -type f -newer "$tmp/historico.depois" | wc -l)
erro=$(korim --importar-dados "$tmp/outra" 2>&1 >/dev/null)
status=$?
[ $status -eq 1 ] || falha "a folder that is no export ended with status $status"
grep -q "manifesto.json" <<<"$erro" || falha "a folder that is no export told: $erro"
depois=$(find "$dados" -type f -newer "$tmp/historico.depois" | wc -l)
[ "$antes" = "$depois" ] || falha "a refused import wrote into the data folder"
exit $((falhas != 0))
