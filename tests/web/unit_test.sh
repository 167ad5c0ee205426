#!/usr/bin/env bash
# Runs the unit tests of the page's rules that need no page (unit/*.test.mjs,
# on web/rules.js and the keypad's table) with node's test runner; skipped
# (status 77) when node is missing.
# Usage: unit_test.sh
here=$(cd "$(dirname "$0")" && pwd)
command -v node >/dev/null 2>&1 || { echo "SKIP: node is not installed (tools/deps test)"; exit 77; }
exec node --test "$here"/unit/*.test.mjs
