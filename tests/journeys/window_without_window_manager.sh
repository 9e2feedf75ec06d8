# The game's window on an X server with no window manager, where a window stays where and as large as it opened:
# full screen covers the screen, a size larger than the screen shrinks into it, and in both the picture is whole and
# the drawn Play button answers a click. A start prints only the game's own lines, and under the leak checker it ends
# without a leak of its own.
Xvfb -displayfd 3 -screen 0 1280x800x24 -fbdir . -nolisten tcp 3>display 2>/dev/null &
server=$!
trap 'kill ${game:-} $server 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s display ] && break || sleep 0.1; done
export DISPLAY=:$(cat display)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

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

# options, the layout, the window that is expected, where Play is drawn in it in thousandths across and down
while read -r options layout expected across down; do
    playtest --offline --size "$layout" <<<$'frames 10\nshot menu.png'
    rm -rf data
    aiora $options --offline --data data 2>err &
    game=$!
    window=$(timeout 60 xdotool search --sync --name '^Aiora$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$options: a window of ${WIDTH}x$HEIGHT at $X,$Y"
    [ "$X,$Y,$WIDTH,$HEIGHT" = "$expected" ]

    wait_for 120 shows_menu
    xdotool mousemove $((X + WIDTH * across / 1000)) $((Y + HEIGHT * down / 1000)) click 1
    wait_for 30 left_menu

    kill -TERM $game
    status=0
    wait $game || status=$?
    cat err
    [ $status -eq 0 ]
    if grep -v '^aiora: ' err; then exit 1; fi
done <<'CASES'
--fullscreen      1280x720  0,0,1280,800    930 838
--size=1600x1200  1600x1200 107,0,1066,800  922 894
CASES
