#!/usr/bin/env python3
"""Draws the pictures of the store, weapon and character screens with ImageMagick.

The PNGs in resources/sprites/store are committed; run this again (from any folder) after
changing a drawing. Guns are 256 x 128, the standing characters 160 x 256, everything else
128 x 128, on a transparent background in the palette of resources/content/sprites.json.
"""
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent / "store"

STEEL, STEEL_DEEP, STEEL_DARK = "#c9d1e6", "#8d97b3", "#3a4156"
INK = "#f4f6ff"
RED, ORANGE, GOLD = "#ef4b4b", "#ffb23e", "#ffd23f"
SKIN = "#f2c29b"


def points(pairs):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in pairs)


def gun(body, barrel_end, grip_x, stock, accent, magazine):
    """A side view: barrel, body, grip, optional stock and magazine, an accent stripe."""
    draw = ["-fill", STEEL_DARK, "-draw", f"rectangle 40,44 {barrel_end},58",
            "-fill", STEEL_DEEP, "-draw", f"roundrectangle 30,36 {body},74 8,8",
            "-fill", STEEL_DARK, "-draw",
            f"polygon {points([(grip_x, 70), (grip_x + 30, 70), (grip_x + 20, 118), (grip_x - 8, 118)])}",
            "-fill", accent, "-draw", f"rectangle 38,48 {body - 10},54"]
    if stock:
        draw += ["-fill", STEEL_DEEP, "-draw", f"polygon {points([(30, 40), (30, 72), (4, 88), (4, 46)])}"]
    if magazine:
        draw += ["-fill", STEEL_DARK, "-draw",
                 f"polygon {points([(body - 40, 72), (body - 18, 72), (body - 12, 112), (body - 34, 112)])}"]
    return draw


def figure(suit, trim, head_extra, wide):
    """A standing fighter seen from the front, arms down; `wide` sets the build."""
    w = wide
    return ["-fill", STEEL_DARK, "-draw", f"roundrectangle {80 - w},150 {78 - 4},246 8,8",
            "-draw", f"roundrectangle {82 + 4},150 {80 + w},246 8,8",
            "-fill", suit, "-draw", f"roundrectangle {80 - w - 6},70 {80 + w + 6},160 18,18",
            "-draw", f"roundrectangle {80 - w - 28},76 {80 - w - 8},170 10,10",
            "-draw", f"roundrectangle {80 + w + 8},76 {80 + w + 28},170 10,10",
            "-fill", trim, "-draw", f"rectangle {80 - w - 6},124 {80 + w + 6},136",
            "-fill", SKIN, "-draw", "circle 80,40 80,12", *head_extra]


HEADS = [
    ["-fill", "#2f48b8", "-draw", "rectangle 52,10 108,24", "-fill", "#3a4156", "-draw", "circle 70,40 70,36",
     "-draw", "circle 90,40 90,36"],
    ["-fill", "#26345a", "-draw", "rectangle 52,30 108,48", "-fill", INK, "-draw", "circle 70,39 70,36",
     "-draw", "circle 90,39 90,36", "-fill", RED, "-draw", "rectangle 52,14 108,22"],
    ["-fill", STEEL_DEEP, "-draw", "roundrectangle 50,8 110,50 12,12", "-fill", ORANGE,
     "-draw", "rectangle 58,30 102,38"],
]
SUITS = [("#4c6ef5", GOLD, 26), ("#2fb9d4", RED, 20), ("#a82828", STEEL, 34)]

PICTURES = {
    **{f"gun-{i}": ((256, 128), g) for i, g in enumerate([
        gun(150, 190, 60, False, GOLD, False),
        gun(190, 224, 110, False, "#3ecf6e", True),
        gun(200, 250, 120, True, ORANGE, False),
        gun(210, 254, 130, True, "#b78cff", True) + ["-fill", STEEL_DARK, "-draw", "roundrectangle 110,20 180,36 6,6"],
    ])},
    **{f"char-{i}": ((160, 256), figure(suit, trim, HEADS[i], wide)) for i, (suit, trim, wide) in enumerate(SUITS)},
    "missile": ((128, 128), ["-fill", STEEL, "-draw", "roundrectangle 20,52 100,76 10,10",
                             "-fill", RED, "-draw", f"polygon {points([(100, 52), (124, 64), (100, 76)])}",
                             "-fill", STEEL_DEEP, "-draw", f"polygon {points([(20, 52), (4, 36), (36, 52)])}",
                             "-draw", f"polygon {points([(20, 76), (4, 92), (36, 76)])}",
                             "-fill", ORANGE, "-draw", f"polygon {points([(20, 58), (0, 64), (20, 70)])}"]),
    "airstrike": ((128, 128), ["-fill", STEEL, "-draw",
                               f"polygon {points([(64, 6), (74, 40), (120, 66), (120, 76), (74, 64), (70, 100), (86, 114), (86, 122), (64, 114), (42, 122), (42, 114), (58, 100), (54, 64), (8, 76), (8, 66), (54, 40)])}",
                               "-fill", RED, "-draw", "circle 64,36 64,30"]),
    "armour": ((128, 128), ["-fill", "#2f48b8", "-draw",
                            f"polygon {points([(64, 6), (116, 24), (110, 78), (64, 122), (18, 78), (12, 24)])}",
                            "-fill", "#4c6ef5", "-draw",
                            f"polygon {points([(64, 18), (104, 32), (99, 74), (64, 108), (29, 74), (24, 32)])}",
                            "-fill", GOLD, "-draw", f"polygon {points([(64, 36), (72, 58), (94, 58), (76, 72), (82, 94), (64, 80), (46, 94), (52, 72), (34, 58), (56, 58)])}"]),
    "arrow-left": ((128, 128), ["-fill", INK, "-draw", f"polygon {points([(84, 14), (34, 64), (84, 114), (98, 100), (62, 64), (98, 28)])}"]),
    "arrow-right": ((128, 128), ["-fill", INK, "-draw", f"polygon {points([(44, 14), (94, 64), (44, 114), (30, 100), (66, 64), (30, 28)])}"]),
}


def main():
    OUT.mkdir(exist_ok=True)
    for name, ((w, h), draw) in PICTURES.items():
        target = OUT / f"{name}.png"
        subprocess.run(["convert", "-size", f"{w}x{h}", "xc:none", "-stroke", "none", *draw,
                        "-define", "png:exclude-chunks=date,time", "-strip", f"PNG32:{target}"], check=True)
        print(target)
    # The thumbnails are the top of each standing figure: head and shoulders.
    for i in range(len(SUITS)):
        target = OUT / f"face-{i}.png"
        subprocess.run(["convert", str(OUT / f"char-{i}.png"), "-crop", "128x128+16+0", "+repage",
                        "-define", "png:exclude-chunks=date,time", "-strip", f"PNG32:{target}"], check=True)
        print(target)


if __name__ == "__main__":
    main()
