"""The pets' battle animations."""

from figures.pets import chick, dragon, hamster, princess, puriring

PETS = {"chick": chick, "hamster": hamster, "dragon": dragon, "princess": princess,
        "puriring": puriring}


def pictures():
    for name, pet in PETS.items():
        for motion, frames in pet.animations().items():
            for number, frame in enumerate(frames, 1):
                yield f"Assets/pet/pet_{name}_{motion}_{number}.png", frame.image()
