#!/usr/bin/env bash
# The game itself, in a window of a display that nobody sees, played with a mouse: a tap on a creature beside its twin
# merges them, and the game closes as a window does and keeps that merge.
# Without a virtual display or a way to move its mouse there is nothing to run, and the test is skipped.
set -u
bin=$1
skipped=77
command -v Xvfb > /dev/null && command -v xdotool > /dev/null || exit $skipped

folder=$(mktemp -d)
display_pid=
game_pid=
finish() {
    [[ -n $game_pid ]] && kill "$game_pid" 2> /dev/null
    [[ -n $display_pid ]] && kill "$display_pid" 2> /dev/null
    rm -rf "$folder"
}
trap finish EXIT

fail() {
    echo "$*"
    exit 1
}

# The saved player, dated to the second, so that the game finds neither an absence to settle nor a new session. Both of
# the first creatures stand where the save has them for a moment after the field is shown.
now=$(date -u +%Y-%m-%dT%H:%M:%S)
tree=$(printf 'until Creature3#2\ntree\n' |
    "$bin/glimmerfen-playtest" --data-dir "$folder/data" --save tests/saves/middle --date "$now" --size 720x1280) ||
    fail "the save could not be prepared"
[[ $tree =~ /Creature0\",\"rect\":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\] ]] || fail "no creature to tap in: $tree"
x=$((BASH_REMATCH[1] + BASH_REMATCH[3] / 2))
y=$((BASH_REMATCH[2] + BASH_REMATCH[4] / 2))
merges_before=300

exec 3> "$folder/display"
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 2> "$folder/display.log" &
display_pid=$!
exec 3>&-
for _ in $(seq 50); do
    [[ -s $folder/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$folder/display")

# The tests' own habit of drawing nowhere must not reach the game.
env -u SDL_VIDEODRIVER "$bin/glimmerfen" --data-dir "$folder/data" --size 720x1280 > "$folder/game.log" 2>&1 &
game_pid=$!
# The game's visible window: a driver may make and drop others while it starts.
find_window() { xdotool search --onlyvisible --pid "$game_pid" 2> /dev/null | tail -1; }
window=
for _ in $(seq 600); do
    window=$(find_window)
    [[ -n $window ]] && break
    kill -0 "$game_pid" 2> /dev/null || fail "the game ended at once: $(tail -5 "$folder/game.log")"
    sleep 0.1
done
[[ -n $window ]] || fail "the game opened no window: $(tail -5 "$folder/game.log")"

# Until the field is up the clicks land on the loading screen, which may take long on a busy machine. The first on the
# field merges.
for _ in $(seq 120); do
    xdotool mousemove --window "$window" "$x" "$y" click 1 2> /dev/null || window=$(find_window)
    sleep 0.25
done

# What a window manager's close button sends ends up as the very same event.
kill -TERM "$game_pid"
for _ in $(seq 100); do
    kill -0 "$game_pid" 2> /dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2> /dev/null && fail "the game did not close"
wait "$game_pid" || fail "the game closed with status $?: $(tail -5 "$folder/game.log")"
game_pid=

printf 'stored Data /StatisticData/ValueOfHandMerges > %d\n' "$merges_before" |
    "$bin/glimmerfen-playtest" --data-dir "$folder/data" --date "$now" || fail "the merge was not kept"
