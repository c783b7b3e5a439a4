#!/usr/bin/env bash
# Runs every benchmark of the project and prints their figures as one table: each line names what was
# measured, our figure, the reference tool's, the ratio and the goal where the benchmark has one.
# OMBRIX_BENCH_RUNS and the other OMBRIX_BENCH_* settings pass through to the scripts.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

printf '%-14s %s\n' "benchmark" "figures (ours, reference, ratio, goal)"
status=0
for script in copy payload extract extractop rcc startup tree core install uninstall helper metadata online wizard scale build; do
  [ -x "$here/$script.sh" ] || [ -f "$here/$script.sh" ] || continue
  if ! output=$(bash "$here/$script.sh" 2>&1); then
    printf '%-14s FAILED: %s\n' "$script" "$(printf '%s' "$output" | tail -n 1)"
    status=1
    continue
  fi
  printf '%s\n' "$output" | grep -Ei 'ratio|x$|[0-9][.][0-9]+$|[0-9] +(yes|no)$|goal' | while IFS= read -r line; do
    printf '%-14s %s\n' "$script" "$line"
  done
done
exit $status
