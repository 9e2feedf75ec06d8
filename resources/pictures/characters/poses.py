"""Whole figures, put together from the body pieces, for portraits and for the comic."""

from dataclasses import dataclass

from kit.shapes import oval, polar
from kit.svg import fill, group, place
from pictures.characters.anatomy import FIST, HIP, SHOULDER

PORTRAIT_SIZE = (340, 420)
PORTRAIT_VIEW = (-250, -366, 530, 655)  # The menu writes the name in the room below the feet.
NEAR_SHOULDER, FAR_SHOULDER = (-52, -52), (50, -54)


@dataclass(frozen=True)
class Pose:
    """An arm is the direction of its upper half and the bend of its elbow; a leg is its swing back from upright."""

    near_arm: tuple = (138, -92)
    far_arm: tuple = (26, -56)
    near_leg: float = 9
    far_leg: float = -9
    nod: float = -4

    def far_hand(self):
        """Where the far hand is, from the torso's centre."""
        direction, bend = self.far_arm
        return polar(*polar(*FAR_SHOULDER, -SHOULDER, direction), FIST, direction + bend)


def figure(character, pose=Pose(), mood=None, holding=None):
    """The character about its torso's centre, with a larger head than the ragdoll's. Its soles are at y = 212."""
    def arm(shoulder, direction, bend):
        return place(place(character.arm.draw(bend), -SHOULDER, 0), *shoulder, angle=direction)

    def leg(x, swing):
        return place(place(character.leg(), -HIP[0], -HIP[1]), x, 66, (1.08, 0.88), swing)

    head = character.head(mood) if mood else character.head()
    return group(character.tail and place(character.tail(), -124, 48, 0.72, 14), leg(26, pose.far_leg),
                 leg(-28, pose.near_leg), holding and place(holding, *pose.far_hand()),
                 arm(FAR_SHOULDER, *pose.far_arm), character.torso(), arm(NEAR_SHOULDER, *pose.near_arm),
                 place(place(head, -4, -86, 1.48), 0, -88, angle=pose.nod))


def portrait(character):
    return fill(oval(6, 214, 130, 18), "#10203a", opacity=0.25) + figure(character, holding=character.prop())
