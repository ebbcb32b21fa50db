#!/usr/bin/env bash
# Brings the translation sources up to date with the texts in src/: new texts arrive unfinished
# for the translators, texts gone from the code are dropped. The English file holds only the
# plural forms, since the English texts are the sources.
# Usage: scripts/update-translations.sh [folder holding the quorril_*.ts files]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
folder=${1:-translations}
for ts in "$folder"/quorril_*.ts; do
  options=(-no-obsolete -locations none -silent)
  if [ "$(basename "$ts")" = quorril_en.ts ]; then
    options+=(-pluralonly)
  fi
  "$lupdate" "${options[@]}" -I src src -ts "$ts"
done
