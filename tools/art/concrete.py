"""Concrete-form minigames: forms, shoring and pours drawn in elevation, the plan as a schematic."""

from catalogue import Minigame, box, shows
from figures import *
from traffic import plan_device, plan_signs
from trench import blueprint, hatch


def brace(double, mirror_x=False, staked=True):
    def draw(w, h):
        def X(x):
            return w - x if mirror_x else x
        items = []
        pairs = [((275, 70), (30, 318))] + ([((275, 190), (130, 318))] if double else [])
        for (fx, fy), (gx, gy) in pairs:
            if not staked:
                gy -= 34
            items.append(line(X(fx), fy, X(gx), gy, LUMBER, 12))
            items.append(line(X(fx), fy, X(gx), gy, PLYWOOD_DARK, 2))
            if staked:
                items.append(rect(X(gx) - 5, gy - 8, 10, 30, "#7a5a32", BLACK, 1))
        items.append(rect(X(275) - 6, 40, 12, 250, LUMBER, BLACK, 1))
        return items
    # Each brace counts where it holds the form.
    return shows(draw, lambda w, h: [("form brace", (w - 275) if mirror_x else 275, 318)] * (2 if double else 1))


def brace_plan(double):
    def draw(w, h):
        items = []
        for x0, x1 in ((20, 270), (w - 20, w - 270)):
            offsets = (-60, 60) if double else (0,)
            for off in offsets:
                items.append(line(x1, h / 2 + off, x0, h / 2 + off, PLAN_ACCENT, 4))
                items.append(rect(min(x0, x0) - 6, h / 2 + off - 6, 12, 12, PLAN_ACCENT))
        return items
    return shows(draw, lambda w, h: [("form brace", x1, h / 2) for x1 in (270, w - 270)
                                     for _ in range(2 if double else 1)])


def c1_scene(w, h):
    items = [rect(0, 0, w, h, SKY), rect(0, 600, w, 120, SOIL), rect(0, 592, w, 10, GRASS)]
    items.append(rect(300, 560, 680, 50, CONCRETE, CONCRETE_DARK, 2))
    items.append(rect(570, 180, 30, 380, PLYWOOD, PLYWOOD_DARK, 2))
    items.append(rect(680, 180, 30, 380, PLYWOOD, PLYWOOD_DARK, 2))
    for k in range(6):
        items.append(line(612, 190 + k * 62, 668, 190 + k * 62, REBAR, 5))
    items.append(line(625, 170, 625, 560, REBAR, 5))
    items.append(line(655, 170, 655, 560, REBAR, 5))
    items.append(rect(990, 560, 290, 50, CONCRETE, CONCRETE_DARK, 2))
    return items


def c1_plan(w, h):
    items = blueprint(w, h)
    items += [rect(300, 300, 680, 120, "none", PLAN_INK, 3), rect(570, 300, 140, 120, "none", PLAN_INK, 4)]
    items.append(rect(990, 300, 290, 120, "none", PLAN_INK, 3))
    return items


def dowels(caps="all", bent=False, trough=False):
    def draw(w, h):
        items = [rebar_dowels(20, 150, h - 30, 100, 5, caps=caps)]
        if trough:
            items.append(poly([(6, h - 128), (164, h - 128), (164, h - 108), (6, h - 108)], LUMBER, BLACK, 1.5))
        return items
    return draw


def bundle(w, h):
    items = [rect(5, h - 14, w - 10, 10, LUMBER)]
    for row in range(3):
        for k in range(6 - row):
            items.append(circle(20 + k * 14 + row * 7, h - 20 - row * 12, 7, REBAR, "#4a2412", 1))
    return items


def phase1(sheet):
    game = Minigame(sheet, "CONCRETE_FORM", 1, "OneByOne",
                    "Foundation wall: wall forms braced on both sides over the footing, dowels standing out of the "
                    "next footing.",
                    "Muro de cimentación: cimbra del muro apuntalada por los dos lados sobre la zapata, con "
                    "varillas de anclaje saliendo de la siguiente zapata.", c1_scene, c1_plan)
    image = {"name": "BracingPlan", **box(300, 240, 680, 240)}
    layouts = [("SingleBrace", False), ("DoubleBrace", True)]
    for name, x, mirror_x in (("LeftBrace", 295, False), ("RightBrace", 705, True)):
        side = "left" if name == "LeftBrace" else "right"
        side_es = "izquierdo" if side == "left" else "derecho"
        part = game.part(name, box(x, 250, 280, 340), plan_image=image)
        for label, double in layouts:
            part.match(f"{name}{label}", brace(double, mirror_x), (f"Bracing{label}", brace_plan(double)),
                       issue_type="Plans")
        for index, (label, double) in enumerate(layouts):
            other_label, other_double = layouts[1 - index]
            built = "two braces" if double else "a single brace"
            built_es = "dos puntales" if double else "un solo puntal"
            planned = "two braces at each bracing point" if other_double else "a single brace at each point"
            planned_es = "dos puntales en cada punto" if other_double else "un solo puntal en cada punto"
            en = (f"The {side} side of the wall form has {built}, but the formwork drawings show {planned}. Forms "
                  f"must be braced as designed; the drawings have to be on site to check against.")
            es = (f"El lado {side_es} de la cimbra tiene {built_es}, pero los planos de cimbra marcan {planned_es}. "
                  f"La cimbra se apuntala como se diseñó, y los planos deben estar en la obra para revisarla.")
            part.issue(f"{name}{label}Instead", brace(double, mirror_x), "Plans",
                       [((f"Bracing{other_label}", brace_plan(other_double)), en, es, "29 CFR 1926.703(a)(1), (a)(2)")],
                       kind="sprite")
    game.parts[0].issue("BraceNotStaked", brace(False, staked=False), "Safety", [(
        None, "The brace on the left side ends in the air, with no stake or anchor at its foot. Formwork must be "
        "braced and kept able to carry every vertical and lateral load it can meet, pressure of the fresh "
        "concrete included.",
        "El puntal del lado izquierdo queda al aire, sin estaca ni anclaje abajo. La cimbra debe estar "
        "apuntalada y aguantar todas las cargas verticales y laterales, incluido el empuje del concreto fresco.",
        "29 CFR 1926.703(a)(1)")])

    pins = game.part("Dowels", box(1000, 430, 170, 175))
    pins.match("DowelsUnderTrough", dowels(caps="none", trough=True), kind="outOfPlan", issue_type="Safety")
    pins.match("DowelsCapped", dowels(caps="all"), kind="outOfPlan", issue_type="Safety")
    pins.issue("DowelsBare", dowels(caps="none"), "Safety", [(
        None, "The dowels stick straight up with bare ends. All protruding reinforcing steel that someone could "
        "fall onto or into must be guarded to eliminate the impalement hazard.",
        "Las varillas salen derechas con las puntas descubiertas. Toda varilla que sobresale y donde alguien se "
        "pueda caer encima debe protegerse para eliminar el riesgo de empalamiento.", "29 CFR 1926.701(b)")])
    pins.issue("DowelsHalfCapped", dowels(caps="some"), "Safety", [(
        None, "Only some of the dowels are capped. Every protruding bar a worker could fall onto must be guarded, "
        "not just most of them.",
        "Nada más algunas varillas tienen tapón. Todas las varillas donde alguien se pueda caer deben estar "
        "protegidas, no nada más la mayoría.", "29 CFR 1926.701(b)")])

    crew = game.part("Worker", box(40, 330, 230, 270), links=("RebarBundle",))
    crew.match("RebarBundle", lambda w, h: [worker(115, h - 4, 240, arms="work", gloves=True, glasses=True)],
               kind="outOfPlan", issue_type="PPE")
    crew.match("Measuring", lambda w, h: [worker(115, h - 4, 240, arms="out", glasses=True)], kind="outOfPlan",
               issue_type="PPE")
    crew.issue("NoHardHat", lambda w, h: [worker(115, h - 4, 240, arms="work", gloves=True, glasses=True, hat=None)],
               "PPE", [(
        None, "The carpenter works under the wall forms with no hard hat. Where tools and form material can fall "
        "on the head, protective helmets are required.",
        "El carpintero trabaja junto a la cimbra sin casco. Donde pueden caer herramientas o material de cimbra, "
        "el casco es obligatorio.", "29 CFR 1926.100(a)")])
    crew.issue("CuttingWithoutGlasses", lambda w, h: [worker(115, h - 4, 240, arms="work", tool="saw")], "PPE", [(
        None, "The worker cuts rebar with a saw and no safety glasses. Eye protection is required wherever flying "
        "particles can hit the eyes.",
        "El trabajador corta varilla con la sierra y sin lentes de seguridad. Donde saltan partículas se requiere "
        "protección para los ojos.", "29 CFR 1926.102(a)(1)")])

    pile = game.linked_part("RebarBundle", box(1170, 505, 110, 100))
    pile.match("BundleOnDunnage", bundle, kind="outOfPlan", issue_type="Safety")
    pile.match("BundleTied", lambda w, h: bundle(w, h) + [line(40, h - 50, 40, h - 14, BLACK, 3)],
               kind="outOfPlan", issue_type="Safety")
    return game


# --- Phase 2: an elevated deck on shores, with a concrete bucket and a truck at the curb --------------------
DECK_TOP, DECK_BOTTOM, GROUND = 250, 285, 640


def c2_scene(w, h):
    items = [rect(0, 0, w, h, SKY), rect(0, GROUND, w, h - GROUND, "#9b9b96")]
    items.append(rect(80, DECK_TOP, 920, DECK_BOTTOM - DECK_TOP, PLYWOOD, PLYWOOD_DARK, 2))
    items.append(rect(80, DECK_TOP - 10, 920, 10, CONCRETE))
    items.append(rect(1030, GROUND, 250, 80, ASPHALT))
    items.append(line(0, 20, 560, 20, STEEL_DARK, 10))
    return items


def c2_plan(w, h):
    items = blueprint(w, h)
    items.append(rect(80, 120, 920, 520, "none", PLAN_INK, 4))
    items.append(rect(1030, 120, 250, 520, "none", PLAN_INK, 2))
    return items


def post_shores(on_blocks=False, bent=False):
    def draw(w, h):
        items = []
        for k, x in enumerate((60, 210, 360)):
            top, bottom = 0, h - 6
            if on_blocks and k == 1:
                items.append(rect(x - 22, h - 50, 44, 22, CONCRETE_DARK, BLACK, 1.5))
                items.append(rect(x - 18, h - 28, 36, 22, CONCRETE_DARK, BLACK, 1.5))
                bottom = h - 50
            if bent and k == 2:
                items.append(polyline([(x, top), (x + 24, h / 2), (x, bottom)], STEEL, 10))
            else:
                items.append(line(x, top, x, bottom, STEEL, 10))
            items.append(rect(x - 16, bottom - 4, 32, 6, STEEL_DARK))
            items.append(rect(x - 20, top, 40, 8, STEEL_DARK))
        items.append(line(60, 90, 210, 250, STEEL_DARK, 4))
        items.append(line(210, 90, 360, 250, STEEL_DARK, 4))
        return items
    # A section shows one post of each line of shores the plan draws.
    return shows(draw, lambda w, h: [("post shore line", x, h) for x in (60, 210, 360)])


def frame_shores(w, h):
    items = []
    for x in (70, 280):
        items.append(line(x, 0, x, h - 6, "#c0392b", 8))
        items.append(line(x + 80, 0, x + 80, h - 6, "#c0392b", 8))
        for y in (60, 170, 280):
            items.append(line(x, y, x + 80, y, "#c0392b", 6))
        items.append(line(x, 60, x + 80, 280, STEEL_DARK, 3))
        items.append(line(x + 80, 60, x, 280, STEEL_DARK, 3))
    return items


shows(frame_shores, lambda w, h: [("shoring frame line", x + 40, h) for x in (70, 280)])


def shoring_plan(frames):
    def draw(w, h):
        items = []
        for x0 in (20, 460):
            if frames:
                for x in (70, 280):
                    items.append(rect(x0 + x, 60, 80, 80, "none", PLAN_ACCENT, 3))
                    items.append(rect(x0 + x, 260, 80, 80, "none", PLAN_ACCENT, 3))
            else:
                for x in (60, 210, 360):
                    for y in (60, 200, 340):
                        items.append(circle(x0 + x, y, 10, PLAN_ACCENT))
        return items
    lines = [("shoring frame line", x + 40) for x in (70, 280)] if frames else [("post shore line", x)
                                                                               for x in (60, 210, 360)]
    return shows(draw, lambda w, h: [(kind, x0 + x, h / 2) for x0 in (20, 460) for kind, x in lines])


def edge_rail(mid=True, toe=False, rail=True):
    @lambda draw: shows(draw, lambda w, h: [("guardrail", 140, h - 10)] if rail else [])
    def draw(w, h):
        if rail:
            return [guardrail(20, 140, 8, h - 10, mid=mid, toe=toe)]
        # The rails were taken down and left stacked on the deck; the edge itself stands open.
        return [rect(10, h - 22, 90, 6, LUMBER, BLACK, 1), rect(14, h - 28, 86, 6, LUMBER, BLACK, 1),
                rect(18, h - 34, 80, 6, LUMBER, BLACK, 1), worker(128, h - 10, 96, arms="out", facing=1)]
    return draw


def bucket_scene(worker_under=False, riding=False, tagline=False):
    def draw(w, h):
        items = [line(110, 0, 110, 70, "#333", 3)]
        items.append(poly([(70, 70), (150, 70), (132, 150), (88, 150)], "#6b6b6b", BLACK, 2))
        if riding:
            items.append(worker(110, 82, 90))
        if tagline:
            items.append(line(130, 140, 190, 235, "#c9a227", 2))
        if worker_under:
            items.append(worker(110, h - 4, 90, arms="stop"))
        else:
            items.append(worker(190, h - 4, 90, arms="out", facing=-1))
        return items
    return draw


def street_scene(device="cone", sign_color=ORANGE_SIGN, permanent=False):
    shown = "drum" if device == "drum" else "cone"

    @lambda draw: shows(draw, lambda w, h: [("worker sign", 30, h - 16)] + [(shown, x, h - 4)
                                                                             for x in (80, 130, 180)])
    def draw(w, h):
        items = [dump_truck(140, h - 14, facing=-1, scale=0.75),
                 warning_sign(30, h - 16, 36, "worker", color=sign_color, post_h=40, permanent=permanent)]
        for x in (80, 130, 180):
            if device == "cone":
                items.append(cone(x, h - 4, 30))
            elif device == "drum":
                items.append(drum(x, h - 4, 38))
            else:
                items.append(cone(x, h - 4, 12, bands=False))
        return items
    return draw


def phase2(sheet):
    game = Minigame(sheet, "CONCRETE_FORM", 2, "AllAvialable_NoOrder",
                    "Elevated slab pour 10 ft above grade: the deck on shores, concrete placed by crane bucket, "
                    "a truck at the curb.",
                    "Colado de losa a 10 pies del piso: cimbra sobre puntales, concreto con bote de grúa y un "
                    "camión junto a la banqueta.", c2_scene, c2_plan)
    image = {"name": "ShoringPlan", **box(80, 160, 920, 400)}
    layouts = [("PostShores", post_shores(), False), ("FrameShores", frame_shores, True)]
    for name, x in (("ShoresWest", 100), ("ShoresEast", 540)):
        part = game.part(name, box(x, DECK_BOTTOM, 420, GROUND - DECK_BOTTOM), plan_image=image)
        for label, draw, frames in layouts:
            part.match(f"{name}{label}", draw, (f"Shoring{label}", shoring_plan(frames)), issue_type="Plans")
        for index, (label, draw, frames) in enumerate(layouts):
            other_label, _, other_frames = layouts[1 - index]
            built = "shoring frames" if frames else "single post shores"
            built_es = "marcos de apuntalamiento" if frames else "puntales sencillos"
            planned = "shoring frames" if other_frames else "single post shores"
            planned_es = "marcos" if other_frames else "puntales sencillos"
            en = (f"This bay stands on {built}, but the formwork drawings call for {planned}. Shoring must be checked "
                  f"against the drawings before it goes up, and built as they show.")
            es = (f"Esta sección está sobre {built_es}, pero los planos de cimbra piden {planned_es}. El "
                  f"apuntalamiento se revisa contra los planos antes de armarlo, y se arma como ellos marcan.")
            part.issue(f"{name}{label}Instead", draw, "Plans",
                       [((f"Shoring{other_label}", shoring_plan(other_frames)), en, es, "29 CFR 1926.703(b)(1)")],
                       kind="sprite")
    game.parts[0].issue("ShoreOnBlocks", post_shores(on_blocks=True), "Safety", [(
        None, "One shore stands on two loose concrete blocks instead of a sound sill. Sills for shoring must be "
        "sound, rigid and able to carry the maximum intended load.",
        "Un puntal está parado sobre dos blocks sueltos en vez de un durmiente firme. La base de los puntales debe "
        "ser firme, rígida y aguantar la carga máxima prevista.", "29 CFR 1926.703(b)(5)")])
    game.parts[1].issue("BentShore", post_shores(bent=True), "Safety", [(
        None, "One post shore is visibly bent. Shoring damaged so that it has lost strength must not be used; "
        "replace it before the pour.",
        "Un puntal está doblado a la vista. No se debe usar apuntalamiento dañado que perdió resistencia; hay "
        "que cambiarlo antes del colado.", "29 CFR 1926.703(b)(2)")])

    rail_piece = ("EdgeRail", lambda w, h: [dashed(10, h - 20, w - 10, h - 20, PLAN_ACCENT, 5, 14, 8)])
    edge = game.part("DeckEdge", box(860, 110, 160, 140), plan_image={"name": "EdgeProtection", **box(960, 120, 80, 520)})
    rail_piece_tall = ("EdgeRailTall", shows(lambda w, h: [line(w / 2, 10, w / 2, h - 10, PLAN_ACCENT, 6)] + [
        circle(w / 2, 20 + k * 80, 8, PLAN_ACCENT) for k in range(7)], lambda w, h: [("guardrail", w / 2, h / 2)]))
    edge.match("GuardrailWithMidrail", edge_rail(), rail_piece_tall, issue_type="Safety")
    edge.match("GuardrailWithToeboard", edge_rail(toe=True), rail_piece_tall, issue_type="Safety")
    edge.issue("NoGuardrail", edge_rail(rail=False), "Safety", [(
        rail_piece_tall, "The deck edge has no guardrail, about 10 ft above the ground. Any unprotected side or "
        "edge 6 ft or more above a lower level needs guardrails, safety nets or personal fall arrest.",
        "La orilla de la losa no tiene barandal y está como a 10 pies del piso. Toda orilla sin protección a 6 pies "
        "o más de altura necesita barandal, red de seguridad o sistema personal anticaídas.",
        "29 CFR 1926.501(b)(1)")], kind="sprite")
    edge.issue("TopRailOnly", edge_rail(mid=False), "Safety", [(
        rail_piece_tall, "The guardrail has a top rail but no midrail. Midrails (or screens or mesh) are required "
        "between the top rail and the deck, with the midrail about halfway up.",
        "El barandal tiene pasamanos pero le falta el travesaño de en medio. Se requiere travesaño intermedio "
        "(o malla) entre el pasamanos y la losa, más o menos a media altura.", "29 CFR 1926.502(b)(2)")],
        kind="sprite")

    # The bucket's tap area starts below the game timer along the top.
    pour = game.part("Bucket", box(450, 20, 230, 230), tap=box(450, 90, 230, 160), links=("SignalPerson",))
    pour.match("SignalPerson", bucket_scene(), kind="outOfPlan", issue_type="Safety")
    pour.match("BucketWithTagline", bucket_scene(tagline=True), kind="outOfPlan", issue_type="Safety")
    pour.issue("WorkerUnderBucket", bucket_scene(worker_under=True), "Safety", [(
        None, "A worker stands right under the concrete bucket as it comes down. Nobody may work under a concrete "
        "bucket while it is being raised or lowered into place.",
        "Un trabajador está justo debajo del bote de concreto mientras baja. Nadie debe trabajar debajo del bote "
        "mientras lo suben o lo bajan.", "29 CFR 1926.701(e)(1)")])
    pour.issue("RidingTheBucket", bucket_scene(riding=True), "Safety", [(
        None, "A worker is riding on the concrete bucket. No employee may ride concrete buckets.",
        "Un trabajador va montado en el bote de concreto. Nadie debe subirse al bote de concreto.",
        "29 CFR 1926.701(d)")])

    # The plan closes the truck's lane with the warning sign and the devices it shows, where they stand.
    def closure(device):
        def draw(w, h):
            items = plan_signs((30,), ("worker",))(w, h)
            return items + [plan_device(x, h - 24, device) for x in (80, 130, 180)]
        return (f"Street{device.capitalize()}s", shows(draw, lambda w, h: [("worker sign", 30, h - 8)] + [
            (device, x, h - 24) for x in (80, 130, 180)]), box(1060, 440, 220, 160))

    curb = game.part("Street", box(1060, 430, 220, 270))
    curb.match("TruckWithCones", street_scene("cone"), closure("cone"), kind="objects", issue_type="TCD")
    curb.match("TruckWithDrums", street_scene("drum"), closure("drum"), kind="objects", issue_type="TCD")
    curb.issue("TruckWithShortCones", street_scene("short"), "TCD", [(
        closure("cone"), "The truck's lane is closed with little cones about a foot tall. Cones must be at least 18 inches "
        "tall by day on low-speed streets, and at least 28 inches at night or on high-speed roads.",
        "El carril del camión está cerrado con conitos como de un pie. Los conos deben medir por lo menos 18 "
        "pulgadas de día en calles de baja velocidad, y 28 de noche o en vías rápidas.", "MUTCD 2009, Section 6F.64")],
        kind="objects")
    # Colour is not the only cue: the yellow sign is a permanent one, on a wooden post of its own.
    curb.issue("YellowWarningSign", street_scene("cone", sign_color="#f5d311", permanent=True), "TCD", [(
        closure("cone"), "The warning sign for the closed lane is a yellow, permanent one on a tall wooden post. Warning "
        "signs in a work zone must have a black legend on an orange background.",
        "El letrero de advertencia del carril cerrado es amarillo, de los permanentes de poste alto de madera. En zona "
        "de trabajo los letreros de advertencia van en negro sobre fondo naranja.", "MUTCD 2009, Section 6F.02")],
        kind="objects")

    signal = game.linked_part("SignalPerson", box(720, 100, 120, 150))
    signal.match("SignalingStop", lambda w, h: [worker(60, h - 4, 120, arms="stop")], kind="outOfPlan",
                 issue_type="Safety")
    signal.match("SignalingRadio", lambda w, h: [worker(60, h - 4, 120, arms="out", tool="radio")],
                 kind="outOfPlan", issue_type="Safety")
    return game


# --- Phase 3: a tall wall form with ties, a working platform, a column cage and shotcrete -------------------
C3_GROUND = 640


def c3_scene(w, h):
    items = [rect(0, 0, w, h, SKY), rect(0, C3_GROUND, w, h - C3_GROUND, SOIL), rect(0, C3_GROUND - 8, w, 8, GRASS)]
    items.append(rect(1140, 380, 140, C3_GROUND - 380, CONCRETE_DARK))
    return items


def c3_plan(w, h):
    items = blueprint(w, h)
    items.append(rect(120, 170, 820, 470, "none", PLAN_INK, 4))
    items.append(line(530, 170, 530, 640, PLAN_INK, 2))
    items.append(rect(985, 100, 140, 540, "none", PLAN_INK, 2))
    return items


def wall_form(rows, bulge=False):
    def draw(w, h):
        items = [rect(0, 0, w, h, PLYWOOD, PLYWOOD_DARK, 3)]
        for k in range(1, 4):
            items.append(line(k * w / 4, 0, k * w / 4, h, PLYWOOD_DARK, 2))
        for r in range(rows):
            y = h * (r + 1) / (rows + 1)
            items.append(rect(0, y - 8, w, 16, LUMBER, BLACK, 1))
            for c in range(4):
                items.append(circle(w * (c + 0.5) / 4, y, 7, STEEL_DARK))
        if bulge:
            items.append(ellipse(w / 2, h * 0.7, 120, 70, "#c18f49", PLYWOOD_DARK, 2))
            items.append(polyline([(w / 2 - 60, h * 0.6), (w / 2 - 20, h * 0.66), (w / 2 + 10, h * 0.6),
                                   (w / 2 + 50, h * 0.67)], BLACK, 4))
        return items
    return shows(draw, lambda w, h: [("form tie", w * (c + 0.5) / 4, h * (r + 1) / (rows + 1))
                                     for r in range(rows) for c in range(4)])


def tie_plan(rows):
    def draw(w, h):
        items = []
        for x0 in (20, 440):
            for r in range(rows):
                y = 20 + 470 * (r + 1) / (rows + 1)
                for c in range(4):
                    items.append(circle(x0 + 400 * (c + 0.5) / 4, y, 9, PLAN_ACCENT))
        return items
    return shows(draw, lambda w, h: [("form tie", x0 + 400 * (c + 0.5) / 4, 20 + 470 * (r + 1) / (rows + 1))
                                     for x0 in (20, 440) for r in range(rows) for c in range(4)])


PLATFORM_DECK = 90  # the deck's top in the platform's own drawing, 20 above the top of the forms


def platform(rail_top=10, mid=True, toe=False):
    def draw(w, h):
        deck = PLATFORM_DECK
        items = [rect(0, deck, w, 14, LUMBER, BLACK, 1.5)]
        for x in (60, 410, 760):
            items.append(line(x, deck + 14, x - 40, deck + 50, STEEL, 5))
        items.append(guardrail(6, w - 6, rail_top, deck, mid=mid, toe=toe, posts=6))
        items.append(worker(300, deck, 90, harness=False))
        return items
    return shows(draw, lambda w, h: [("guardrail", w / 2, PLATFORM_DECK)])


def cage(guyed=True, braced=False, mesh_loose=False):
    def draw(w, h):
        items = []
        for x in (45, 65, 85, 105):
            items.append(line(x, 10, x, h - 60, REBAR, 5))
        for y in range(30, int(h - 60), 40):
            items.append(line(40, y, 110, y, REBAR, 3))
        if guyed:
            items.append(line(75, 30, 5, h - 50, "#444", 2))
            items.append(line(75, 30, w - 5, h - 50, "#444", 2))
        if braced:
            items.append(line(50, 200, 10, h - 50, STEEL, 6))
            items.append(line(100, 200, w - 10, h - 50, STEEL, 6))
        if mesh_loose:
            items.append(circle(30, h - 26, 22, "none", "#7b7b7b", 4))
            items.append(polyline([(50, h - 10), (150, h - 6)], "#7b7b7b", 4))
            for k in range(6):
                items.append(line(60 + 15 * k, h - 14, 60 + 15 * k, h - 2, "#7b7b7b", 2))
        else:
            items.append(circle(30, h - 26, 22, "none", "#7b7b7b", 4))
            items.append(line(8, h - 26, 52, h - 26, BLACK, 3))
        return items
    return draw


def nozzle_worker(shield=True, hat="white"):
    def draw(w, h):
        return [worker(60, h - 4, 200, hat=hat, face_shield=shield, gloves=True, arms="out", tool="hose", facing=1)]
    return draw


def phase3(sheet):
    game = Minigame(sheet, "CONCRETE_FORM", 3, "AllAvailable_Order",
                    "Retaining wall 12 ft tall: gang forms with ties and walers, a working platform on top, a column "
                    "cage waiting and shotcrete repair on the old wall.",
                    "Muro de contención de 12 pies: cimbra con tensores y largueros, plataforma de trabajo arriba, un "
                    "armado de columna esperando y reparación con concreto lanzado en el muro viejo.",
                    c3_scene, c3_plan)
    image = {"name": "TiePlan", **box(100, 150, 860, 510)}
    layouts = [("ThreeTieRows", 3), ("FourTieRows", 4)]
    for name, x in (("WestForm", 120), ("EastForm", 540)):
        side = "west" if name == "WestForm" else "east"
        side_es = "oeste" if side == "west" else "este"
        # The forms' tap areas leave their tops to the platform's.
        part = game.part(name, box(x, 170, 400, 470), tap=box(x, 192, 400, 448), plan_image=image)
        for label, rows in layouts:
            part.match(f"{name}{label}", wall_form(rows), (f"Ties{label}", tie_plan(rows)), issue_type="Plans")
        for index, (label, rows) in enumerate(layouts):
            other_label, other_rows = layouts[1 - index]
            en = (f"The {side} form panel has {rows} rows of ties and walers, but the formwork drawings call for "
                  f"{other_rows}. Fresh concrete pushes hardest at the bottom; build the ties exactly as designed.")
            es = (f"El tablero {side_es} tiene {rows} hileras de tensores y largueros, pero los planos de cimbra piden "
                  f"{other_rows}. El concreto fresco empuja más abajo; pon los tensores tal como se diseñó.")
            part.issue(f"{name}{label}Instead", wall_form(rows), "Plans",
                       [((f"Ties{other_label}", tie_plan(other_rows)), en, es, "29 CFR 1926.703(a)(1), (a)(2)")],
                       kind="sprite")
    game.parts[0].issue("FormBulging", wall_form(3, bulge=True), "Safety", [(
        None, "The west form is bulging and a waler has split during the pour. Formwork must carry all the lateral "
        "load of the concrete without failure: stop placing and have it reinforced.",
        "La cimbra oeste se está pandeando y un larguero se rajó durante el colado. La cimbra debe aguantar todo el "
        "empuje del concreto sin fallar: paren el colado y refuércenla.", "29 CFR 1926.703(a)(1)")])

    # The plan draws the platform's guardrail along the top of the form.
    rail_piece = ("PlatformRail", shows(lambda w, h: [line(10, h / 2, w - 10, h / 2, PLAN_ACCENT, 6)] + [
        circle(10 + (w - 20) * k / 5, h / 2, 8, PLAN_ACCENT) for k in range(6)],
        lambda w, h: [("guardrail", w / 2, h / 2)]), box(120, 120, 820, 40))
    # Tapped below the game timer and clear of the pause button, and as tall as a finger.
    deck = game.part("Platform", box(120, 60, 820, 130), tap=box(130, 90, 810, 100))
    deck.match("PlatformGuarded", platform(), rail_piece, kind="objects", issue_type="Safety")
    deck.match("PlatformGuardedToeboard", platform(toe=True), rail_piece, kind="objects", issue_type="Safety")
    deck.issue("RailTooLow", platform(rail_top=46), "Safety", [(
        rail_piece, "The platform's top rail is only about knee-to-hip high. The top edge of a guardrail must be 42 "
        "inches, plus or minus 3 inches, above the walking surface.",
        "El pasamanos de la plataforma queda muy bajo, como a la cadera. El borde de arriba del barandal debe "
        "quedar a 42 pulgadas, más o menos 3, sobre el piso de trabajo.", "29 CFR 1926.502(b)(1)")], kind="objects")
    deck.issue("NoMidrail", platform(mid=False), "Safety", [(
        rail_piece, "The platform's guardrail is missing its midrail. A midrail, screen or mesh is required between the "
        "top rail and the platform.",
        "Al barandal de la plataforma le falta el travesaño de en medio. Se requiere travesaño, malla o pantalla "
        "entre el pasamanos y la plataforma.", "29 CFR 1926.502(b)(2)")], kind="objects")

    yard = game.part("RebarCage", box(975, 60, 160, 580), tap=box(975, 96, 160, 544))
    yard.match("CageGuyed", cage(), kind="outOfPlan", issue_type="Safety")
    yard.match("CageBraced", cage(guyed=False, braced=True), kind="outOfPlan", issue_type="Safety")
    yard.issue("CageUnsupported", cage(guyed=False), "Safety", [(
        None, "The column cage stands 18 ft tall with no guys or braces. Rebar for columns, walls and piers must be "
        "supported so it can't tip over or collapse.",
        "El armado de la columna está parado a 18 pies sin vientos ni puntales. El acero de columnas, muros y pilas "
        "debe estar soportado para que no se voltee ni se caiga.", "29 CFR 1926.703(d)(1)")])
    yard.issue("MeshUnrolling", cage(mesh_loose=True), "Safety", [(
        None, "The roll of wire mesh at the foot of the cage has sprung loose and is unrolling. Rolls of wire mesh "
        "must be kept from unrolling.",
        "El rollo de malla al pie del armado se soltó y se está desenrollando. Hay que evitar que los rollos de "
        "malla se desenrollen.", "29 CFR 1926.703(d)(2)")])

    nozzle = game.part("Nozzleman", box(1140, 380, 140, 260), links=("ShotcreteRig",))
    nozzle.match("ShotcreteRig", nozzle_worker(), kind="outOfPlan", issue_type="PPE")
    nozzle.match("NozzleYellowHat", nozzle_worker(hat="yellow"), kind="outOfPlan", issue_type="PPE")
    nozzle.issue("NoFaceShield", nozzle_worker(shield=False), "PPE", [(
        None, "The nozzleman sprays shotcrete with no face protection. Nobody may apply a cement, sand and water "
        "mix through a pneumatic hose without protective head and face equipment.",
        "El que lanza el concreto no trae protección en la cara. Nadie debe lanzar mezcla de cemento, arena y "
        "agua con manguera neumática sin protección de cabeza y cara.", "29 CFR 1926.701(f)")])
    nozzle.issue("NoHardHat", nozzle_worker(hat=None), "PPE", [(
        None, "The nozzleman has a face shield but no hard hat. Spraying through a pneumatic hose calls for "
        "protective head and face equipment, both.",
        "El que lanza el concreto trae careta pero no casco. Para lanzar con manguera neumática se necesita "
        "protección de cabeza y de cara, las dos.", "29 CFR 1926.701(f)")])

    rig = game.linked_part("ShotcreteRig", box(0, 520, 115, 120))
    rig.match("RigCompressor", lambda w, h: [compressor(58, h - 4)], kind="outOfPlan", issue_type="PPE")
    rig.match("RigCompressorHose", lambda w, h: [compressor(58, h - 4), line(94, h - 30, 115, h - 40, BLACK, 5)],
              kind="outOfPlan", issue_type="PPE")
    return game


def build(sheet):
    return [phase1(sheet), phase2(sheet), phase3(sheet)]
