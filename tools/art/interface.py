"""Art the game's screens need, and the general catalogue file (hints, intro and outro pages, talk
bubble, links and the screens' own texts)."""

import json
import os

from catalogue import json_text

from figures import *

UI = "Inspection/UI"


def issue_icons(sheet):
    s = 128
    plans = [rect(8, 8, 112, 112, BLUEPRINT, WHITE, 6, rx=18), rect(30, 28, 68, 76, "none", PLAN_INK, 4)]
    plans += [line(30, 52, 98, 52, PLAN_INK, 3), line(62, 28, 62, 104, PLAN_INK, 3), circle(82, 80, 8, PLAN_ACCENT)]
    ppe = [rect(8, 8, 112, 112, "#2e7d32", WHITE, 6, rx=18),
           path("M 26 84 Q 64 10 102 84 Z", HAT_YELLOW, BLACK, 3), rect(18, 82, 92, 12, HAT_YELLOW, BLACK, 3, rx=5),
           line(64, 40, 64, 82, "#d4a800", 4)]
    safety = [rect(8, 8, 112, 112, "#c62828", WHITE, 6, rx=18),
              poly([(64, 22), (108, 100), (20, 100)], HAT_YELLOW, BLACK, 4), rect(59, 46, 10, 30, BLACK, rx=3),
              circle(64, 88, 6, BLACK)]
    tcd = [rect(8, 8, 112, 112, "#ef6c00", WHITE, 6, rx=18), cone(64, 110, 86)]
    for name, items in (("Plans", plans), ("PPE", ppe), ("Safety", safety), ("TCD", tcd)):
        sheet.add(f"{UI}/IssueType_{name}", s, s, items)


# Digit outlines on a 60 x 100 grid, drawn as thick strokes so no font is needed.
DIGITS = {1: [[(22, 24), (36, 12), (36, 88)], [(20, 88), (52, 88)]],
          2: [[(12, 28), (20, 14), (36, 10), (50, 20), (50, 38), (12, 88), (52, 88)]],
          3: [[(12, 16), (48, 16), (30, 44), (46, 54), (50, 70), (40, 86), (24, 88), (10, 80)]]}


def phase_numbers(sheet):
    for n, strokes in DIGITS.items():
        items = [circle(80, 80, 74, ORANGE_SIGN, WHITE, 8)]
        for stroke in strokes:
            pts = [(x * 1.2 + 44, y * 1.1 + 25) for x, y in stroke]
            items.append(polyline(pts, BLACK, 16))
        sheet.add(f"{UI}/PhaseNumber_{n}", 160, 160, items)


def phone(screen_items, frame="#263238"):
    return [rect(20, 10, 280, 500, frame, BLACK, 4, rx=36), rect(38, 60, 244, 400, "#eceff1", rx=10)] + \
        screen_items + [rect(130, 30, 60, 10, "#455a64", rx=5), circle(160, 484, 14, "#455a64")]


# A star 56 wide and 50 tall, its top point at the origin.
STAR_POINTS = [(0, 0), (8, 18), (28, 18), (12, 30), (18, 50), (0, 38), (-18, 50), (-12, 30), (-28, 18), (-8, 18)]


def endings(sheet):
    fail = phone([rect(38, 60, 244, 400, "#ffebee", rx=10), circle(160, 220, 80, "#e53935"),
                  line(120, 180, 200, 260, WHITE, 22), line(200, 180, 120, 260, WHITE, 22),
                  cone(90, 420, 70, fallen=True), drum(230, 420, 70, fallen=True)])
    win = phone([rect(38, 60, 244, 400, "#e8f5e9", rx=10), rect(38, 330, 244, 80, ASPHALT),
                 dashed(40, 370, 280, 370, LINE_YELLOW, 6, 22, 14), circle(160, 220, 70, "#43a047"),
                 polyline([(122, 220), (150, 250), (202, 190)], WHITE, 20)] +
                # Three stars in a row above the check, clear of it.
                [poly([(x + 90 + 70 * k, y + 74) for x, y in STAR_POINTS], "#ffca28", BLACK, 2) for k in range(3)])
    sheet.add("WinLose/Inspection_Ending_FailState", 320, 520, fail)
    sheet.add("WinLose/Inspection_Ending_WinState", 320, 520, win)


def button(color, icon):
    return [rect(4, 8, 232, 80, "#000000", rx=40, opacity=0.25), rect(4, 2, 232, 80, color, WHITE, 5, rx=40)] + icon


def ui_parts(sheet):
    sheet.add(f"{UI}/Button_Primary", 240, 92, button("#ef6c00", []))
    sheet.add(f"{UI}/Button_Secondary", 240, 92, button("#1f4f86", []))
    sheet.add(f"{UI}/Button_Next", 120, 120, [circle(60, 60, 54, "#ef6c00", WHITE, 6),
                                             poly([(48, 32), (82, 60), (48, 88)], WHITE)])
    sheet.add(f"{UI}/Button_Pause", 100, 100, [circle(50, 50, 44, "#1f4f86", WHITE, 5), rect(34, 30, 12, 40, WHITE),
                                              rect(54, 30, 12, 40, WHITE)])
    sheet.add(f"{UI}/Button_Play", 100, 100, [circle(50, 50, 44, "#1f4f86", WHITE, 5),
                                             poly([(40, 28), (72, 50), (40, 72)], WHITE)])
    sheet.add(f"{UI}/Button_Restart", 100, 100, [circle(50, 50, 44, "#1f4f86", WHITE, 5),
                                                path("M 70 50 A 20 20 0 1 1 62 34", "none", WHITE, 8),
                                                poly([(56, 22), (74, 30), (60, 44)], WHITE)])
    sheet.add(f"{UI}/Button_Hint", 100, 100, [circle(50, 50, 44, "#f9a825", WHITE, 5),
                                             circle(50, 42, 16, WHITE), rect(43, 56, 14, 16, WHITE, rx=3)])
    sheet.add(f"{UI}/Panel", 800, 500, [rect(8, 14, 784, 480, "#000000", rx=28, opacity=0.25),
                                       rect(4, 4, 784, 480, "#fbfaf6", "#1f4f86", 8, rx=28),
                                       rect(4, 4, 784, 70, "#1f4f86", rx=28), rect(4, 44, 784, 30, "#1f4f86")])
    sheet.add(f"{UI}/ScorePanel", 900, 300, [rect(4, 4, 892, 292, "#fbfaf6", "#ef6c00", 8, rx=24),
                                            rect(24, 24, 160, 160, "#eceff1", rx=16)])
    sheet.add(f"{UI}/TalkBubble", 620, 220, [rect(4, 4, 612, 170, WHITE, BLACK, 5, rx=40),
                                            poly([(90, 170), (70, 216), (150, 170)], WHITE, BLACK, 5),
                                            rect(84, 164, 70, 10, WHITE)])
    sheet.add(f"{UI}/StrikeMark", 96, 96, [circle(48, 48, 44, "#c62828", WHITE, 5), line(28, 28, 68, 68, WHITE, 12),
                                           line(68, 28, 28, 68, WHITE, 12)])
    sheet.add(f"{UI}/StrikeSlot", 96, 96, [circle(48, 48, 44, "#cfd8dc", "#90a4ae", 5)])
    star = [(48, 6), (60, 36), (92, 36), (66, 56), (76, 88), (48, 68), (20, 88), (30, 56), (4, 36), (36, 36)]
    sheet.add(f"{UI}/Star", 96, 96, [poly(star, "#ffca28", "#8d6e00", 4)])
    sheet.add(f"{UI}/StarEmpty", 96, 96, [poly(star, "#eceff1", "#90a4ae", 4)])
    sheet.add(f"{UI}/PlanClock_Dial", 140, 140, [circle(70, 70, 64, "#eceff1", "#1f4f86", 8)] + [
        line(70 + 50 * math.cos(math.radians(a)), 70 + 50 * math.sin(math.radians(a)),
             70 + 58 * math.cos(math.radians(a)), 70 + 58 * math.sin(math.radians(a)), "#1f4f86", 4)
        for a in range(0, 360, 30)])
    sheet.add(f"{UI}/PlanClock_Fill", 140, 140, [circle(70, 70, 56, "#ffb74d")])
    sheet.add(f"{UI}/PlanClock_Hand", 140, 140, [line(70, 70, 70, 24, BLACK, 6), circle(70, 70, 8, BLACK)])
    sheet.add(f"{UI}/TimerBar_Back", 600, 40, [rect(2, 2, 596, 36, "#263238", WHITE, 3, rx=18)])
    sheet.add(f"{UI}/TimerBar_Fill", 600, 40, [rect(6, 6, 588, 28, "#43a047", rx=14)])
    sheet.add(f"{UI}/CheckMark", 96, 96, [circle(48, 48, 44, "#2e7d32", WHITE, 5),
                                          polyline([(26, 50), (42, 66), (72, 32)], WHITE, 12)])


def inspector(pose):
    """The intro character: a site inspector with a clipboard, in three poses for the three intro pages."""
    items = [ellipse(150, 392, 80, 10, "#000000", opacity=0.25), worker(150, 390, 360, hat="white", vest="orange",
                                                                        arms="down" if pose != "wave" else "wave",
                                                                        glasses=True)]
    if pose == "clipboard":
        items += [rect(170, 180, 70, 90, LUMBER, BLACK, 3), rect(180, 194, 50, 66, WHITE)]
        items += [line(186, 206 + 12 * k, 222, 206 + 12 * k, "#90a4ae", 3) for k in range(4)]
    elif pose == "point":
        items += [line(190, 176, 280, 120, SHIRT_GREY, 26), circle(284, 116, 13, SKIN)]
    return items


def intro(sheet):
    for pose in ("clipboard", "point", "wave"):
        sheet.add(f"{UI}/Inspector_{pose.capitalize()}", 300, 400, inspector(pose))


def t(en, es):
    return {"en": en, "es": es}


# The run: every kind of scene in this order, twice per phase, through the phase folders listed.
SCENE_ORDER = ["TRAFFIC_CONTROL", "TRENCH", "CONCRETE_FORM"]
LOOPS = 2


def scene_list(games):
    """Each kind of scene with the phase folders of its minigames, in phase order."""
    phases = {}
    for game in games:
        phases.setdefault(game.scene_type, []).append(game.phase)
    return [{"scene": kind, "sceneNum": sorted(phases[kind])} for kind in SCENE_ORDER if kind in phases]


def general(games):
    data = {
        "loops": LOOPS,
        "sceneList": scene_list(games),
        "hints": {
            "Plans": t("Look at the plan first, then check the site against it piece by piece: the kind of device, "
                       "how many, where they stand and how they are built must all match.",
                       "Primero mira el plano y luego compara la obra pieza por pieza: qué dispositivo, cuántos, "
                       "dónde están y cómo están armados, todo tiene que coincidir."),
            "PPE": t("Check every person head to toe: hard hat, high-visibility vest near traffic or equipment, eye "
                     "protection when cutting or grinding, face protection when spraying concrete.",
                     "Revisa a cada persona de pies a cabeza: casco, chaleco de alta visibilidad cerca del tráfico "
                     "o de la maquinaria, lentes al cortar o esmerilar y careta al lanzar concreto."),
            "Safety": t("Look for the ways people get hurt: no way out of a trench, loads overhead, spoil at the "
                        "edge, open edges without guardrails, bare rebar, forms or shores that could give way.",
                        "Busca cómo se puede lastimar la gente: zanja sin salida, cargas encima, tierra en la "
                        "orilla, orillas sin barandal, varilla sin proteger, cimbra o puntales que puedan fallar."),
            "TCD": t("Check every traffic control device: orange warning signs, cones tall enough for the speed "
                     "and the hour, flaggers with a STOP/SLOW paddle, arrow boards only in the modes the road "
                     "allows.",
                     "Revisa cada dispositivo de control de tráfico: letreros naranjas, conos del alto correcto "
                     "para la velocidad y la hora, banderos con paleta ALTO/SIGA, y el tablero de flechas solo "
                     "en el modo que permite el camino."),
        },
        "introPages": [
            {"text": t("Welcome, inspector! Every site you visit has a plan. Your job is to make sure what was "
                       "built matches it, and that everyone works safely.",
                       "¡Bienvenido, inspector! Cada obra que visites tiene un plano. Tu trabajo es revisar que lo "
                       "construido coincida con él y que todos trabajen seguros."),
             "image": f"{UI}/Inspector_Clipboard"},
            {"text": t("First the plan shows for a few seconds. Study it: signs, devices, shores, braces and "
                       "where each one goes.",
                       "Primero verás el plano unos segundos. Estúdialo: letreros, dispositivos, puntales, "
                       "contravientos y dónde va cada uno."),
             "image": f"{UI}/Inspector_Point"},
            {"text": t("Then find the one thing on site that is wrong and tap it before time runs out. A wrong tap "
                       "or running out of time costs a strike.",
                       "Luego encuentra lo único que está mal en la obra y tócalo antes de que se acabe el tiempo. "
                       "Un toque equivocado o quedarte sin tiempo te cuesta una falta."),
             "image": f"{UI}/Inspector_Wave"},
        ],
        "talkBubble": [t("Review the plans.", "Revisa los planos."),
                       t("TAP to indicate the potential issue!", "¡TOCA para señalar el posible problema!")],
        "outroPages": [
            {"text": t("Full highway built! Every site you signed off matches its plan, and every crew on it "
                       "works safely.",
                       "¡Carretera terminada! Cada obra que aprobaste coincide con su plano y cada cuadrilla "
                       "trabaja segura."),
             "image": f"{UI}/Inspector_Wave"},
            {"text": t("Out on a real site, inspect the same way: the plan first, then every piece against it, "
                       "then every person, every edge and every device.",
                       "En una obra de verdad, inspecciona igual: primero el plano, luego cada pieza contra él, "
                       "luego cada persona, cada orilla y cada dispositivo."),
             "image": f"{UI}/Inspector_Clipboard"},
            {"text": t("The rules behind every issue are in OSHA's construction standards and in the MUTCD. "
                       "Open them below, or tap next to play again.",
                       "Las reglas detrás de cada problema están en las normas de construcción de OSHA y en el "
                       "MUTCD. Ábrelas abajo, o toca siguiente para jugar otra vez."),
             "image": f"{UI}/Inspector_Point"},
        ],
        "links": [
            {"text": t("OSHA: trenching and excavation", "OSHA: zanjas y excavaciones"),
             "url": "https://www.osha.gov/trenching-excavation"},
            {"text": t("MUTCD Part 6: temporary traffic control", "MUTCD Parte 6: control temporal del tráfico"),
             "url": "https://mutcd.fhwa.dot.gov/htm/2009/part6/part6_toc.htm"},
        ],
        "screens": {
            "title": t("Site Inspector", "Inspector de Obra"),
            "subtitle": t("Find what does not match the plan", "Encuentra lo que no coincide con el plano"),
            "start": t("START", "JUGAR"),
            "credits": t("Credits", "Créditos"),
            "creditsTitle": t("Credits", "Créditos"),
            "creditsText": t("A construction inspection training game. Situations and rules after OSHA 29 CFR "
                             "1926 and the MUTCD. Art and code by the game's team.",
                             "Un juego de entrenamiento en inspección de obras. Situaciones y reglas según OSHA "
                             "29 CFR 1926 y el MUTCD. Arte y código del equipo del juego."),
            "close": t("Close", "Cerrar"),
            "linksTitle": t("The rules behind the game", "Las reglas detrás del juego"),
            "introTitle": t("Your first day on site", "Tu primer día en la obra"),
            "phase": t("PHASE", "FASE"),
            "phaseNote": t("Less time for every site from here on.", "Desde aquí, menos tiempo para cada obra."),
            "plan": t("PLAN", "PLANO"),
            "found": t("Issue found!", "¡Problema encontrado!"),
            "missed": t("Missed it!", "¡Se te pasó!"),
            "missedText": t("Each miss is a strike. Three strikes end the inspection.",
                            "Cada error es una falta. Tres faltas terminan la inspección."),
            "missed.timedOut": t("Time ran out.", "Se acabó el tiempo."),
            "missed.wrongTap": t("The part you tapped was in order.", "La parte que tocaste estaba en regla."),
            "missed.lookFor": t("What you had to find:", "Lo que tenías que encontrar:"),
            "strikes": t("Strikes", "Faltas"),
            "next": t("Next", "Siguiente"),
            "winTitle": t("Full highway built!", "¡Carretera terminada!"),
            "failTitle": t("Inspection stopped", "Inspección detenida"),
            "score": t("Sites passed", "Obras aprobadas"),
            "continue": t("Continue", "Continuar"),
            "hintTitle": t("What to look for", "Qué buscar"),
            "playAgain": t("Play again", "Jugar otra vez"),
            "done": t("Done", "Listo"),
            "paused": t("Paused", "Pausa"),
            "resume": t("Resume", "Seguir"),
            "restart": t("Restart", "Reiniciar"),
            "result": t("Result", "Resultado"),
            "site": t("SITE", "OBRA"),
            "lookFor": t("LOOK FOR", "BUSCA"),
            "type.Plans": t("Plans", "Planos"),
            "type.PPE": t("Protective equipment", "Equipo de protección"),
            "type.Safety": t("Safety", "Seguridad"),
            "type.TCD": t("Traffic control", "Control de tráfico"),
        },
        "sprites": {
            "issueType.Plans": f"{UI}/IssueType_Plans", "issueType.PPE": f"{UI}/IssueType_PPE",
            "issueType.Safety": f"{UI}/IssueType_Safety", "issueType.TCD": f"{UI}/IssueType_TCD",
            "phaseNumber.1": f"{UI}/PhaseNumber_1", "phaseNumber.2": f"{UI}/PhaseNumber_2",
            "phaseNumber.3": f"{UI}/PhaseNumber_3",
            "ending.fail": "WinLose/Inspection_Ending_FailState", "ending.win": "WinLose/Inspection_Ending_WinState",
            "trafficControlBackground": "TrafficControl/TrafficControlBackground",
            "button.primary": f"{UI}/Button_Primary", "button.secondary": f"{UI}/Button_Secondary",
            "button.next": f"{UI}/Button_Next", "button.pause": f"{UI}/Button_Pause",
            "button.play": f"{UI}/Button_Play", "button.restart": f"{UI}/Button_Restart",
            "button.hint": f"{UI}/Button_Hint", "panel": f"{UI}/Panel", "scorePanel": f"{UI}/ScorePanel",
            "talkBubble": f"{UI}/TalkBubble", "strike": f"{UI}/StrikeMark", "strikeSlot": f"{UI}/StrikeSlot",
            "star": f"{UI}/Star", "starEmpty": f"{UI}/StarEmpty", "planClock.dial": f"{UI}/PlanClock_Dial",
            "planClock.fill": f"{UI}/PlanClock_Fill", "planClock.hand": f"{UI}/PlanClock_Hand",
            "timer.back": f"{UI}/TimerBar_Back", "timer.fill": f"{UI}/TimerBar_Fill", "check": f"{UI}/CheckMark",
            "intro.character": f"{UI}/Inspector_Clipboard",
        },
    }
    return "content/General.json", json_text(data)


def build(sheet):
    issue_icons(sheet)
    phase_numbers(sheet)
    endings(sheet)
    ui_parts(sheet)
    intro(sheet)
    return []
