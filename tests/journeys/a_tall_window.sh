# A window narrower than 5:4 shows the game laid out at 5:4, as wide as the window, between bands, as the game's own
# window does: a shot is of the whole window, and a tap counts in fractions of it.
playtest --offline --size 720x576 <<<$'set tutorial done\nframes 10\nshot wide.png'
# Play stands 0.9 across and 0.1 up the layout: 57.6 of its 576 rows, which start 352 rows up the window.
playtest --offline --size 720x1280 <<'SCRIPT'
set tutorial done
frames 10
shot tall.png
expect texts has Choose your hero
tap 0.903 0.32
frames 70
expect texts has Choose a level
SCRIPT

/usr/bin/python3 - <<'PY'
import numpy as np
from PIL import Image

wide = np.asarray(Image.open("wide.png").convert("RGB"), int)
tall = np.asarray(Image.open("tall.png").convert("RGB"), int)
assert tall.shape == (1280, 720, 3), tall.shape
bands = np.concatenate([tall[:352], tall[928:]])
assert bands.max() == 0, f"the bands are not black: {bands.max()}"
difference = np.abs(tall[352:928] - wide).mean()
assert difference < 1, f"between the bands, the picture is {difference:.1f} from the 5:4 layout"
PY
