#!/usr/bin/env python3
"""Draws the prize wheel and its pointer of resources/sprites/daily with ImageMagick.

The PNGs are committed; run this again (from any folder) after changing a drawing.
Segment k (1 to 8) is centred on the pointer angle (k - 1) * 45 degrees, counted
counter-clockwise from straight up, as resources/content/wheel.json says.
"""
import math
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent / "daily"
SEGMENTS = ["#ffb23e", "#4c6ef5", "#3ecf6e", "#ef4b4b", "#b78cff", "#ffd23f", "#2fb9d4", "#ff7ab6"]
EDGE = "#1f2a44"
INK = "#f4f6ff"


def direction(angle_deg, radius, c):
    """The image point at `radius` from the centre towards the pointer angle (y grows down)."""
    a = math.radians(angle_deg)
    return c - radius * math.sin(a), c - radius * math.cos(a)


def wheel(size=512):
    c, r = size / 2, size / 2 - 10
    draws = []
    for k, colour in enumerate(SEGMENTS):
        x0, y0 = direction(k * 45 - 22.5, r, c)
        x1, y1 = direction(k * 45 + 22.5, r, c)
        # Counter-clockwise on screen is the arc's negative sweep in image coordinates.
        draws += ["-fill", colour, "-draw", f"path 'M {c},{c} L {x0:.1f},{y0:.1f} A {r},{r} 0 0,0 {x1:.1f},{y1:.1f} Z'"]
    return (draws + ["-fill", "none", "-stroke", EDGE, "-strokewidth", "12", "-draw", f"circle {c},{c} {c},{c - r}",
                     "-fill", INK, "-stroke", EDGE, "-strokewidth", "6", "-draw", f"circle {c},{c} {c},{c - 34}"])


def pointer(width=64, height=512):
    c = width / 2
    tip, base = 40, height / 2 - 10
    return ["-fill", INK, "-stroke", EDGE, "-strokewidth", "4",
            "-draw", f"polygon {c},{tip} {c + 22},{base} {c - 22},{base}",
            "-fill", "#ef4b4b", "-draw", f"circle {c},{height / 2} {c},{height / 2 - 18}"]


def main():
    OUT.mkdir(exist_ok=True)
    for name, size, draw in [("wheel", (512, 512), wheel()), ("pointer", (64, 512), pointer())]:
        target = OUT / f"{name}.png"
        subprocess.run(["convert", "-size", f"{size[0]}x{size[1]}", "xc:none", "-stroke", "none", *draw,
                        "-define", "png:exclude-chunks=date,time", "-strip", f"PNG32:{target}"], check=True)
        print(target)


if __name__ == "__main__":
    main()
