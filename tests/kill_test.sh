#!/usr/bin/env bash
# The game, killed outright at random moments while it plays, always starts again from its last automatic save: the
# next start loads, keeps every save it made before, and has lost no more than the seconds since its last one.
# Usage: kill_test.sh BIN_DIR [KILLS] [SEED]
set -u
bin=$1
kills=${2:-10}
RANDOM=${3:-1}
# The game saves every 3 seconds. What it saves is its own clock, which counts whole seconds and may run a second or
# two behind the machine's until the time server has answered; a busy machine stretches both a little.
most_lost=8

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

# The save and time stamp the folder holds, as the next start reads them before it saves anything itself. With "play",
# that start must then come up to a field that plays, which saves in turn.
read_save() {
    local script='document Data\n' said
    [[ ${2:-} == play ]] && script+='until CreatureStoreButton\n'
    said=$(printf "$script" | "$bin/glimmerfen-playtest" --data-dir "$folder/data" --date "$(iso "$1")" 2>&1) ||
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
measured=0
for round in $(seq "$kills"); do
    saves_before=$saves
    saved_before=$saved_at
    started=$(date -u +%s)
    "$bin/glimmerfen" --data-dir "$folder/data" --size 360x640 > "$folder/game.log" 2>&1 &
    game_pid=$!
    # From the middle of loading to well past a few saves.
    sleep "$((RANDOM % 9)).$((RANDOM % 10))"
    kill -0 "$game_pid" 2> /dev/null || fail "the game ended by itself: $(tail -5 "$folder/game.log")"
    kill -KILL "$game_pid"
    wait "$game_pid" 2> /dev/null
    game_pid=
    killed=$(date -u +%s)

    read_save "$killed" play
    ((saves >= saves_before)) || fail "the save count went back from $saves_before to $saves"
    # A game killed while it loaded has nothing to lose; one that got as far as saving has lost no more than the time
    # since its last save.
    if ((saved_at > saved_before)); then
        ((killed - saved_at <= most_lost)) ||
            fail "killed after $((killed - started))s, the last save was $((killed - saved_at))s before"
        measured=$((measured + 1))
    fi
    # The check's own start saved too; the next round begins from that.
    read_save "$killed"
done
((measured > 0 || kills == 0)) || fail "no game lived to save"
echo "$kills kills, each start loaded; $measured had saved, and lost at most ${most_lost}s"
