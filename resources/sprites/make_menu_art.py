#!/usr/bin/env python3
"""Draws the menus' icons and pictures of resources/sprites/menu with ImageMagick.

The PNGs are committed; run this again (from any folder) after changing a drawing.
Icons are 128 x 128 on a transparent background, like those of make_icons.py; the mission
pictures are 480 x 270 landscapes, the hills under the menus 1280 x 260, the promotion icons
256 x 256. Colours are those of the palette in resources/content/sprites.json.
"""
import math
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent / "menu"

INK = "#f4f6ff"
GOLD, GOLD_DEEP = "#ffd23f", "#d99a0b"
STEEL, STEEL_DEEP, STEEL_DARK = "#c9d1e6", "#8d97b3", "#3a4156"
RED = "#ef4b4b"
GREEN = "#3ecf6e"
BLUE = "#4c6ef5"


def points(pairs):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in pairs)


def star(cx, cy, outer, inner, tips=5):
    return [(cx + (outer if i % 2 == 0 else inner) * math.sin(math.pi * i / tips),
             cy - (outer if i % 2 == 0 else inner) * math.cos(math.pi * i / tips)) for i in range(tips * 2)]


ICONS = {
    "icon-exit": ["-fill", "none", "-stroke", INK, "-strokewidth", "14", "-draw", "arc 18,22 110,114 -60,240",
                  "-draw", "line 64,8 64,60"],
    "icon-store": ["-fill", INK, "-draw", f"polygon {points([(8, 22), (28, 22), (40, 84), (106, 84), (118, 36), (32, 36)])}",
                   "-draw", "circle 46,104 46,94", "-draw", "circle 98,104 98,94"],
    "icon-weapon": ["-fill", INK, "-draw", "roundrectangle 8,36 112,60 6,6",
                    "-draw", f"polygon {points([(30, 58), (56, 58), (48, 108), (22, 108)])}",
                    "-draw", "rectangle 100,28 120,40", "-fill", STEEL_DEEP, "-draw", "rectangle 60,62 72,80"],
    "icon-tasks": ["-fill", INK, "-draw", "roundrectangle 18,10 110,120 12,12",
                   "-fill", STEEL_DARK, "-draw", "rectangle 36,36 92,44", "-draw", "rectangle 36,60 92,68",
                   "-draw", "rectangle 36,84 76,92"],
    "icon-calendar": ["-fill", INK, "-draw", "roundrectangle 10,20 118,118 12,12",
                      "-fill", RED, "-draw", "roundrectangle 10,20 118,50 12,12", "-draw", "rectangle 10,38 118,50",
                      "-fill", STEEL_DARK, "-draw", "rectangle 30,64 50,82", "-draw", "rectangle 58,64 78,82",
                      "-draw", "rectangle 86,64 106,82", "-draw", "rectangle 30,92 50,108"],
    "icon-trophy": ["-fill", GOLD_DEEP, "-draw", "rectangle 40,100 88,118", "-draw", "rectangle 58,76 70,100",
                    "-fill", "none", "-stroke", GOLD_DEEP, "-strokewidth", "8", "-draw", "arc 8,18 48,66 90,270",
                    "-draw", "arc 80,18 120,66 -90,90",
                    "-stroke", "none", "-fill", GOLD, "-draw", f"polygon {points([(28, 12), (100, 12), (92, 60), (64, 82), (36, 60)])}"],
    "icon-leaderboard": ["-fill", INK, "-draw", "rectangle 8,60 40,118", "-draw", "rectangle 48,24 80,118",
                         "-draw", "rectangle 88,76 120,118", "-fill", GOLD, "-draw",
                         f"polygon {points(star(64, 52, 14, 6))}"],
    "icon-music": ["-fill", INK, "-draw", "ellipse 34,100 20,15 0,360", "-draw", "ellipse 96,86 20,15 0,360",
                   "-draw", "rectangle 46,22 56,100", "-draw", "rectangle 108,10 118,86",
                   "-draw", f"polygon {points([(46, 22), (118, 8), (118, 30), (46, 44)])}"],
    "icon-sound": ["-fill", INK, "-draw", f"polygon {points([(10, 46), (36, 46), (70, 16), (70, 112), (36, 82), (10, 82)])}",
                   "-fill", "none", "-stroke", INK, "-strokewidth", "9", "-draw", "arc 60,34 100,94 -60,60",
                   "-draw", "arc 62,14 122,114 -60,60"],
    "icon-share": ["-fill", INK, "-draw", "circle 96,28 96,12", "-draw", "circle 32,64 32,48", "-draw", "circle 96,100 96,84",
                   "-stroke", INK, "-strokewidth", "10", "-draw", "line 32,64 96,28", "-draw", "line 32,64 96,100"],
    "icon-games": ["-fill", INK, "-draw", "roundrectangle 8,8 58,58 10,10", "-draw", "roundrectangle 70,8 120,58 10,10",
                   "-draw", "roundrectangle 8,70 58,120 10,10", "-fill", GOLD, "-draw", "roundrectangle 70,70 120,120 10,10"],
    "icon-rate": ["-fill", GOLD_DEEP, "-draw", f"polygon {points(star(64, 68, 60, 26))}",
                  "-fill", GOLD, "-draw", f"polygon {points(star(64, 68, 46, 20))}"],
    "icon-privacy": ["-fill", INK, "-draw", f"polygon {points([(64, 6), (116, 26), (108, 82), (64, 122), (20, 82), (12, 26)])}",
                     "-fill", STEEL_DARK, "-draw", f"polygon {points([(64, 22), (100, 36), (94, 78), (64, 106)])}"],
    "icon-info": ["-fill", INK, "-draw", "circle 64,64 64,6", "-fill", STEEL_DARK, "-draw", "circle 64,34 64,24",
                  "-draw", "roundrectangle 54,50 74,108 6,6"],
}

# Landscapes of the three missions: sky colours, far and near hills, and a sun or moon.
MISSIONS = {
    "mission-1": ("#3d7a5a", "#a8d8a0", "#2e5b3f", "#1c3a28", GOLD),   # swamp at noon
    "mission-2": ("#3b2a66", "#e07a5f", "#4b2d5c", "#241533", "#ffe3b0"),  # ninja dusk
    "mission-3": ("#101a3a", "#3c5aa6", "#26304f", "#141a2b", INK),    # city night
}

PROMOS = {
    "promo-1": ("#ef4b4b", "#a82828", "star"),
    "promo-2": ("#4c6ef5", "#2f48b8", "bolt"),
    "promo-3": ("#3ecf6e", "#23914a", "shield"),
}


def hills(width, height, base, amp, phase, colour):
    pts = [(0, height)]
    for x in range(0, width + 1, 16):
        y = base + amp * math.sin(x / width * 2 * math.pi * 1.5 + phase) + amp * 0.4 * math.sin(x / width * 13 + phase)
        pts.append((x, y))
    pts.append((width, height))
    return ["-fill", colour, "-draw", f"polygon {points(pts)}"]


def run(size, background, draw, target):
    subprocess.run(["convert", "-size", size, background, "-stroke", "none", *draw,
                    "-define", "png:exclude-chunks=date,time", "-strip", f"PNG32:{target}"], check=True)
    print(target)


def main():
    OUT.mkdir(exist_ok=True)
    for name, draw in ICONS.items():
        run("128x128", "xc:none", draw, OUT / f"{name}.png")
    for name, (top, bottom, far, near, sun) in MISSIONS.items():
        draw = ["-fill", sun, "-draw", "circle 360,70 360,40"]
        draw += hills(480, 270, 170, 26, 0.5, far) + hills(480, 270, 215, 20, 2.0, near)
        run("480x270", f"gradient:{top}-{bottom}", draw, OUT / f"{name}.png")
    # The hills along the bottom of the menus; the canvas's plain backdrop shows above them.
    hills_draw = hills(1280, 260, 60, 50, 0.2, "#1b2440") + hills(1280, 260, 150, 34, 1.7, "#111828")
    run("1280x260", "xc:none", hills_draw, OUT / "hills.png")
    # A band of thin clouds that wraps around, for the main menu's slow scroll.
    clouds = []
    for i, (x, y, rx, ry) in enumerate([(90, 40, 120, 18), (420, 60, 160, 22), (760, 34, 110, 16),
                                        (1060, 56, 150, 20), (1280, 40, 120, 18), (0, 40, 120, 18)]):
        clouds += ["-fill", "#ffffff0a", "-draw", f"ellipse {x},{y} {rx},{ry} 0,360"]
    run("1280x100", "xc:none", clouds, OUT / "clouds.png")
    for name, (light, deep, mark) in PROMOS.items():
        if mark == "star":
            symbol = ["-fill", INK, "-draw", f"polygon {points(star(128, 136, 90, 38))}"]
        elif mark == "bolt":
            symbol = ["-fill", GOLD, "-draw",
                      f"polygon {points([(150, 24), (70, 146), (124, 146), (100, 232), (190, 104), (134, 104)])}"]
        else:
            symbol = ["-fill", INK, "-draw",
                      f"polygon {points([(128, 30), (210, 62), (198, 150), (128, 226), (58, 150), (46, 62)])}",
                      "-fill", deep, "-draw", f"polygon {points([(128, 62), (178, 82), (170, 142), (128, 190)])}"]
        run("256x256", "xc:none", ["-fill", deep, "-draw", "roundrectangle 0,0 255,255 40,40",
                                   "-fill", light, "-draw", "roundrectangle 8,8 247,239 34,34", *symbol],
            OUT / f"{name}.png")


if __name__ == "__main__":
    main()
