#!/usr/bin/env bash
# Builds the Debian package quorril_<version>_<arch>.deb with Debian's own tooling
# (debian/ and dpkg-buildpackage), checks it with lintian and prints the folder holding it.
# Installs the build dependencies first (with sudo when not run as root).
# Usage: scripts/package.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/build-package"

current="starting"
step() {
  current=$1
  echo "==> $1"
}
trap 'status=$?; echo "package.sh: failed while ${current} (exit ${status})" >&2; exit ${status}' ERR

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

step "reading the version from CMakeLists.txt"
version=$(sed -n 's/^project(Quorril VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
[ -n "$version" ] || { echo "package.sh: no project(Quorril VERSION ...) in CMakeLists.txt" >&2; false; }
arch=$(dpkg --print-architecture)

step "installing the packaging tools"
tools=(dpkg-dev debhelper lintian)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" apt-get update -q
  updated=1
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

step "copying the sources to $out/quorril-$version"
src="$out/quorril-$version"
rm -rf "$src"
mkdir -p "$src"
if git -C "$here" rev-parse --git-dir >/dev/null 2>&1; then
  # Tracked and new files as they are in the working tree; build folders stay out.
  git -C "$here" ls-files -z --cached --others --exclude-standard |
    tar -C "$here" -cf - --null --no-recursion --ignore-failed-read -T - 2>/dev/null |
    tar -xf - -C "$src"
else
  tar -C "$here" --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$src"
fi

step "writing debian/changelog for version $version"
when=$(git -C "$here" log -1 --format=%aD 2>/dev/null || date -R)
cat >"$src/debian/changelog" <<CHANGELOG
quorril ($version) unstable; urgency=medium

  * Quorril $version.

 -- The Quorril developers <developers@quorril.org>  $when
CHANGELOG

step "installing the build dependencies"
if ! (cd "$src" && dpkg-checkbuilddeps >/dev/null 2>&1); then
  [ "$updated" -eq 1 ] || "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get build-dep -y -q --no-install-recommends "$src"
fi

step "building the package (dpkg-buildpackage -b -us -uc)"
rm -f "$out"/quorril*_"$version"_*.deb "$out"/quorril_"$version"_*.changes \
  "$out"/quorril_"$version"_*.buildinfo
(cd "$src" && dpkg-buildpackage -b -us -uc)
deb="$out/quorril_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "package.sh: dpkg-buildpackage made no $deb" >&2; false; }

step "checking the package with lintian"
lintian --fail-on error "$out"/quorril*_"$version"_"$arch".deb

echo "Package: $deb"
echo "Install it with: sudo apt-get install $deb"
echo "$out"
