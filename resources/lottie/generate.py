#!/usr/bin/env python3
"""Writes our four feedback and celebration animations as Lottie JSON beside this script.

The player we ship animates only the older keyframe form: every keyframe but the last carries
its start "s" and end "e" values, and the last one is just {"t": frame}. Run this after changing
a drawing and commit the JSON it writes; the numbers are rounded so the files stay small.
"""

import json
import math
import os
import random

FPS = 30
HERE = os.path.dirname(os.path.abspath(__file__))


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [1]


def r(value):
    if isinstance(value, dict):
        return {k: r(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [r(v) for v in value]
    if isinstance(value, bool):
        return value
    return round(value, 1)


def static(value):
    return {"a": 0, "k": r(value)}


def animated(keys, ease=(0.33, 0.67)):
    """keys: [(frame, value), ...] in frame order; eases out of and into each key."""
    frames = []
    for (t, start), (_, end) in zip(keys, keys[1:]):
        frames.append({
            "t": t, "s": r(start if isinstance(start, list) else [start]),
            "e": r(end if isinstance(end, list) else [end]),
            "o": {"x": [ease[0]], "y": [0]}, "i": {"x": [ease[1]], "y": [1]},
        })
    frames.append({"t": keys[-1][0]})
    return {"a": 1, "k": frames}


def transform(p=(0, 0), s=(100, 100), rot=0, o=100, a=(0, 0)):
    def prop(v):
        return v if isinstance(v, dict) else static(v)
    return {"p": prop(list(p) if isinstance(p, tuple) else p), "a": prop(list(a)),
            "s": prop(list(s) if isinstance(s, tuple) else s), "r": prop(rot), "o": prop(o)}


def shape_transform():
    t = transform()
    t["ty"] = "tr"
    return t


def group(*items):
    return {"ty": "gr", "it": list(items) + [shape_transform()]}


def ellipse(w, h, p=(0, 0)):
    return {"ty": "el", "p": static(list(p)), "s": static([w, h]), "d": 1}


def rect(w, h, radius=0, p=(0, 0)):
    return {"ty": "rc", "p": static(list(p)), "s": static([w, h]), "r": static(radius), "d": 1}


def path(points, closed=False):
    zero = [[0, 0] for _ in points]
    return {"ty": "sh", "ks": static({"i": zero, "o": zero, "v": [list(p) for p in points],
                                      "c": closed})}


def fill(colour, opacity=100):
    return {"ty": "fl", "c": static(rgb(colour)), "o": static(opacity), "r": 1}


def stroke(colour, width):
    return {"ty": "st", "c": static(rgb(colour)), "o": static(100), "w": static(width),
            "lc": 2, "lj": 2}


def trim(end):
    return {"ty": "tm", "s": static(0), "e": end, "o": static(0), "m": 1}


def layer(index, name, shapes, ks, last_frame):
    return {"ddd": 0, "ind": index, "ty": 4, "nm": name, "sr": 1, "ks": ks, "ao": 0,
            "shapes": shapes, "ip": 0, "op": last_frame, "st": 0, "bm": 0}


def animation(name, size, last_frame, layers):
    return {"v": "5.1.0", "fr": FPS, "ip": 0, "op": last_frame, "w": size[0], "h": size[1],
            "nm": name, "ddd": 0, "assets": [], "layers": layers}


def pop_in(start, peak=112):
    return animated([(start, [0, 0]), (start + 8, [peak, peak]), (start + 13, [100, 100])])


def correct():
    end = 45
    check = layer(1, "check", [group(
        path([(-62, 4), (-18, 48), (66, -44)]), trim(animated([(10, 0), (26, 100)])),
        stroke("#FFFFFF", 26))], transform(p=(200, 200)), end)
    disc = layer(2, "disc", [group(ellipse(250, 250), fill("#34C759"))],
                 transform(p=(200, 200), s=pop_in(0)), end)
    halo = layer(3, "halo", [group(ellipse(250, 250), fill("#34C759", 35))],
                 transform(p=(200, 200), s=animated([(4, [90, 90]), (24, [150, 150])]),
                           o=animated([(4, 100), (24, 0)])), end)
    return animation("correct", (400, 400), end, [check, disc, halo])


def wrong():
    end = 42
    cross = group(path([(-45, -45), (45, 45)]), path([(45, -45), (-45, 45)]),
                  stroke("#FFFFFF", 24))
    wiggle = animated([(8, 0), (13, -14), (18, 12), (23, -9), (28, 6), (33, -3), (37, 0)])
    face = layer(1, "cross", [cross, group(ellipse(240, 240), fill("#FF453A"))],
                 transform(p=(200, 200), s=pop_in(0, 108), rot=wiggle), end)
    return animation("wrong", (400, 400), end, [face])


CONFETTI = ["#FF3B30", "#FF9500", "#FFCC00", "#34C759", "#5AC8FA", "#007AFF", "#AF52DE",
            "#FF2D55"]


def confetto(index, rng, start, apex, landing, t0, t_apex, t_end):
    w, h = rng.choice([(22, 12), (15, 15), (24, 9)])
    piece = rect(w, h, 2) if rng.random() < 0.7 else ellipse(w * 0.8, w * 0.8)
    spin = rng.choice([-1, 1]) * rng.uniform(240, 720)
    ks = transform(
        p=animated([(t0, list(start) + [0]), (t_apex, list(apex) + [0]),
                    (t_end, list(landing) + [0])], ease=(0.2, 0.8)),
        rot=animated([(t0, 0), (t_end, spin)], ease=(0.5, 0.5)),
        o=animated([(t_end - 10, 100), (t_end, 0)]))
    return layer(index, "confetto", [group(piece, fill(rng.choice(CONFETTI)))], ks, t_end)


def cannons():
    rng = random.Random(7893)
    size, end = 500, 60
    layers = []
    for i in range(44):
        left = i % 2 == 0
        x0 = 20 if left else size - 20
        angle = math.radians(rng.uniform(50, 80))
        reach = rng.uniform(230, 430)
        dx = math.cos(angle) * reach * (1 if left else -1)
        apex = (x0 + dx, size - 20 - math.sin(angle) * reach)
        landing = (apex[0] + dx * 0.35 + rng.uniform(-30, 30), apex[1] + rng.uniform(120, 220))
        t0 = rng.randint(0, 6)
        layers.append(confetto(len(layers) + 1, rng, (x0, size - 20), apex, landing, t0,
                               t0 + rng.randint(14, 20), end - rng.randint(0, 8)))
    for x in (20, size - 20):
        layers.append(layer(len(layers) + 1, "flash", [group(ellipse(60, 60), fill("#FFCC00"))],
                            transform(p=(x, size - 20), s=animated([(0, [20, 20]), (8, [160, 160])]),
                                      o=animated([(0, 90), (10, 0)])), 12))
    return animation("confetti cannons", (size, size), end, layers)


def balloon(index, rng, x, colour, t0, end, size):
    body = group(ellipse(64, 78), fill(colour))
    shine = group(ellipse(14, 22, (-14, -16)), fill("#FFFFFF", 45))
    knot = group(path([(-7, 46), (7, 46), (0, 36)], closed=True), fill(colour))
    string = group(path([(0, 46), (-6, 70), (6, 94), (0, 118)]), stroke("#8E8E93", 2))
    sway = rng.uniform(20, 40) * rng.choice([-1, 1])
    y0, y1 = size + 80, -140
    steps = [(t0 + (end - t0) * k / 4, y0 + (y1 - y0) * k / 4) for k in range(5)]
    positions = [(t, [x + (sway if k % 2 else -sway * 0.4), y, 0])
                 for k, (t, y) in enumerate(steps)]
    ks = transform(p=animated([(round(t), p) for t, p in positions], ease=(0.45, 0.55)),
                   rot=animated([(t0, -6), (t0 + 20, 6), (t0 + 40, -6), (end, 4)]))
    return layer(index, "balloon", [shine, body, knot, string], ks, end)


def balloons():
    rng = random.Random(112340)
    size, end = 500, 60
    layers = []
    for i in range(28):
        x0 = rng.uniform(10, size - 10)
        t0 = rng.randint(0, 12)
        apex = (x0 + rng.uniform(-40, 40), rng.uniform(-10, 80))
        landing = (apex[0] + rng.uniform(-60, 60), size + 30)
        layers.append(confetto(len(layers) + 1, rng, (x0, -30), apex, landing, t0,
                               t0 + rng.randint(8, 14), end - rng.randint(0, 10)))
    colours = ["#FF3B30", "#007AFF", "#FFCC00", "#AF52DE", "#34C759", "#FF9500"]
    for i, colour in enumerate(colours):
        x = 50 + i * (size - 100) / (len(colours) - 1) + rng.uniform(-15, 15)
        layers.append(balloon(len(layers) + 1, rng, x, colour, rng.randint(0, 10), end, size))
    return animation("balloons with confetti", (size, size), end, layers)


def main():
    for name, make in [("8808-correct-animation", correct),
                       ("8801-wrong-wiggly-animation", wrong),
                       ("7893-confetti-cannons", cannons),
                       ("112340-celebration-balloon-confetti-animation", balloons)]:
        with open(os.path.join(HERE, name + ".json"), "w") as out:
            json.dump(make(), out, separators=(",", ":"))
            out.write("\n")


if __name__ == "__main__":
    main()
