#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the built page (cmake --build build --target web) on 127.0.0.1.
#   scripts/serve-web.sh [port] (8080 unless given; BUILD_DIR picks the build)
set -euo pipefail
cd "$(dirname "$0")/.."
page=${BUILD_DIR:-build}/web-page
if [ ! -f "$page/index.html" ]; then
  echo "serve-web.sh: no page in $page; build it with: cmake --build ${BUILD_DIR:-build} --target web" >&2
  exit 1
fi
exec node web/serve.mjs "$page" "${1:-8080}"
