"""The name a trainee and a trainer read for each part of each minigame, in English and Spanish.

The trainer's record names the issue part and the part that was tapped by these; the parts' scene-object
names stay the identifiers. Keyed by (scene type, phase, part name); every part and linked part needs one.
"""

PART_LABELS = {
    ("TRAFFIC_CONTROL", 1): {
        "AdvanceSign": ("Advance warning sign", "Señal de aviso anticipado"),
        "Flagger": ("Flagger", "Abanderado"),
        "Taper": ("Taper", "Transición"),
        "Tangent": ("Tangent", "Tangente"),
        "WorkCrew": ("Work crew", "Cuadrilla"),
        "FlaggerAheadSign": ("Flagger ahead sign", "Señal de abanderado adelante"),
    },
    ("TRAFFIC_CONTROL", 2): {
        "SignSeries": ("Advance warning signs", "Señales de aviso anticipado"),
        "Flagger": ("Flagger", "Abanderado"),
        "Taper": ("Taper", "Transición"),
        "Tangent": ("Tangent", "Tangente"),
        "ArrowBoard": ("Arrow board", "Tablero de flecha"),
        "PilotCar": ("Pilot car", "Vehículo guía"),
    },
    ("TRAFFIC_CONTROL", 3): {
        "Flagger": ("Flagger", "Abanderado"),
        "Taper": ("Taper", "Transición"),
        "Tangent": ("Tangent", "Tangente"),
        "PavingCrew": ("Paving crew", "Cuadrilla de pavimentación"),
        "SidewalkRoute": ("Sidewalk route", "Ruta peatonal"),
        "LightTower": ("Light tower", "Torre de iluminación"),
    },
    ("TRENCH", 1): {
        "ShoreWest": ("West hydraulic shore", "Puntal hidráulico oeste"),
        "ShoreEast": ("East hydraulic shore", "Puntal hidráulico este"),
        "Ladder": ("Ladder", "Escalera"),
        "Worker": ("Worker", "Trabajador"),
        "PipeSection": ("Pipe section", "Tramo de tubería"),
    },
    ("TRENCH", 2): {
        "PipeBank": ("Left bank staging", "Acopio del borde izquierdo"),
        "SpoilBank": ("Right bank staging", "Acopio del borde derecho"),
        "TrenchBox": ("Trench box", "Caja de zanja"),
        "Ladder": ("Ladder", "Escalera"),
        "Worker": ("Worker", "Trabajador"),
        "TopAttendant": ("Top attendant", "Vigía en la superficie"),
    },
    ("TRENCH", 3): {
        "LeftSlope": ("Left side slope", "Talud izquierdo"),
        "RightSlope": ("Right side slope", "Talud derecho"),
        "StreetEdge": ("Street edge", "Borde de la calle"),
        "Worker": ("Worker", "Trabajador"),
        "Spoil": ("Spoil pile", "Montón de tierra excavada"),
        "Spotter": ("Spotter", "Vigía"),
    },
    ("CONCRETE_FORM", 1): {
        "LeftBrace": ("Left wall bracing", "Arriostramiento izquierdo del muro"),
        "RightBrace": ("Right wall bracing", "Arriostramiento derecho del muro"),
        "Dowels": ("Dowels", "Varillas de anclaje"),
        "Worker": ("Worker", "Trabajador"),
        "RebarBundle": ("Rebar bundle", "Atado de varillas"),
    },
    ("CONCRETE_FORM", 2): {
        "ShoresWest": ("West shores", "Puntales del oeste"),
        "ShoresEast": ("East shores", "Puntales del este"),
        "DeckEdge": ("Deck edge", "Borde de la losa"),
        "Bucket": ("Concrete bucket", "Bote de concreto"),
        "Street": ("Street and truck", "Calle y camión"),
        "SignalPerson": ("Signal person", "Señalero"),
    },
    ("CONCRETE_FORM", 3): {
        "WestForm": ("West wall form", "Cimbra oeste del muro"),
        "EastForm": ("East wall form", "Cimbra este del muro"),
        "Platform": ("Working platform", "Plataforma de trabajo"),
        "RebarCage": ("Column rebar cage", "Armado de la columna"),
        "Nozzleman": ("Nozzle operator", "Operador de la boquilla"),
        "ShotcreteRig": ("Shotcrete rig", "Equipo de concreto lanzado"),
    },
}


def part_label(scene_type, phase, name):
    try:
        en, es = PART_LABELS[(scene_type, phase)][name]
    except KeyError:
        raise ValueError(f"{scene_type} phase {phase}: the part {name} has no label in labels.py") from None
    return {"en": en, "es": es}
