#!/usr/bin/env bash
# Runs a browser test (browser_test.mjs, or the module named fourth, with
# the arguments after it) with node; skipped (status 77) when node, python3
# (tools/web_server.py serves the site) or the test's npm packages are
# missing.
# Usage: browser_test.sh SITE_DIR HEADLESS_PROGRAM OUTPUT_DIR [TEST.mjs [ARG...]]
here=$(cd "$(dirname "$0")" && pwd)
command -v node >/dev/null 2>&1 || { echo "SKIP: node is not installed (tools/deps test)"; exit 77; }
command -v python3 >/dev/null 2>&1 || { echo "SKIP: python3 is not installed (tools/deps web)"; exit 77; }
[ -d "$here/node_modules/puppeteer-core" ] || { echo "SKIP: run npm ci in $here (tools/test does)"; exit 77; }
exec node "$here/${4:-browser_test.mjs}" "$1" "$2" "$3" "${@:5}"
