#!/usr/bin/env bash
# On a disk that really fills up while the game plays, the player is told that nothing is being saved, plays on, and
# once there is room again the next save stores all of it and the notice goes.
# Usage: full_disk_test.sh BIN_DIR. Runs itself again in a namespace of its own, where a small disk can be made.
set -u
bin=$(realpath "$1")
if [[ ${2:-} != --inside ]]; then
    unshare --user --map-root-user --mount true 2>/dev/null || {
        echo "No namespace of our own can be made here for a small disk"
        exit 77
    }
    exec unshare --user --map-root-user --mount "$0" "$bin" --inside
fi

data=$(mktemp -d)
trap 'kill $game_pid 2>/dev/null; umount "$data" 2>/dev/null; rm -rf "$data"' EXIT
game_pid=
mount -t tmpfs -o size=4m tmpfs "$data" || exit 1

coproc game { "$bin/glimmerfen-playtest" --data-dir "$data" --save tests/saves/middle --shots "$bin/../shots" 2>&1; }
game_pid=$game_PID
to_game=${game[1]} from_game=${game[0]}
say() { printf '%s\n' "$@" >&"$to_game"; }
# The game has played all that it was told once it prints the document asked for.
played() {
    say 'document Data'
    read -r -t 60 answer <&"$from_game" && [[ $answer == '{'* ]] || {
        echo "The game did not play on: $answer $(timeout 5 cat <&"$from_game")"
        exit 1
    }
}

say 'until CreatureStoreButton' 'wait 4' 'stored Data /AchievementData/AchievementClick == 600'
played
head -c 16M /dev/zero >"$data/filler" 2>/dev/null
say 'tap Creature5' 'wait 4' 'expect SaveFailureNotice not being saved: the disk is full' 'shot full_disk_for_real.png'
say 'stored Data /AchievementData/AchievementClick == 600'
played
rm "$data/filler"
say 'wait 4' 'absent SaveFailureNotice' 'stored Data /AchievementData/AchievementClick == 601'
played
eval "exec $to_game>&-"
said=$(timeout 30 cat <&"$from_game")
wait $game_pid || {
    echo "The game ended badly: $said"
    exit 1
}
