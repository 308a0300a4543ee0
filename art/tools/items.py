"""The tools, their icons and the piggy bank."""

from kit.gltf import write_model
from kit.model import Node
from tools.icons import build_icons
from tools.models import TOOLS
from tools.piggy_bank import piggy_bank


def build_models():
    for name, build in TOOLS.items():
        write_model(f"models/tools/{name}.glb", [Node("Mesh", [build()])])


def build_piggy_bank():
    write_model("models/tools/piggy_bank.glb", [Node("Mesh", [piggy_bank()])])


ITEMS = {"models": build_models, "icons": build_icons, "piggy_bank": build_piggy_bank}
