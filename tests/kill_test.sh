#!/usr/bin/env bash
# The game, killed outright at random moments while it plays, always starts again from its last automatic save: the
# next start loads, keeps every save it made before, and has lost no more than the seconds since its last one.
# Usage: kill_test.sh BIN_DIR [KILLS] [SEED]
set -u
bin=$1
kills=${2:-10}
RANDOM=${3:-1}
# The game saves every 3 seconds; a busy machine may stretch that a little.
most_lost=5

folder=$(mktemp -d)
game_pid=
finish() {
    [[ -n $game_pid ]] && kill -KILL "$game_pid" 2> /dev/null
    rm -rf "$folder"
}
trap finish EXIT

fail() {
    echo "kill $round: $*"
    exit 1
}

iso() { date -u -d "@$1" +%Y-%m-%dT%H:%M:%S; }

# The save and time stamp the folder holds, as the next start reads them, before it saves anything itself; and that it
# comes up to a field that plays.
read_save() {
    local said
    said=$(printf 'document Data\nuntil CreatureStoreButton\n' |
        "$bin/glimmerfen-playtest" --data-dir "$folder/data" --date "$(iso "$1")" 2>&1) ||
        fail "the next start did not load: ${said:0:400}"
    [[ $said =~ \"SaveCount\":([0-9]+) ]] || fail "no save count in: ${said:0:400}"
    saves=${BASH_REMATCH[1]}
    [[ $said =~ \"NewSaveTime\":([0-9]+) ]] || fail "no save time in: ${said:0:400}"
    saved_at=${BASH_REMATCH[1]}
}

# A returning player, so that the game saves from its first moments.
round=0
now=$(date -u +%s)
printf 'wait 1\n' | "$bin/glimmerfen-playtest" --data-dir "$folder/data" --save tests/saves/middle --date "$(iso "$now")" ||
    fail "the save could not be prepared"
read_save "$now"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for round in $(seq "$kills"); do
    before=$saves
    started=$(date -u +%s.%N)
    "$bin/glimmerfen" --data-dir "$folder/data" --size 360x640 > "$folder/game.log" 2>&1 &
    game_pid=$!
    # From the middle of loading to well past a few saves.
    sleep "$((RANDOM % 9)).$((RANDOM % 10))"
    kill -0 "$game_pid" 2> /dev/null || fail "the game ended by itself: $(tail -5 "$folder/game.log")"
    kill -KILL "$game_pid"
    wait "$game_pid" 2> /dev/null
    game_pid=
    killed=$(date -u +%s)
    ran=$(awk "BEGIN { print int($killed - $started) }")

    read_save "$killed"
    ((saves >= before)) || fail "the save count went back from $before to $saves"
    # Once the field has been up for a save or two, what is lost is no more than the time since the last.
    if ((ran >= 5 && killed - saved_at > most_lost)); then
        fail "killed after ${ran}s, the last save was $((killed - saved_at))s before"
    fi
done
echo "$kills kills, each start loaded"
