# Sourced by the journeys that open real windows. start_x_server WxH starts an X server with no window manager, whose
# screen is kept in ./Xvfb_screen0, and points DISPLAY at it; it stops with the journey, or with stop_x_server.
start_x_server() {
    stop_x_server
    rm -f display
    Xvfb -displayfd 3 -screen 0 "$1x24" -fbdir . -nolisten tcp 3>display 2>/dev/null &
    x_server=$!
    for _ in $(seq 100); do [ -s display ] && break || sleep 0.1; done
    export DISPLAY=:$(cat display)
}
stop_x_server() {
    [ -z "${x_server:-}" ] || { kill "$x_server" && wait "$x_server" || true; }
    x_server=
}
trap 'stop_x_server; [ -z "${game:-}" ] || kill "$game" 2>/dev/null || true' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
