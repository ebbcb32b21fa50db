#!/usr/bin/env bash
# Fails when a text in src/ is not in the translation sources (or one there is gone from the
# code), or when a shipped language has a text left untranslated.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/ts"
cp translations/quorril_*.ts "$work/ts/"
./scripts/update-translations.sh "$work/ts"
status=0
if ! diff -u translations "$work/ts" >"$work/changes"; then
  echo "The texts in src/ and translations/*.ts differ; run scripts/update-translations.sh," \
       "then translate what it marks unfinished:" >&2
  grep -E "^[-+] *<source>" "$work/changes" | sort -u | head -40 >&2 || true
  status=1
fi
for ts in translations/quorril_*.ts; do
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  if [ "$unfinished" -gt 0 ]; then
    echo "$ts: $unfinished texts not translated" >&2
    status=1
  fi
done
exit $status
