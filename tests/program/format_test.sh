#!/usr/bin/env bash
# The C++ sources follow the tree's .clang-format: every tracked .cpp and .h
# of src/, tests/ and tools/ is checked with clang-format --dry-run, and a
# file that would change is named with its first differences (skipped,
# status 77, without clang-format or outside a git checkout).
# Usage: format_test.sh SOURCE_DIR
set -u
source_dir=${1:?usage: format_test.sh SOURCE_DIR}
cd "$source_dir" || exit 2
command -v clang-format >/dev/null 2>&1 || { echo "skipped: no clang-format"; exit 77; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "skipped: not a git checkout"; exit 77; }
fail=0
count=0
while IFS= read -r file; do
  [ -f "$file" ] || continue
  count=$((count + 1))
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "FAIL $file does not follow .clang-format (clang-format -i $file); the first differences:"
    clang-format "$file" | diff -u "$file" - | sed -n '3,20p'
    fail=1
  fi
done < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h')
[ $fail = 0 ] && echo "ok: $count files follow .clang-format"
exit $fail
