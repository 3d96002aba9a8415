#!/usr/bin/env bash
# Each kind of mistake ends a program with a non-zero status and a message of one line that names it.
set -u
bin=$1
failures=0

refuses() {
    local wanted=$1 script=$2 said
    shift 2
    if said=$(printf '%b\n' "$script" | "$@" 2>&1); then
        said="(success) $said"
    elif [[ $said == *"$wanted"* && $said != *$'\n'* ]]; then
        return
    fi
    echo "$* should have refused with \"$wanted\", but said: $said"
    failures=$((failures + 1))
}

sample=("$bin/glimmerfen-playtest" --content tests/engine/sample)
refuses --bogus '' "$bin/glimmerfen" --bogus
refuses '"wide"' '' "$bin/glimmerfen" --size wide
refuses '"someday"' '' "${sample[@]}" --date someday
refuses '"2027-02-30"' '' "${sample[@]}" --date 2027-02-30
refuses '"2027-03-02T12:00:60"' '' "${sample[@]}" --date 2027-03-02T12:00:60
refuses '--seed: "-1" is not a whole number' '' "${sample[@]}" --seed -1
refuses 'line 2: tap -1,-1: -1,-1 is off the screen of 720x1280' 'until Sample\ntap -1,-1' "${sample[@]}"
refuses 'line 2: drag Slider 720,640: 720,640 is off the screen' 'until Sample\ndrag Slider 720,640' "${sample[@]}"
refuses 'line 2: dance: there is no such command' 'wait 1\ndance' "${sample[@]}"
refuses 'line 3: tap Gems: Gems is covered or disabled' 'restart\nuntil Sample\ntap Gems' "${sample[@]}"
refuses 'Card4 is not visible' 'until Sample\ntap Card4' "${sample[@]}"
refuses 'layouts/screens/sdk.xml:3: Node has no attribute colour' 'wait 1' \
    "$bin/glimmerfen-playtest" --content tests/engine/broken

# Text nested far deeper than the game's files go is refused before it is read, which would overflow the stack: a
# settings file in one line, a table laid over the shipped ones on the report screen.
deep=$(mktemp -d)
mkdir "$deep/tables"
nested=$(printf '%.0s[' {1..100000})$(printf '%.0s]' {1..100000})
echo "{\"tokens\": {\"deep\": $nested}}" >"$deep/settings.json"
echo "{\"Extra\": $nested}" >"$deep/tables/GameEventDB.json"
refuses "$deep/settings.json: the file nests deeper than 8 levels" '' "$bin/glimmerfen" --settings "$deep/settings.json"
said=$(echo 'until ReportScene/ReportPopup' | "$bin/glimmerfen-playtest" --content "$deep" --verbose 2>&1)
if [[ $? != 0 || $said != *"GameEventDB.json is nested deeper than 64 levels"* ]]; then
    echo "A table nested too deep should have led to the report screen, but said: ${said:0:500}"
    failures=$((failures + 1))
fi
rm -rf "$deep"

# A second game on one data folder is refused while the first plays on; told to stop, the first saves and ends well,
# which leaves its store in one file.
data=$(mktemp -d)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Neither may hang the test.
timeout -s KILL 60 "$bin/glimmerfen" --data-dir "$data" &
game=$!
# The games service's file comes once the services are up, and with them the game's own answer to a signal.
for _ in $(seq 200); do
    [[ -e $data/games.db ]] && break
    sleep 0.1
done
refuses 'Glimmerfen is already running on the data folder' '' timeout 20 "$bin/glimmerfen" --data-dir "$data"
kill -TERM $game
if ! wait $game || [[ -e $data/preferences.db-wal ]]; then
    echo "glimmerfen did not end in order on SIGTERM"
    failures=$((failures + 1))
fi
rm -rf "$data"

# A game without its own files says where they should have been. On a desktop a box says so too, but the tests' own
# driver shows none, and so nothing waits here.
bare=$(mktemp -d)
mkdir "$bare/bin" && cp "$bin/glimmerfen" "$bare/bin/"
refuses "The game's files in $bare/share/glimmerfen cannot be read. Install the game again." '' \
    timeout 20 "$bare/bin/glimmerfen" --data-dir "$bare/data"
rm -rf "$bare"

# A store file that cannot be read is left as it is, and the game says so on its report screen and in one line that
# names the file.
data=$(mktemp -d)
head -c 5000 /dev/zero | tr '\0' x >"$data/preferences.db"
cp "$data/preferences.db" "$data/damaged"
said=$(printf 'until ReportScene/ReportPopup\nexpect ReportScene/SaveFolder %s\nshot damaged_store.png\ntap Send\n'`
    `'wait 1\ntap ReportScene/Close\nquits 5\nuntil ReportScene/ReportPopup\n' "$data" |
    "$bin/glimmerfen-playtest" --data-dir "$data" --shots "$bin/../shots" --verbose 2>&1)
if [[ $? != 0 || $said != *"Error: The saved game cannot be read, and is left as it is: $data/preferences.db: "* ]] ||
    ! cmp -s "$data/preferences.db" "$data/damaged"; then
    echo "A damaged store should have led to the report screen and been left as it was, but said: ${said:0:500}"
    failures=$((failures + 1))
fi
timeout -s KILL 60 "$bin/glimmerfen" --data-dir "$data" 2>"$data/said" &
game=$!
for _ in $(seq 200); do
    [[ -s $data/said ]] && break
    sleep 0.1
done
kill -TERM $game
if ! wait $game || [[ $(<"$data/said") != "Error: The saved game cannot be read, and is left as it is: $data/preferences.db: "* ]] ||
    ! cmp -s "$data/preferences.db" "$data/damaged"; then
    echo "glimmerfen should have named its damaged store and ended in order, but said: $(<"$data/said")"
    failures=$((failures + 1))
fi
rm -rf "$data"

# Only tree and document write to standard output, each one JSON line.
mapfile -t lines < <(printf 'until Sample\ntree\nwait 1\ndocument Data\n' | "${sample[@]}" --save tests/saves/middle)
if ((${#lines[@]} != 2)) || [[ ${lines[0]} != '{"screen":'*'"path":"Sample/Canvas/'*'}' ]] ||
    [[ ${lines[1]} != '{"version": 6,'*'}' ]]; then
    echo "tree and document should have printed a line each, but printed: ${lines[*]}"
    failures=$((failures + 1))
fi

# The same seed, date and script play the same game, and another seed another.
run() { printf 'autoplay 120\ntree\ndocument Data\n' | "$bin/glimmerfen-playtest" "$@"; }
first=$(run --seed 7)
if [[ $(run --seed 7) != "$first" || $(run --seed 8) == "$first" ]]; then
    echo "Two runs with the same seed should have been alike, and unlike one with another seed"
    failures=$((failures + 1))
fi
exit $((failures > 0))
