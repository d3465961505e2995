#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on its default database.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
configure
# The program alone: the tests and benchmarks are built by scripts/test.sh.
build --target quorvane
exec "$BUILD_DIR/app/quorvane" "$@"
