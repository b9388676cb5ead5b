#!/usr/bin/env bash
# programs_test.sh CASE BUILD_FOLDER SOURCE_FOLDER
# Tries the programs from outside, on a copy of the game that a case may break. Each test_ function is a ctest test.
set -euo pipefail
build=$2
source=$3
work=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$work"' EXIT

mkdir -p "$work/copy/bin"
cp "$build/nightjar" "$work/copy/bin/"
cp -r "$source/content" "$work/copy/"
nightjar=$work/copy/bin/nightjar
export XDG_DATA_HOME=$work/home ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /

# expect EXIT_CODE PATTERN COMMAND...
expect() {
    local code=0
    "${@:3}" >"$work/output" 2>&1 || code=$?
    if [[ $code != "$1" ]] || ! grep -qE -- "$2" "$work/output"; then
        echo "${*:3}: wanted exit $1 and /$2/, got exit $code and:"
        cat "$work/output"
        exit 1
    fi
}

start_display() {
    local number
    mkfifo "$work/display"
    Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 >"$work/display" 2>/dev/null &
    read -r number <"$work/display"
    export DISPLAY=:$number
}

# Waits until the window is on the screen, and prints its number. The limit only keeps a failure from hanging.
window_named() {
    for _ in {1..1200}; do
        xwininfo -int -name "$1" 2>/dev/null | awk '/Window id/ { id = $4 } /IsViewable/ { print id }' | grep . && return
        sleep 0.1
    done
    return 1
}

test_options() {
    expect 0 '--data DIR' "$nightjar" --help
    expect 0 '^Nightjar [0-9]+\.[0-9]+' "$nightjar" --version
    expect 2 'Usage:' "$nightjar" --fly
    expect 2 'Usage:' "$nightjar" --data
    expect 2 'Usage:' "$build/check-content" "$work/nowhere"
    expect 2 'Usage:' "$build/playtest"
    expect 2 'Usage:' "$build/playtest" --size 540 -
    expect 2 'Usage:' "$build/playtest" --fps 0 -
    expect 2 'cannot read' "$build/playtest" "$work/nowhere.play"
    expect 1 '^-:2: jump: ' "$build/playtest" - <<<$'wait 0\njump'

    # A script's own options hold when it is run by hand, and the command line's win over them.
    printf '# options: --fps 10\nwait 1\nprint stats\n' >"$work/paced.play"
    expect 0 '"frames":10[,}]' "$build/playtest" "$work/paced.play"
    expect 0 '"frames":20[,}]' "$build/playtest" "$work/paced.play" --fps 20
}

test_no_display() {
    expect 1 'no display' env -u DISPLAY XDG_RUNTIME_DIR="$work" "$nightjar"
}

test_without_sound_or_a_new_enough_opengl() {
    start_display
    # No driver at all, and a system whose sound settings name no device, which its own library would complain of.
    : >"$work/no-sound.conf"
    for driver in "ALSOFT_DRIVERS=nothing" "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=$work/no-sound.conf"; do
        # shellcheck disable=SC2086 # the variables to set, split into words
        expect 124 'runs silently' timeout 5 env $driver "$nightjar"
        if [[ $(grep -c 'runs silently' "$work/output") != 1 ]] || grep -E '^(ALSA|AL) lib' "$work/output"; then
            echo "the missing sound device was not told of just once, in the game's own words ($driver):"
            cat "$work/output"
            exit 1
        fi
    done
    expect 1 'needs OpenGL ES 3.0' env MESA_GLES_VERSION_OVERRIDE=2.0 "$nightjar"
}

test_broken_content() {
    printf 'objects:\n  A: {components: {Nonsense: {}}}\n  B: {use: no/where}\n' >"$work/copy/content/scenes/start.yaml"
    expect 1 'start.yaml:2: .*Nonsense' "$build/check-content" "$work/copy/content"
    expect 1 'start.yaml:3: .*no/where' "$build/check-content" "$work/copy/content"
    expect 1 'start.yaml:2: .*Nonsense' env SDL_VIDEODRIVER=offscreen "$nightjar"
    rm "$work/copy/content/scenes/start.yaml"
    expect 1 'start.yaml:1: .*cannot start' env SDL_VIDEODRIVER=offscreen "$nightjar"
    rm -r "$work/copy/content"
    expect 1 'content folder is missing' "$nightjar"
}

# Every message has its English and its Chinese, and every text that content or code shows names a message.
test_untranslated_texts() {
    local content=$work/copy/content
    printf 'class: GameMessages\ngame_messages:\n  - {code: fixture_whole, text_en: WHOLE, text_zh: 完整}\n' \
        >"$content/messages/fixture.yaml"
    printf 'objects:\n  fixture_whole: {use: kit/text/label, components: {TextAutoLocalizer: {}}}\n' >"$content/scenes/texts.yaml"
    expect 0 'content errors: 0' "$build/check-content" "$content"

    cat >>"$content/messages/fixture.yaml" <<'END'
  - {code: fixture_english_only, text_en: ALONE}
  - {code: fixture_blank, text_en: BLANK, text_zh: ""}
  - {code: fixture_chinese_only, text_zh: 无}
END
    printf '  fixture_missing: {use: kit/text/label, components: {TextAutoLocalizer: {}}}\n' >>"$content/scenes/texts.yaml"
    sed -i 's/name: customize_hats$/name: HATS/' "$content/customize/settings.yaml"
    sed -i '/code: loc_rampage,/d' "$content/messages/common.yaml"
    for complaint in 'fixture.yaml:4: .*fixture_english_only.* text_zh' 'fixture.yaml:5: .*fixture_blank.* text_zh' \
        'fixture.yaml:6: .*fixture_chinese_only.* text_en' 'texts.yaml:3: .*fixture_missing' \
        "settings.yaml:[0-9]+: .*found 'HATS'" 'localisation.yaml:[0-9]+: .*loc_rampage'; do
        expect 1 "$complaint" "$build/check-content" "$content"
    done
    if grep -q 'fixture_whole' "$work/output"; then
        echo "a message with both texts was reported:"
        cat "$work/output"
        exit 1
    fi
}

test_damaged_save_in_a_real_window() {
    local data=$XDG_DATA_HOME/nightjar game notice
    start_display
    mkdir -p "$data"
    echo "this was once a save" >"$data/save.db"
    "$nightjar" &
    game=$!

    notice=$(window_named 'Nightjar notice')
    expect 0 'once a save' cat "$data/save.db.damaged-1"
    expect 1 'Another copy' "$nightjar" --data "$data"
    xdotool windowfocus --sync "$notice" key Return
    window_named Nightjar

    kill -TERM "$game"
    wait "$game"
}

# A tiling window manager sizes a window as it shows it, and a player may resize it at once; the game, still starting,
# must not put it back to the size it opened it at. The keeper tells of what the game asked of the display until its
# own input is closed.
test_a_window_keeps_the_size_a_window_manager_gives_it() {
    local line keeper game
    start_display
    mkfifo "$work/keeper_in" "$work/keeper_out"
    "$build/window-keeper" 450 800 <"$work/keeper_in" >"$work/keeper_out" &
    keeper=$!
    exec 3>"$work/keeper_in" 4<"$work/keeper_out"
    read -r line <&4
    [[ $line == ready ]]
    "$nightjar" &
    game=$!
    window_named Nightjar >/dev/null
    kill -TERM "$game"
    wait "$game"
    exec 3>&-
    cat <&4 >"$work/output"
    wait "$keeper"
    if grep -q 'after it was shown' "$work/output" || ! grep -q '^windows shown: 1$' "$work/output"; then
        echo "the game did not keep the size its window was given:"
        cat "$work/output"
        exit 1
    fi
}

# The coins that lie just ahead of the hero in the first level are saved the moment he picks them up, which shows from
# outside that a drag reached the game. The tries only wait out the loading and the level's opening.
test_a_real_window_takes_a_drag_and_escape_at_any_size() {
    local data=$XDG_DATA_HOME/nightjar game window
    start_display
    "$nightjar" &
    game=$!
    window=$(window_named Nightjar)
    for size in 640x360 300x900 450x800; do
        xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
    done

    for _ in {1..60}; do
        grep -aqs kCoins "$data"/save.db* && break
        xdotool mousemove --window "$window" 225 550 mousedown 1 mousemove --window "$window" 225 390 sleep 1 mouseup 1
    done

    # By now the game is well into its frames, and whatever it did as it set up its window has been done.
    if [[ $(xdotool getwindowgeometry "$window") != *"Geometry: 450x800"* ]]; then
        echo "the window did not keep the size it was given:"
        xdotool getwindowgeometry "$window"
        exit 1
    fi

    # Escape asks whether to leave; QUIT is where it is drawn in a 450x800 window. Escape is pressed again on each try,
    # as a press that falls in a level's loading is not seen, and a second one leaves an open dialog as it is. Once the
    # window is gone the game is on its way out, which can take a while under the sanitizers.
    for _ in {1..50}; do
        xwininfo -id "$window" >/dev/null 2>&1 || break
        xdotool windowfocus --sync "$window" key Escape 2>/dev/null || true
        sleep 0.3
        xdotool mousemove --window "$window" 139 454 click 1 2>/dev/null || true
    done
    if xwininfo -id "$window" >/dev/null 2>&1; then
        echo "the game was still running after its QUIT was clicked"
        exit 1
    fi
    wait "$game"
    expect 0 '"kCoins":[1-9]' "$build/playtest" --data "$data" - <<<'print prefs'
}

# Runs of the game itself, guards, bodies and bot included, each in a process of its own. The second keeps its objects
# elsewhere in memory, so that anything done in the order of their addresses shows.
test_a_seed_repeats_its_run() {
    local script=$'start-at 1 1\nlaunch\nautoplay levels 2\nmonkey 300\nprint hash' first other
    first=$("$build/playtest" --seed 7 - <<<"$script" 2>/dev/null)
    expect 0 "^$first\$" env GLIBC_TUNABLES=glibc.malloc.mmap_threshold=4096 "$build/playtest" --seed 7 - <<<"$script"
    other=$("$build/playtest" --seed 8 - <<<"$script" 2>/dev/null)
    if [[ ! $first =~ ^\"[0-9a-f]{8}\"$ || $other == "$first" ]]; then
        echo "seeds 7 and 8 gave $first and $other"
        exit 1
    fi
}

# A few kills at random moments of play; by hand, tests/app/kill_runs.sh runs as many as it is asked for.
test_kills_leave_whole_purchases() {
    expect 0 '^3 kills' "$source/tests/app/kill_runs.sh" "$build" 3 "$RANDOM"
}

# The monkey for a moment from each start; by hand, tests/app/monkey_runs.sh runs as long as it is asked to.
test_monkey_from_every_start() {
    expect 0 '^6 runs of 50 frames' "$source/tests/app/monkey_runs.sh" "$build" "$source" 300
}

test_save_outlives_the_run() {
    expect 0 '"coins":7' "$build/playtest" --data "$work/save" - <<<$'pref coins int 7\nprint prefs'
    expect 0 '"coins":7' "$build/playtest" --data "$work/save" - <<<'print prefs'
    expect 0 '^\{\}$' "$build/playtest" - <<<'print prefs'
}

# Closing the game in the middle of a level and starting it again puts back the level, the coins, the wounds and the
# weapon that the hero had.
test_a_closed_game_resumes_where_it_was() {
    expect 0 '"G_Health":4' "$build/playtest" --data "$work/save" - <<'END'
quality 0
start-at 1 2
pref kCoins int 140
launch
until scene levels/night_shift/canteen
give items/weapons/sabre
until object HandR/sabre
autoplay levels 0
hurt 1
wait 0.5
print prefs
END
    expect 0 '"G_Current_Level":3' "$build/playtest" --data "$work/save" - <<'END'
launch
until scene levels/night_shift/canteen
until object HandR/sabre
expect text "140"
expect field Hero PlayerStatsHandler.health 4
autoplay levels 1
print prefs
END
}

test_freed_hostages_come_up_again_after_the_game_was_closed() {
    expect 0 '"G_HOSTAGE_SEXES":"M".*"G_Mode_HostagesAmount":1' "$build/playtest" --data "$work/save" - <<'END'
start-at 3 0
pref G_ProposalLvl int 0
launch
until scene levels/rescue/holding_room
until object captive1
autoplay levels 1 sturdy
print prefs
END
    expect 0 '"G_HOSTAGE_SEXES":"M[MF]{2}","G_Mode_HostagesAmount":3' "$build/playtest" --data "$work/save" - <<'END'
launch
until scene levels/rescue/server_floor
until object "arrived num 0"
expect not object "arrived num 1"
until field "arrived num 0" HostageAI.mySex Male
autoplay levels 1 sturdy
print prefs
END
}

test_include_rules() {
    mkdir -p "$work"/src/{engine/prefs,units}
    echo '#include <sqlite3.h>' >"$work/src/engine/prefs/inner.h"
    echo '#include "engine/prefs/inner.h"' >"$work/src/engine/prefs/outer.h"
    echo '#include "units/guard.h"' >"$work/src/engine/upwards.cpp"
    printf '#include "engine/prefs/outer.h"\n#include <SDL.h>\n' >"$work/src/units/guard.h"
    for complaint in 'upwards.cpp:1: .*higher layer' 'guard.h:1: .*engine/prefs/' 'guard.h:2: .*engine/platform/'; do
        expect 1 "$complaint" "$source/scripts/check-includes" "$work/src"
    done
}

"test_$1"
