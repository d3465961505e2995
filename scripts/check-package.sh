#!/usr/bin/env bash
# Checks a Debian package of the program as Debian's own tools see it: the
# desktop entry, the AppStream data, the manual page and lintian. Prints the
# first check that fails and exits 1 then; cheap checks run first.
#   bash scripts/check-package.sh build/quorvane_<version>_amd64.deb
set -uo pipefail
package="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$package" "$tree" || { echo "check-package: cannot unpack $package"; exit 1; }

fail() {
  echo "check-package: $1 refuses the package:"
  echo "$2"
  exit 1
}

for entry in "$tree"/usr/share/applications/*.desktop; do
  out="$(desktop-file-validate "$entry" 2>&1)"
  [ $? -eq 0 ] && [ -z "$out" ] || fail desktop-file-validate "$out"
done

# validate-tree also checks that the data names an installed desktop entry.
out="$(appstreamcli validate-tree --no-net --no-color "$tree" 2>&1)" || fail appstreamcli "$out"

for page in "$tree"/usr/share/man/man*/*; do
  out="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$out" ] || fail man "$out"
done

out="$(lintian --fail-on error,warning "$package" 2>&1)" \
  || fail lintian "$(echo "$out" | grep -v 'running with root privileges is not recommended')"
echo "check-package: $(basename "$package") passes desktop-file-validate, appstreamcli, man and lintian"
