"""Traffic-control minigames: a two-lane road seen from above, with people and devices standing on it."""

from catalogue import Minigame, box, shows
from figures import *

ROAD_TOP, CENTER, ROAD_BOTTOM, SHOULDER_BOTTOM = 250, 370, 490, 540
BACKGROUND = "TrafficControl/TrafficControlBackground"
PLAN_SOURCE = "Job traffic control plan"


def road_background(w, h):
    items = [rect(0, 0, w, h, GRASS), rect(0, 205, w, 45, SHOULDER), rect(0, ROAD_BOTTOM, w, 50, SHOULDER),
             rect(0, ROAD_TOP, w, ROAD_BOTTOM - ROAD_TOP, ASPHALT),
             line(0, ROAD_TOP + 5, w, ROAD_TOP + 5, LINE_WHITE, 4, cap="butt"),
             line(0, ROAD_BOTTOM - 5, w, ROAD_BOTTOM - 5, LINE_WHITE, 4, cap="butt"),
             line(0, CENTER - 3, w, CENTER - 3, LINE_YELLOW, 3, cap="butt"),
             line(0, CENTER + 3, w, CENTER + 3, LINE_YELLOW, 3, cap="butt")]
    for k in range(0, w, 160):
        items.append(ellipse(k + 40, 640, 30, 10, GRASS_DARK, opacity=0.5))
        items.append(ellipse(k + 110, 100, 26, 9, GRASS_DARK, opacity=0.5))
    return items


def traffic_arrows(items, ink, sw):
    for x in (60, 1160):
        items.append(line(x, 430, x + 70, 430, ink, sw))
        items.append(poly([(x + 70, 420), (x + 88, 430), (x + 70, 440)], ink))
        items.append(line(x + 88, 310, x + 18, 310, ink, sw))
        items.append(poly([(x + 18, 300), (x, 310), (x + 18, 320)], ink))


def plan_background(w, h):
    items = [rect(0, 0, w, h, BLUEPRINT)]
    for k in range(0, w, 40):
        items.append(line(k, 0, k, h, BLUEPRINT_GRID, 1, cap="butt"))
    for k in range(0, h, 40):
        items.append(line(0, k, w, k, BLUEPRINT_GRID, 1, cap="butt"))
    items += [line(0, ROAD_TOP, w, ROAD_TOP, PLAN_INK, 4), line(0, ROAD_BOTTOM, w, ROAD_BOTTOM, PLAN_INK, 4),
              line(0, 205, w, 205, PLAN_INK, 1.5), line(0, SHOULDER_BOTTOM, w, SHOULDER_BOTTOM, PLAN_INK, 1.5),
              dashed(0, CENTER, w, CENTER, PLAN_ACCENT, 3, 30, 20)]
    traffic_arrows(items, PLAN_INK, 4)
    # The work space as the plan draws it: a hatched box in the closed lane.
    items.append(rect(930, 392, 330, 92, "none", PLAN_INK, 2))
    for k in range(940, 1260, 24):
        items.append(line(k, 480, k + 20, 396, PLAN_INK, 1.2))
    return items


def town_overlay(w, h):
    items = [rect(0, 130, w, 60, "#c9c6bd"), line(0, 190, w, 190, "#9d9a91", 3)]
    for k, x in enumerate((40, 330, 620, 910, 1160)):
        colors = ("#d98b6a", "#e7d29b", "#9cb7d6", "#c9a0c9", "#a9c98f")
        items.append(rect(x, 30, 150, 90, colors[k % 5], "#5b4a3a", 2))
        items.append(poly([(x - 10, 34), (x + 75, -20), (x + 160, 34)], "#7a4b3a"))
        items.append(rect(x + 60, 70, 30, 50, "#6b4a2f"))
    for x in (250, 540, 830, 1100):
        items.append(circle(x, 640, 34, "#4f8a3c"))
        items.append(rect(x - 5, 660, 10, 30, "#6b4a2f"))
    items.append(rect(420, 560, 40, 160, "#c9c6bd"))
    return items


def rural_overlay(w, h):
    items = []
    for x in range(20, w, 90):
        items.append(line(x, 120, x, 190, "#8a6a45", 4))
    items.append(line(0, 140, w, 140, "#8a6a45", 2))
    items.append(line(0, 165, w, 165, "#8a6a45", 2))
    for x in (120, 420, 760, 1080):
        items.append(circle(x, 60, 42, "#4f8a3c"))
        items.append(rect(x - 6, 90, 12, 30, "#6b4a2f"))
    for x in range(0, w, 60):
        items.append(line(x, 600, x + 30, 720, "#d8c36a", 6, opacity=0.6))
    items.append(rect(1010, 560, 270, 160, "#9aa0a6"))
    items.append(rect(1010, 560, 270, 18, "#c9c6bd"))
    return items


def night_overlay(w, h):
    items = [rect(0, 0, w, h, NIGHT, opacity=0.62)]
    items.append(rect(0, 130, w, 60, "#3c3f52", opacity=0.7))
    for x in (150, 1180):
        items.append(line(x, 200, x, 60, "#6a6a6a", 6))
        items.append(line(x, 60, x + 40, 60, "#6a6a6a", 5))
        items.append(ellipse(x + 40, 200, 70, 24, "#fff3a0", opacity=0.16))
    items.append(ellipse(1100, 440, 190, 70, "#fff3a0", opacity=0.15))
    return items


def sign_part(kinds, flags=False, xs=(70,), fallen=(), color=ORANGE_SIGN, permanent=False):
    def draw(w, h):
        items = []
        for k, (x, kind) in enumerate(zip(xs, kinds)):
            items.append(warning_sign(x, h - 10, 56, kind, color=color, flags=flags, fallen=k in fallen, post_h=62,
                                      permanent=permanent))
        return items
    return shows(draw, lambda w, h: [(f"{kind} sign", x, h - 10) for x, kind in zip(xs, kinds)])


def plan_signs(xs, kinds):
    def draw(w, h):
        items = []
        for x, kind in zip(xs, kinds):
            cy = h - 40
            items.append(poly([(x, cy - 28), (x + 28, cy), (x, cy + 28), (x - 28, cy)], "none", PLAN_INK, 3))
            items.append(pictogram(x, cy, 17, kind, PLAN_INK))
            items.append(circle(x, h - 8, 4, PLAN_INK))
        return items
    return shows(draw, lambda w, h: [(f"{kind} sign", x, h - 8) for x, kind in zip(xs, kinds)])


def flagger_part(feet_y=205, **kwargs):
    def draw(w, h):
        extra = kwargs.pop("extra", None) if False else None
        items = []
        if kwargs.get("lamp"):
            items.append(circle(28, feet_y - 150, 16, "#fff7c2", "#9a9a9a", 2))
            items.append(line(28, feet_y - 134, 28, feet_y, "#8a8a8a", 3))
            items.append(ellipse(70, feet_y - 40, 70, 90, "#fff3a0", opacity=0.22))
        args = {k: v for k, v in kwargs.items() if k != "lamp"}
        items.append(worker(80, feet_y, 112, **args))
        return items
    return shows(draw, lambda w, h: [("flagger", 80, feet_y)])


def flagger_station(w, h):
    cx, cy = w / 2, h - 34
    return [circle(cx, cy, 24, "none", PLAN_INK, 3), line(cx - 6, cy + 14, cx - 6, cy - 16, PLAN_INK, 3),
            poly([(cx - 6, cy - 16), (cx + 12, cy - 10), (cx - 6, cy - 3)], PLAN_ACCENT)]


shows(flagger_station, lambda w, h: [("flagger", w / 2, h - 34)])


TAPER_POINTS = [(20 + 55 * k, 118 - 24.5 * k) for k in range(5)]
TANGENT_POINTS = [(20 + 85 * k, 40) for k in range(5)]
# The tangent's part reaches up into the open lane, so that a finger finds it: its row stands at its foot.
TANGENT_AREA = box(890, 300, 380, 100)
TANGENT_SCENE_POINTS = [(x, y + 52) for x, y in TANGENT_POINTS]


def devices(points, device, h):
    return shows(lambda w, hh: [channelizers(points, device, h)], lambda w, hh: [(device, x, y) for x, y in points])


def plan_channelizers(device):
    def draw(w, h):
        items = []
        # Taper devices start at x 640 (local 0) and the tangent at x 890 (local 250).
        for px, py in TAPER_POINTS:
            items.append(plan_device(px, py + 20, device))
        for px, py in TANGENT_POINTS:
            items.append(plan_device(250 + px, py + 10, device))
        items.append(polyline([(TAPER_POINTS[0][0], TAPER_POINTS[0][1] + 20), (TAPER_POINTS[-1][0],
                                TAPER_POINTS[-1][1] + 20), (250 + TANGENT_POINTS[-1][0], 50)], PLAN_INK, 1.5))
        return items
    return shows(draw, lambda w, h: [(device, x, y + 20) for x, y in TAPER_POINTS] +
                 [(device, 250 + x, y + 10) for x, y in TANGENT_POINTS])


def plan_device(x, y, device):
    if device == "cone":
        return poly([(x, y - 10), (x + 9, y + 7), (x - 9, y + 7)], PLAN_ACCENT, PLAN_INK, 1.5)
    return circle(x, y, 11, "none", PLAN_ACCENT, 3) + circle(x, y, 4, PLAN_ACCENT)


def crew(*workers, extra=None):
    def draw(w, h):
        items = list(extra(w, h)) if extra else []
        for x, kwargs in workers:
            items.append(worker(x, h - 6, 86, **kwargs))
        return items
    return draw


def valve_pit(w, h):
    return [rect(60, 58, 70, 30, "#2f2a24", SOIL_DARK, 2), spoil_pile(140, 210, 88, 12, rocks=False)]


def compressor_at(w, h):
    return [compressor(250, 88), line(214, 70, 150, 80, BLACK, 3)]


def shared_channelizers(game, cone_h, note_en, note_es):
    """Taper and tangent share one plan image: the plan's choice of cones or drums for the whole closure."""
    image = {"name": "Channelizers", **box(640, 340, 630, 160)}
    layouts = [("Cones", "cone", plan_channelizers("cone")), ("Drums", "drum", plan_channelizers("drum"))]
    parts = [("Taper", box(640, 360, 250, 140), TAPER_POINTS, "taper"),
             ("Tangent", TANGENT_AREA, TANGENT_SCENE_POINTS, "row along the work space")]
    for name, where, points, what in parts:
        part = game.part(name, where, plan_image=image)
        for label, device, piece in layouts:
            part.match(f"{name}{label}", devices(points, device, cone_h if device == "cone" else 40),
                       (f"Channelizers{label}", piece), issue_type="Plans")
        for index, (label, device, _) in enumerate(layouts):
            other_label, other_device, other_piece = layouts[1 - index]
            en = (f"The {what} is set with {device}s, but the traffic control plan calls for {other_device}s "
                  f"{note_en}. Set out the devices the plan shows.")
            es_device = {"cone": "conos", "drum": "tambos"}
            es_what = {"taper": "La transición", "row along the work space": "La hilera junto al área de trabajo"}[what]
            es = (f"{es_what} está puesta con {es_device[device]}, pero el plan de control de tráfico pide "
                  f"{es_device[other_device]} {note_es}. Pon los dispositivos que marca el plan.")
            part.issue(f"{name}{label}Instead", devices(points, device, cone_h if device == "cone" else 40), "Plans",
                       [((f"Channelizers{other_label}", other_piece), en, es, PLAN_SOURCE)], kind="sprite")


def phase1(sheet):
    game = Minigame(sheet, "TRAFFIC_CONTROL", 1, "AllAvialable_NoOrder",
                    "Water-valve repair on a 30 mph town street: one lane closed, a flagger holds traffic.",
                    "Reparación de una válvula de agua en una calle de 30 mph: un carril cerrado y un banderero "
                    "controla el tráfico.", town_overlay, plan_background, underlay=BACKGROUND)
    sign_plan = ("AdvanceSign", plan_signs((70,), ("worker",)))
    advance = game.part("AdvanceSign", box(110, 370, 140, 180), plan_image={"name": "AdvanceSign", **box(110, 370, 140, 180)})
    advance.match("WorkerSign", sign_part(("worker",)), sign_plan, issue_type="TCD")
    advance.match("WorkerSignFlags", sign_part(("worker",), flags=True), sign_plan, issue_type="TCD")
    advance.issue("SignBlownOver", sign_part(("worker",), fallen=(0,)), "TCD", [(
        sign_plan, "The advance warning sign is lying flat on the shoulder, so drivers reach the flagger with no "
        "warning. Stand it back up: a flagger station must have advance warning signs ahead of it.",
        "El letrero de advertencia está tirado en el acotamiento y los conductores llegan al banderero sin aviso. "
        "Levántenlo: toda estación de banderero lleva letreros de advertencia antes.", "MUTCD 2009, Section 6E.08")],
        kind="sprite")
    # Colour is not the only cue: the yellow sign is a permanent one, on a wooden post of its own.
    advance.issue("YellowSign", sign_part(("worker",), color="#f5d311", permanent=True), "TCD", [(
        sign_plan, "This warning sign is a yellow, permanent one on a tall wooden post. Warning signs in a work zone "
        "must have a black legend on an orange background.",
        "Este letrero de advertencia es amarillo, de los permanentes de poste alto de madera. En zona de trabajo, los "
        "letreros de advertencia van en negro sobre fondo naranja.", "MUTCD 2009, Section 6F.02")], kind="sprite")

    station = ("FlaggerStation", flagger_station)
    flagger = game.part("Flagger", box(490, 330, 150, 220), plan_image={"name": "FlaggerStation", **box(490, 430, 150, 120)},
                        links=("FlaggerAheadSign",))
    flagger.match("FlaggerAheadSign", flagger_part(arms="out", paddle="stop", facing=-1), station, issue_type="PPE")
    flagger.match("FlaggerSlow", flagger_part(arms="out", paddle="slow", facing=-1), station, issue_type="PPE")
    flagger.issue("FlaggerNoVest", flagger_part(arms="out", paddle="stop", facing=-1, vest=None), "PPE", [(
        station, "The flagger has no high-visibility vest on. Flaggers must wear Class 2 or Class 3 "
        "high-visibility apparel (ANSI/ISEA 107), by day and by night.",
        "El banderero no trae chaleco de alta visibilidad. De día y de noche, el banderero tiene que usar ropa de "
        "alta visibilidad Clase 2 o Clase 3 (ANSI/ISEA 107).", "MUTCD 2009, Section 6E.02")], kind="sprite")
    flagger.issue("FlaggerInLane", flagger_part(feet_y=120, arms="out", paddle="stop", facing=-1), "Safety", [(
        station, "The flagger is standing out in the open lane. A flagger stands on the shoulder beside the "
        "traffic being controlled, or in the closed lane, and steps into a moving lane only once traffic has "
        "stopped.",
        "El banderero está parado en el carril abierto. Debe pararse en el acotamiento junto al tráfico que "
        "controla, o en el carril cerrado, y entrar al carril con tráfico solo cuando los carros ya se pararon.",
        "MUTCD 2009, Section 6E.08")], kind="sprite")

    shared_channelizers(game, 30, "on this job", "en esta obra")

    work = game.part("WorkCrew", box(930, 400, 330, 100))
    work.match("CrewAtValve", crew((40, dict(arms="work", tool="shovel")), (300, dict(facing=-1)), extra=valve_pit),
               kind="outOfPlan", issue_type="PPE")
    work.match("CrewWithCompressor", crew((40, dict(arms="work")), (140, dict(facing=-1, arms="down")),
                                          extra=compressor_at), kind="outOfPlan", issue_type="PPE")
    work.issue("CrewNoHardHat", crew((40, dict(arms="work", tool="shovel", hat=None)), (300, dict(facing=-1)),
                                     extra=valve_pit), "PPE", [(
        None, "The worker at the valve pit has no hard hat. Wherever heads can be hit by falling or flying "
        "objects or by bumps, workers must wear protective helmets.",
        "El trabajador del registro no trae casco. Donde hay riesgo de golpes en la cabeza o de objetos que caen o "
        "salen volando, el casco es obligatorio.", "29 CFR 1926.100(a)")])
    work.issue("CrewNoVest", crew((40, dict(arms="work")), (140, dict(facing=-1, vest=None)), extra=compressor_at),
               "PPE", [(
        None, "A worker in the closed lane wears no high-visibility vest. Everyone exposed to traffic or to work "
        "vehicles in the work zone must wear Class 2 or Class 3 high-visibility apparel.",
        "Un trabajador en el carril cerrado anda sin chaleco de alta visibilidad. Todo el que está expuesto al "
        "tráfico o a los vehículos de la obra debe usar ropa de alta visibilidad Clase 2 o Clase 3.",
        "MUTCD 2009, Section 6D.03")])

    # The flagger's own advance sign, set out with the station that calls for it: the plan shows it then.
    ahead_plan = ("FlaggerAheadSign", plan_signs((70,), ("flagger",)), box(300, 370, 140, 180))
    ahead = game.linked_part("FlaggerAheadSign", box(300, 370, 140, 180))
    ahead.match("FlaggerSymbolSign", sign_part(("flagger",)), ahead_plan, kind="objects", issue_type="TCD")
    ahead.match("FlaggerSymbolSignFlags", sign_part(("flagger",), flags=True), ahead_plan, kind="objects",
                issue_type="TCD")
    return game


def phase2(sheet):
    game = Minigame(sheet, "TRAFFIC_CONTROL", 2, "AllAvailable_Order",
                    "Bridge-joint repair on a 55 mph rural two-lane highway: one lane closed, flaggers and a pilot "
                    "car take traffic through.",
                    "Reparación de una junta de puente en una carretera rural de dos carriles a 55 mph: un carril "
                    "cerrado, con banderero y carro piloto.", rural_overlay, plan_background, underlay=BACKGROUND)
    xs = (60, 220, 380)
    kinds = ("worker", "laneends", "flagger")
    series_plan = ("SignSeries", plan_signs(xs, kinds))
    series = game.part("SignSeries", box(20, 370, 440, 180), plan_image={"name": "SignSeries", **box(20, 370, 440, 180)})
    series.match("SeriesSpread", sign_part(kinds, xs=xs), series_plan, issue_type="Plans")
    series.match("SeriesSpreadFlags", sign_part(kinds, xs=xs, flags=True), series_plan, issue_type="Plans")
    series.issue("SeriesBunched", sign_part(kinds, xs=(300, 350, 400)), "Plans", [(
        series_plan, "The three advance warning signs are bunched up next to the taper instead of spread out as the "
        "plan shows. On a rural road they should stand at least 500 ft apart.",
        "Los tres letreros de advertencia están amontonados junto a la transición en vez de repartidos como marca "
        "el plan. En carretera rural deben quedar a por lo menos 500 pies uno de otro.", "MUTCD 2009, Table 6C-1")],
        kind="sprite")
    series.issue("SeriesMissingFlaggerSign", sign_part(kinds[:2], xs=xs[:2]), "Plans", [(
        series_plan, "The flagger-symbol sign is missing from the series. The plan, like the typical lane closure "
        "with flaggers, puts three warning signs ahead of the flagger.",
        "Falta el letrero con el símbolo del banderero. El plan, igual que el cierre típico con banderos, lleva "
        "tres letreros de advertencia antes del banderero.", "MUTCD 2009, Figure 6H-10 (Typical Application 10)")],
        kind="sprite")

    station = ("FlaggerStation", flagger_station)
    flagger = game.part("Flagger", box(490, 330, 150, 220), plan_image={"name": "FlaggerStation", **box(490, 430, 150, 120)},
                        links=("PilotCar",))
    flagger.match("PilotCar", flagger_part(arms="out", paddle="stop", facing=-1), station, issue_type="Safety")
    flagger.match("FlaggerSlow", flagger_part(arms="out", paddle="slow", facing=-1), station, issue_type="Safety")
    flagger.issue("FlaggerBackToTraffic", flagger_part(arms="out", paddle="stop", facing=1, back=True), "Safety", [(
        station, "The flagger has turned his back on oncoming traffic. To stop or slow drivers the flagger must "
        "face them, with the paddle held out toward them.",
        "El banderero le está dando la espalda al tráfico que viene. Para parar o bajar la velocidad de los "
        "conductores, el banderero tiene que verlos de frente con la paleta hacia ellos.",
        "MUTCD 2009, Section 6E.07")], kind="sprite")
    flagger.issue("FlaggerHandsOnly", flagger_part(arms="wave", facing=-1), "TCD", [(
        station, "The flagger is waving traffic on with bare hands. Flaggers must use a STOP/SLOW paddle, a flag "
        "or an automated flagger assistance device; hand signals alone are only for police and emergency "
        "responders.",
        "El banderero está dando señas nada más con las manos. Tiene que usar la paleta de ALTO/SIGA DESPACIO, "
        "una bandera o un dispositivo automático; las señas con la mano solas son solo para policías y "
        "personal de emergencia.", "MUTCD 2009, Section 6E.07")], kind="sprite")

    shared_channelizers(game, 34, "on this highway job", "en esta obra de carretera")

    board_piece = ("ArrowBoardCaution", shows(lambda w, h: [rect(30, 20, 90, 50, "none", PLAN_INK, 3)] + [
        circle(x, y, 6, PLAN_ACCENT) for x, y in ((40, 30), (110, 30), (40, 60), (110, 60))] + [
        line(75, 70, 75, 100, PLAN_INK, 3)], lambda w, h: [("arrow board", 75, 100)]))
    board_scene = lambda mode: shows(lambda w, h: [arrow_board(75, 112, mode)], lambda w, h: [("arrow board", 75, 112)])
    board = game.part("ArrowBoard", box(650, 500, 150, 120), plan_image={"name": "ArrowBoard", **box(650, 500, 150, 120)})
    board.match("CautionCorners", board_scene("caution"), board_piece, issue_type="TCD")
    board.match("CautionBar", board_scene("bar"), board_piece, issue_type="TCD")
    board.issue("ArrowMode", board_scene("arrow"), "TCD", [(
        board_piece, "The arrow board shows a merge arrow on a two-lane, two-way road. Here it may run in caution "
        "mode only; arrow and chevron modes are for lane closures on multi-lane roads.",
        "El tablero de flechas está marcando flecha en una carretera de dos carriles con doble sentido. Aquí solo "
        "puede ir en modo de precaución; la flecha y los chevrones son para cierres de carril en vías de varios "
        "carriles.", "MUTCD 2009, Section 6F.61")], kind="sprite")
    board.issue("DoubleArrow", board_scene("double"), "TCD", [(
        board_piece, "The arrow board flashes a double arrow. Arrow displays are only for lane closures on "
        "multi-lane roads; on this two-lane, two-way road the board may show caution mode only.",
        "El tablero de flechas está prendiendo doble flecha. Las flechas son solo para cierres de carril en vías "
        "de varios carriles; en esta carretera de dos carriles con doble sentido solo va en modo de precaución.",
        "MUTCD 2009, Section 6F.61")], kind="sprite")

    pilot = game.linked_part("PilotCar", box(940, 190, 170, 110))
    pilot.match("PilotTruck", lambda w, h: [pickup(85, h - 6, facing=-1, plaque=True, scale=0.95)],
                kind="outOfPlan", issue_type="TCD")
    pilot.match("PilotTruckWhite", lambda w, h: [pickup(85, h - 6, facing=-1, color="#f0d25a", plaque=True,
                                                        scale=0.95)], kind="outOfPlan", issue_type="TCD")
    return game


def phase3(sheet):
    game = Minigame(sheet, "TRAFFIC_CONTROL", 3, "OneByOne",
                    "Night resurfacing on a 45 mph suburban two-lane road: one lane closed, flaggers under lights, "
                    "sidewalk kept open.",
                    "Repavimentación de noche en un camino suburbano de dos carriles a 45 mph: un carril cerrado, "
                    "banderos iluminados y la banqueta abierta.", night_overlay, plan_background, underlay=BACKGROUND)
    station = ("FlaggerStation", flagger_station)
    flagger = game.part("Flagger", box(490, 330, 150, 220), plan_image={"name": "FlaggerStation", **box(490, 430, 150, 120)},
                        links=("LightTower",))
    flagger.match("LightTower", flagger_part(arms="out", paddle="stop", facing=-1, dark=True), station,
                  issue_type="PPE")
    flagger.match("FlaggerSlowLit", flagger_part(arms="out", paddle="slow", facing=-1, dark=True, lamp=True), station,
                  issue_type="PPE")
    flagger.issue("FlaggerDarkJacket", flagger_part(arms="out", paddle="stop", facing=-1, dark=True, vest=None,
                                                    lamp=True), "PPE", [(
        station, "The flagger is in a dark jacket with no high-visibility vest over it. At night as by day, "
        "flaggers must wear Class 2 or Class 3 high-visibility apparel, and Class 3 should be considered at night.",
        "El banderero trae chamarra oscura y nada de chaleco de alta visibilidad encima. De noche, igual que de "
        "día, se requiere ropa de alta visibilidad Clase 2 o 3, y de noche conviene la Clase 3.",
        "MUTCD 2009, Section 6E.02")], kind="sprite")
    flagger.issue("FlaggerInTheDark", flagger_part(arms="out", paddle="stop", facing=-1, dark=True), "Safety", [(
        station, "This flagger station has no light at all. Except in emergencies, flagger stations must be lit "
        "at night so drivers see the flagger in time to stop.",
        "Esta estación de banderero no tiene nada de luz. Salvo en emergencias, de noche las estaciones de "
        "banderero deben estar iluminadas para que los conductores vean al banderero a tiempo para frenar.",
        "MUTCD 2009, Section 6E.08")], kind="sprite")

    shared_channelizers(game, 34, "for this night closure", "para este cierre de noche")

    work = game.part("PavingCrew", box(930, 400, 330, 100))
    work.match("CrewRaking", crew((60, dict(arms="work", tool="shovel", dark=True)),
                                  (250, dict(facing=-1, dark=True))), kind="outOfPlan", issue_type="PPE")
    work.match("CrewChecking", crew((120, dict(dark=True, tool="meter", arms="out")),
                                    (200, dict(facing=-1, dark=True))), kind="outOfPlan", issue_type="PPE")
    work.issue("CrewNoVestAtNight", crew((60, dict(arms="work", tool="shovel", dark=True, vest=None)),
                                         (250, dict(facing=-1, dark=True))), "PPE", [(
        None, "One of the paving crew works at night without a high-visibility vest. Workers exposed to traffic or "
        "to the paver and trucks must wear Class 2 or Class 3 high-visibility apparel.",
        "Uno de la cuadrilla de pavimento anda de noche sin chaleco de alta visibilidad. Los trabajadores "
        "expuestos al tráfico, a la pavimentadora o a los camiones deben usar ropa Clase 2 o Clase 3.",
        "MUTCD 2009, Section 6D.03")])
    work.issue("CrewNoHardHat", crew((120, dict(dark=True, tool="meter", arms="out", hat=None)),
                                     (200, dict(facing=-1, dark=True))), "PPE", [(
        None, "The worker checking the mat has no hard hat. Where heads can be struck by falling or flying "
        "objects or by bumps, protective helmets are required.",
        "El trabajador que revisa la carpeta no trae casco. Donde hay riesgo de golpes en la cabeza o de objetos "
        "que caen o salen volando, el casco es obligatorio.", "29 CFR 1926.100(a)")])

    def route(w, h):
        return [dashed(10, h / 2, w - 10, h / 2, PLAN_ACCENT, 5, 18, 10),
                poly([(w - 24, h / 2 - 10), (w - 6, h / 2), (w - 24, h / 2 + 10)], PLAN_ACCENT)]

    route_piece = ("PedestrianRoute", route)
    # The plan draws the devices that set the route off from the work, where they stand.
    route_drums = ("PedestrianRouteDrums", shows(lambda w, h: route(w, h) + [plan_device(x, 80, "drum") for x in (40, 380)],
                                                 lambda w, h: [("drum", x, 92) for x in (40, 380)]))
    route_rail = ("PedestrianRouteRail", shows(lambda w, h: route(w, h) + [line(20, 82, 400, 82, PLAN_INK, 6)],
                                               lambda w, h: [("pedestrian channelizer", 210, 86)]))
    walk = game.part("SidewalkRoute", box(600, 105, 420, 100), plan_image={"name": "PedestrianRoute",
                                                                          **box(600, 110, 420, 95)})

    def sidewalk(extra):
        def draw(w, h):
            items = [rect(0, 20, w, 60, "#8c8a99", opacity=0.0)]
            items += extra(w, h)
            return items
        return draw

    pedestrian = lambda x: worker(x, 78, 70, hat=None, vest=None, facing=1)
    walk.match("SidewalkOpen", shows(sidewalk(lambda w, h: [pedestrian(120)] + [drum(x, 92, 30) for x in (40, 380)]),
                                     lambda w, h: [("drum", x, 92) for x in (40, 380)]), route_drums,
               issue_type="Safety")
    walk.match("SidewalkChanneled", shows(sidewalk(lambda w, h: [rect(20, 80, 380, 12, ORANGE, "#9a3a0a", 1),
                                                                 pedestrian(260)]),
                                          lambda w, h: [("pedestrian channelizer", 210, 86)]), route_rail,
               issue_type="Safety")
    walk.issue("SidewalkBlocked", sidewalk(lambda w, h: [rect(150, 30, 70, 48, LUMBER, BLACK, 1.5),
                                                         rect(225, 38, 60, 40, LUMBER, BLACK, 1.5),
                                                         worker(330, 92, 70, hat=None, vest=None)]), "Safety", [(
        route_piece, "Pallets of material block the sidewalk and push pedestrians out toward the street. When the "
        "work takes over a sidewalk, pedestrians need a safe, accessible route past it.",
        "Unas tarimas de material tapan la banqueta y obligan a la gente a bajarse a la calle. Si la obra ocupa la "
        "banqueta, hay que dejarles a los peatones un paso seguro y accesible.", "MUTCD 2009, Section 6D.01")],
        kind="sprite")
    walk.issue("SidewalkTapeOnly", sidewalk(lambda w, h: [line(40, 50, 380, 54, "#ffd21f", 4),
                                                          line(40, 50, 40, 80, "#777", 3), line(380, 54, 380, 80,
                                                                                                "#777", 3),
                                                          pedestrian(200)]), "TCD", [(
        route_piece, "Only caution tape marks off the pedestrian route. Tape, rope or plastic chain strung between "
        "posts can't be detected with a cane and shouldn't be used to control pedestrians.",
        "Nada más hay cinta de precaución marcando el paso peatonal. La cinta, la cuerda o la cadena de plástico "
        "entre postes no se detectan con bastón y no deben usarse para guiar a los peatones.",
        "MUTCD 2009, Sections 6D.02 and 6F.74")], kind="sprite")

    tower = game.linked_part("LightTower", box(370, 340, 120, 205))
    tower.match("TowerOn", lambda w, h: [light_tower(60, h - 5)], kind="outOfPlan", issue_type="Safety")
    tower.match("TowerOnTall", lambda w, h: [light_tower(60, h - 5), circle(60, 26, 8, "#fff7c2")], kind="outOfPlan",
                issue_type="Safety")
    return game


def build(sheet):
    sheet.add(BACKGROUND, 1280, 720, road_background(1280, 720))
    return [phase1(sheet), phase2(sheet), phase3(sheet)]
