"""The sound effects. The more often one is heard, the shorter, duller and quieter it is."""

from synth import Voice, after, chime, echo, mix, noise, pulse, saw, square, triangle

# How loud an effect's loudest moment is, in decibels below full scale.
CONSTANT = -22
FREQUENT = -19
OCCASIONAL = -17
RARE = -15

BLIP = Voice(square, brightness=2200, attack=0.002, decay=0.035, release=0.015)
THUMP = Voice(triangle, attack=0.002, decay=0.035)
BELL = Voice(chime, brightness=5000, attack=0.002, decay=0.07)
SQUEAK = Voice(triangle, attack=0.008, sustain=0.7, release=0.02)
GRUNT = Voice(pulse(0.25), brightness=1300, attack=0.006, decay=0.1)
WAIL = Voice(square, brightness=1500, decay=0.2, vibrato=1, vibrato_rate=18, vibrato_onset=0.05)
SPARK = Voice(saw, brightness=2600, decay=0.08, vibrato=5, vibrato_rate=55, vibrato_onset=0.01)
GROWL = Voice(saw, brightness=1000, attack=0.05, decay=0.5, release=0.25,
              vibrato=1.6, vibrato_rate=29, vibrato_onset=0.05)
SWELL = Voice(triangle, attack=0.15, sustain=1, release=0.15)


def blow(pitches, low, high):
    """A weapon landing: a falling thump under a slap of noise."""
    return mix(THUMP.glide(pitches, 0.09), 0.6 * noise(0.07, low, high, 0.018))


def critical(pitches, ring):
    return mix(blow(pitches, 700, 4500), after(0.015, 0.5 * BELL.run(ring, 0.03, 0.14)))


def defeat(pitches):
    """A monster's last word, and the puff in which it goes."""
    return mix(WAIL.glide(pitches, 0.2), after(0.1, 0.4 * noise(0.16, 300, 1800, 0.06, 0.02)))


def roar(pitches, seconds):
    return mix(GROWL.glide(pitches, seconds), 0.4 * noise(seconds, 200, 1400, seconds / 2, 0.08))


def footsteps():
    steps = [blow(pitches, 250, 1200) for pitches in ("G3 C3", "E3 A2")]
    return mix(steps[0], after(0.13, 0.8 * steps[1]))


def revival():
    """A soul rising, and the chord on which it lands."""
    rise = mix(0.5 * SWELL.glide("F3 F4 F5", 0.5), BELL.run("F4 A4 C5 F5 G5 A5 C6", 0.065, 0.2))
    return echo(mix(rise, after(0.48, BELL.run("F5 A5 C6 F6", 0.015, 0.35))), 0.16, 0.35)


def whip_and_giggle():
    giggle = (after(0.07 + 0.085 * n, SQUEAK.glide(pitches, 0.065))
              for n, pitches in enumerate(("G5 C6", "C6 A5", "A5 F5")))
    return mix(1.3 * noise(0.05, 1500, 6000, 0.012), *giggle)


EFFECTS = {
    # The interface
    "button2": (FREQUENT, BLIP.run("C5 G5", 0.03, 0.055)),
    "key": (FREQUENT, mix(THUMP.glide("A5 F5", 0.045), 0.3 * noise(0.02, 1500, 4000, 0.005))),
    "upgrade2": (FREQUENT, BLIP.run("F5 A5 C6", 0.035, 0.08)),
    "buy_gold": (OCCASIONAL, echo(BELL.run("A5 F6 C6 G6 A6", 0.05, 0.2), 0.11, 0.25, 2)),
    "revival": (RARE, revival()),
    # The hero
    "run2": (CONSTANT, footsteps()),
    "booster": (OCCASIONAL, mix(0.6 * SWELL.glide("C4 G4 C6", 0.4),
                                noise(0.45, 600, 3200, 0.2, 0.15))),
    "hit_1": (CONSTANT, blow("A3 A2", 500, 2500)),
    "hit_2": (CONSTANT, blow("D4 C3", 800, 3200)),
    "hit_3": (CONSTANT, blow("F3 F2", 350, 1800)),
    "hit_4": (CONSTANT, blow("F4 G3 D3", 1100, 3800)),
    "hit_5": (CONSTANT, blow("C4 D3 G2", 600, 2100)),
    "crit1": (FREQUENT, critical("G4 G2", "G5 D6")),
    "crit2": (FREQUENT, critical("C5 C3", "C6 G6")),
    # The monsters
    "monsterhit_1": (CONSTANT, GRUNT.glide("D4 G4 C4", 0.1)),
    "monsterhit_2": (CONSTANT, GRUNT.glide("A3 C4 D3", 0.11)),
    "monsterhit_3": (CONSTANT, GRUNT.glide("C5 A4 F4", 0.08)),
    "monsterdie_1": (FREQUENT, defeat("A4 C5 F4 A3")),
    "monsterdie_2": (FREQUENT, defeat("F4 C4 F3")),
    "monsterdie_3": (FREQUENT, defeat("C4 D5 G4 D4")),
    "die": (FREQUENT, mix(noise(0.2, 200, 1600, 0.05), THUMP.glide("C4 C2", 0.14),
                          after(0.06, 0.35 * BELL.run("D6 G6", 0.05, 0.15)))),
    "dragon_appear1": (RARE, roar("D2 D3 C3 A2 D2", 0.9)),
    "dragon_appear2": (RARE, mix(roar("G2 C3 G2", 0.35), after(0.3, roar("A2 F3 D3 E2", 0.75)))),
    "dragon_die": (RARE, mix(roar("E3 G3 C3 G2 C2", 1.0),
                             after(0.75, echo(noise(0.4, 60, 600, 0.1), 0.16, 0.45, 2)))),
    # The pets
    "krr_attack": (CONSTANT, mix(0.6 * SQUEAK.glide("C6 G6", 0.05),
                                 after(0.04, SPARK.glide("A5 A4", 0.16)))),
    "pururu_voice": (FREQUENT, mix(SQUEAK.glide("F5 C6", 0.07),
                                   after(0.09, SQUEAK.glide("A5 D6 A5 D6 A5 F6", 0.2)))),
    "gochujang": (CONSTANT, mix(0.5 * GRUNT.glide("G3 D4 G3", 0.12),
                                noise(0.35, 300, 2000, 0.13, 0.06))),
    "gongju": (FREQUENT, whip_and_giggle()),
}
