"""The files of every character with limbs."""

from kit.outputs import picture
from kit.svg import place
from pictures.characters.anatomy import piece
from pictures.characters.beasts import CROC, CYCLOPS, KITTEN, TAURUS
from pictures.characters.heroes import AMAZON, ARTEMIS, HERKULES, HERO
from pictures.characters.immortals import NYX, POSEIDON, STATUE
from pictures.characters.poses import PORTRAIT_SIZE, PORTRAIT_VIEW, portrait

CAST = (HERO, ARTEMIS, POSEIDON, NYX, HERKULES, STATUE, TAURUS, AMAZON, CYCLOPS, CROC, KITTEN)

# The menu enlarges a giant's portrait by 1.2, after which it must still fit its slide.
GIANT_PORTRAIT_SIZE = (308, 380)


def left_arm(character):
    return place(character.arm.draw(), flip=True)


def outputs():
    for character in CAST:
        prefix = f"characters/character_{character.name}"
        for kind, draw in (("head", character.head), ("torso", character.torso), ("arm", character.arm.draw),
                           ("leg", character.leg), ("tail", character.tail)):
            if draw:
                yield piece(f"{prefix}_{kind}.png", kind, draw)
        yield piece(f"{prefix}_arm_left.png", "arm", left_arm, character)
        # The rope's hand drawn alone over the arm's box, for the round to show it in front of the head.
        yield piece(f"{prefix}_hand.png", "arm", character.arm.draw_hand)
        size = GIANT_PORTRAIT_SIZE if character.giant else PORTRAIT_SIZE
        yield picture(f"{prefix}_big.png", *size, portrait, character, view=PORTRAIT_VIEW)
