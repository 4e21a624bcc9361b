#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the page's npm packages (web/package-lock.json) with `npm ci`.
# Quick when they are in place: it runs only when web/node_modules is missing
# or older than the lock file.
set -euo pipefail
cd "$(dirname "$0")/../web"

stamp=node_modules/.package-lock.json
if [ -f "$stamp" ] && [ ! package-lock.json -nt "$stamp" ]; then
  exit 0
fi
npm ci --no-audit --no-fund
