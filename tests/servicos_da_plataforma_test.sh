#!/usr/bin/env bash
# Qt's platform services (notification area, message boxes, desktop services, processes,
# the choosers, printing, sound, the media player and the clipboard) are reached only
# through platform/, where tests can replace them.
set -uo pipefail
cd "$1" || exit 2
classes='SystemTrayIcon|MessageBox|DesktopServices|Process|FileDialog|ColorDialog|FontDialog'
classes+='|PrintDialog|PrintPreviewDialog|Printer|PrinterInfo|SoundEffect|MediaPlayer|Clipboard'
padrao="\\bQ($classes)\\b|\\bclipboard\\(\\)"
fora=$(grep -rnE "$padrao" --include='*.cpp' --include='*.h' \
    app desktop engine importer language plugins reading tools)
if [ -n "$fora" ]; then
    echo "Qt platform services used outside platform/:"
    echo "$fora"
    exit 1
fi
