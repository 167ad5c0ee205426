#!/usr/bin/env bash
# Runs the browser test of the screens' words (a11y_test.mjs) with node;
# skipped (status 77) when node, python3 (tools/web_server.py serves the
# site) or the test's npm packages are missing.
# Usage: a11y_test.sh SITE_DIR
here=$(cd "$(dirname "$0")" && pwd)
command -v node >/dev/null 2>&1 || { echo "SKIP: node is not installed (tools/deps test)"; exit 77; }
command -v python3 >/dev/null 2>&1 || { echo "SKIP: python3 is not installed (tools/deps web)"; exit 77; }
[ -d "$here/node_modules/axe-core" ] || { echo "SKIP: run npm ci in $here (tools/test does)"; exit 77; }
exec node "$here/a11y_test.mjs" "$@"
