#!/usr/bin/env python3
"""Draws the placeholder icons of resources/sprites/icons with ImageMagick.

The PNGs are committed; run this again (from any folder) after changing a drawing.
Every icon is 128 x 128 with a transparent background, drawn in the palette of
resources/content/sprites.json, so an Image shows it as drawn with its colour left white.
"""
import math
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent / "icons"
SIZE = 128

GOLD, GOLD_DEEP = "#ffd23f", "#d99a0b"
CASH, CASH_DEEP = "#5ee08a", "#2a9d57"
XP, XP_DEEP = "#b78cff", "#7a4fd6"
STEEL, STEEL_DEEP, STEEL_DARK = "#c9d1e6", "#8d97b3", "#3a4156"
EMPTY = "#3a4360"
INK = "#f4f6ff"
RED = "#ef4b4b"
SEGMENTS = ["#ffb23e", "#4c6ef5", "#3ecf6e", "#ef4b4b", "#b78cff", "#ffd23f", "#2fb9d4", "#ff7ab6"]


def points(pairs):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in pairs)


def star(cx, cy, outer, inner, tips=5):
    return [
        (cx + (outer if i % 2 == 0 else inner) * math.sin(math.pi * i / tips),
         cy - (outer if i % 2 == 0 else inner) * math.cos(math.pi * i / tips))
        for i in range(tips * 2)
    ]


def gear(cx, cy, outer, inner, teeth=8):
    out = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4)
        r = outer if i % 4 in (1, 2) else inner
        out.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return out


def wheel():
    draws = []
    for i, colour in enumerate(SEGMENTS):
        a0 = 2 * math.pi * i / len(SEGMENTS) - math.pi / 2
        a1 = 2 * math.pi * (i + 1) / len(SEGMENTS) - math.pi / 2
        x0, y0 = 64 + 56 * math.cos(a0), 64 + 56 * math.sin(a0)
        x1, y1 = 64 + 56 * math.cos(a1), 64 + 56 * math.sin(a1)
        draws += ["-fill", colour, "-draw", f"path 'M 64,64 L {x0:.1f},{y0:.1f} A 56,56 0 0,1 {x1:.1f},{y1:.1f} Z'"]
    return (["-stroke", "none"] + draws +
            ["-fill", "none", "-stroke", "#1f2a44", "-strokewidth", "6", "-draw", "circle 64,64 64,8",
             "-fill", INK, "-stroke", "#1f2a44", "-strokewidth", "4", "-draw", "circle 64,64 64,52"])


ICONS = {
    "coin": ["-fill", GOLD_DEEP, "-draw", "circle 64,64 64,8",
             "-fill", GOLD, "-draw", "circle 64,64 64,16",
             "-fill", "none", "-stroke", GOLD_DEEP, "-strokewidth", "6", "-draw", "circle 64,64 64,34"],
    "cash": ["-fill", CASH_DEEP, "-draw", "roundrectangle 6,30 122,98 12,12",
             "-fill", CASH, "-draw", "roundrectangle 14,38 114,90 8,8",
             "-fill", CASH_DEEP, "-draw", "circle 64,64 64,48"],
    "xp": ["-fill", XP_DEEP, "-draw", f"polygon {points([(64, 6), (120, 64), (64, 122), (8, 64)])}",
           "-fill", XP, "-draw", f"polygon {points([(64, 22), (104, 64), (64, 106), (24, 64)])}"],
    "star": ["-fill", GOLD_DEEP, "-draw", f"polygon {points(star(64, 68, 60, 26))}",
             "-fill", GOLD, "-draw", f"polygon {points(star(64, 68, 46, 20))}"],
    "star-empty": ["-fill", EMPTY, "-draw", f"polygon {points(star(64, 68, 60, 26))}"],
    "lock": ["-fill", "none", "-stroke", STEEL_DEEP, "-strokewidth", "14", "-draw", "arc 34,12 94,84 180,360",
             "-draw", "line 34,48 34,64", "-draw", "line 94,48 94,64",
             "-stroke", "none", "-fill", STEEL, "-draw", "roundrectangle 18,58 110,120 14,14",
             "-fill", STEEL_DARK, "-draw", "circle 64,84 64,74", "-draw", "rectangle 59,84 69,104"],
    "back": ["-fill", INK, "-draw",
             f"polygon {points([(12, 64), (60, 18), (60, 46), (116, 46), (116, 82), (60, 82), (60, 110)])}"],
    "play": ["-fill", INK, "-draw", f"polygon {points([(34, 14), (114, 64), (34, 114)])}"],
    "check": ["-fill", INK, "-draw",
              f"polygon {points([(10, 66), (24, 52), (50, 78), (104, 24), (118, 38), (50, 106)])}"],
    "gear": ["-fill", STEEL, "-draw", f"polygon {points(gear(64, 64, 60, 44))}",
             "-fill", STEEL_DARK, "-draw", "circle 64,64 64,46"],
    "medipack": ["-fill", INK, "-draw", "roundrectangle 8,20 120,112 16,16",
                 "-fill", RED, "-draw", "rectangle 52,36 76,96", "-draw", "rectangle 34,54 94,78"],
    "video": ["-fill", INK, "-draw", "roundrectangle 6,26 92,102 12,12",
              "-draw", f"polygon {points([(96, 54), (122, 36), (122, 92), (96, 74)])}",
              "-fill", RED, "-draw", "circle 30,48 30,40"],
    "wheel": wheel(),
}


def main():
    OUT.mkdir(exist_ok=True)
    for name, draw in ICONS.items():
        target = OUT / f"{name}.png"
        subprocess.run(["convert", "-size", f"{SIZE}x{SIZE}", "xc:none", "-stroke", "none", *draw,
                        "-define", "png:exclude-chunks=date,time", "-strip", f"PNG32:{target}"], check=True)
        print(target)


if __name__ == "__main__":
    main()
