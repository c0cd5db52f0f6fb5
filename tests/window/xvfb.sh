# A private Xvfb for one test: start_xvfb sets DISPLAY, stop_xvfb ends it. A test that
# starts the game in the background keeps its process id in game_pid; stop_game ends it.

start_xvfb() {
    local number_file tries
    number_file=$(mktemp)
    # Xvfb picks a free display itself and writes its number to the descriptor.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for tries in $(seq 200); do
        if [ -s "$number_file" ]; then
            export DISPLAY=":$(head -n 1 "$number_file")"
            # A private X server has no session bus; saying so spares Qt's D-Bus thread
            # its attempt to find one, and the buffer it would leave behind.
            export DBUS_SESSION_BUS_ADDRESS=disabled:
            rm -f "$number_file"
            # A test that fails should not blame the program for a server that does not answer.
            xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY does not answer" >&2; return 1; }
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$number_file"
    echo "could not start Xvfb" >&2
    return 1
}

stop_xvfb() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    return 0
}

# Waits for a mapped window with exactly this title; prints its id.
wait_for_window() {
    local title=$1 tries id
    for tries in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

game_pid=
stop_game() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
        game_pid=
    fi
}
