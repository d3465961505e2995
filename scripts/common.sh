# Shared by run.sh and test.sh: installs missing Debian packages, builds, and
# times each phase of a command.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${QUORVANE_BUILD_DIR:-$ROOT/build}"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# phase NAME COMMAND...: runs the command and notes how long it took;
# print_phases lists the times.
PHASE_TIMES=()
phase() {
  local name="$1" start=$SECONDS
  shift
  echo "== $name"
  "$@"
  PHASE_TIMES+=("$(printf '%-12s %6d s' "$name" $((SECONDS - start)))")
}
print_phases() {
  echo "== Time of each phase"
  printf '  %s\n' "${PHASE_TIMES[@]}"
}

install_packages() {
  local missing=()
  while read -r pkg; do
    [ -z "$pkg" ] && continue
    case "$pkg" in \#*) continue ;; esac
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$ROOT/scripts/debian-packages.txt"
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# The locales some tests run under (a 12-hour and a 24-hour clock, the
# translated languages), generated when the system lacks them.
TEST_LOCALES=(en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8)
generate_test_locales() {
  local missing=0 name
  for name in "${TEST_LOCALES[@]}"; do
    # locale -a spells them in lower case without the dash: en_US.utf8.
    locale -a | grep -qix "${name/UTF-8/utf8}" && continue
    grep -qx "$name UTF-8" /etc/locale.gen 2>/dev/null \
      || echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    missing=1
  done
  if [ "$missing" -eq 1 ]; then
    as_root locale-gen
  fi
}

# Extra cmake options may follow, e.g. configure -DQUORVANE_IO_ASAN=ON
# A new build folder is built with Ninja, which starts a target's compiles
# before the libraries it links are done (make waits for them) and spends
# less time on its own; a folder keeps the generator it was made with.
configure() {
  local generator=()
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release "${generator[@]}" "$@"
}

# Builds every target, or those named: build --target quorvane
build() {
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" "$@"
}

# What the run command does before it starts the program: the packages, and
# the program alone (the tests and benchmarks are built by scripts/test.sh).
prepare_program() {
  phase packages install_packages
  phase configure configure
  phase build build --target quorvane
}
