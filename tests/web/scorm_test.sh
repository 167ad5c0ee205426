#!/usr/bin/env bash
# Runs the test of the SCORM packages on a learning platform (scorm_test.mjs)
# with node; skipped (status 77) when node or the test's npm packages are
# missing.
# Usage: scorm_test.sh SITE_DIR HEADLESS_PROGRAM OUTPUT_DIR [PACKAGES_DIR]
here=$(cd "$(dirname "$0")" && pwd)
command -v node >/dev/null 2>&1 || { echo "SKIP: node is not installed (tools/deps test)"; exit 77; }
for package in puppeteer-core scorm-again; do
  [ -d "$here/node_modules/$package" ] || { echo "SKIP: run npm ci in $here (tools/test does)"; exit 77; }
done
exec node "$here/scorm_test.mjs" "$@"
