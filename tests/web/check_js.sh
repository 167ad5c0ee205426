#!/usr/bin/env bash
# Parses every JavaScript file of the browser version with `node --check`:
# the page side of the backend (src/platform/backends/web/*.js), the page's
# inline scripts, the service worker (its template filled in as the build
# does, and the built one when SITE_DIR holds it), the built loader, and
# the browser tests' modules and their unit tests. Skipped (status 77) when node is missing.
# Usage: check_js.sh SOURCE_DIR [SITE_DIR]
set -u
source_dir=${1:?usage: check_js.sh SOURCE_DIR [SITE_DIR]}
site=${2:-}
command -v node >/dev/null 2>&1 || { echo "SKIP: node is not installed (tools/deps web)"; exit 77; }
web="$source_dir/src/platform/backends/web"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

files=("$web"/*.js "$source_dir"/tests/web/*.mjs "$source_dir"/tests/web/support/*.mjs "$source_dir"/tests/web/unit/*.mjs)

# The page's inline scripts (those without src), each its own file.
awk -v dir="$work" '
  /<script>/ { n++; out = dir "/index.html." n ".js"; on = 1; next }
  /<\/script>/ { on = 0 }
  on { print > out }
' "$web/index.html"
files+=("$work"/index.html.*.js)

# The service worker as cmake/web_site.cmake writes it.
sed -e 's/@VERSION@/0123456789abcdef/' -e 's|^@FILES@$|  "./index.html",\n  "./"|' \
  "$web/sw.js.in" >"$work/sw.js"
files+=("$work/sw.js")
[ -n "$site" ] && [ -f "$site/sw.js" ] && files+=("$site/sw.js")
# The loader as the build writes it, web/rules.js at its head.
[ -n "$site" ] && [ -f "$site/loader.js" ] && files+=("$site/loader.js")

failed=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if node --check "$f"; then
    echo "ok: $f"
  else
    echo "FAIL: $f does not parse"
    failed=1
  fi
done
exit "$failed"
