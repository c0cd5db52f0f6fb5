#!/usr/bin/env bash
# The benchmarks. Start-up: builds the game and a bare Qt baseline (Release, same flags),
# starts them in turn under Xvfb and prints, for each, the time from exec to the title
# window's first paint and the peak resident memory then, with the game / baseline ratios;
# the game is also started as on a GNOME desktop and held to the same plain baseline.
# Clicks: times every kind of click offscreen beside the toolkit's own floor.
# Installs what it needs first. RUNS sets how many start-up runs of each (at least 15).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages "${build_packages[@]}" xvfb xauth pkg-config libxcb1-dev libxcb-damage0-dev libbenchmark-dev
. tests/window/xvfb.sh

runs=${RUNS:-41}
[ "$runs" -ge 15 ] || { echo "RUNS must be at least 15" >&2; exit 1; }

cmake -S bench -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench -j "$(nproc)" >/dev/null
watch=$PWD/build/bench/startup-watch
game=$PWD/build/bench/game/vadrik-gold
baseline=$PWD/build/bench/startup-baseline
clicks=$PWD/build/bench/click-latency

work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
# Off GNOME unless a run says otherwise, whatever desktop runs the benchmark.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP GTK_THEME QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"

# One run: "<ms to map> <ms to first paint> <peak kB> <size>", appended to a file; any
# further arguments are VARIABLE=value settings the program starts with.
measure() {
    local out=$1 program=$2 line
    shift 2
    line=$(env "$@" "$watch" "Vadrik Gold" "$program" 2>>"$work/programs.log") || {
        echo "run of $program failed:" >&2
        cat "$work/programs.log" >&2
        exit 1
    }
    [ "${line##* }" = "449x310" ] || { echo "$program painted a ${line##* } window" >&2; exit 1; }
    echo "$line" >>"$out"
}

# Caches (the font cache, the libraries' pages) are warm for both before any counted run.
measure "$work/warm-up" "$game"
measure "$work/warm-up" "$baseline"
measure "$work/warm-up" "$game" XDG_CURRENT_DESKTOP=GNOME
for _ in $(seq "$runs"); do
    measure "$work/game" "$game"
    measure "$work/baseline" "$baseline"
    measure "$work/gnome" "$game" XDG_CURRENT_DESKTOP=GNOME
done

# Median, min and max of one column of a result file.
stats() {
    cut -d ' ' -f "$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%s %s %s\n", m, v[1], v[NR] }'
}
read -r game_paint game_paint_min game_paint_max < <(stats game 2)
read -r base_paint base_paint_min base_paint_max < <(stats baseline 2)
read -r game_map game_map_min game_map_max < <(stats game 1)
read -r base_map base_map_min base_map_max < <(stats baseline 1)
read -r game_kb game_kb_min game_kb_max < <(stats game 3)
read -r base_kb base_kb_min base_kb_max < <(stats baseline 3)
read -r gnome_paint gnome_paint_min gnome_paint_max < <(stats gnome 2)
read -r gnome_map gnome_map_min gnome_map_max < <(stats gnome 1)
read -r gnome_kb gnome_kb_min gnome_kb_max < <(stats gnome 3)

echo "Start-up under Xvfb, $runs runs of each, alternating, after one warm-up of each."
echo "Time from exec; peak resident memory (VmHWM) read right after the first paint."
echo "On GNOME: the game started with XDG_CURRENT_DESKTOP=GNOME, the baseline without."
echo
echo "| | game median (min-max) | baseline median (min-max) | game / baseline |"
echo "| --- | --- | --- | --- |"
awk -v gp="$game_paint" -v gpn="$game_paint_min" -v gpx="$game_paint_max" \
    -v bp="$base_paint" -v bpn="$base_paint_min" -v bpx="$base_paint_max" \
    -v gm="$game_map" -v gmn="$game_map_min" -v gmx="$game_map_max" \
    -v bm="$base_map" -v bmn="$base_map_min" -v bmx="$base_map_max" \
    -v gk="$game_kb" -v gkn="$game_kb_min" -v gkx="$game_kb_max" \
    -v bk="$base_kb" -v bkn="$base_kb_min" -v bkx="$base_kb_max" \
    -v np="$gnome_paint" -v npn="$gnome_paint_min" -v npx="$gnome_paint_max" \
    -v nm="$gnome_map" -v nmn="$gnome_map_min" -v nmx="$gnome_map_max" \
    -v nk="$gnome_kb" -v nkn="$gnome_kb_min" -v nkx="$gnome_kb_max" 'BEGIN {
    printf "| first paint (ms) | %.1f (%.1f-%.1f) | %.1f (%.1f-%.1f) | %.2f |\n", gp, gpn, gpx, bp, bpn, bpx, gp / bp
    printf "| window mapped (ms) | %.1f (%.1f-%.1f) | %.1f (%.1f-%.1f) | %.2f |\n", gm, gmn, gmx, bm, bmn, bmx, gm / bm
    printf "| peak resident (MiB) | %.1f (%.1f-%.1f) | %.1f (%.1f-%.1f) | %.2f |\n", gk / 1024, gkn / 1024, gkx / 1024, bk / 1024, bkn / 1024, bkx / 1024, gk / bk
    printf "| first paint on GNOME (ms) | %.1f (%.1f-%.1f) | %.1f (%.1f-%.1f) | %.2f |\n", np, npn, npx, bp, bpn, bpx, np / bp
    printf "| window mapped on GNOME (ms) | %.1f (%.1f-%.1f) | %.1f (%.1f-%.1f) | %.2f |\n", nm, nmn, nmx, bm, bmn, bmx, nm / bm
    printf "| peak resident on GNOME (MiB) | %.1f (%.1f-%.1f) | %.1f (%.1f-%.1f) | %.2f |\n", nk / 1024, nkn / 1024, nkx / 1024, bk / 1024, bkn / 1024, bkx / 1024, nk / bk
}'

echo
echo "Clicks, offscreen, each with the layout and repaint Qt does for it:"
QT_QPA_PLATFORM=offscreen "$clicks" --benchmark_min_time=0.5

# Large loads: the largest stat file of each shape into each field, a process per case.
echo
QT_QPA_PLATFORM=offscreen "$(dirname "$clicks")/big-load"
