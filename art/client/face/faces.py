"""The twelve clients' faces. Each is written as a face, a skin and an eyes texture."""

from dataclasses import dataclass

import numpy as np

from client.face import markings
from client.face.complexion import Complexion, face_picture
from client.face.irises import HEART_PUPIL, SLIT_PUPIL, Iris, eye_picture
from client.face.painting import write_opaque
from kit import curves, palette, svg


@dataclass(frozen=True)
class Face:
    name: str
    tones: Complexion
    iris: Iris
    markings: list = ()


# Complexions list skin, light, shade, blush and lips.
REGULAR = [
    Face("porcelain", Complexion("#FFDFCE", "#FFF4EC", "#D99488", "#FF8F9C", "#F29A9C"), Iris("#3C82D8", "#A8E6FF")),
    Face("freckled", Complexion("#FDD0B2", "#FFEEDE", "#D0866C", "#FC8880", "#EC8E88"), Iris("#2F9464", "#C4F08E"),
         markings.freckles("#B8663E", 64, seed=2)),
    Face("golden", Complexion("#F4C49A", "#FFE8CC", "#BC7A56", "#F5806E", "#E0847A"), Iris("#7A4424", "#E0A050"),
         markings.mole((0.60, -0.335), "#5E3424")),
    Face("olive", Complexion("#DFA678", "#F9D2A8", "#9E5E40", "#E56C60", "#CB7068"), Iris("#6E8434", "#F0CE66"),
         markings.mole((-0.27, -0.585), "#4E2A1C")),
    Face("bronze", Complexion("#BE7E54", "#E8B284", "#7C422C", "#CF5650", "#B05A58"), Iris("#A4601C", "#FFCE66"),
         markings.freckles("#6A3620", 34, seed=6)),
    Face("ebony", Complexion("#8E5638", "#C88C62", "#50261C", "#B0423E", "#96484A"), Iris("#5E301C", "#CC8440")),
]

# In the order of the fantastic outfits.
FANTASTIC = [
    Face("alien", Complexion("#A9EBC4", "#E6FFE6", "#48A690", "#52CFC0", "#5CBCA8"),
         Iris("#6A3CD8", "#FF9CF0", curves.circle(0.56, 48), "#F2FFF6", stars=True), markings.alien()),
    Face("vampire", Complexion("#F0E6F2", "#FFFFFF", "#A488B8", "#E6A4C8", "#C08CAC"), Iris("#C4163C", "#FF8A78"),
         markings.vampire()),
    Face("mermaid", Complexion("#A8E4EC", "#E8FFFF", "#4E9CC0", "#F2A0CC", "#E496B8"),
         Iris("#1684B8", "#7CFFE0", stars=True), markings.mermaid()),
    Face("fairy", Complexion("#DEC6F6", "#F9EFFF", "#9C74CC", "#FA8CCC", "#DC8CC4"),
         Iris("#D8449C", "#FFD6A0", stars=True), markings.fairy()),
    Face("tiger", Complexion("#FBB060", "#FFE6BC", "#C46C34", "#F8805C", "#EE9088"),
         Iris("#58A82C", "#F2F464", SLIT_PUPIL), markings.tiger()),
    Face("devil", Complexion("#F88A94", "#FFC8C0", "#B83C5E", "#F0447A", "#D04A6C"),
         Iris("#F09A14", "#FFF07A", HEART_PUPIL), markings.devil()),
]


def write_faces():
    for face in REGULAR + FANTASTIC:
        stem = f"textures/client/faces/{face.name}"
        write_opaque(f"{stem}_face.png", face_picture(face.tones, face.markings))
        write_opaque(f"{stem}_eyes.png", eye_picture(face.iris), pixels=256)
        svg.write_pixels(f"{stem}_skin.png", np.tile(np.rint(255 * palette.srgb(face.tones.skin)), (4, 4, 1)))
