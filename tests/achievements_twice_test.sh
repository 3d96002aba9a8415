#!/usr/bin/env bash
# Local answers take the same frames every time: the same script with the same seed leaves the same account behind.
set -u
bin=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for run in 1 2; do
    mkdir -p "$folder/$run"
    if ! "$bin/glimmerfen-playtest" --seed 7 --data-dir "$folder/$run" --shots "$folder/shots" --save tests/saves/middle \
        tests/play/achievements/list.play >"$folder/log$run" 2>&1; then
        echo "Run $run failed:"
        cat "$folder/log$run"
        exit 1
    fi
done
if ! cmp "$folder/1/games.db" "$folder/2/games.db"; then
    echo "Two runs of one script left two different accounts"
    exit 1
fi
