#!/usr/bin/env bash
# The upgrade shop's list opens, and comes to rest where a drag is let go or the wheel stops, with a whole row at its
# top, at every shape of window; and the shop's title plate stays clear of the counters above it. Each row is seen at
# full height somewhere on the way (a short drag back from where the list opens shows the row at its top whole), and at
# each moment the top row must show that much of itself.
set -u
bin=$1
status=0
moments=("on opening" "after a short drag back" "at the list's top" "after a drag" "after the wheel")
for save in middle late new_year; do
    for size in 720x1280 720x1680 768x1024 900x1000; do
        width=${size%x*}
        height=${size#*x}
        script=""
        # The New Year's save greets the player with the season's collection first.
        [[ $save == new_year ]] && script+=$'until StartCollectPopup\nwait 1\nback\nwait 1\n'
        script+=$'until UpgradesButton\nwait 1\ntap UpgradesButton\nuntil UpgradeShopPopup\nwait 1.5\ntree\n'
        script+=$'apart UpgradeShopPopup/Window/TitlePlate TopBar/Coins TopBar/Diamonds\n'
        script+="drag $((width / 2)),$((height * 42 / 100)) $((width / 2)),$((height * 50 / 100))"
        script+=$'\nwait 3\ntree\n'
        script+=$'scroll CreatingCapsuleTime\nwait 3\ntree\n'
        script+="drag $((width / 2)),$((height * 55 / 100)) $((width / 2)),$((height * 42 / 100))"
        script+=$'\nwait 3\ntree\nscroll XClickPower\nwait 3\ntree\n'
        trees=$("$bin/glimmerfen-playtest" --save "tests/saves/$save" --size "$size" <<< "$script") || {
            echo "$save at $size: the shop did not open and scroll as it should"
            status=1
            continue
        }
        # Lines of "view top height name" for every row in view, by its card: the row itself takes in what sticks out
        # of it, such as the planet in a corner of its picture.
        rows=$(view=0
            while read -r tree; do
                view=$((view + 1))
                grep -oE 'Rows/Column/[A-Za-z0-9]+/(Open|Locked)","rect":\[[0-9-]+,[0-9-]+,[0-9]+,[0-9]+\]' <<< "$tree" |
                    sed -E "s|Rows/Column/([A-Za-z0-9]+)/[A-Za-z]+\",\"rect\":\[[0-9-]+,([0-9-]+),[0-9]+,([0-9]+)\]|$view \2 \3 \1|"
            done <<< "$trees")
        declare -A full=()
        while read -r _ _ shown name; do
            ((shown > ${full[$name]:-0})) && full[$name]=$shown
        done <<< "$rows"
        for view in "${!moments[@]}"; do
            read -r _ _ shown name < <(grep "^$((view + 1)) " <<< "$rows" | sort -k2 -n | head -1)
            if [[ -z ${name:-} ]]; then
                echo "$save at $size, ${moments[view]}: no row in view"
                status=1
            elif ((full[$name] - shown > 1)); then
                echo "$save at $size, ${moments[view]}: the top row, $name, is cut to $shown of ${full[$name]}"
                status=1
            fi
            name=""
        done
        unset full
    done
done
exit $status
