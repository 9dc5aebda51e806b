"""Drawing kit for the game's SVG art.

Every sprite is plain SVG that the game's image loader draws exactly: shapes and paths with solid
fills and strokes set as presentation attributes. No text, gradients, filters, styles or links.
"""

import math
import os

# Palette shared by every picture so the scenes read as one game.
SKY = "#bfe3f5"
GRASS = "#7fb55e"
GRASS_DARK = "#5f9444"
ASPHALT = "#55595e"
SHOULDER = "#b8ad93"
LINE_WHITE = "#f4f4f0"
LINE_YELLOW = "#f2c230"
SOIL = "#a5743f"
SOIL_DARK = "#7d5429"
SOIL_LIGHT = "#c99660"
CONCRETE = "#b9b9b4"
CONCRETE_DARK = "#8e8e89"
PLYWOOD = "#d9a65b"
PLYWOOD_DARK = "#a8783a"
LUMBER = "#c98d45"
STEEL = "#7a8591"
STEEL_DARK = "#4b545e"
REBAR = "#8a4b2a"
ORANGE = "#f26a1b"
ORANGE_SIGN = "#f47b20"
HIVIS_YELLOW = "#c8f031"
HIVIS_ORANGE = "#ff7a1a"
WHITE = "#ffffff"
BLACK = "#1c1c1c"
SKIN = "#c68a5e"
SKIN_DARK = "#8d5a3b"
DENIM = "#35507a"
SHIRT_GREY = "#6d7178"
SHIRT_DARK = "#3b3f46"
HAT_WHITE = "#f6f6f2"
HAT_YELLOW = "#ffd21f"
RED = "#d7261e"
GREEN_OK = "#2e9e44"
BLUEPRINT = "#1f4f86"
BLUEPRINT_DARK = "#173d69"
BLUEPRINT_GRID = "#2d629d"
PLAN_INK = "#e8f4ff"
PLAN_ACCENT = "#ffd84a"
WATER = "#4f86b8"
NIGHT = "#0d1630"


def fmt(value):
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(value)


def attrs(**kwargs):
    parts = []
    for key, value in kwargs.items():
        if value is None:
            continue
        parts.append(f'{key.rstrip("_").replace("_", "-")}="{fmt(value)}"')
    return " ".join(parts)


def rect(x, y, w, h, fill, stroke=None, sw=None, rx=None, opacity=None):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)}/>"


def circle(cx, cy, r, fill, stroke=None, sw=None, opacity=None):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)}/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, opacity=None):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, opacity=opacity)}/>"


def line(x1, y1, x2, y2, stroke, sw=2, cap="round", opacity=None):
    return f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap=cap, opacity=opacity)}/>"


def poly(points, fill, stroke=None, sw=None, opacity=None, join="round"):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return f"<polygon {attrs(points=pts, fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin=join if stroke else None, opacity=opacity)}/>"


def polyline(points, stroke, sw=2, opacity=None):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return f"<polyline {attrs(points=pts, fill='none', stroke=stroke, stroke_width=sw, stroke_linecap='round', stroke_linejoin='round', opacity=opacity)}/>"


def path(d, fill, stroke=None, sw=None, opacity=None):
    return f"<path {attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin='round' if stroke else None, stroke_linecap='round' if stroke else None, opacity=opacity)}/>"


def group(items, dx=0, dy=0, scale=None, rotate=None):
    transform = []
    if dx or dy:
        transform.append(f"translate({fmt(float(dx))},{fmt(float(dy))})")
    if rotate is not None:
        transform.append(f"rotate({fmt(float(rotate[0]))},{fmt(float(rotate[1]))},{fmt(float(rotate[2]))})")
    if scale is not None:
        transform.append(f"scale({fmt(float(scale))})")
    inner = "".join(items)
    if not transform:
        return inner
    return f'<g transform="{" ".join(transform)}">{inner}</g>'


def dashed(x1, y1, x2, y2, stroke, sw, dash, gap):
    """A dashed line as separate segments (dash arrays are not drawn by every loader)."""
    length = math.hypot(x2 - x1, y2 - y1)
    if length == 0:
        return ""
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    out, pos = [], 0.0
    while pos < length:
        end = min(pos + dash, length)
        out.append(line(x1 + ux * pos, y1 + uy * pos, x1 + ux * end, y1 + uy * end, stroke, sw, cap="butt"))
        pos += dash + gap
    return "".join(out)


def svg(width, height, items):
    body = "".join(items)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>\n')


class Sheet:
    """Collects sprites by resource path, for assets/Sprites (a folder only the generator writes)."""

    def __init__(self):
        self.sprites = {}

    def add(self, resource_path, width, height, items):
        if resource_path in self.sprites:
            raise ValueError(f"sprite {resource_path} drawn twice")
        self.sprites[resource_path] = (width, height, svg(width, height, items))
        return resource_path

    def outputs(self):
        """Each sprite's file below the asset folder, and its text."""
        return {f"Sprites/{path}.svg": text for path, (_, _, text) in sorted(self.sprites.items())}
