"""Temples, ruins and ships. Each stands on the origin."""

from kit.palette import mix
from kit.shapes import blob, box, curve, oval, polygon, polyline, spiral, tube
from kit.svg import clip, fill, group, line, place


def column(height, stone, broken=False):
    """A fluted column 20 wide, whole or snapped off."""
    top = f"-9,{-height + 9} -3,{-height} 2,{-height + 8} 9,{-height + 4}" if broken else f"-8,{-height} 8,{-height}"
    shaft = polygon(f"-10,0 {top} 10,0")
    capital = None if broken else [fill(box(-11, -height + 3, 22, 5, 2.5), stone.mid),
                                   fill(box(-14, -height - 1, 28, 5, 1), stone.light)]
    return group(clip(shaft, fill(shaft, stone.mid), fill(box(-10, -height, 7, height), stone.light),
                      fill(box(4, -height, 7, height), stone.dark),
                      line([f"M{x},0V{-height}" for x in (-5, 0)], stone.dark, 0.9, opacity=0.5)),
                 capital, fill(box(-13, -5, 26, 6, 2), stone.mid))


def _entablature(left, right, stone):
    notches = [box(x, -98, 5, 6) for x in range(left + 6, right - 6, 14)]
    return group(fill(box(left, -101, right - left, 17), stone.mid), fill(notches, stone.dark),
                 fill(box(left, -90, right - left, 2), stone.light))


def _steps(stone):
    return group([fill(box(-half, y, 2 * half, 8), stone.mid), fill(box(-half, y, 2 * half, 3), stone.light)]
                 for half, y in ((94, -14), (104, -7)))


def temple(stone, interior=None):
    """A temple front of six columns, 208 wide and 140 high."""
    return group(fill(box(-72, -86, 144, 76), interior or stone.dark),
                 (place(column(72, stone), x, -13, (0.85, 1)) for x in range(-75, 76, 30)),
                 _entablature(-88, 88, stone), fill(polygon("-100,-100 0,-140 100,-100", 3), stone.light),
                 fill(polygon("-66,-105 0,-131 66,-105"), stone.dark), fill(oval(0, -115, 6), stone.mid), _steps(stone))


def ruin(stone):
    """The same temple with one corner still standing."""
    stumps = (place(column(height, stone, True), x, -13, (0.85, 1)) for x, height in ((15, 54), (45, 26), (75, 42)))
    return group((place(column(72, stone), x, -13, (0.85, 1)) for x in (-75, -45, -15)), stumps,
                 _entablature(-88, 2, stone),
                 fill(polygon("-100,-100 -22,-132 -26,-120 -12,-112 -16,-100"), stone.light),
                 fill(polygon("-68,-105 -30,-121 -24,-105"), stone.dark), _steps(stone))


def rotunda(stone, roof):
    """A small round temple."""
    dome = blob("-50,-82! -36,-110 0,-124 36,-110 50,-82!")
    return group((place(column(66, stone._replace(mid=stone.dark, light=stone.dark)), x, -8, (0.6, 1))
                  for x in (-28, 0, 28)),
                 (place(column(66, stone), x, -8, (0.7, 1)) for x in (-42, -15, 15, 42)),
                 clip(dome, fill(dome, roof.dark), place(fill(dome, roof.mid), -14),
                      fill(oval(-22, -106, 13, 5, -35), roof.light)),
                 fill([box(-55, -85, 110, 11, 3), box(-58, -9, 116, 10, 3), oval(0, -127, 5)], stone.light))


def colossus(stone, eyes=None):
    """The helmeted head of a fallen giant, looking left; 200 high."""
    crest = blob("-44,-150! -52,-186! 0,-208 62,-186 96,-124 98,-50! 70,-84! 40,-140")
    bristles = [polyline([(10 + u * 0.5, -100 + v * 0.5), (10 + u, -100 + v)])
                for u, v in ((-40, -110), (-10, -120), (22, -115), (52, -98), (78, -70), (96, -36), (102, 0))]
    helmet = blob("-62,14! -64,-50! -70,-56! -62,-112 -34,-150 14,-158 56,-130 68,-80 62,-36 80,14!")
    opening = blob("-72,-56! -54,-58! -52,-92! -28,-100 2,-86! -20,-72 -38,-68! -44,14! -72,14!")
    return group(clip(crest, fill(crest, stone.mid), line(bristles, stone.dark, 4)),
                 clip(helmet, fill(helmet, stone.dark), place(fill(helmet, stone.mid), -22, -4),
                      fill(oval(-26, -130, 28, 11, -30), stone.light),
                      line(curve("-66,-104 -26,-113 16,-94"), stone.light, 4),
                      line(spiral(22, -62, 17), stone.dark, 3.5), line("M14,-158l-8,20l9,8l-5,14", stone.dark, 2.5),
                      fill(opening, mix(stone.dark, "#100c28", 0.45))),
                 fill(oval(-28, -85, 9, 5), eyes) if eyes else None)


def ship(wood, sail, stripe, wrecked=False):
    """A galley heading right, 240 long."""
    hull = blob("-92,-44! -40,-30 50,-30 96,-42! 100,-10! 124,4! 60,10 -50,10 -86,-12")
    posts = [tube("-80,-22 -104,-56 -104,-86 -86,-96", (24, 13, 9, 4)), tube("92,-24 102,-52 112,-72", (16, 10, 5))]
    if wrecked:
        canvas = polygon("-56,-150 58,-142 62,-96 48,-112 40,-76 22,-104 6,-88 -6,-118 -24,-70 -36,-100 -52,-84", 2)
        damage = fill(polygon("-34,-36 -24,-12 -12,-20 0,-2 12,-18 22,-12 28,-36"), mix(wood.dark, "#100c28", 0.5))
    else:
        canvas, damage = blob("-56,-150! 58,-142! 74,-100 62,-54! 6,-62 -50,-56! -42,-104"), None
    stripes = line([f"M{x},-154q18,50 4,104" for x in (-34, 2, 38)], stripe, 15)
    return group(line(["M-96,-60L0,-166L104,-56"], wood.dark, 1.3), line("M0,-20V-172", wood.dark, 6),
                 clip(canvas, fill(canvas, sail), stripes), line("M-62,-151L64,-142", wood.mid, 5),
                 fill(posts, wood.mid),
                 clip(hull, fill(hull, wood.mid), line([curve("-90,-14 -40,0 50,0 100,-10")], wood.dark, 14),
                      line(curve("-92,-42 -40,-28 50,-28 96,-40"), wood.light, 8), damage),
                 fill(oval(78, -21, 9, 5, -10), sail), fill(oval(80, -21, 3.4), wood.dark),
                 line([f"M{x},-17l-16,32" for x in range(-54, 60, 54 if wrecked else 18)], wood.light, 2.6))
