"""Trench minigames: excavations drawn in section, with the plan as a top-down schematic."""

from catalogue import Minigame, box, shows
from figures import *
from traffic import plan_device

AIR = "#d8eef8"
FAR_WALL = "#b8894f"


def blueprint(w, h):
    items = [rect(0, 0, w, h, BLUEPRINT)]
    for k in range(0, w, 40):
        items.append(line(k, 0, k, h, BLUEPRINT_GRID, 1, cap="butt"))
    for k in range(0, h, 40):
        items.append(line(0, k, w, k, BLUEPRINT_GRID, 1, cap="butt"))
    return items


def hatch(x, y, w, h, step=16):
    items = [rect(x, y, w, h, "none", PLAN_INK, 2)]
    k = 0
    while k < w + h:
        x1, y1 = x + max(0, k - h), y + min(h, k)
        x2, y2 = x + min(w, k), y + max(0, k - w)
        items.append(line(x1, y1, x2, y2, PLAN_INK, 1))
        k += step
    return items


# --- Phase 1: a 6 ft trench seen along its length, held by aluminum hydraulic shores ----------------------
P1_GROUND, P1_FLOOR = 300, 600


def p1_scene(w, h):
    items = [rect(0, 0, w, h, SKY), rect(0, P1_GROUND, w, h - P1_GROUND, SOIL)]
    items.append(rect(0, P1_GROUND - 14, w, 14, GRASS))
    items.append(spoil_pile(420, 860, P1_GROUND - 10, 34, rocks=False))
    items.append(excavator(1090, P1_GROUND - 12, facing=-1, boom="raised", scale=0.75))
    items.append(rect(80, P1_GROUND, 1120, P1_FLOOR - P1_GROUND, FAR_WALL))
    for k in range(6):
        items.append(line(90, P1_GROUND + 40 + k * 45, 1190, P1_GROUND + 52 + k * 45, "#a57a45", 3, opacity=0.6))
    items.append(rect(80, P1_FLOOR, 1120, 24, SOIL_DARK))
    items.append(rect(80, P1_FLOOR + 10, 1120, 8, "#b9b0a0"))
    return items


def p1_plan(w, h):
    items = blueprint(w, h)
    items += hatch(80, 300, 1120, 120, 40)
    items.append(rect(80, 300, 1120, 120, "none", PLAN_INK, 4))
    items.append(polyline([(420, 260), (860, 260)], PLAN_INK, 2))
    return items


def shore(cylinders):
    def draw(w, h):
        items = [rect(w / 2 - 9, 0, 18, h, "#c5ccd3", STEEL_DARK, 2)]
        for k in range(cylinders):
            cy = h * (k + 1) / (cylinders + 1)
            items.append(circle(w / 2, cy, 17, "#2b6fb3", BLACK, 2))
            items.append(circle(w / 2, cy, 7, "#9fc3e6"))
        return items
    return shows(draw, lambda w, h: [("hydraulic shore", w / 2, h)] + [("shore cylinder", w / 2, h * (k + 1) /
                                                                         (cylinders + 1)) for k in range(cylinders)])


def shore_plan(cylinders):
    def draw(w, h):
        items = []
        for x in (85, 465):
            items.append(rect(x - 6, 40, 12, 120, PLAN_INK))
            for k in range(cylinders):
                cy = 40 + 120 * (k + 1) / (cylinders + 1)
                items.append(circle(x, cy, 9, PLAN_ACCENT))
        return items
    return shows(draw, lambda w, h: [e for x in (85, 465) for e in [("hydraulic shore", x, 160)] + [
        ("shore cylinder", x, 40 + 120 * (k + 1) / (cylinders + 1)) for k in range(cylinders)]])


def p1_ladder(top_y=0, lying=False):
    def draw(w, h):
        if lying:
            return [ladder(5, 140, 135, 140, 20)]
        return [ladder(40, h, 95, top_y, 24)]
    return shows(draw, lambda w, h: [("ladder", 70 if lying else 67, 140 if lying else h)])


def with_ladder(draw, extra):
    """The ladder drawn by `draw` with more on top: what the plan sees of it stays the same."""
    return shows(lambda w, h: draw(w, h) + extra, draw.elements)


def ladder_symbol(w, h):
    return [rect(20, 10, 18, 100, "none", PLAN_ACCENT, 3), rect(w - 38, 10, 18, 100, "none", PLAN_ACCENT, 3)] + [
        line(29, 20 + 20 * k, w - 29, 20 + 20 * k, PLAN_ACCENT, 3) for k in range(5)]


shows(ladder_symbol, lambda w, h: [("ladder", w / 2, h / 2)])


def trench_worker(feet, height, x=125, **kwargs):
    return lambda w, h: [worker(x, feet, height, **kwargs)]


def phase1(sheet):
    game = Minigame(sheet, "TRENCH", 1, "AllAvailable_Order",
                    "Sewer lateral in a 6 ft deep trench in Type B soil, held by aluminum hydraulic shores; seen "
                    "along the trench.",
                    "Descarga de drenaje en una zanja de 6 pies de hondo en suelo tipo B, con puntales hidráulicos "
                    "de aluminio; vista a lo largo de la zanja.", p1_scene, p1_plan)
    image = {"name": "ShorePlan", **box(300, 260, 540, 200)}
    layouts = [("TwoCylinders", 2), ("ThreeCylinders", 3)]
    for name, x in (("ShoreWest", 335), ("ShoreEast", 715)):
        part = game.part(name, box(x, P1_GROUND, 100, P1_FLOOR - P1_GROUND), plan_image=image)
        for label, count in layouts:
            part.match(f"{name}{label}", shore(count), (f"Shores{label}", shore_plan(count)), issue_type="Plans")
        for index, (label, count) in enumerate(layouts):
            other_label, other_count = layouts[1 - index]
            en = (f"This shore has {count} hydraulic cylinders, but the shoring plan taken from the manufacturer's "
                  f"tabulated data calls for {other_count}. Shores must be installed exactly as that data specifies.")
            es = (f"Este puntal tiene {count} cilindros hidráulicos, pero el plan de apuntalamiento, sacado de las "
                  f"tablas del fabricante, pide {other_count}. Los puntales se instalan tal como dicen esas tablas.")
            part.issue(f"{name}{label}Instead", shore(count), "Plans",
                       [((f"Shores{other_label}", shore_plan(other_count)), en, es, "29 CFR 1926.652(c)(2)")],
                       kind="sprite")

    ladder_piece = ("LadderSymbol", ladder_symbol, box(140, 300, 120, 120))
    ladder_part = game.part("Ladder", box(130, 150, 140, 450))
    ladder_part.match("LadderThreeFeetAbove", p1_ladder(0), ladder_piece, kind="objects", issue_type="Safety")
    ladder_part.match("LadderTiedOff", with_ladder(p1_ladder(0), [line(78, 150, 60, 158, "#333", 3)]),
                      ladder_piece, kind="objects", issue_type="Safety")
    ladder_part.issue("LadderTooShort", p1_ladder(190), "Safety", [(
        ladder_piece, "The ladder stops below the top of the trench. A ladder used to reach the surface must stick "
        "out at least 3 ft above the landing.",
        "La escalera no llega arriba de la zanja. Una escalera para salir debe sobresalir por lo menos 3 pies "
        "arriba del borde.", "29 CFR 1926.1053(b)(1)")], kind="objects")
    ladder_part.issue("LadderOnTheSurface", p1_ladder(lying=True), "Safety", [(
        ladder_piece, "The ladder is lying up on the surface, so the crew has no way out. Trenches 4 ft deep or more "
        "need a ladder, ramp or stairway within 25 ft of travel of every worker.",
        "La escalera está tirada arriba y la cuadrilla no tiene por dónde salir. En zanjas de 4 pies o más debe "
        "haber escalera, rampa o escalón a no más de 25 pies de cada trabajador.", "29 CFR 1926.651(c)(2)")],
        kind="objects")

    worker_part = game.part("Worker", box(450, 320, 250, 280), links=("PipeSection",))
    worker_part.match("Shoveling", trench_worker(278, 240, arms="work", tool="shovel"), kind="outOfPlan",
                      issue_type="PPE")
    worker_part.match("PipeSection", trench_worker(278, 240, arms="out", facing=1), kind="outOfPlan",
                      issue_type="PPE")
    worker_part.issue("NoHardHat", trench_worker(278, 240, arms="work", tool="shovel", hat=None), "PPE", [(
        None, "The worker in the trench has no hard hat, with soil, tools and the excavator bucket working above "
        "him. Where heads can be hit by falling objects, protective helmets are required.",
        "El trabajador en la zanja no trae casco, con tierra, herramienta y el cucharón trabajando arriba de él. "
        "Donde pueden caer objetos, el casco es obligatorio.", "29 CFR 1926.100(a)")])
    worker_part.issue("SawWithoutGlasses", trench_worker(278, 240, arms="work", tool="saw"), "PPE", [(
        None, "The worker is cutting pipe with a saw and no safety glasses. Eye protection is required wherever "
        "flying particles can hit the eyes.",
        "El trabajador está cortando tubo con la sierra y sin lentes de seguridad. Donde saltan partículas se "
        "requiere protección para los ojos.", "29 CFR 1926.102(a)(1)")])

    def pipe_run(coupling):
        def draw(w, h):
            items = [rect(0, h - 18, w, 18, "#c9b38a"), rect(10, h - 58, w - 20, 42, "#2f7d4f", BLACK, 2, rx=20)]
            if coupling:
                items.append(rect(w / 2 - 20, h - 64, 40, 54, "#24603d", BLACK, 2, rx=6))
            return items
        return draw

    pipe = game.linked_part("PipeSection", box(820, 500, 330, 100))
    pipe.match("PipeOnBedding", pipe_run(False), kind="outOfPlan", issue_type="Plans")
    pipe.match("PipeWithCoupling", pipe_run(True), kind="outOfPlan", issue_type="Plans")
    return game


# --- Phase 2: an 8 ft trench in section with a trench box ------------------------------------------------
P2_GROUND, P2_FLOOR, P2_LEFT, P2_RIGHT = 260, 660, 480, 800


def p2_scene(w, h):
    items = [rect(0, 0, w, h, SKY), rect(0, P2_GROUND, w, h - P2_GROUND, SOIL), rect(0, P2_GROUND - 12, w, 12, GRASS)]
    items.append(rect(P2_LEFT, P2_GROUND - 12, P2_RIGHT - P2_LEFT, P2_FLOOR - P2_GROUND + 12, FAR_WALL))
    items.append(rect(P2_LEFT, P2_FLOOR, P2_RIGHT - P2_LEFT, 20, SOIL_DARK))
    for k in range(8):
        items.append(line(0, P2_GROUND + 30 + 48 * k, P2_LEFT, P2_GROUND + 40 + 48 * k, SOIL_DARK, 2, opacity=0.4))
        items.append(line(P2_RIGHT, P2_GROUND + 30 + 48 * k, w, P2_GROUND + 40 + 48 * k, SOIL_DARK, 2, opacity=0.4))
    return items


def p2_plan(w, h):
    items = blueprint(w, h)
    items.append(rect(P2_LEFT, 40, P2_RIGHT - P2_LEFT, 640, "none", PLAN_INK, 4))
    items.append(rect(P2_LEFT + 20, 200, P2_RIGHT - P2_LEFT - 40, 300, "none", PLAN_INK, 3))
    items.append(line(P2_LEFT + 20, 200, P2_RIGHT - 20, 500, PLAN_INK, 1.5))
    items.append(line(P2_RIGHT - 20, 200, P2_LEFT + 20, 500, PLAN_INK, 1.5))
    return items


def bank_pipes(w, h):
    return [pipe_stack(60, h - 6, 28, rows=2)]


shows(bank_pipes, lambda w, h: [("pipe stack", 144, h - 6)])


def bank_spoil(width_offset=0):
    return shows(lambda w, h: [spoil_pile(10, w - 10, h - 6, 55)], lambda w, h: [("spoil pile", w / 2, h - 6)])


def staging_plan(spoil_right):
    def draw(w, h):
        items = []
        left, right = (0, 330), (880, 1210)
        spoil_x, pipe_x = (right, left) if spoil_right else (left, right)
        items += hatch(spoil_x[0], 60, spoil_x[1] - spoil_x[0], 480, 20)
        for k in range(4):
            items.append(circle(pipe_x[0] + 60 + 70 * k, 300, 26, "none", PLAN_ACCENT, 3))
        return items
    left, right = (0, 330), (880, 1210)
    spoil_x, pipe_x = (right, left) if spoil_right else (left, right)
    return shows(draw, lambda w, h: [("spoil pile", (spoil_x[0] + spoil_x[1]) / 2, 300),
                                     ("pipe stack", pipe_x[0] + 165, 300)])


def trench_box(bottom=460, spreaders=2, color="#56708a"):
    def draw(w, h):
        items = [rect(6, 30, 30, bottom - 30, color, BLACK, 2), rect(w - 36, 30, 30, bottom - 30, color, BLACK, 2)]
        heights = [110, 330][:spreaders] if spreaders < 2 else [110, 330]
        if spreaders == 1:
            heights = [110]
        for y in heights:
            items.append(rect(36, y, w - 72, 14, "#d0d6dc", BLACK, 1.5))
        return items
    return shows(draw, lambda w, h: [("trench box", w / 2, bottom)])


def box_plan(w, h):
    return [rect(10, 10, w - 20, h - 20, "none", PLAN_ACCENT, 4)]


shows(box_plan, lambda w, h: [("trench box", w / 2, h / 2)])


def phase2(sheet):
    game = Minigame(sheet, "TRENCH", 2, "OneByOne",
                    "Storm drain in an 8 ft deep trench in Type C soil, the crew working inside a trench box; seen "
                    "in section.",
                    "Drenaje pluvial en una zanja de 8 pies de hondo en suelo tipo C, la cuadrilla trabajando dentro "
                    "de una caja de zanja; vista en corte.", p2_scene, p2_plan)
    image = {"name": "StagingPlan", **box(30, 60, 1220, 600)}
    plan_spoil_right = ("StagingSpoilRight", staging_plan(True))
    plan_spoil_left = ("StagingSpoilLeft", staging_plan(False))
    # Their tap areas keep clear of the pause button and the game timer along the top.
    banks = [("PipeBank", box(40, 120, 330, 140), box(40, 126, 330, 134), [bank_pipes, bank_spoil()]),
             ("SpoilBank", box(920, 80, 330, 180), box(926, 90, 324, 170), [bank_spoil(), bank_pipes])]
    layouts = [plan_spoil_right, plan_spoil_left]
    labels = [("Pipes", "Spoil"), ("Spoil", "Pipes")]
    for (name, where, tap, looks), names in zip(banks, labels):
        part = game.part(name, where, tap=tap, plan_image=image)
        for index in range(2):
            part.match(f"{name}{names[index]}", looks[index], layouts[index], issue_type="Plans")
        side = "left" if name == "PipeBank" else "right"
        side_es = "izquierdo" if side == "left" else "derecho"
        for index in range(2):
            what = names[index].lower()
            what_es = {"pipes": "los tubos", "spoil": "la tierra"}[what]
            should = {"pipes": "spoil", "spoil": "pipe"}[what]
            should_es = {"pipes": "la tierra", "spoil": "los tubos"}[what]
            en = (f"The {what} sit on the {side} bank, where the excavation plan puts the {should}. Stage spoil and "
                  f"material where the plan shows, so trucks and the crew use the side that was planned for them.")
            stayed_es = {"pipes": "quedaron", "spoil": "quedó"}[what]
            es = (f"{what_es.capitalize()} {stayed_es} del lado {side_es}, donde el plan de excavación pone "
                  f"{should_es}. Acomoda la tierra y el material donde marca el plan, para que camiones y cuadrilla "
                  f"usen el lado que se planeó.")
            part.issue(f"{name}{names[index]}Instead", looks[index], "Plans",
                       [(layouts[1 - index], en, es, "Excavation site plan")], kind="sprite")

    box_piece = ("TrenchBox", box_plan)
    tbox = game.part("TrenchBox", box(P2_LEFT, 200, 320, 470), tap=box(P2_LEFT, 570, 320, 100),
                     plan_image={"name": "TrenchBox", **box(P2_LEFT + 10, 190, 300, 320)})
    tbox.match("BoxSeated", trench_box(), box_piece, issue_type="Safety")
    tbox.match("BoxSeatedYellow", trench_box(color="#c9a227"), box_piece, issue_type="Safety")
    tbox.issue("DugBelowBox", trench_box(bottom=330), "Safety", [(
        box_piece, "The trench has been dug about 3 ft below the bottom of the box. Digging below a shield is "
        "allowed only up to 2 ft, and only if the shield is rated for the full depth and no soil is being lost "
        "from behind or below it.",
        "Escarbaron como 3 pies abajo de la caja. Solo se permite excavar hasta 2 pies abajo del escudo, y nada "
        "más si está diseñado para toda la profundidad y no se está saliendo tierra por atrás o por abajo.",
        "29 CFR 1926.652(g)(2)")], kind="sprite")
    tbox.issue("SpreaderRemoved", trench_box(spreaders=1), "Safety", [(
        box_piece, "The lower spreader has been taken out of the trench box. A shield must be used exactly as the "
        "manufacturer's tabulated data allow; a box missing a spreader is not the box that was rated.",
        "Le quitaron el separador de abajo a la caja. El escudo se usa tal como lo permiten las tablas del "
        "fabricante; una caja sin separador ya no es la caja que se aprobó.", "29 CFR 1926.652(c)(2)")],
        kind="sprite")

    def box_ladder(top=0, lying=False):
        def draw(w, h):
            if lying:
                return [ladder(-85, h - 6, 85, h - 6, 18)]
            return [ladder(65, h - 5, 45, top, 22)]
        return shows(draw, lambda w, h: [("ladder", 0 if lying else 55, h - 6)])

    ladder_piece = ("BoxLadder", ladder_symbol, box(650, 260, 120, 120))
    lad = game.part("Ladder", box(635, 90, 100, 575), tap=box(635, 92, 100, 300))
    lad.match("LadderInBox", box_ladder(20), ladder_piece, kind="objects", issue_type="Safety")
    lad.match("LadderInBoxTied", with_ladder(box_ladder(20), [line(47, 170, 75, 175, "#333", 3)]),
              ladder_piece, kind="objects", issue_type="Safety")
    lad.issue("LadderBelowTop", box_ladder(230), "Safety", [(
        ladder_piece, "The ladder ends below the top of the trench. A ladder used to climb out must extend at "
        "least 3 ft above the landing.",
        "La escalera termina abajo del borde de la zanja. Para salir, la escalera debe sobresalir por lo menos "
        "3 pies arriba del borde.", "29 CFR 1926.1053(b)(1)")], kind="objects")
    lad.issue("LadderOnTheFloor", box_ladder(lying=True), "Safety", [(
        ladder_piece, "The ladder is lying on the trench floor, so nobody can climb out in a hurry. In a trench 4 "
        "ft deep or more, a ladder, ramp or stairway must be within 25 ft of travel of every worker.",
        "La escalera está tirada en el fondo y nadie puede salir rápido. En zanjas de 4 pies o más, debe haber "
        "escalera, rampa o escalón a no más de 25 pies de cada trabajador.", "29 CFR 1926.651(c)(2)")],
        kind="objects")

    crew = game.part("Worker", box(520, 400, 110, 258), tap=box(520, 400, 110, 168), links=("TopAttendant",))
    crew.match("TopAttendant", trench_worker(256, 200, x=55, arms="work", tool="shovel"), kind="outOfPlan",
               issue_type="PPE")
    crew.match("Grading", trench_worker(256, 200, x=55, arms="down"), kind="outOfPlan", issue_type="PPE")
    crew.issue("NoHardHat", trench_worker(256, 200, x=55, arms="work", tool="shovel", hat=None), "PPE", [(
        None, "The worker inside the box has no hard hat, under pipe being lowered and spoil above. Protective "
        "helmets are required wherever objects can fall on the head.",
        "El trabajador dentro de la caja no trae casco, con tubo bajando y tierra arriba. El casco es obligatorio "
        "donde pueden caer objetos en la cabeza.", "29 CFR 1926.100(a)")])
    crew.issue("CuttingWithoutGlasses", trench_worker(256, 200, x=40, arms="work", tool="saw"), "PPE", [(
        None, "The worker is cutting pipe without safety glasses. Eye protection is required wherever flying "
        "particles can hit the eyes.",
        "El trabajador está cortando tubo sin lentes de seguridad. Se requiere protección para los ojos donde "
        "saltan partículas.", "29 CFR 1926.102(a)(1)")])

    top = game.linked_part("TopAttendant", box(370, 90, 110, 160), tap=box(370, 96, 110, 154))
    top.match("AttendantRadio", lambda w, h: [worker(50, h - 4, 140, tool="radio", arms="out", facing=1)],
              kind="outOfPlan", issue_type="Safety")
    top.match("AttendantWatching", lambda w, h: [worker(50, h - 4, 140, arms="down", facing=1)],
              kind="outOfPlan", issue_type="Safety")
    return game


# --- Phase 3: a 12 ft excavation in Type B soil, sloped or benched, beside a street ------------------------
P3_GROUND, P3_FLOOR = 250, 586


def p3_scene(w, h):
    items = [rect(0, 0, w, h, SKY), rect(0, P3_GROUND, w, h - P3_GROUND, SOIL), rect(0, P3_GROUND - 10, w, 10, GRASS)]
    items.append(rect(0, P3_GROUND - 12, 200, 14, ASPHALT))
    for k in range(6):
        items.append(line(0, P3_GROUND + 60 + 50 * k, w, P3_GROUND + 70 + 50 * k, SOIL_DARK, 2, opacity=0.3))
    items.append(rect(560, P3_GROUND, 160, P3_FLOOR - P3_GROUND, AIR))
    items.append(rect(540, P3_FLOOR, 200, 20, SOIL_DARK))
    return items


def p3_plan(w, h):
    items = blueprint(w, h)
    items.append(rect(0, 100, 190, 520, "none", PLAN_INK, 2))
    items.append(dashed(95, 110, 95, 610, PLAN_ACCENT, 3, 24, 16))
    items.append(rect(560, 120, 160, 480, "none", PLAN_INK, 4))
    return items


def slope_void(points, cracks=False, benched=False):
    def draw(w, h):
        items = [poly(points, AIR), polyline([p for p in points if p[1] < h], SOIL_DARK, 4)]
        if cracks:
            edge = points[0] if points[0][1] == 10 else points[-1]
            for k, dx in enumerate((-60, -40, -20)):
                x0 = min(max(edge[0] + dx * (-1 if edge[0] > w / 2 else 1), 8), w - 8)
                items.append(polyline([(x0, 4), (x0 + 6, 20), (x0 - 4, 34), (x0 + 5, 52)], "#3a2412", 4))
        return items
    return shows(draw, lambda w, h: [("benched side" if benched else "sloped side", w / 2, h)])


LEFT_SIMPLE = [(24, 10), (370, 10), (370, 346), (360, 346)]
LEFT_BENCHED = [(24, 10), (370, 10), (370, 346), (360, 346), (248, 346), (248, 234), (136, 234), (136, 122),
                (24, 122)]
LEFT_STEEP = [(192, 10), (370, 10), (370, 346), (360, 346)]


def mirror(points, w=370):
    return [(w - x, y) for x, y in points]


def slope_plan(benched):
    def draw(w, h):
        items = []
        for x0, x1 in ((24, 360), (520, 856)):
            if benched:
                for k in range(4):
                    x = x0 + (x1 - x0) * k / 3
                    items.append(line(x, 20, x, 500, PLAN_ACCENT, 3))
            else:
                items += hatch(x0, 20, x1 - x0, 480, 22)
        return items
    return shows(draw, lambda w, h: [("benched side" if benched else "sloped side", (x0 + x1) / 2, 260)
                                     for x0, x1 in ((24, 360), (520, 856))])


def phase3(sheet):
    game = Minigame(sheet, "TRENCH", 3, "AllAvialable_NoOrder",
                    "Water-main tie-in in a 12 ft deep excavation in Type B soil beside a 30 mph street: the sides "
                    "are sloped or benched instead of shored.",
                    "Conexión de una línea de agua en una excavación de 12 pies en suelo tipo B junto a una calle de "
                    "30 mph: los lados van en talud o escalonados en vez de apuntalados.", p3_scene, p3_plan)
    image = {"name": "SlopePlan", **box(200, 100, 880, 520)}
    layouts = [("Sloped", False), ("Benched", True)]
    shapes = {"LeftSlope": (LEFT_SIMPLE, LEFT_BENCHED), "RightSlope": (mirror(LEFT_SIMPLE), mirror(LEFT_BENCHED))}
    for name, x in (("LeftSlope", 200), ("RightSlope", 710)):
        side = "left" if name == "LeftSlope" else "right"
        side_es = "izquierdo" if side == "left" else "derecho"
        tap = box(x + 25, 256, 315, 214) if name == "LeftSlope" else box(x + 30, 256, 315, 214)
        part = game.part(name, box(x, 240, 370, 356), tap=tap, plan_image=image)
        for (label, benched), shape in zip(layouts, shapes[name]):
            part.match(f"{name}{label}", slope_void(shape, benched=benched), (f"Slopes{label}", slope_plan(benched)),
                       issue_type="Plans")
        for index, ((label, benched), shape) in enumerate(zip(layouts, shapes[name])):
            other_label, other_benched = layouts[1 - index]
            built = "benched" if benched else "cut as a plain slope"
            built_es = "escalonado" if benched else "en talud liso"
            planned = "benches" if other_benched else "a plain 1:1 slope"
            planned_es = "escalones" if other_benched else "un talud liso 1:1"
            en = (f"The {side} side is {built}, but the protective-system plan shows {planned} here. A sloping or "
                  f"benching system must be built to the configuration that was selected for it.")
            es = (f"El lado {side_es} está {built_es}, pero el plan del sistema de protección marca {planned_es} "
                  f"aquí. El talud o los escalones se construyen con la configuración que se escogió.")
            part.issue(f"{name}{label}Instead", slope_void(shape, benched=benched), "Plans",
                       [((f"Slopes{other_label}", slope_plan(other_benched)), en, es, "29 CFR 1926.652(b)")],
                       kind="sprite")
    game.parts[0].issue("LeftSlopeTooSteep", slope_void(LEFT_STEEP), "Safety", [(
        None, "The left side is cut at about 1/2:1, far steeper than Type B soil allows. In Type B soil the "
        "steepest slope for an excavation under 20 ft is 1:1 (45 degrees).",
        "El lado izquierdo está cortado como a 1/2:1, mucho más parado de lo que aguanta un suelo tipo B. En "
        "suelo tipo B, con menos de 20 pies de hondo, el talud más parado permitido es 1:1 (45 grados).",
        "29 CFR 1926 Subpart P, Appendix B, Table B-1")])
    game.parts[1].issue("RightSlopeCracking", slope_void(mirror(LEFT_SIMPLE), cracks=True), "Safety", [(
        None, "Tension cracks have opened along the top of the right slope while the crew works below. When the "
        "competent person finds signs of a possible cave-in, workers must be taken out until it is made safe.",
        "Se abrieron grietas arriba del talud derecho mientras la cuadrilla trabaja abajo. Cuando la persona "
        "competente ve señales de un posible derrumbe, hay que sacar a la gente hasta que sea seguro.",
        "29 CFR 1926.651(k)(2)")])

    def street(device, extra=None):
        shown = {"drum": "drum", "cone": "cone", "short": "cone"}[device]

        @lambda draw: shows(draw, lambda w, h: [(shown, 205, h - 10)])
        def draw(w, h):
            items = [pickup(70, h - 12, facing=1, beacon=False, color="#4a78c2", scale=0.8)]
            if device == "drum":
                items.append(drum(205, h - 10, 46))
            elif device == "cone":
                items.append(cone(205, h - 10, 40))
            else:
                items.append(cone(205, h - 10, 17, bands=False))
            if extra:
                items.append(extra)
            return items
        return draw

    # The plan marks the device that closes the street side of the excavation, where it stands.
    def edge_device(device):
        return (f"StreetEdge{device.capitalize()}",
                shows(lambda w, h: [plan_device(w / 2, h / 2, device)], lambda w, h: [(device, w / 2, h / 2)]),
                box(175, 170, 60, 60))

    edge = game.part("StreetEdge", box(0, 130, 240, 125))
    edge.match("DrumAtEdge", street("drum"), edge_device("drum"), kind="objects", issue_type="TCD")
    edge.match("ConeAtEdge", street("cone"), edge_device("cone"), kind="objects", issue_type="TCD")
    edge.issue("ShortCones", street("short"), "TCD", [(
        edge_device("cone"), "The street side of the excavation is marked with toy-sized cones about a foot tall. Cones must "
        "be at least 18 inches tall by day on low-speed streets, and at least 28 inches at night or on "
        "high-speed roads.",
        "El lado de la calle está marcado con conitos como de un pie de alto. Los conos deben medir por lo menos "
        "18 pulgadas de día en calles de baja velocidad, y 28 pulgadas de noche o en vías rápidas.",
        "MUTCD 2009, Section 6F.64")], kind="objects")
    edge.issue("NoVestByTraffic", street("drum", worker(165, 118, 95, vest=None, facing=-1)), "PPE", [(
        edge_device("drum"), "A worker stands at the street edge, next to passing cars, without a high-visibility vest. Anyone "
        "exposed to public traffic must wear a warning vest or other high-visibility garment.",
        "Un trabajador está parado a la orilla de la calle, junto a los carros, sin chaleco de alta visibilidad. "
        "Quien está expuesto al tráfico debe usar chaleco o ropa reflejante de alta visibilidad.",
        "29 CFR 1926.651(d)")], kind="objects")

    crew = game.part("Worker", box(540, 380, 100, 206), links=("Spotter",))
    crew.match("Spotter", trench_worker(204, 170, x=50, arms="work", tool="shovel"), kind="outOfPlan",
               issue_type="Safety")
    crew.match("Measuring", trench_worker(204, 170, x=50, arms="out"), kind="outOfPlan", issue_type="Safety")
    crew.issue("NoHardHat", trench_worker(204, 170, x=50, arms="work", tool="shovel", hat=None), "PPE", [(
        None, "The worker at the bottom has no hard hat while the excavator loads above him. Protective helmets "
        "are required wherever objects can fall on the head.",
        "El trabajador del fondo no trae casco mientras la excavadora carga arriba de él. El casco es obligatorio "
        "donde pueden caer objetos en la cabeza.", "29 CFR 1926.100(a)")])
    crew.issue("UnderTheBucket", lambda w, h: [poly([(24, 0), (76, 0), (70, 34), (30, 30)], "#3b3b3b"),
                                               line(50, 0, 50, -10, "#3b3b3b", 6)] +
               trench_worker(204, 170, x=50, arms="work", tool="shovel")(w, h), "Safety", [(
        None, "The excavator bucket hangs right over the worker's head. Nobody may stand underneath loads handled "
        "by lifting or digging equipment.",
        "El cucharón de la excavadora está justo arriba de la cabeza del trabajador. Nadie debe estar debajo de "
        "cargas que mueve el equipo de izaje o de excavación.", "29 CFR 1926.651(e)")])

    # The plan keeps the spoil pile set back from the edge, as the rule asks.
    spoil_piece = ("SpoilSetBack", shows(lambda w, h: hatch(10, 10, w - 20, h - 20, 14),
                                         lambda w, h: [("spoil pile", w / 2, h / 2)]), box(1126, 180, 150, 120))

    def pile(left, right, height, boulder=False):
        extra = lambda h: [circle(22, h - 22, 20, "#8c7a66", "#5e4e3c", 2)] if boulder else []
        return shows(lambda w, h: [spoil_pile(left, right, h - 4, height)] + extra(h),
                     lambda w, h: [("spoil pile", (left + right) / 2, h - 4)])

    spoil = game.part("Spoil", box(1056, 130, 224, 125))
    spoil.match("SpoilSetBack", pile(70, 215, 40), spoil_piece, kind="objects", issue_type="Safety")
    spoil.match("SpoilSetBackLow", pile(80, 220, 28), spoil_piece, kind="objects", issue_type="Safety")
    spoil.issue("SpoilAtTheEdge", pile(2, 190, 44), "Safety", [(
        spoil_piece, "The spoil pile starts right at the top of the slope. Excavated material must be kept at least 2 ft "
        "back from the edge, or held by a retaining device, so it can't roll or slide in.",
        "El montón de tierra empieza justo en la orilla del talud. La tierra excavada se deja por lo menos a 2 "
        "pies de la orilla, o se detiene con una barrera, para que no ruede ni se resbale adentro.",
        "29 CFR 1926.651(j)(2)")], kind="objects")
    spoil.issue("BoulderAtTheEdge", pile(70, 215, 40, boulder=True), "Safety", [(
        spoil_piece, "A boulder dug out of the hole sits at the very edge above the crew. Materials that could roll into "
        "the excavation must be kept at least 2 ft from the edge or held back.",
        "Una piedra grande que sacaron quedó en la mera orilla, arriba de la cuadrilla. Lo que pueda rodar hacia "
        "la excavación se deja por lo menos a 2 pies de la orilla o se detiene.", "29 CFR 1926.651(j)(2)")],
                kind="objects")

    spotter = game.linked_part("Spotter", box(640, 380, 100, 206))
    spotter.match("SpotterWithMeter", trench_worker(204, 170, x=50, arms="out", tool="meter", facing=-1),
                  kind="outOfPlan", issue_type="Safety")
    spotter.match("SpotterWithRadio", trench_worker(204, 170, x=50, arms="out", tool="radio", facing=-1),
                  kind="outOfPlan", issue_type="Safety")
    return game


def build(sheet):
    return [phase1(sheet), phase2(sheet), phase3(sheet)]
