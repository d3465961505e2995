#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on its default database.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
build
exec "$BUILD_DIR/app/quorvane" "$@"
