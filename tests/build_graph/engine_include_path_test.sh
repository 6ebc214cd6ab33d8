#!/usr/bin/env bash
# Engine code is compiled with the engine's own include path: an engine
# header is found as "engine/...", a game header is not found at all.
# $1: the C++ compiler, $2: the engine library's include folders (;-separated).
set -uo pipefail
cxx=$1
flags=()
IFS=';' read -ra dirs <<<"$2"
for dir in "${dirs[@]}"; do [[ -n $dir ]] && flags+=(-I "$dir"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

printf '#include "engine/math/rect.h"\n' >"$work/engine_header.cpp"
if ! "$cxx" -std=c++20 -fsyntax-only "${flags[@]}" "$work/engine_header.cpp" 2>"$work/engine.err"; then
  echo "an engine header is not found from engine code:"; cat "$work/engine.err"; status=1
fi

printf '#include "state/data_base.h"\n' >"$work/game_header.cpp"
if "$cxx" -std=c++20 -fsyntax-only "${flags[@]}" "$work/game_header.cpp" 2>"$work/game.err"; then
  echo "engine code compiles with a game header included"; status=1
elif ! grep -q "state/data_base.h" "$work/game.err"; then
  echo "a game header included from engine code fails for another reason:"; cat "$work/game.err"; status=1
fi
[[ $status -eq 0 ]] && echo "2 passed, 0 failed"
exit $status
