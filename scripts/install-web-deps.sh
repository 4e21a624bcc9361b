#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the page (web/) needs on top of scripts/install-deps.sh:
# Debian's emscripten, with node-acorn for its optimiser, Chromium for the
# page's tests, Node.js with npm, and then the page's npm packages from
# web/package-lock.json. Quick when everything is present.
set -euo pipefail
cd "$(dirname "$0")"

extra=(emscripten node-acorn chromium)
# A Node.js from another source (with its own npm) counts as well; Debian's
# come only when neither command is there.
command -v node >/dev/null 2>&1 || extra+=(nodejs)
command -v npm >/dev/null 2>&1 || extra+=(npm)

./install-deps.sh "${extra[@]}"
./web-npm.sh
