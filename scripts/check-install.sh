#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the result as a desktop and a package see
# it: desktop entry, AppStream metainfo, icons, man page, bash completion and the program.
# Usage: scripts/check-install.sh BUILD_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "Usage: $0 BUILD_DIR" >&2; exit 2; }
build=$1
root=$(mktemp -d "${TMPDIR:-/tmp}/quorril-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
prefix="$root/prefix"
fail() {
  echo "check-install: $*" >&2
  exit 1
}
# Nothing of the real user's is read: the program and the completion run in a fresh home.
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
export XDG_STATE_HOME="$root/state" XDG_CACHE_HOME="$root/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME"
unset DBUS_SESSION_BUS_ADDRESS

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
desktop="$share/applications/org.quorril.Quorril.desktop"
metainfo="$share/metainfo/org.quorril.Quorril.metainfo.xml"
man="$share/man/man1/quorril.1"
completion="$share/bash-completion/completions/quorril"

# The program runs from the prefix; its settings keys are the reference for the checks below.
version=$("$prefix/bin/quorril" --version) || fail "$prefix/bin/quorril --version failed"
[[ $version == "quorril "* ]] || fail "unexpected --version output: $version"
keys=$("$prefix/bin/quorril" config | cut -d= -f1)
[ -n "$keys" ] || fail "quorril config printed no settings"

# Each language is installed beside the program, and the installed program speaks it.
for language in de es fr pt_BR; do
  [ -s "$share/quorril/translations/quorril_$language.qm" ] || fail "quorril_$language.qm not installed"
done
german=$(LANGUAGE=de "$prefix/bin/quorril" accounts remove nobody 2>&1 || true)
[[ $german == *"kein Konto"* ]] || fail "LANGUAGE=de did not give German: $german"

out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"

out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
if grep -qE '^(E|W):' <<<"$out"; then fail "appstreamcli validate: $out"; fi
release=$(xmllint --xpath 'string(//releases/release[1]/@version)' "$metainfo")
[[ $version == "quorril $release "* ]] || fail "metainfo release $release is not the version ($version)"

for icon in org.quorril.Quorril org.quorril.Quorril-symbolic; do
  svg="$share/icons/hicolor/scalable/apps/$icon.svg"
  [ -f "$svg" ] || fail "missing icon $svg"
  xmllint --noout "$svg" || fail "$svg is not well-formed XML"
  [ "$(xmllint --xpath 'local-name(/*)' "$svg")" = svg ] || fail "$svg is not an SVG image"
done

out=$(groff -man -ww -z "$man" 2>&1)
[ -z "$out" ] || fail "groff warns on the man page: $out"
# A quote inside a macro's argument ends it; JSON shapes must keep theirs when rendered.
rendered=$(groff -man -Tascii -P-cbu -rLL=300n -rHY=0 "$man" 2>/dev/null | tr "\n" " " | tr -s " ")
for shape in '{"remaining": N, "limit": N, "resetAt": "ISO 8601"}' '"at": "ISO 8601"}'; do
  grep -qF "$shape" <<<"$rendered" || fail "the man page does not render $shape"
done

# Drives the completion function as readline would, with a stand-in quorril on PATH whose account
# list has names with a space and a quote; prints the candidates one a line.
mkdir -p "$root/fake"
cat >"$root/fake/quorril" <<'FAKE'
#!/bin/sh
if [ "$*" = "snoozed --json" ]; then
  printf '[\n    {\n        "title": null,\n        "untilChange": true,\n        "until": null,\n        "url": "https://git.example.org/o/r/pulls/7"\n    }\n]\n'
  exit 0
fi
[ "$*" = "accounts --json" ] || exit 2
echo '[{"baseURL":"https://api.github.com","id":"0F6B4E1C-2D9A-4C61-9A9E-3A1B2C3D4E5F","isEnabled":true,"name":"My \"Work\" account","provider":"github"}]'
FAKE
chmod +x "$root/fake/quorril"
complete_line() {
  PATH="$root/fake:$PATH" bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    compopt() { :; }
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _quorril quorril "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"
  ' complete-line "$completion" "$@"
}
[ "$(complete_line quorril acc)" = accounts ] || fail "'quorril acc' does not complete to accounts"
offered=$(complete_line quorril config '' | sort)
for key in $keys; do
  grep -qx "$key" <<<"$offered" || fail "'quorril config ' does not offer the setting $key"
done
for key in $offered; do
  grep -q "^\.B $key\$" "$man" || fail "the man page does not describe the setting $key"
done
[ "$(complete_line quorril config trayIconStyle '' | sort)" = "$(printf 'auto\ndark\nlight')" ] ||
  fail "'config trayIconStyle ' does not offer auto, light and dark"
[ "$(complete_line quorril config teamRequests '' | sort)" = "$(printf 'apart\nhide\nshow')" ] ||
  fail "'config teamRequests ' does not offer show, apart and hide"
[ "$(complete_line quorril accounts add --name x --provider '' | sort)" = \
  "$(printf 'gitea\ngithub\ngithub-enterprise\ngitlab')" ] ||
  fail "'--provider ' does not offer github, github-enterprise, gitlab and gitea"
expected=$(printf '%s\n' '0F6B4E1C-2D9A-4C61-9A9E-3A1B2C3D4E5F' 'My "Work" account')
[ "$(complete_line quorril accounts disable '' | sort)" = "$expected" ] ||
  fail "'accounts disable ' does not offer the account's id and name"

[ "$(complete_line quorril snooze https://x --for '')" = "$(printf '2h\n1d\n1w')" ] ||
  fail "'snooze URL --for ' does not offer durations"
[ "$(complete_line quorril wake https)" = "https://git.example.org/o/r/pulls/7" ] ||
  fail "'wake ' does not offer the snoozed addresses"

echo "check-install: installed files are valid ($version)"
