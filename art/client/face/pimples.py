"""Pimple sets. Each pimple is a flushed mound (Bottom) with a shiny bead on it (Top)."""

from client.face import painting
from client.face.landmarks import METRES_PER_UNIT
from client.face.placing import node_on_face
from kit import palette, svg
from kit.model import Node
from kit.shapes import lathe

# Position and size. They keep to the cheeks and the chin: hats may cover the forehead, and a pimple's collider
# would stop a brush near the eyes or the lips.
_SETS = [
    ((-0.58, -0.44, 1.1), (-0.38, -0.53, 0.85), (-0.50, -0.68, 0.95), (0.40, -0.46, 1.0), (0.58, -0.58, 1.15),
     (0.14, -0.94, 0.9)),
    ((-0.44, -0.47, 1.15), (-0.60, -0.60, 0.85), (-0.16, -0.94, 0.95), (0.30, -0.45, 0.85), (0.62, -0.41, 0.95),
     (0.48, -0.64, 1.1), (0.0, -0.08, 0.9)),
    ((-0.64, -0.40, 0.9), (-0.29, -0.44, 0.9), (-0.48, -0.60, 1.15), (0.52, -0.47, 1.15), (0.44, -0.74, 0.9),
     (0.0, 0.03, 1.0)),
    ((-0.53, -0.46, 1.0), (-0.44, -0.74, 1.0), (-0.28, -0.45, 0.8), (0.36, -0.47, 1.1), (0.64, -0.44, 0.85),
     (0.53, -0.66, 0.95), (0.02, -0.95, 0.9)),
]

# The bead's colour and the mound's.
_LOOKS = {
    "default": ("#FFF4C8", "#F4566A"),
    "dark": ("#FFE6B0", "#C8344A"),
    "alien": ("#F6FF8C", "#A05CE0"),
    "vampire": ("#FFF0F6", "#B0489C"),
    "mermaid": ("#FFFAF0", "#F468A4"),
    "fairy": ("#FFF0A0", "#E8489C"),
    "tiger": ("#FFFAE0", "#E03C48"),
    "devil": ("#FFE070", "#8C1C6C"),
}


def _dome(profile, material):
    dome = lathe(profile, segments=12).rotated(x=90)
    dome.uvs = 0.5 + dome.positions[:, :2] * (1, -1) / (2 * profile[0][0])
    return dome.scaled(METRES_PER_UNIT).with_material(material)


def pimple_sets():
    mound = _dome([(0.095, -0.004), (0.058, 0.004), (0.038, 0.017), (0.018, 0.026), (0.0, 0.028)], "pimple_bottom")
    bead = _dome([(0.031, 0.020), (0.027, 0.034), (0.016, 0.046), (0.0, 0.050)], "pimple_top")

    def pimple(index, x, y, size):
        return node_on_face(f"Pimple{index}", (x, y), 0.004, size=size,
                            children=[Node("Bottom", [mound]), Node("Top", [bead])])

    return [Node(f"Set{number}", children=[pimple(index, *place) for index, place in enumerate(places)])
            for number, places in enumerate(_SETS)]


def _disc(stops):
    return svg.document((1, 1), svg.radial_gradient("disc", stops),
                        svg.element("rect", width=1, height=1, fill="url(#disc)"))


def write_pimple_textures():
    for name, (bead, mound) in _LOOKS.items():
        rim, centre = palette.mix(bead, mound, 0.35), palette.mix(mound, bead, 0.18)
        top = _disc([(0.0, bead), (0.55, bead), (0.95, rim)])
        bottom = _disc([(0.0, centre), (0.32, mound, 0.95), (0.56, mound, 0.55), (0.76, mound, 0.16), (0.96, mound, 0)])
        for part, drawing in (("top", top), ("bottom", bottom)):
            painting.write_layer(f"textures/client/pimples/{name}_{part}.png", drawing, pixels=64)
