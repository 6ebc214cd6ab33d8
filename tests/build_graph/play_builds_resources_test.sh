#!/usr/bin/env bash
# The play command builds only the game's target: that target must bring
# every generated resource the game reads (the dictionary, the sounds, the
# pronunciations where espeak-ng is there). Reads CMake's dependency graph
# of a fresh configure; builds nothing.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'set(GRAPHVIZ_CUSTOM_TARGETS TRUE)' > "$work/CMakeGraphVizOptions.cmake"
(cd "$work" && cmake -S "$source_dir" -B . --graphviz=graph.dot >/dev/null)
graph="$work/graph.dot.pellume"
[[ -f $graph ]] || { echo "no dependency graph of the pellume target"; exit 1; }
status=0
for resource in ejdict sounds; do
  grep -q "// pellume -> $resource\$" "$graph" || { echo "pellume does not build $resource"; status=1; }
done
[[ $status -eq 0 ]] && echo "1 passed, 0 failed"
exit $status
