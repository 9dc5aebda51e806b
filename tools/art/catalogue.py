"""Builds a minigame's catalogue entry and its sprites from one description."""

import json
import os
import re

from kit import Sheet
from labels import part_label

SCENE_W, SCENE_H = 1280, 720
PLAN_W, PLAN_H = 1280, 720
CLOCK_POP_IN = 0.3  # the plan clock's pop-in tween, as the game's minigame template sets it

KIND_FOLDER = {"TRAFFIC_CONTROL": "TrafficControl", "TRENCH": "Trench", "CONCRETE_FORM": "ConcreteForm"}
TIMING = {1: (16.0, 8.0, 5.0), 2: (13.0, 6.5, 4.5), 3: (11.0, 5.0, 4.0)}


def box(x, y, w, h):
    return {"x": x, "y": y, "width": w, "height": h}


def text(en, es):
    return {"en": en, "es": es}


GENERATED = "Written by tools/art/build.py: edit the generator and run it, not this file."


def json_text(data):
    """A catalogue file: its first line says what writes it."""
    dumped = json.dumps({"generated": GENERATED, **data}, ensure_ascii=False, indent=2)
    return "{" + dumped[len("{\n  "):] + "\n"


def shows(draw, elements):
    """A drawing that tells which of the things a plan draws it shows: elements(w, h) gives (kind, x, y) in
    its own pixels, the place where each stands. People, vehicles, tools, materials and lights are not drawn
    on plans and are left out; so is a drawing without elements."""
    draw.elements = elements
    return draw


def placed(draw, w, h, area):
    """The drawing's elements in the pixels of its view, drawn at `area`."""
    listed = getattr(draw, "elements", None)
    if listed is None:
        return []
    return [{"kind": kind, "x": round(area["x"] + x), "y": round(area["y"] + y)} for kind, x, y in listed(w, h)]


# The plans a rule can be a site's own, in Spanish; rules of the regulations keep their numbers and
# name their parts in Spanish.
SOURCE_ES = {"Job traffic control plan": "Plan de control de tráfico de la obra",
             "Excavation site plan": "Plan de excavación de la obra"}
SOURCE_WORDS_ES = [("Typical Application", "aplicación típica"), ("Sections", "secciones"), ("Section", "sección"),
                   ("Table", "tabla"), ("Figure", "figura"), ("Subpart", "subparte"), ("Appendix", "apéndice"),
                   (" and ", " y ")]


def source_text(source):
    if source in SOURCE_ES:
        return text(source, SOURCE_ES[source])
    spanish = re.sub(r"^29 CFR 1926 (Subpart)", r"29 CFR 1926, \1", source)
    for english, words in SOURCE_WORDS_ES:
        spanish = spanish.replace(english, words)
    return text(source, spanish)


class Part:
    def __init__(self, game, name, scene, tap, plan_image, special, links):
        self.game, self.name = game, name
        self.scene, self.tap = scene, tap or scene
        self.plan_image, self.special, self.links = plan_image, special, list(links)
        self.matching, self.not_matching = [], []
        self.drawn = {}

    def _sprite(self, situation, draw):
        # A situation that looks exactly like another of the part (a layout shown against the other plan)
        # reuses its sprite, so the two cannot drift apart.
        items = draw(self.scene["width"], self.scene["height"])
        key = "".join(items)
        if key in self.drawn:
            return self.drawn[key]
        path = f"{self.game.folder}/{self.name}_{situation}"
        self.drawn[key] = self.game.sheet.add(path, self.scene["width"], self.scene["height"], items)
        return self.drawn[key]

    def _piece(self, kind, piece):
        if kind == "outOfPlan":
            if piece is not None:
                raise ValueError(f"{self.name}: an out-of-plan situation has no plan piece")
            return None
        key, draw, where = piece if len(piece) == 3 else (piece[0], piece[1], None)
        if kind == "sprite":
            if self.plan_image is None:
                raise ValueError(f"{self.name}: a sprite plan piece needs the part's plan image")
            size = self.plan_image
        else:
            size = where
        return self.game.plan_piece(key, draw, size, kind == "objects")

    def _shown(self, entry, draw):
        elements = placed(draw, self.scene["width"], self.scene["height"], self.scene)
        if elements:
            entry["elements"] = elements
        return entry

    def match(self, name, draw, piece=None, kind="sprite", issue_type="Safety"):
        entry = self._shown({"name": name, "issueType": issue_type, "planPiece": kind,
                             "sprites": [self._sprite(name, draw)]}, draw)
        matched = self._piece(kind, piece)
        if matched is not None:
            entry["matchPlanPiece"] = matched
        self.matching.append(entry)
        return self

    def issue(self, name, draw, issue_type, variants, kind="outOfPlan"):
        entry = self._shown({"name": name, "issueType": issue_type, "planPiece": kind,
                             "sprites": [self._sprite(name, draw)], "variants": []}, draw)
        for variant in variants:
            piece, en, es, source = variant
            item = {}
            made = self._piece(kind, piece)
            if made is not None:
                item["planPiece"] = made
            item["feedback"] = text(en, es)
            item["source"] = source_text(source)
            entry["variants"].append(item)
        self.not_matching.append(entry)
        return self

    def to_json(self, linked):
        data = {"name": self.name, "label": part_label(self.game.scene_type, self.game.phase, self.name),
                "scene": self.scene, "tapArea": self.tap}
        if self.plan_image is not None:
            data["planImage"] = self.plan_image
        if not linked:
            data["specialIssuePart"] = self.special
        if self.links:
            data["linkedParts"] = self.links
        data["matching"] = self.matching
        if not linked:
            data["notMatching"] = self.not_matching
        return data


class Minigame:
    def __init__(self, sheet, scene_type, phase, order_type, site_en, site_es, scene_draw, plan_draw, underlay=None):
        self.sheet, self.scene_type, self.phase, self.order_type = sheet, scene_type, phase, order_type
        self.folder = f"Inspection/{KIND_FOLDER[scene_type]}/Phase{phase}"
        self.site = text(site_en, site_es)
        self.scene_sprite = sheet.add(f"{self.folder}/SceneView", SCENE_W, SCENE_H, scene_draw(SCENE_W, SCENE_H))
        self.plan_sprite = sheet.add(f"{self.folder}/PlanView", PLAN_W, PLAN_H, plan_draw(PLAN_W, PLAN_H))
        self.underlay = underlay
        self.parts, self.linked = [], []
        self.pieces = {}

    def plan_piece(self, key, draw, where, with_rect):
        path = f"{self.folder}/Plan_{key}"
        if path not in self.pieces:
            self.sheet.add(path, where["width"], where["height"], draw(where["width"], where["height"]))
            self.pieces[path] = where
        elif self.pieces[path]["width"] != where["width"] or self.pieces[path]["height"] != where["height"]:
            raise ValueError(f"plan piece {key} used at two sizes")
        piece = {"sprite": path}
        if with_rect:
            piece.update(where)
        elements = placed(draw, where["width"], where["height"], where)
        if elements:
            piece["elements"] = elements
        return piece

    def part(self, name, scene, tap=None, plan_image=None, special=False, links=()):
        part = Part(self, name, scene, tap, plan_image, special, links)
        self.parts.append(part)
        return part

    def linked_part(self, name, scene, tap=None, plan_image=None):
        part = Part(self, name, scene, tap, plan_image, False, ())
        self.linked.append(part)
        return part

    def to_json(self):
        base, minimum, show_plan = TIMING[self.phase]
        view = {"sprite": self.scene_sprite, "width": SCENE_W, "height": SCENE_H}
        if self.underlay:
            view["underlay"] = self.underlay
        return {
            "resourcePath": f"ScenePrefabs/{self.scene_type}/Phase{self.phase}/scene",
            "sceneType": self.scene_type,
            "phase": self.phase,
            "orderType": self.order_type,
            "site": self.site,
            "timing": {"baseTimeLimit": base, "minTimeLimit": minimum, "showPlanDuration": show_plan,
                       "delayToStartTimer": round(0.3 + CLOCK_POP_IN + show_plan + 0.1 + 0.5, 2)},
            "sceneView": view,
            "planView": {"sprite": self.plan_sprite, "width": PLAN_W, "height": PLAN_H},
            "parts": [p.to_json(False) for p in self.parts],
            "linkedParts": [p.to_json(True) for p in self.linked],
        }

    def output(self):
        """The entry's file below the asset folder, and its text."""
        return f"content/{self.scene_type}/Phase{self.phase}.json", json_text(self.to_json())
