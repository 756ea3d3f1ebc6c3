#!/usr/bin/env python3
"""Draws the pictures of the fight with ImageMagick: the fighters in every pose, the
scenery of the four environments, the crates, the pickup, hit sparks, the touch pad, and
what the loadout brings in: the muzzle flash, the missile, the grenade, the explosions,
the air strike and its warning, and the icons of the loadout's buttons.

The PNGs are committed; run this again (from any folder) after changing a drawing. A
figure is 128 x 192 and faces +x, with a mirrored copy "<pose>-flip" facing -x; its feet
touch the bottom edge. Poses are skeletons: joints per pose, limbs drawn as thick round strokes, the far
limbs darker and first.
"""
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent / "fight"

# skin, top, trousers, accent (belt, band), build (limb width)
CHARACTERS = {
    "ranger":     ("#f1c27d", "#2f6fe0", "#1f2a44", "#ffb23e", 13),
    "kunoichi":   ("#e0ac69", "#d8344f", "#2b2b3a", "#f4f6ff", 11),
    "juggernaut": ("#c68642", "#3d7a5c", "#2a2f3a", "#ffd23f", 18),
    "thug":    ("#c68642", "#5b7f3a", "#4a3b2a", "#9aa7c7", 13),
    "brawler": ("#8d5524", "#8a5a2b", "#2f2f2f", "#ef4b4b", 15),
    "ninja":   ("#e0ac69", "#202028", "#202028", "#b78cff", 11),
    "bruiser": ("#a0522d", "#6b2d2d", "#3a2a1a", "#ffd23f", 19),
    "boss":    ("#6e8b3d", "#3a1f4a", "#1b1b24", "#ff5a36", 17),
}

# Joints of a pose: head, neck, hip, then (elbow, hand) far and near, (knee, foot) far and near.
POSES = {
    "idle":   dict(head=(62, 40), neck=(61, 62), hip=(62, 114), arms=[((50, 88), (70, 76)), ((80, 86), (92, 68))],
                   legs=[((52, 150), (46, 188)), ((76, 150), (84, 188))]),
    "walk":   dict(head=(64, 40), neck=(63, 62), hip=(62, 114), arms=[((74, 88), (84, 104)), ((52, 88), (44, 106))],
                   legs=[((48, 150), (32, 188)), ((82, 148), (96, 188))]),
    "punch":  dict(head=(74, 42), neck=(70, 63), hip=(60, 114), arms=[((60, 84), (76, 72)), ((96, 68), (124, 64))],
                   legs=[((46, 150), (34, 188)), ((80, 150), (90, 188))]),
    "kick":   dict(head=(44, 44), neck=(52, 64), hip=(62, 112), arms=[((36, 84), (26, 70)), ((66, 86), (78, 74))],
                   legs=[((58, 150), (54, 188)), ((92, 108), (126, 96))]),
    "jump":   dict(head=(64, 26), neck=(63, 48), hip=(62, 100), arms=[((46, 40), (40, 20)), ((82, 40), (90, 20))],
                   legs=[((48, 124), (38, 150)), ((82, 118), (74, 150))]),
    "defend": dict(head=(60, 46), neck=(60, 68), hip=(60, 118), arms=[((78, 86), (84, 54)), ((84, 92), (90, 62))],
                   legs=[((46, 154), (38, 188)), ((78, 152), (86, 188))]),
    "hit":    dict(head=(42, 50), neck=(50, 68), hip=(64, 116), arms=[((36, 76), (22, 62)), ((66, 84), (60, 104))],
                   legs=[((58, 152), (46, 188)), ((80, 152), (88, 188))]),
    "down":   dict(head=(18, 170), neck=(36, 172), hip=(84, 176), arms=[((30, 158), (20, 146)), ((58, 166), (66, 154))],
                   legs=[((104, 166), (124, 176)), ((106, 180), (126, 186))]),
    "death":  dict(head=(16, 178), neck=(34, 180), hip=(84, 182), arms=[((26, 186), (10, 188)), ((56, 186), (64, 190))],
                   legs=[((104, 182), (124, 186)), ((104, 188), (126, 190))]),
}


def darker(colour, f=0.7):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def greyed(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    v = int(0.3 * r + 0.59 * g + 0.11 * b)
    return "#%02x%02x%02x" % ((v + r) // 3, (v + g) // 3, (v + b) // 3)


def line(a, b):
    return f"stroke-linecap round line {a[0]},{a[1]} {b[0]},{b[1]}"


def figure(character, pose):
    skin, top, pants, accent, width = CHARACTERS[character]
    if pose == "death":
        skin, top, pants, accent = map(greyed, (skin, top, pants, accent))
    p = POSES[pose]
    d = ["-fill", "none"]

    def limb(colour, w, *pts):
        out = ["-stroke", colour, "-strokewidth", str(w)]
        for a, b in zip(pts, pts[1:]):
            out += ["-draw", line(a, b)]
        return out

    (fe, fh), (ne, nh) = p["arms"]
    (fk, ff), (nk, nf) = p["legs"]
    d += limb(darker(pants), width + 2, p["hip"], fk, ff)
    d += limb(darker(skin), width, p["neck"], fe, fh)
    d += limb(top, width + 12, p["neck"], p["hip"])
    d += ["-stroke", "none", "-fill", accent, "-draw", f"circle {p['hip'][0]},{p['hip'][1]} {p['hip'][0] + width // 2 + 6},{p['hip'][1]}", "-fill", "none"]
    d += limb(pants, width + 2, p["hip"], nk, nf)
    d += limb(top, width, p["neck"], ne)
    d += limb(skin, width, ne, nh)
    d += ["-stroke", darker(skin, 0.55), "-strokewidth", "3", "-fill", skin,
          "-draw", f"circle {p['head'][0]},{p['head'][1]} {p['head'][0] + 15},{p['head'][1]}"]
    hx, hy = p["head"]
    d += ["-stroke", accent, "-strokewidth", "5", "-draw", line((hx - 14, hy - 6), (hx + 14, hy - 6))]
    if pose != "death" and pose != "down":
        d += ["-stroke", "none", "-fill", "#1b2233", "-draw", f"circle {hx + 7},{hy + 1} {hx + 9},{hy + 1}"]
    if character == "boss":
        d += ["-stroke", "none", "-fill", "#e8e0c8",
              "-draw", f"polygon {hx - 10},{hy - 10} {hx - 16},{hy - 30} {hx - 2},{hy - 13}",
              "-draw", f"polygon {hx + 10},{hy - 10} {hx + 16},{hy - 30} {hx + 2},{hy - 13}"]
    return 128, 192, d


def scenery():
    out = {}
    out["env-swamp/backdrop"] = (640, 320, [
        "-stroke", "none", "-fill", "#1d3b3a", "-draw", "rectangle 0,0 640,320",
        "-fill", "#24504a", "-draw", "rectangle 0,120 640,320",
        "-fill", "#d9e6c2", "-draw", "circle 520,60 520,86",
        "-fill", "#173230", "-draw", "polygon 0,320 0,170 60,150 130,190 210,140 300,180 380,130 470,175 560,145 640,170 640,320",
        "-fill", "#0f2322", "-draw", "polygon 0,320 0,240 90,215 170,250 260,220 350,255 450,225 540,250 640,230 640,320",
        "-stroke", "#0b1a19", "-strokewidth", "9", "-draw", "line 110,320 120,200", "-draw", "line 120,225 150,190",
        "-draw", "line 420,320 412,190", "-draw", "line 412,215 380,180",
        "-stroke", "none", "-fill", "#ffffff18", "-draw", "rectangle 0,270 640,300"])
    out["env-swamp/ground"] = (640, 96, [
        "-stroke", "none", "-fill", "#3b4a2a", "-draw", "rectangle 0,0 640,96",
        "-fill", "#4b5d33", "-draw", "rectangle 0,0 640,10",
        "-fill", "#2c5a57", "-draw", "ellipse 120,52 60,12 0,360", "-draw", "ellipse 430,70 80,14 0,360",
        "-fill", "#33411f", "-draw", "ellipse 280,30 50,8 0,360", "-draw", "ellipse 560,40 40,7 0,360"])
    out["env-swamp/tree"] = (160, 250, [
        "-stroke", "#2a1f16", "-strokewidth", "20", "-fill", "none",
        "-draw", "line 80,250 84,120", "-strokewidth", "11", "-draw", "line 84,150 40,90", "-draw", "line 84,130 130,70",
        "-draw", "line 40,90 20,80", "-draw", "line 130,70 150,40", "-strokewidth", "7", "-draw", "line 84,120 90,40",
        "-stroke", "none", "-fill", "#3f5e2e", "-draw", "ellipse 46,84 26,12 0,360", "-draw", "ellipse 126,66 24,10 0,360",
        "-draw", "ellipse 92,40 22,12 0,360"])
    out["env-swamp/reeds"] = (128, 80, [
        "-stroke", "#5f7d2f", "-strokewidth", "5",
        "-draw", "line 20,80 14,20", "-draw", "line 40,80 44,8", "-draw", "line 64,80 58,26", "-draw", "line 90,80 98,14",
        "-draw", "line 110,80 114,34", "-stroke", "#7a5a2a", "-strokewidth", "9",
        "-draw", "line 44,18 45,28", "-draw", "line 98,24 97,34"])
    out["env-ninja/backdrop"] = (640, 320, [
        "-stroke", "none", "-fill", "#3b2a4a", "-draw", "rectangle 0,0 640,320",
        "-fill", "#7a3b4e", "-draw", "rectangle 0,110 640,320", "-fill", "#d9735a", "-draw", "rectangle 0,170 640,320",
        "-fill", "#ffd8a0", "-draw", "circle 150,150 150,190",
        "-fill", "#4a2f4f", "-draw", "polygon 0,320 0,210 90,120 180,200 260,140 360,210 460,110 560,200 640,160 640,320",
        "-fill", "#2a1d33", "-draw", "rectangle 360,190 440,320", "-draw", "polygon 340,200 400,160 460,200",
        "-draw", "rectangle 372,150 428,170", "-draw", "polygon 352,156 400,120 448,156",
        "-fill", "#1c1424", "-draw", "polygon 0,320 0,260 640,250 640,320"])
    out["env-ninja/ground"] = (640, 96, [
        "-stroke", "none", "-fill", "#6b6258", "-draw", "rectangle 0,0 640,96",
        "-fill", "#7d7468", "-draw", "rectangle 0,0 640,8",
        "-stroke", "#544c44", "-strokewidth", "3",
        "-draw", "line 0,32 640,32", "-draw", "line 0,64 640,64",
        *sum((["-draw", f"line {x},0 {x - 12},96"] for x in range(40, 680, 80)), [])])
    out["env-ninja/lantern"] = (64, 170, [
        "-stroke", "none", "-fill", "#8a8378", "-draw", "rectangle 22,70 42,170", "-draw", "rectangle 10,150 54,170",
        "-fill", "#9c958a", "-draw", "polygon 0,52 32,30 64,52", "-draw", "rectangle 12,52 52,82",
        "-fill", "#ffcf6a", "-draw", "rectangle 22,58 42,76"])
    out["env-ninja/stone"] = (96, 56, [
        "-stroke", "none", "-fill", "#5a544c", "-draw", "ellipse 48,36 44,20 0,360",
        "-fill", "#6f685e", "-draw", "ellipse 40,28 30,12 0,360"])
    # Iron Harbour: the docks at dusk, cranes and a freighter on the water, plank piers.
    out["env-harbour/backdrop"] = (640, 320, [
        "-stroke", "none", "-fill", "#2b3550", "-draw", "rectangle 0,0 640,320",
        "-fill", "#c0674a", "-draw", "rectangle 0,120 640,200", "-fill", "#e89a5c", "-draw", "rectangle 0,170 640,200",
        "-fill", "#ffd9a0", "-draw", "circle 470,170 470,196",
        "-fill", "#1b3a52", "-draw", "rectangle 0,200 640,320",
        "-fill", "#2a2f3a", "-draw", "polygon 60,205 80,175 300,175 320,205", "-draw", "rectangle 220,140 270,175",
        "-draw", "rectangle 120,160 150,175",
        "-stroke", "#20242c", "-strokewidth", "8", "-fill", "none",
        "-draw", "line 420,320 420,60", "-draw", "line 380,70 560,70", "-draw", "line 420,60 460,100",
        "-draw", "line 560,70 560,130", "-strokewidth", "6", "-draw", "line 560,20 560,320",
        "-draw", "line 520,30 640,30", "-draw", "line 600,30 600,90",
        "-stroke", "none", "-fill", "#ffffff22", "-draw", "rectangle 0,240 640,246", "-draw", "rectangle 0,272 640,276"])
    out["env-harbour/ground"] = (640, 96, [
        "-stroke", "none", "-fill", "#6a4b32", "-draw", "rectangle 0,0 640,96",
        "-fill", "#7d5a3c", "-draw", "rectangle 0,0 640,8",
        "-stroke", "#4a3322", "-strokewidth", "3",
        *sum((["-draw", f"line 0,{y} 640,{y}"] for y in range(24, 96, 24)), []),
        *sum((["-draw", f"line {x},0 {x},96"] for x in range(70, 640, 140)), [])])
    out["env-harbour/lamp"] = (64, 200, [
        "-stroke", "none", "-fill", "#2f343d", "-draw", "rectangle 28,30 36,200", "-draw", "rectangle 18,186 46,200",
        "-draw", "polygon 10,30 54,30 44,16 20,16",
        "-fill", "#ffe08a", "-draw", "rectangle 18,30 46,40"])
    out["env-harbour/bollard"] = (80, 64, [
        "-stroke", "none", "-fill", "#3a3f48", "-draw", "rectangle 22,20 58,64",
        "-fill", "#4c5360", "-draw", "ellipse 40,20 24,9 0,360",
        "-stroke", "#c9b27a", "-strokewidth", "5", "-fill", "none", "-draw", "line 4,50 22,40", "-draw", "line 58,40 78,54"])
    # Skyfall Ridge: peaks under a cold sky, the airbase's hangar and mast, a rock shelf.
    out["env-ridge/backdrop"] = (640, 320, [
        "-stroke", "none", "-fill", "#7fa6c9", "-draw", "rectangle 0,0 640,320",
        "-fill", "#b9d2e6", "-draw", "rectangle 0,140 640,320",
        "-fill", "#5b6f86", "-draw", "polygon 0,320 0,190 80,110 150,170 240,70 330,160 420,90 520,170 600,120 640,150 640,320",
        "-fill", "#eef4fa", "-draw", "polygon 216,96 240,70 262,92 250,100 240,90", "-draw", "polygon 400,110 420,90 440,108",
        "-fill", "#3e4d5e", "-draw", "polygon 0,320 0,250 120,210 260,240 400,205 520,235 640,215 640,320",
        "-fill", "#56606a", "-draw", "rectangle 430,180 560,230", "-fill", "#6b7580", "-draw", "ellipse 495,182 66,20 180,360",
        "-stroke", "#2c333b", "-strokewidth", "4", "-draw", "line 150,230 150,120", "-draw", "line 140,130 160,130",
        "-stroke", "none", "-fill", "#ff4b3a", "-draw", "circle 150,118 150,123"])
    out["env-ridge/ground"] = (640, 96, [
        "-stroke", "none", "-fill", "#6d6a66", "-draw", "rectangle 0,0 640,96",
        "-fill", "#85817b", "-draw", "rectangle 0,0 640,8",
        "-fill", "#5a5753", "-draw", "ellipse 110,50 46,10 0,360", "-draw", "ellipse 380,72 70,12 0,360",
        "-draw", "ellipse 560,34 40,8 0,360",
        "-fill", "#e9d34a", "-draw", "rectangle 0,86 640,90"])
    out["env-ridge/pine"] = (120, 230, [
        "-stroke", "none", "-fill", "#3b2a1c", "-draw", "rectangle 54,180 66,230",
        "-fill", "#2e4a3a", "-draw", "polygon 60,10 100,90 20,90", "-draw", "polygon 60,60 110,150 10,150",
        "-draw", "polygon 60,110 116,190 4,190",
        "-fill", "#f2f6fa", "-draw", "polygon 60,10 74,38 46,38"])
    out["env-ridge/barrels"] = (100, 64, [
        "-stroke", "#2d3a2a", "-strokewidth", "3", "-fill", "#4f6b3f", "-draw", "rectangle 6,12 46,64",
        "-draw", "rectangle 52,20 92,64", "-fill", "none", "-draw", "line 6,30 46,30", "-draw", "line 52,38 92,38"])
    out["crate"] = (96, 96, [
        "-stroke", "#5a3a18", "-strokewidth", "6", "-fill", "#b07a3a", "-draw", "rectangle 4,4 92,92",
        "-draw", "line 4,4 92,92", "-draw", "line 92,4 4,92", "-fill", "none", "-draw", "rectangle 14,14 82,82"])
    out["crate-broken"] = (120, 64, [
        "-stroke", "#5a3a18", "-strokewidth", "5", "-fill", "#b07a3a",
        "-draw", "polygon 4,60 30,30 52,60", "-draw", "polygon 48,60 70,20 90,60", "-draw", "polygon 80,60 108,40 116,60",
        "-draw", "rectangle 20,50 100,62"])
    out["health"] = (64, 64, [
        "-stroke", "#8a1f1f", "-strokewidth", "4", "-fill", "#f4f6ff", "-draw", "roundrectangle 4,10 60,58 8,8",
        "-stroke", "none", "-fill", "#ef4b4b", "-draw", "rectangle 26,18 38,50", "-draw", "rectangle 16,28 48,40"])
    out["spark"] = (64, 64, [
        "-stroke", "none", "-fill", "#ffd23f",
        "-draw", "polygon 32,0 38,24 64,32 38,40 32,64 26,40 0,32 26,24",
        "-fill", "#ffffff", "-draw", "circle 32,32 32,22"])
    out["projectile"] = (64, 40, [
        "-stroke", "none", "-fill", "#ffb23e", "-draw", "ellipse 36,20 26,12 0,360",
        "-fill", "#fff3c4", "-draw", "ellipse 42,20 12,6 0,360"])
    arrow = [(20, 64), (64, 20), (64, 46), (108, 46), (108, 82), (64, 82), (64, 108)]
    for name, turn in (("left", 0), ("up", 90), ("right", 180), ("down", 270)):
        pts = " ".join(f"{x},{y}" for x, y in arrow)
        out[f"pad-{name}"] = (128, 128, [
            "-stroke", "#32416a", "-strokewidth", "6", "-fill", "#1f2a44", "-draw", "circle 64,64 64,6",
            "-stroke", "none", "-fill", "#f4f6ff", "-draw", f"rotate {turn} translate 0,0 polygon {pts}"
            if turn == 0 else f"translate 64,64 rotate {turn} translate -64,-64 polygon {pts}"])
    return out


def loadout():
    out = {}
    out["muzzle-flash"] = (64, 48, [
        "-stroke", "none", "-fill", "#ff8a1e",
        "-draw", "polygon 0,24 22,6 30,18 64,24 30,30 22,42",
        "-fill", "#ffe27a", "-draw", "polygon 4,24 22,12 28,20 50,24 28,28 22,36",
        "-fill", "#ffffff", "-draw", "ellipse 16,24 8,5 0,360"])
    out["missile"] = (128, 48, [
        "-stroke", "none", "-fill", "#ff8a1e", "-draw", "polygon 0,24 18,12 26,24 18,36",
        "-fill", "#ffe27a", "-draw", "polygon 8,24 20,17 24,24 20,31",
        "-fill", "#5d6b84", "-draw", "polygon 28,10 44,10 36,24 44,38 28,38",
        "-fill", "#c9d2e3", "-draw", "roundrectangle 30,16 104,32 6,6",
        "-fill", "#ef4b4b", "-draw", "polygon 102,16 126,24 102,32",
        "-fill", "#2f3a55", "-draw", "rectangle 60,16 66,32"])
    out["grenade"] = (48, 48, [
        "-stroke", "#1f2a1a", "-strokewidth", "3", "-fill", "#4f6b36", "-draw", "circle 24,28 24,10",
        "-stroke", "none", "-fill", "#8a9570", "-draw", "rectangle 18,4 30,12",
        "-stroke", "#c9d2e3", "-strokewidth", "3", "-fill", "none", "-draw", "circle 34,8 34,3",
        "-stroke", "#2f4223", "-strokewidth", "2", "-draw", "line 12,28 36,28", "-draw", "line 24,14 24,44"])
    out["explosion"] = (128, 128, [
        "-stroke", "none", "-fill", "#d8341e",
        "-draw", "polygon 64,2 78,36 112,14 96,50 126,64 96,78 112,114 78,92 64,126 50,92 16,114 32,78 2,64 32,50 16,14 50,36",
        "-fill", "#ff8a1e", "-draw", "circle 64,64 64,24",
        "-fill", "#ffd23f", "-draw", "circle 64,64 64,40",
        "-fill", "#fff6d8", "-draw", "circle 64,64 64,54",
        "-fill", "#3a3a42a0", "-draw", "ellipse 64,118 40,8 0,360"])
    # A bomb's fall: the streak from the sky, the fireball on the ground.
    out["air-strike"] = (96, 192, [
        "-stroke", "none", "-fill", "#ffffff60", "-draw", "polygon 42,0 54,0 52,110 44,110",
        "-fill", "#d8341e",
        "-draw", "polygon 48,92 60,124 90,112 72,140 94,160 64,156 48,190 32,156 2,160 24,140 6,112 36,124",
        "-fill", "#ff8a1e", "-draw", "circle 48,150 48,118",
        "-fill", "#ffd23f", "-draw", "circle 48,154 48,132",
        "-fill", "#fff6d8", "-draw", "circle 48,156 48,144"])
    # The warning: the planes' shadow over the ground with red chevrons.
    chevrons = sum((["-draw", f"polygon {x},8 {x + 28},30 {x},52 {x + 12},52 {x + 40},30 {x + 12},8"]
                    for x in range(20, 1024, 96)), [])
    out["air-strike-warning"] = (1024, 60, [
        "-stroke", "none", "-fill", "#00000050", "-draw", "roundrectangle 0,0 1024,60 30,30",
        "-fill", "#ef4b4bc0", *chevrons])
    # The loadout buttons' icons, light on the round button face.
    light, gold, red = "#f4f6ff", "#ffd23f", "#ef4b4b"
    out["icon-shoot"] = (64, 64, [
        "-stroke", "none", "-fill", light, "-draw", "roundrectangle 8,18 52,32 4,4", "-draw", "rectangle 48,20 60,28",
        "-draw", "polygon 14,30 28,30 24,52 12,52", "-fill", gold, "-draw", "rectangle 12,21 40,24"])
    out["icon-reload"] = (64, 64, [
        "-stroke", light, "-strokewidth", "6", "-fill", "none", "-draw", "arc 12,12 52,52 200,520",
        "-stroke", "none", "-fill", light, "-draw", "polygon 8,22 24,22 14,8"])
    out["icon-medipack"] = (64, 64, [
        "-stroke", "none", "-fill", light, "-draw", "roundrectangle 8,14 56,54 8,8",
        "-fill", red, "-draw", "rectangle 27,20 37,48", "-draw", "rectangle 18,29 46,39"])
    out["icon-missile"] = (64, 64, [
        "-stroke", "none", "-fill", "#ff8a1e", "-draw", "polygon 6,50 14,42 18,50 14,58",
        "-fill", light, "-draw", "translate 32,32 rotate -45 translate -32,-32 roundrectangle 12,26 50,38 5,5",
        "-fill", red, "-draw", "polygon 40,12 56,8 52,24"])
    out["icon-air-strike"] = (64, 64, [
        "-stroke", "none", "-fill", light,
        "-draw", "polygon 30,6 36,6 38,24 58,32 58,38 38,34 36,50 44,56 44,60 22,60 22,56 30,50 28,34 8,38 8,32 28,24",
        "-fill", red, "-draw", "circle 32,56 32,52"])
    out["icon-grenade"] = (64, 64, [
        "-stroke", "none", "-fill", light, "-draw", "circle 32,38 32,16", "-draw", "rectangle 26,8 38,20",
        "-stroke", "#2f4223", "-strokewidth", "3", "-draw", "line 16,38 48,38", "-draw", "line 32,22 32,58",
        "-stroke", gold, "-strokewidth", "4", "-fill", "none", "-draw", "circle 44,10 44,4"])
    return out


def render(target, w, h, draw, mirrored=False):
    target.parent.mkdir(parents=True, exist_ok=True)
    flop = ["-flop"] if mirrored else []
    subprocess.run(["convert", "-size", f"{w}x{h}", "xc:none", *draw, *flop,
                    "-define", "png:exclude-chunks=date,time", "-strip", f"PNG32:{target}"], check=True)


def main():
    for character in CHARACTERS:
        for pose in POSES:
            w, h, draw = figure(character, pose)
            render(OUT / character / f"{pose}.png", w, h, draw)
            # Mirrored copies: a picture drawn as it is costs the painter far less than one
            # mapped onto a mirrored quad.
            render(OUT / character / f"{pose}-flip.png", w, h, draw, mirrored=True)
    for name, (w, h, draw) in {**scenery(), **loadout()}.items():
        render(OUT / f"{name}.png", w, h, draw)
    print("sprites in", OUT)


if __name__ == "__main__":
    main()
