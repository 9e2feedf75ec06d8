"""The files of every pet. All have one size, because the game scales a pet once, by its menu picture."""

from kit.outputs import picture
from pictures.pets import birds, critters
from pictures.pets.flight import Beat

# The drawing and the number of frames in its cycle.
PETS = {
    "kausti": (birds.chick, 20),
    "greenbird": (birds.parrot, 20),
    "redbird": (birds.firecrest, 20),
    "owl": (birds.owl, 20),
    "lepakko": (critters.bat, 20),
    "perhos": (critters.butterfly, 20),
    "mohko": (critters.monster, 20),
    "fisu": (critters.flying_fish, 20),
    "haamu": (critters.ghost, 13),
    "kotka": (birds.eagle, 20),
}


def pet_picture(name, draw, *args):
    return picture(f"pets/{name}.png", 256, 256, draw, *args, view=(-128, -128, 256, 256))


def outputs():
    for name, (draw, frames) in PETS.items():
        for frame in range(frames):
            yield pet_picture(f"{name}frame{frame + 1}", draw, Beat(frame / frames))
    yield pet_picture("noneframe1", lambda: "")
    yield pet_picture("owl_menu", birds.perched_owl)
    yield pet_picture("kotka_menu", birds.soaring_eagle)
