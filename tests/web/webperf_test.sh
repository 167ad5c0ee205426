#!/usr/bin/env bash
# Runs webperf_test.mjs with node; skipped (status 77) when node, python3 or
# the test's npm packages are missing.
# Usage: webperf_test.sh SITE_DIR SOURCE_DIR OUTPUT_DIR
here=$(cd "$(dirname "$0")" && pwd)
command -v node >/dev/null 2>&1 || { echo "SKIP: node is not installed (tools/deps test)"; exit 77; }
command -v python3 >/dev/null 2>&1 || { echo "SKIP: python3 is not installed (tools/deps web)"; exit 77; }
[ -d "$here/node_modules/puppeteer-core" ] || { echo "SKIP: run npm ci in $here (tools/test does)"; exit 77; }
exec node "$here/webperf_test.mjs" "$@"
