# The game's window on an X server with no window manager, where a window stays where and as large as it opened:
# full screen covers the screen and is laid out for its shape, a size larger than the screen shrinks into it, a tall
# window or screen shows a landscape layout between bands, and in each the picture is whole, also once the window is
# resized, and the drawn Play button answers a click. A start prints only the game's own lines, and under the leak
# checker it ends without a leak of its own.
source "$(dirname "${BASH_SOURCE[0]}")/bare_x_server.bash"

# How far, in the mean of a channel, the picture in the window at X Y W H is from REFERENCE, the game laid out at LW LH.
mismatch() {
    /usr/bin/python3 - "$@" <<'PY'
import struct, sys
import numpy as np
from PIL import Image

reference, x, y, width, height, layout_width, layout_height = sys.argv[1], *map(int, sys.argv[2:])
data = open("Xvfb_screen0", "rb").read()
fields = struct.unpack(">25I", data[:100])
header, screen_width, screen_height, line, colours = fields[0], fields[4], fields[5], fields[12], fields[19]
rows = np.frombuffer(data, np.uint8, line * screen_height, header + 12 * colours).reshape(screen_height, line)
screen = rows[:, : 4 * screen_width].reshape(screen_height, screen_width, 4)[:, :, 2::-1].astype(float)
scale = min(width / layout_width, height / layout_height)
w, h = round(layout_width * scale), round(layout_height * scale)
left, top = x + (width - w) // 2, y + (height - h) // 2
expected = np.asarray(Image.open(reference).convert("RGB").resize((w, h), Image.BILINEAR), float)
print(int(np.abs(screen[top : top + h, left : left + w] - expected).mean()))
PY
}

# wait_for SECONDS TEST...: until TEST holds.
wait_for() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        [ $SECONDS -lt $deadline ] || { echo "still not: ${*:2}" >&2; return 1; }
        sleep 0.5
    done
}
shows_menu() { [ "$(mismatch menu.png "$X" "$Y" "$WIDTH" "$HEIGHT" "${layout%x*}" "${layout#*x}")" -lt 25 ]; }
left_menu() { [ "$(mismatch menu.png "$X" "$Y" "$WIDTH" "$HEIGHT" "${layout%x*}" "${layout#*x}")" -gt 50 ]; }

# Where Play is drawn in the layout, in thousandths across and down, as a click in the window at X Y W H.
click_play() {
    local lw=${layout%x*} lh=${layout#*x}
    local w=$((WIDTH)) h=$((HEIGHT))
    if [ $((WIDTH * lh)) -lt $((HEIGHT * lw)) ]; then h=$((WIDTH * lh / lw)); else w=$((HEIGHT * lw / lh)); fi
    xdotool mousemove $((X + (WIDTH - w) / 2 + w * across / 1000)) $((Y + (HEIGHT - h) / 2 + h * down / 1000)) click 1
}

# the screen, the options, the layout, the window that is expected, the size that it is then given or -, and where
# Play is drawn in the layout
while read -r screen options layout expected resized across down; do
    start_x_server "$screen"
    playtest --offline --size "$layout" <<<$'frames 10\nshot menu.png'
    rm -rf data
    aiora $options --offline --data data 2>err &
    game=$!
    window=$(timeout 60 xdotool search --sync --name '^Aiora$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$screen, $options: a window of ${WIDTH}x$HEIGHT at $X,$Y"
    [ "$X,$Y,$WIDTH,$HEIGHT" = "$expected" ]
    wait_for 120 shows_menu

    if [ "$resized" != - ]; then
        xdotool windowsize --sync "$window" "${resized%x*}" "${resized#*x}"
        eval "$(xdotool getwindowgeometry --shell "$window")"
        echo "resized to ${WIDTH}x$HEIGHT"
        wait_for 30 shows_menu
    fi
    click_play
    wait_for 30 left_menu

    kill -TERM $game
    status=0
    wait $game || status=$?
    cat err
    [ $status -eq 0 ]
    if grep -v '^aiora: ' err; then exit 1; fi
done <<'CASES'
1280x800 --fullscreen      1280x800  0,0,1280,800   -       909 892
1280x800 --size=1600x1200  1600x1200 107,0,1066,800 500x780 922 894
1280x800 --size=1080X1920  1080x864  415,0,450,800  -       903 900
800x1280 --fullscreen      800x640   0,0,800,1280   -       903 900
CASES
