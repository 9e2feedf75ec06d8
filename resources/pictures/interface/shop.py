"""The shop's tiles and the goods on them. The goods are the round's own things, dressed up for the shelf."""

from kit.outputs import picture
from kit.palette import GOLD, MARBLE, ORANGE, SKY, STEEL, WHITE, highlight, shadow
from kit.shapes import blob, box, oval, polygon, polyline
from kit.svg import cel, clip, cord, fill, glow, group, linear, outlined, place, radial
from pictures.interface.buttons import kids_play, rainbow
from pictures.interface.emblems import amphora, heart, padlock, rope_coil
from pictures.interface.style import (ABYSS, AZURE, BRASS, DEEP, GRASS, disc, emblem_picture, embossed_line, sunburst,
                                      twinkle)
from pictures.round import gliders, pickups, rockets
from pictures.round.coins import coin

NIGHT_BLUE = "#476a9e"


def tile():
    """An upgrade's card: a heading, the goods in the middle, a footing. The heading rises above the 256 square."""
    face = box(14, 14, 228, 228, 16)
    light = radial((0, SKY), (0.55, AZURE), (1, "#1a66b8"), radius=0.62)
    return group(cel(box(5, 5, 246, 246, 24), MARBLE, depth=3, outline=4), outlined(face, light, 2.5),
                 clip(face, sunburst(130, 126, 170, WHITE, 0.4),
                      outlined(box(0, 194, 256, 60), linear(DEEP, ABYSS), 2.5)),
                 outlined(box(4, -16, 248, 64, 18), linear("#f08448", "#b9452a"), 3.5))


def chain(y, left, right):
    """Links across a band, alternately seen flat and edge on."""
    places = range(left, right + 1, 20)
    edge_on = [cord(polyline([(x - 11, y), (x + 11, y)]), STEEL, 5, 2.5) for x in places[1::2]]
    flat = [cord(oval(x, y, 13, 7.5), STEEL, 4, 2.5) for x in places[::2]]
    return group(edge_on, flat)


def locked_tile():
    """Laid over a locked tile, in its frame: its heading and footing are chained, and the chain is locked."""
    return group(chain(18, 16, 240), chain(226, 16, 240), place(padlock(), 128, 214, 0.62))


def locked_toggle():
    """Laid over a locked boost's switch: its heading is chained, and a padlock hangs where the pips would be."""
    return group(chain(27, 14, 242), place(padlock(), 128, 210, 0.5))


def toggle(colour, rim, rays):
    """A boost's switch: name, price, goods and a slot for five pips, from the top down. 256 square."""
    face = box(13, 13, 230, 230, 18)
    light = radial((0, highlight(colour, 0.9)), (0.6, colour), (1, shadow(colour, 1.3)), centre=(0.5, 0.6), radius=0.62)
    return group(outlined(box(5, 5, 246, 246, 25), rim, 4), outlined(face, light, 2),
                 clip(face, sunburst(128, 150, 170, WHITE, rays), fill(box(0, 0, 256, 60), shadow(colour, 3))),
                 fill(box(38, 189, 180, 38, 19), ABYSS, opacity=0.5))


def flying(rocket):
    """A rocket on its flame, bound up and to the right."""
    flame = blob("0,150! 52,210 50,290 26,270! 0,400! -26,270! -50,290 -52,210")
    fire = outlined(flame, linear(GOLD, ORANGE), 7) + place(fill(flame, "#fff6c0"), 0, 70, 0.55)
    return place(fire + rocket(), 8, -8, 0.235, 45)


def improved(goods):
    up = polygon("0,-24 22,0 10,0 10,21 -10,21 -10,0 -22,0", 3)
    return goods + place(cel(up, GRASS, depth=4), 38, 38)


def glider():
    """The first glider, the leaf that the player flies before any upgrade: the same symbol on every button."""
    return place(place(gliders.giant_leaf(), -240, -160), scale=0.255, angle=-6)


def magnet():
    return group(place(coin(), 43, -14, 0.28, 15), place(coin(), 13, -45, 0.26, -15),
                 place(pickups.magnet(), -13, 13, 0.52, 42), place(coin(), 45, -46, 0.21))


def double_coins():
    times = embossed_line([polyline("-7,-7 7,7"), polyline("7,-7 -7,7")], 7)
    two = embossed_line("M-10,-11C-8,-24 12,-22 11,-9C10,0 -4,7 -10,16H12", 9)
    return group(place(coin(), 22, -22, 0.64, 12), place(coin(), -20, 0, 0.7, -10), place(times, 12, 41),
                 place(two, 42, 34), twinkle(-44, -46, 9))


def airbag():
    """A life, safe in its bubble."""
    return glow(0, 0, 62, SKY, 0.9) + place(heart(5), 0, 3, 0.66) + place(pickups.airbag(), scale=0.62)


def boosts():
    return group(place(glider(), -4, -28, 0.8), place(airbag(), -31, 30, 0.5),
                 place(flying(rockets.red_racer), 26, 24, 0.6))


def hoard():
    """A jar that brims with coins, between the texts above and below it. 512 square."""
    brim = ((214, 150, -20), (298, 148, 25), (256, 132, 0), (236, 166, 10), (278, 168, -8))
    heap = ((126, 372, -20), (388, 370, 18), (168, 346, 8), (350, 344, -12), (172, 384, 0), (342, 386, 30),
            (220, 392, -14), (290, 392, 6))
    treasure = group(
        (place(coin(), x, y + 8, 0.5, angle) for x, y, angle in brim), place(amphora(2), 256, 290, 2.2),
        (place(coin(), x, y - 6, 0.5, angle) for x, y, angle in heap),
        twinkle(140, 190, 20), twinkle(378, 214, 26), twinkle(104, 290, 12), twinkle(338, 136, 12),
    )
    return group(glow(256, 286, 226, GOLD, 0.55), sunburst(256, 286, 226, "#fff3b0", 0.7),
                 place(place(treasure, -256, -400), 256, 396, 0.8))


GOODS = {
    "upg_rope": lambda: place(rope_coil(), -1, 1, 1.14),
    "upg_magnet": magnet,
    "upg_doublecoins": double_coins,
    "rocket_upgradeable": lambda: improved(flying(rockets.red_racer)),
    "upg_boost": lambda: improved(flying(rockets.amphora)),
    "upg_glider": lambda: improved(glider()),
    "consumable_airbag": airbag,
    "consumable_startboost": lambda: flying(rockets.amphora),
    "consumable_kidsmode": lambda: disc(SKY, rainbow()) + kids_play(),
}


def outputs():
    yield picture("shopmenu/shop_buybutton.png", 256, 276, tile, view=(0, -20, 256, 276))
    yield picture("shopmenu/shop_locked.png", 256, 276, locked_tile, view=(0, -20, 256, 276))
    yield picture("shopmenu/shop_button_off.png", 256, 256, toggle, NIGHT_BLUE, linear(MARBLE, shadow(MARBLE)), 0.1)
    yield picture("shopmenu/shop_button_on.png", 256, 256, toggle, GRASS, BRASS, 0.55)
    yield picture("shopmenu/shop_button_locked.png", 256, 256, locked_toggle)
    for name, goods in GOODS.items():
        yield emblem_picture(f"shopmenu/{name}.png", 352, goods)
    yield emblem_picture("boosts1.png", 352, boosts)
    yield picture("coins/getmorecoins_0.png", 512, 512, hoard)
    yield emblem_picture("coins/getjar.png", 96, lambda: place(amphora(6), scale=1.1))
