"""Where results go."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / "assets"

written = []
"""Every file handed out by `asset_path` in this run, so that the build can check the models among them."""


def asset_path(relative):
    """The path of a file about to be written under assets/, its folder created."""
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    written.append(path)
    return path
