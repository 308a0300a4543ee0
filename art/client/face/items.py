"""The client's head, her faces and her make-up."""

from client.face.brows import hair_picture
from client.face.faces import write_faces
from client.face.head import write_head
from client.face.hints import dash_picture
from client.face.lashes import lash_picture
from client.face.makeup import write_makeup
from client.face.painting import write_layer
from client.face.pimples import write_pimple_textures


def write_details():
    write_layer("textures/client/lashes.png", lash_picture(), pixels=512)
    write_layer("textures/client/brow_hairs.png", hair_picture(), pixels=128)
    write_layer("textures/client/hint_dash.png", dash_picture(), pixels=64)
    write_pimple_textures()


ITEMS = {"head": write_head, "faces": write_faces, "makeup": write_makeup, "details": write_details}
