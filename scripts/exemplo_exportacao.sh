#!/usr/bin/env bash
# Writes docs/exemplo-exportacao: what a reader gets from "Exportar tudo…", made by the
# program's own terminal command on a copy of the built program folder (King James text,
# Portuguese interface) holding a few records of every kind.
# Usage: scripts/exemplo_exportacao.sh [build folder]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build}"
tmp="$(mktemp -d /tmp/korim_exemplo.XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
cp -a "$build/korim" "$tmp/programa"
dados="$tmp/programa/dados"
printf 'English\r\nKJV\r\n' > "$dados/bbl/diretorio_idioma_atual.bbl"
printf 'Portugues\r\n' > "$dados/linguagens/diretorio_linguagem_atual.bbl"

# Marks: Genesis 1:1 in red, 1:3 in green, Psalm 23:1 in red, John 3:16 in blue (the
# offsets of those verses in their pages' left columns).
printf '0e\r\n71\r\n54\r\nr\r\n0e\r\n277\r\n54\r\ng\r\n647e\r\n243\r\n42\r\nr\r\n1188e\r\n12\r\n140\r\nb\r\n' \
    > "$dados/bbl/English/KJV/sublinhados.bbl"
mkdir -p "$dados/notas"
printf '%s' '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Times New Roman;}}\pard\plain\f0\fs32\b A cria\'"'"'e7\'"'"'e3o\par\pard\plain\f0\fs20 No princ\'"'"'edpio, {\b Deus} criou; "haja luz", e houve {\i luz}.\par}' \
    > "$dados/notas/0_esq.bbl"
printf 'Uma nota antiga, sem formata\xe7\xe3o.' > "$dados/notas/1188_esq.bbl"
printf '1\r\n42\r\n1188\r\nJo\xe3o 3:16\r\n' > "$dados/marcador.bbl"
printf '0\r\n0\r\n0\r\n\r\n' > "$dados/marcador2.bbl"
python3 - "$dados/portavers.bbl" <<'PYTHON'
import struct, sys
registros = [(18, 22, 0, 'O Senhor é o meu pastor; nada me faltará.'),
             (42, 2, 15, 'Para ler com a família, "todos os dias".'),
             (44, 7, 27, '')]
bytes_ = bytearray(struct.pack('<BxxxI', 1, len(registros)))
for n, (livro, capitulo, versiculo, comentario) in enumerate(registros, start=1):
    texto = comentario.encode('cp1252')
    bytes_ += struct.pack('<BxxxI', 1, n) + texto + b'\0' * (1000 - len(texto))
    bytes_ += struct.pack('<iii', livro, capitulo, versiculo)
open(sys.argv[1], 'wb').write(bytes_)
PYTHON
{
    sed -n '1p' "$dados/ultimos_versiculos_acessados.bbl"
    printf '17/12/2026::09:30:12;0;0;0;1;\r\n17/12/2026::09:41:05;18;22;0;0;\r\n'
    printf '17/12/2026::10:02:47;42;2;15;5;\r\n'
} > "$tmp/historico" && mv "$tmp/historico" "$dados/ultimos_versiculos_acessados.bbl"

rm -rf "$raiz/docs/exemplo-exportacao"
env -u DISPLAY QT_QPA_PLATFORM=offscreen "$tmp/programa/korim" --exportar-dados "$raiz/docs/exemplo-exportacao"
