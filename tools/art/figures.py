"""People, devices and equipment drawn in the game's flat style, each in its own local space."""

from kit import *


def worker(x, y, h=120, hat="white", vest="yellow", facing=1, arms="down", paddle=None, glasses=False,
           face_shield=False, gloves=False, harness=False, tool=None, dark=False, back=False, kneel=False):
    """A standing worker whose feet touch (x, y); h is the full height with the hat."""
    s = h / 120.0
    items = []

    def P(px, py):
        return (x + px * s * facing, y + py * s)

    shirt = SHIRT_DARK if dark else SHIRT_GREY
    items.append(ellipse(x, y, 20 * s, 4 * s, "#000000", opacity=0.25))
    leg_top = -54 if not kneel else -34
    # Legs and boots.
    if kneel:
        items.append(poly([P(-10, -34), P(2, -34), P(2, -12), P(14, -12), P(14, 0), P(-10, 0)], DENIM))
        items.append(rect(min(P(-13, -6)[0], P(-1, -6)[0]), y - 6 * s, 12 * s, 6 * s, BLACK))
    else:
        items.append(poly([P(-11, leg_top), P(-1, leg_top), P(-2, -6), P(-12, -6)], DENIM))
        items.append(poly([P(1, leg_top), P(11, leg_top), P(12, -6), P(2, -6)], DENIM))
        items.append(poly([P(-14, -7), P(-1, -7), P(-1, 0), P(-15, 0)], "#3a2a1c"))
        items.append(poly([P(1, -7), P(15, -7), P(16, 0), P(1, 0)], "#3a2a1c"))
    torso_bottom = leg_top + 2
    torso_top = torso_bottom - 44
    items.append(poly([P(-15, torso_bottom), P(15, torso_bottom), P(16, torso_top + 6), P(10, torso_top),
                       P(-10, torso_top), P(-16, torso_top + 6)], shirt))
    if vest:
        color = {"yellow": HIVIS_YELLOW, "orange": HIVIS_ORANGE}.get(vest, vest)
        items.append(poly([P(-15, torso_bottom - 2), P(15, torso_bottom - 2), P(15, torso_top + 6), P(8, torso_top),
                           P(3, torso_top), P(3, torso_bottom - 14), P(-3, torso_bottom - 14), P(-3, torso_top),
                           P(-8, torso_top), P(-15, torso_top + 6)], color))
        for band in (torso_bottom - 10, torso_bottom - 22):
            a, b = P(-15, band), P(15, band)
            items.append(line(a[0], a[1], b[0], b[1], "#e9eef0", 3.2 * s, cap="butt"))
        for side in (-6, 6):
            a, b = P(side, torso_top + 1), P(side, torso_bottom - 2)
            items.append(line(a[0], a[1], b[0], b[1], "#e9eef0", 3.2 * s, cap="butt"))
    if harness:
        for a, b in ((P(-12, torso_top + 4), P(10, torso_bottom - 4)), (P(12, torso_top + 4), P(-10, torso_bottom - 4))):
            items.append(line(a[0], a[1], b[0], b[1], "#1d3f9a", 3 * s))
        a = P(-2, torso_top + 2)
        items.append(circle(a[0], a[1] + 2 * s, 3 * s, "#c0c0c0", BLACK, 1))
    # Arms.
    shoulder_l, shoulder_r = P(-14, torso_top + 6), P(14, torso_top + 6)
    sleeve = shirt
    hand_color = "#3c3c3c" if gloves else SKIN

    def arm(shoulder, hand):
        items.append(line(shoulder[0], shoulder[1], hand[0], hand[1], sleeve, 9 * s))
        items.append(circle(hand[0], hand[1], 4.5 * s, hand_color))

    front_hand = None
    if arms == "down":
        arm(shoulder_l, P(-18, torso_bottom + 2))
        front_hand = P(18, torso_bottom + 2)
        arm(shoulder_r, front_hand)
    elif arms == "out":
        arm(shoulder_l, P(-18, torso_bottom + 2))
        front_hand = P(42, torso_top + 8)
        arm(shoulder_r, front_hand)
    elif arms == "stop":
        arm(shoulder_l, P(-26, torso_top - 14))
        front_hand = P(42, torso_top + 8)
        arm(shoulder_r, front_hand)
    elif arms == "wave":
        arm(shoulder_l, P(-30, torso_top - 18))
        front_hand = P(36, torso_top - 20)
        arm(shoulder_r, front_hand)
    elif arms == "work":
        arm(shoulder_l, P(16, torso_bottom - 4))
        front_hand = P(28, torso_bottom - 10)
        arm(shoulder_r, front_hand)
    if paddle and front_hand:
        staff_top = (front_hand[0], front_hand[1] - 44 * s)
        items.append(line(front_hand[0], front_hand[1] + 26 * s, staff_top[0], staff_top[1], "#6b6b6b", 3 * s))
        items.append(stop_slow(staff_top[0], staff_top[1], 17 * s, paddle))
    if tool == "shovel" and front_hand:
        items.append(line(front_hand[0] - 6 * s * facing, front_hand[1] - 30 * s, front_hand[0] + 8 * s * facing,
                          y - 4 * s, LUMBER, 3.5 * s))
        items.append(poly([(front_hand[0] + 2 * s * facing, y - 12 * s), (front_hand[0] + 16 * s * facing, y - 12 * s),
                           (front_hand[0] + 12 * s * facing, y), (front_hand[0] + 4 * s * facing, y)], STEEL))
    if tool == "saw" and front_hand:
        items.append(circle(front_hand[0] + 10 * s * facing, front_hand[1] + 2 * s, 11 * s, "#c9c9c9", STEEL_DARK, 2 * s))
        items.append(rect(min(front_hand[0], front_hand[0] - 16 * s * facing), front_hand[1] - 6 * s, 16 * s, 10 * s,
                          ORANGE))
        for k in range(4):
            items.append(circle(front_hand[0] + (22 + 5 * k) * s * facing, front_hand[1] - (4 + 3 * k) * s, 1.6 * s,
                                "#ffe08a"))
    if tool == "radio" and front_hand:
        items.append(rect(front_hand[0] - 3 * s, front_hand[1] - 14 * s, 7 * s, 13 * s, BLACK))
    if tool == "meter" and front_hand:
        items.append(rect(front_hand[0] - 5 * s, front_hand[1] - 12 * s, 11 * s, 14 * s, HAT_YELLOW, BLACK, 1.5))
    if tool == "hose" and front_hand:
        items.append(line(front_hand[0], front_hand[1], front_hand[0] + 30 * s * facing, front_hand[1] - 6 * s,
                          BLACK, 6 * s))
        for k in range(5):
            items.append(circle(front_hand[0] + (36 + 6 * k) * s * facing, front_hand[1] - (8 + 2 * k) * s,
                                (2.5 + k * 0.6) * s, CONCRETE_DARK))
    # Head.
    neck_y = torso_top
    head_c = P(0, neck_y - 11)
    items.append(circle(head_c[0], head_c[1], 11 * s, SKIN_DARK if back else SKIN))
    if not back:
        eye = P(5, neck_y - 13)
        items.append(circle(eye[0], eye[1], 1.6 * s, BLACK))
    if glasses and not back:
        a, b = P(1, neck_y - 13), P(11, neck_y - 13)
        items.append(line(a[0], a[1], b[0], b[1], BLACK, 3 * s))
    if face_shield and not back:
        items.append(poly([P(4, neck_y - 24), P(14, neck_y - 20), P(14, neck_y - 2), P(4, neck_y - 2)], "#bfe9ff",
                          "#6aa9c8", 1.5, opacity=0.85))
    if hat:
        color = {"white": HAT_WHITE, "yellow": HAT_YELLOW, "orange": HIVIS_ORANGE}.get(hat, hat)
        top = neck_y - 30
        items.append(path(f"M {fmt(P(-12, neck_y - 16)[0])} {fmt(P(-12, neck_y - 16)[1])} "
                          f"Q {fmt(P(0, top - 6)[0])} {fmt(P(0, top - 6)[1])} {fmt(P(12, neck_y - 16)[0])} "
                          f"{fmt(P(12, neck_y - 16)[1])} Z", color, BLACK, 1.2))
        a, b = P(-15, neck_y - 16), P(17, neck_y - 16)
        items.append(line(a[0], a[1], b[0], b[1], color, 4 * s))
        if dark:
            a, b = P(-11, neck_y - 20), P(11, neck_y - 20)
            items.append(line(a[0], a[1], b[0], b[1], "#e9eef0", 2.5 * s, cap="butt"))
    else:
        items.append(path(f"M {fmt(P(-11, neck_y - 13)[0])} {fmt(P(-11, neck_y - 13)[1])} "
                          f"Q {fmt(P(0, neck_y - 27)[0])} {fmt(P(0, neck_y - 27)[1])} {fmt(P(11, neck_y - 13)[0])} "
                          f"{fmt(P(11, neck_y - 13)[1])} Z", "#2b1d12"))
    return group(items)


def octagon(cx, cy, r):
    return [(cx + r * math.cos(math.radians(22.5 + 45 * k)), cy + r * math.sin(math.radians(22.5 + 45 * k)))
            for k in range(8)]


# Stroke glyphs on a 3 x 6 grid, for the few words that signs and paddles must show (the game draws
# every other label itself).
GLYPHS = {
    "S": [[(3, 0), (0, 0), (0, 3), (3, 3), (3, 6), (0, 6)]],
    "T": [[(0, 0), (3, 0)], [(1.5, 0), (1.5, 6)]],
    "O": [[(0, 0), (3, 0), (3, 6), (0, 6), (0, 0)]],
    "P": [[(0, 6), (0, 0), (3, 0), (3, 3), (0, 3)]],
    "L": [[(0, 0), (0, 6), (3, 6)]],
    "W": [[(0, 0), (0.75, 6), (1.5, 2.5), (2.25, 6), (3, 0)]],
}


def word(text, cx, cy, width, ink):
    """Draws `text` centred on (cx, cy), `width` wide, in stroked capitals."""
    advance, gap = 3.0, 1.3
    units = len(text) * advance + (len(text) - 1) * gap
    k = width / units
    left, top = cx - width / 2, cy - 3 * k
    items = []
    for i, letter in enumerate(text):
        x0 = left + i * (advance + gap) * k
        for stroke in GLYPHS[letter]:
            items.append(polyline([(x0 + gx * k, top + gy * k) for gx, gy in stroke], ink, max(0.8, 0.9 * k)))
    return "".join(items)


def stop_slow(cx, cy, r, face):
    if face == "stop":
        return poly(octagon(cx, cy, r), RED, WHITE, max(1.5, r * 0.12)) + word("STOP", cx, cy, r * 1.25, WHITE)
    return poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], ORANGE_SIGN, BLACK, max(1.5, r * 0.12)) + \
        word("SLOW", cx, cy, r * 0.95, BLACK)


def pictogram(cx, cy, r, kind, ink=BLACK):
    """Black symbols of the warning signs (worker, flagger, lane ends, two-way traffic)."""
    s = r / 30.0
    items = []
    if kind == "worker":
        items.append(circle(cx + 2 * s, cy - 13 * s, 3.6 * s, ink))
        items.append(line(cx + 1 * s, cy - 9 * s, cx - 3 * s, cy + 4 * s, ink, 4 * s))
        items.append(line(cx - 3 * s, cy + 4 * s, cx - 9 * s, cy + 14 * s, ink, 3.6 * s))
        items.append(line(cx - 3 * s, cy + 4 * s, cx + 3 * s, cy + 14 * s, ink, 3.6 * s))
        items.append(line(cx, cy - 6 * s, cx + 9 * s, cy + 2 * s, ink, 3 * s))
        items.append(line(cx + 12 * s, cy - 6 * s, cx + 6 * s, cy + 12 * s, ink, 2.5 * s))
        items.append(poly([(cx + 2 * s, cy + 11 * s), (cx + 12 * s, cy + 13 * s), (cx + 8 * s, cy + 16 * s)], ink))
        items.append(ellipse(cx - 12 * s, cy + 15 * s, 6 * s, 2.5 * s, ink))
    elif kind == "flagger":
        items.append(circle(cx - 3 * s, cy - 13 * s, 3.6 * s, ink))
        items.append(line(cx - 3 * s, cy - 9 * s, cx - 3 * s, cy + 4 * s, ink, 4.5 * s))
        items.append(line(cx - 3 * s, cy + 4 * s, cx - 8 * s, cy + 15 * s, ink, 3.6 * s))
        items.append(line(cx - 3 * s, cy + 4 * s, cx + 2 * s, cy + 15 * s, ink, 3.6 * s))
        items.append(line(cx - 3 * s, cy - 6 * s, cx + 7 * s, cy - 8 * s, ink, 3 * s))
        items.append(line(cx + 7 * s, cy - 20 * s, cx + 7 * s, cy + 4 * s, ink, 2 * s))
        items.append(poly([(cx + 7 * s, cy - 20 * s), (cx + 16 * s, cy - 17 * s), (cx + 7 * s, cy - 13 * s)], ink))
    elif kind == "laneends":
        items.append(line(cx - 9 * s, cy + 16 * s, cx - 9 * s, cy - 16 * s, ink, 4 * s))
        items.append(polyline([(cx + 9 * s, cy + 16 * s), (cx + 9 * s, cy + 2 * s), (cx - 2 * s, cy - 10 * s),
                               (cx - 2 * s, cy - 16 * s)], ink, 4 * s))
        items.append(line(cx, cy + 16 * s, cx, cy + 10 * s, ink, 2.5 * s))
        items.append(line(cx, cy + 4 * s, cx, cy - 2 * s, ink, 2.5 * s))
    elif kind == "twoway":
        items.append(line(cx - 6 * s, cy + 16 * s, cx - 6 * s, cy - 8 * s, ink, 3.6 * s))
        items.append(poly([(cx - 12 * s, cy - 6 * s), (cx - 6 * s, cy - 17 * s), (cx, cy - 6 * s)], ink))
        items.append(line(cx + 6 * s, cy - 16 * s, cx + 6 * s, cy + 8 * s, ink, 3.6 * s))
        items.append(poly([(cx, cy + 6 * s), (cx + 6 * s, cy + 17 * s), (cx + 12 * s, cy + 6 * s)], ink))
    return group(items)


def warning_sign(x, y, size=60, kind="worker", color=ORANGE_SIGN, flags=False, fallen=False, post_h=70,
                 permanent=False):
    """A diamond warning sign on a portable stand whose feet stand at (x, y); a permanent one (the road's
    everyday signing) stands higher, on a wooden post driven into the ground instead, with no stand legs."""
    items = [ellipse(x, y, size * 0.55, 4, "#000000", opacity=0.25)]
    if fallen:
        items.append(line(x - size * 0.6, y - 3, x + size * 0.6, y - 1, "#5d5d5d", 4))
        items.append(poly([(x - size * 0.9, y - 4), (x - size * 0.1, y - 14), (x + size * 0.7, y - 4),
                           (x - size * 0.1, y + 4)], color, BLACK, 2))
        return group(items)
    if permanent:
        post_h *= 1.4  # the road's own signs stand higher than a work-zone stand holds them
    top = y - post_h - size * 0.7
    cx, cy, r = x, top + size * 0.7, size * 0.7
    if permanent:
        items.append(rect(x - size * 0.15, cy, size * 0.3, y - cy, "#7a5a32", BLACK, 1.5))
    else:
        items.append(line(x, y, x, cy, "#5d5d5d", 4))
        items.append(line(x - size * 0.5, y, x, y - post_h * 0.45, "#5d5d5d", 3.5))
        items.append(line(x + size * 0.5, y, x, y - post_h * 0.45, "#5d5d5d", 3.5))
    items.append(poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], color, BLACK, 3))
    items.append(poly([(cx, cy - r + 6), (cx + r - 6, cy), (cx, cy + r - 6), (cx - r + 6, cy)], "none", BLACK, 1.5))
    items.append(pictogram(cx, cy, r * 0.62, kind))
    if flags:
        for side in (-1, 1):
            fx, fy = cx + side * r * 0.72, cy - r * 0.72
            items.append(line(cx + side * r * 0.35, cy - r * 0.35, fx, fy - 8, "#444444", 2))
            items.append(poly([(fx, fy - 8), (fx + side * 14, fy - 3), (fx, fy + 4)], "#f04e23"))
    return group(items)


def cone(x, y, h=34, bands=True, fallen=False):
    """A traffic cone standing on (x, y)."""
    w = h * 0.62
    items = [ellipse(x, y, w * 0.6, h * 0.09, "#000000", opacity=0.25)]
    if fallen:
        items.append(poly([(x - h * 0.55, y - 2), (x + h * 0.45, y - w * 0.35), (x + h * 0.45, y + w * 0.2)], ORANGE,
                          "#9a3a0a", 1))
        return group(items)
    items.append(rect(x - w * 0.6, y - h * 0.1, w * 1.2, h * 0.1, "#3a3a3a"))
    items.append(poly([(x - w * 0.46, y - h * 0.1), (x - w * 0.09, y - h), (x + w * 0.09, y - h),
                       (x + w * 0.46, y - h * 0.1)], ORANGE, "#9a3a0a", 1))
    if bands:
        for top, bottom in ((0.2, 0.36), (0.44, 0.54)):
            yt, yb = y - h * (1 - top), y - h * (1 - bottom)
            wt = w * (0.09 + 0.37 * top)
            wb = w * (0.09 + 0.37 * bottom)
            items.append(poly([(x - wt, yt), (x + wt, yt), (x + wb, yb), (x - wb, yb)], "#f7f7f7"))
    return group(items)


def drum(x, y, h=46, fallen=False):
    w = h * 0.5
    items = [ellipse(x, y, w * 0.75, h * 0.08, "#000000", opacity=0.25)]
    if fallen:
        items.append(rect(x - h * 0.5, y - w * 0.9, h, w * 0.9, ORANGE, "#9a3a0a", 1, rx=4))
        return group(items)
    items.append(rect(x - w * 0.62, y - h * 0.06, w * 1.24, h * 0.06, BLACK))
    items.append(rect(x - w * 0.5, y - h, w, h * 0.94, ORANGE, "#9a3a0a", 1, rx=3))
    for k in range(2):
        items.append(rect(x - w * 0.5, y - h + h * (0.18 + 0.3 * k), w, h * 0.14, "#f7f7f7"))
    return group(items)


def channelizers(points, device, h):
    items = []
    for px, py in sorted(points, key=lambda p: p[1]):
        items.append(cone(px, py, h) if device == "cone" else drum(px, py, h))
    return group(items)


def ladder(x1, y1, x2, y2, width=22, color="#c9a227", rungs=None):
    """A ladder from its foot (x1, y1) to its top (x2, y2), drawn side-on."""
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    nx, ny = -uy * width / 2, ux * width / 2
    items = [line(x1 + nx, y1 + ny, x2 + nx, y2 + ny, color, 5), line(x1 - nx, y1 - ny, x2 - nx, y2 - ny, color, 5)]
    count = rungs or max(2, int(length / 24))
    for k in range(1, count + 1):
        t = k / (count + 1)
        px, py = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        items.append(line(px + nx, py + ny, px - nx, py - ny, color, 3.5))
    return group(items)


def excavator(x, y, facing=1, boom="raised", scale=1.0):
    """A tracked excavator whose tracks rest on (x, y)."""
    s, f = scale, facing

    def P(px, py):
        return (x + px * s * f, y + py * s)

    items = [ellipse(x, y, 90 * s, 6 * s, "#000000", opacity=0.25)]
    items.append(poly([P(-80, 0), P(80, 0), P(90, -14), P(80, -28), P(-80, -28), P(-90, -14)], "#2f2f2f"))
    for k in range(-3, 4):
        items.append(circle(P(k * 24, -14)[0], P(k * 24, -14)[1], 8 * s, "#5a5a5a"))
    items.append(poly([P(-70, -30), P(60, -30), P(60, -70), P(-70, -70)], HAT_YELLOW, BLACK, 1.5))
    items.append(poly([P(-10, -70), P(50, -70), P(50, -118), P(0, -118)], HAT_YELLOW, BLACK, 1.5))
    items.append(poly([P(5, -110), P(44, -110), P(44, -78), P(5, -78)], "#9fd3ea", BLACK, 1.5))
    if boom == "raised":
        joints = [P(50, -64), P(130, -150), P(190, -90)]
    elif boom == "dig":
        joints = [P(50, -64), P(150, -120), P(200, 30)]
    else:
        joints = [P(50, -64), P(150, -110), P(210, -40)]
    items.append(polyline(joints, HAT_YELLOW, 16 * s))
    items.append(polyline(joints, BLACK, 2))
    bx, by = joints[-1]
    items.append(poly([(bx, by), (bx + 30 * s * f, by + 4 * s), (bx + 26 * s * f, by + 34 * s),
                       (bx - 4 * s * f, by + 26 * s)], "#3b3b3b"))
    return group(items)


def pickup(x, y, facing=1, color="#e8e8e8", beacon=True, plaque=False, scale=1.0):
    s, f = scale, facing

    def P(px, py):
        return (x + px * s * f, y + py * s)

    items = [ellipse(x, y, 70 * s, 5 * s, "#000000", opacity=0.25)]
    items.append(poly([P(-70, -12), P(70, -12), P(70, -40), P(25, -40), P(12, -66), P(-30, -66), P(-40, -40),
                       P(-70, -40)], color, BLACK, 1.5))
    items.append(poly([P(-26, -60), P(8, -60), P(18, -42), P(-34, -42)], "#9fd3ea", BLACK, 1))
    for wx in (-45, 45):
        items.append(circle(P(wx, -10)[0], P(wx, -10)[1], 12 * s, "#232323"))
        items.append(circle(P(wx, -10)[0], P(wx, -10)[1], 5 * s, "#9a9a9a"))
    if beacon:
        items.append(rect(min(P(-14, -74)[0], P(-2, -74)[0]), y - 74 * s, 12 * s, 8 * s, HAT_YELLOW, BLACK, 1))
    if plaque:
        px = min(P(-66, -56)[0], P(-24, -56)[0])
        items.append(rect(px, y - 96 * s, 42 * s, 22 * s, ORANGE_SIGN, BLACK, 2))
        items.append(rect(px + 6 * s, y - 88 * s, 30 * s, 6 * s, BLACK))
        items.append(line(P(-45, -74)[0], y - 74 * s, P(-45, -66)[0], y - 66 * s, "#444", 3))
    return group(items)


def dump_truck(x, y, facing=1, scale=1.0):
    s, f = scale, facing

    def P(px, py):
        return (x + px * s * f, y + py * s)

    items = [ellipse(x, y, 95 * s, 6 * s, "#000000", opacity=0.25)]
    items.append(poly([P(-90, -20), P(40, -20), P(40, -80), P(-95, -80)], "#c0392b", BLACK, 1.5))
    items.append(poly([P(44, -20), P(95, -20), P(95, -55), P(80, -84), P(44, -84)], "#c0392b", BLACK, 1.5))
    items.append(poly([P(52, -78), P(78, -78), P(88, -58), P(52, -58)], "#9fd3ea", BLACK, 1))
    for wx in (-62, -30, 70):
        items.append(circle(P(wx, -14)[0], P(wx, -14)[1], 14 * s, "#232323"))
        items.append(circle(P(wx, -14)[0], P(wx, -14)[1], 6 * s, "#9a9a9a"))
    return group(items)


def arrow_board(x, y, mode="caution"):
    """A trailer-mounted arrow board whose wheels stand on (x, y); mode caution, bar or arrow."""
    items = [ellipse(x, y, 46, 5, "#000000", opacity=0.25)]
    items.append(rect(x - 34, y - 22, 68, 10, "#3a3a3a"))
    items.append(circle(x - 18, y - 9, 9, "#222"))
    items.append(circle(x + 18, y - 9, 9, "#222"))
    items.append(line(x, y - 22, x, y - 48, "#3a3a3a", 6))
    items.append(rect(x - 52, y - 104, 104, 56, "#151515", "#555", 2, rx=3))
    lamps = []
    if mode == "caution":
        lamps = [(-42, -96), (42, -96), (-42, -56), (42, -56)]
    elif mode == "bar":
        lamps = [(-42 + 14 * k, -76) for k in range(7)]
    elif mode == "arrow":
        lamps = [(-42 + 12 * k, -76) for k in range(7)] + [(18, -92), (30, -84), (18, -60), (30, -68)]
    elif mode == "double":
        lamps = [(-30 + 12 * k, -76) for k in range(6)] + [(-30, -88), (-42, -76), (-30, -64), (30, -88),
                                                          (42, -76), (30, -64)]
    for lx, ly in lamps:
        items.append(circle(x + lx, y + ly, 5, "#ffcc33"))
    return group(items)


def barricade(x, y, w=70, rails=1):
    items = [ellipse(x, y, w * 0.55, 4, "#000000", opacity=0.25)]
    items.append(line(x - w * 0.4, y, x - w * 0.32, y - 44, "#8a8a8a", 4))
    items.append(line(x + w * 0.4, y, x + w * 0.32, y - 44, "#8a8a8a", 4))
    for k in range(rails):
        top = y - 48 + k * 16
        items.append(rect(x - w / 2, top, w, 11, WHITE, BLACK, 1))
        for j in range(5):
            sx = x - w / 2 + j * w / 5
            items.append(poly([(sx + 2, top + 11), (sx + 8, top), (sx + 14, top), (sx + 8, top + 11)], ORANGE))
    return group(items)


def light_tower(x, y, lit=True):
    items = [ellipse(x, y, 40, 5, "#000000", opacity=0.25)]
    items.append(rect(x - 30, y - 30, 60, 22, HAT_YELLOW, BLACK, 1.5))
    items.append(circle(x - 18, y - 8, 8, "#222"))
    items.append(circle(x + 18, y - 8, 8, "#222"))
    items.append(line(x, y - 30, x, y - 150, "#8a8a8a", 5))
    for k, dx in enumerate((-22, 0, 22)):
        items.append(rect(x + dx - 9, y - 166, 18, 14, "#333", "#999", 1))
        if lit:
            items.append(circle(x + dx, y - 159, 5, "#fff7c2"))
    if lit:
        items.append(poly([(x - 40, y - 152), (x + 40, y - 152), (x + 120, y + 10), (x - 120, y + 10)], "#fff3a0",
                          opacity=0.18))
    return group(items)


def compressor(x, y):
    items = [ellipse(x, y, 40, 5, "#000000", opacity=0.25)]
    items.append(rect(x - 36, y - 46, 72, 34, HAT_YELLOW, BLACK, 1.5, rx=6))
    items.append(circle(x - 16, y - 9, 9, "#222"))
    items.append(circle(x + 16, y - 9, 9, "#222"))
    for k in range(4):
        items.append(line(x - 24 + k * 10, y - 40, x - 24 + k * 10, y - 20, "#8a6a00", 2))
    return group(items)


def spoil_pile(x_left, x_right, y, height, color=SOIL, rocks=True):
    """A mound of excavated soil between x_left and x_right resting on y."""
    mid = (x_left + x_right) / 2
    items = [path(f"M {fmt(float(x_left))} {fmt(float(y))} Q {fmt(float(mid))} {fmt(float(y - height * 2))} "
                  f"{fmt(float(x_right))} {fmt(float(y))} Z", color, SOIL_DARK, 2)]
    if rocks:
        for k in range(5):
            rx = x_left + (x_right - x_left) * (0.2 + 0.15 * k)
            items.append(ellipse(rx, y - height * (0.3 + 0.1 * (k % 3)), 7, 5, "#8c7a66", "#5e4e3c", 1))
    return group(items)


def pipe_stack(x, y, radius=22, rows=2, chocks=True):
    items = []
    count = rows + 1
    for row in range(rows):
        for k in range(count - row):
            cx = x + radius + k * radius * 2 + row * radius
            cy = y - radius - row * radius * 1.72
            items.append(circle(cx, cy, radius, "#4f7fa6", "#274a66", 2))
            items.append(circle(cx, cy, radius * 0.55, "#1d3347"))
    if chocks:
        items.append(poly([(x - 10, y), (x + 6, y), (x + 6, y - 16)], LUMBER, BLACK, 1))
        end = x + count * radius * 2
        items.append(poly([(end + 10, y), (end - 6, y), (end - 6, y - 16)], LUMBER, BLACK, 1))
    return group(items)


def guardrail(x1, x2, top, floor, mid=True, toe=False, posts=4):
    items = []
    height = floor - top
    for k in range(posts):
        px = x1 + (x2 - x1) * k / (posts - 1)
        items.append(line(px, floor, px, top, LUMBER, 5))
    items.append(line(x1, top, x2, top, LUMBER, 6))
    if mid:
        items.append(line(x1, top + height / 2, x2, top + height / 2, LUMBER, 5))
    if toe:
        items.append(rect(x1, floor - 9, x2 - x1, 9, PLYWOOD_DARK))
    return group(items)


def rebar_dowels(x1, x2, base, height, count, caps="all", bent=False):
    items = []
    for k in range(count):
        px = x1 + (x2 - x1) * k / (count - 1)
        if bent:
            items.append(polyline([(px, base), (px, base - height * 0.55), (px + 22, base - height * 0.55)], REBAR, 6))
            continue
        items.append(line(px, base, px, base - height, REBAR, 6))
        capped = caps == "all" or (caps == "some" and k % 2 == 0)
        if capped:
            items.append(path(f"M {fmt(px - 11)} {fmt(base - height + 2)} Q {fmt(float(px))} {fmt(base - height - 22)} "
                              f"{fmt(px + 11)} {fmt(base - height + 2)} Z", ORANGE, "#9a3a0a", 1.5))
        else:
            items.append(circle(px, base - height, 3.5, "#5e2f16"))
    return group(items)


def shadow_box(items, w, h, color="#000000", opacity=0.0):
    return items
