#!/usr/bin/env bash
# The space map shows each planet whole or not at all, at every shape of window, for a player on the first flight (one
# who has never played before, and one from a save just short of it), one of some hours who has just opened the stars,
# and a late one: on the first view, at each end of the map and zoomed out and in. Read from the screen tree: no two
# planets' pictures, plates, titans or pins meet; none of them lies under the counters, the buttons or the band's
# fades, which would cut it or dim it grey; none is cut at the screen's sides; and every plate in view has its planet
# in view.
set -u
bin=$1
status=0
moments=("on the first view" "at the top end" "at the left end" "at the bottom end" "at the right end"
         "zoomed out" "zoomed in")

# The way to the map's first view of each player, and the flags it needs.
declare -A flags prelude
flags[new]="--save tests/saves/first_fork"
prelude[new]=$'until Region1\ntap Region1\nuntil Creature11#2\ntap Creature11\nuntil ChooseWayOfEvolutionPopup/Way2\n'
prelude[new]+=$'tap Way2\ntap ChooseWayOfEvolutionPopup/Ok\nuntil NewCreatureIsOpenedPopup\nwait 2\n'
prelude[new]+=$'tap NewCreatureIsOpenedPopup/Ok\nwait 2\ntap SpaceMapButton\n'
prelude[new]+=$'until SpaceComics/Launch\nwait 1.2\ntap SpaceComics\nuntil SpaceComics/Flight\nwait 1.2\ntap SpaceComics\n'
prelude[new]+=$'until SpaceComics/Worlds\nwait 1.2\ntap SpaceComics\n'
# A player who has never played before: a sensible player plays the first planet until the rocket flies.
flags[fresh]=""
prelude[fresh]=$'autoplay 14400 SpaceComics/Launch\nwait 1.2\ntap SpaceComics\nuntil SpaceComics/Flight\nwait 1.2\n'
prelude[fresh]+=$'tap SpaceComics\nuntil SpaceComics/Worlds\nwait 1.2\ntap SpaceComics\n'
# The middle save's rocket still waits for three creatures: a sensible player brings them, and flies.
flags[middle]="--save tests/saves/middle"
prelude[middle]=$'until QuickBuy\nautoplay 3600 Planet0/Globe\n'
for save in fresh new middle; do
    prelude[$save]+=$'until StartEventPopup\nwait 1\ntap StartEventPopup/Ok\n'
done
# The narrator speaks on the first flight alone.
for save in fresh new; do
    prelude[$save]+=$'until Narrator/Prompt\nwait 1.2\ntap Narrator\n'
done
flags[late]="--save tests/saves/late --date 2027-03-23T12:00"
prelude[late]=$'until SpaceMapButton\nuntil StartEventPopup\nwait 2\nback\nwait 2\nback\nwait 3\ntap SpaceMapButton\n'

# What is checked: each planet's, nebula's and event planet's own pictures and labels, not the glow or rays round them.
parts='Globe|Picture|Mystery|Titan|Plate|Pin|Snowflake|EventPlanet|NamePlate|Star|Asteroids|Rocks|Body|Lock'
# What they must stay clear of: the counters and buttons over the map, and its fades.
over='TopBar/Coins|TopBar/Diamonds|TopBar/SpaceSettings|Calendar|Leaderboards|Station/Missions|TopShade|BottomShade'

for save in fresh new middle late; do
    for size in 720x1680 720x1280 768x1024; do
        width=${size%x*}
        height=${size#*x}
        down="drag $((width / 2)),$((height * 25 / 100)) $((width / 2)),$((height * 75 / 100))"
        up="drag $((width / 2)),$((height * 75 / 100)) $((width / 2)),$((height * 25 / 100))"
        right="drag $((width * 15 / 100)),$((height / 2)) $((width * 85 / 100)),$((height / 2))"
        left="drag $((width * 85 / 100)),$((height / 2)) $((width * 15 / 100)),$((height / 2))"
        script="${prelude[$save]}"$'wait 3\ntree\n'
        for way in "$down" "$right" "$up" "$left"; do
            script+="$way"$'\n'"$way"$'\n'"$way"$'\n'"$way"$'\nwait 3\ntree\n'
        done
        script+="$down"$'\n'"$right"$'\npinch 0.1\npinch 0.1\nwait 3\ntree\npinch 4\npinch 4\npinch 4\nwait 3\ntree\n'
        # shellcheck disable=SC2086
        trees=$("$bin/glimmerfen-playtest" ${flags[$save]} --size "$size" <<< "$script") || {
            echo "$save at $size: the map did not open and move as it should"
            status=1
            continue
        }
        # Lines of "view path x y width height" for everything in view.
        seen=$(view=0
            while read -r tree; do
                grep -oE '"path":"[^"]*","rect":\[[0-9-]+,[0-9-]+,[0-9]+,[0-9]+\]' <<< "$tree" |
                    sed -E "s/\"path\":\"([^\"]*)\",\"rect\":\[([0-9-]+),([0-9-]+),([0-9]+),([0-9]+)\]/$view \1 \2 \3 \4 \5/"
                view=$((view + 1))
            done <<< "$trees")
        while read -r view what; do
            echo "$save at $size, ${moments[view]}: $what"
            status=1
        done < <(awk -v width="$width" -v parts="^($parts)$" -v over="/($over)$" -v overs="$over" '
            function meet(a, b) {
                return x[a] + w[a] - x[b] > 1 && x[b] + w[b] - x[a] > 1 && y[a] + h[a] - y[b] > 1 && y[b] + h[b] - y[a] > 1
            }
            function describe(i) { return name[i] " at " x[i] "," y[i] " " w[i] "x" h[i] }
            function check(   i, j, each) {
                if (view < 0)
                    return
                for (each in needed) {
                    if (!((each) in seen))
                        print view, each " is not in view"
                }
                for (i = 1; i <= n; ++i) {
                    if (object[i] == "")
                        continue
                    if (x[i] <= 0 || x[i] + w[i] >= width)
                        print view, describe(i) " is cut at the side of the screen"
                    if (part[i] == "Plate" && !((object[i], "Picture") in has))
                        print view, describe(i) " is in view without its planet"
                    for (j = 1; j <= n; ++j) {
                        if (object[i] != object[j] && (object[j] == "" || i < j) && meet(i, j))
                            print view, describe(i) " meets " describe(j)
                    }
                }
                n = 0
                delete has
                delete seen
            }
            BEGIN {
                view = -1
                split(overs, each, "|")
                for (i in each)
                    needed[each[i]] = 1
            }
            $1 != view { check(); view = $1 }
            # A part of the map is named for what it belongs to, under the chart, and its own name.
            match($2, /\/Chart\//) {
                path = substr($2, RSTART + RLENGTH)
                sub(/^(Planets|EventZone|Nebulas)\//, "", path)
                count = split(path, names, "/")
                if (names[count] !~ parts)
                    next
                ++n; object[n] = names[1]; part[n] = names[count]; name[n] = path
            }
            !/\/Chart\// {
                if ($2 !~ over)
                    next
                ++n; object[n] = ""; part[n] = $2; name[n] = $2
                sub(/^.*\/(TopBar\/)?/, "", name[n])
                seen[substr($2, match($2, over) + 1)] = 1
            }
            { x[n] = $3; y[n] = $4; w[n] = $5; h[n] = $6; has[object[n], part[n]] = 1 }
            END { check() }' <<< "$seen" | sort -u)
    done
done
exit $status
