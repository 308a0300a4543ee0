"""The rings of skin round the eye at +x."""

import numpy as np

from client.face.landmarks import LOWER_LID_ARCH, SHUT_LID_ARCH, UPPER_LID_ARCH, crease, lid
from client.face.surface import on_face

COLUMNS = 44

# From the lid's edge to the crease: each ring's share of the way with the eye shut and with it open, and how far
# it bulges when open. The rings by the lashes keep their spacing, so that eyeliner still shows on an open eye.
_LID_RINGS = ((0.05, 0.18, 0.004), (0.16, 0.52, 0.009), (0.34, 0.74, 0.008), (0.62, 0.90, 0.002), (1.0, 1.0, -0.006))
_SOCKET_RINGS = ((0.3, -0.001), (0.65, 0.0), (1.0, 0.0))


def lid_edges(lids, t):
    """The upper and the lower lid's edge in the front view."""
    span = np.clip(1 - t * t, 0, 1)
    upper, lower, shut = (lid(t, arch) for arch in (UPPER_LID_ARCH, LOWER_LID_ARCH, SHUT_LID_ARCH))
    upper[:, 1] -= lids.squint * 0.010 * span + lids.droop * span**0.7 * (0.036 + 0.052 * t)
    lower[:, 1] += lids.squint * 0.056 * span**0.85 * (1 + 0.15 * t)
    overlap = np.outer(span, (0, 0.003))
    return upper + (shut - overlap - upper) * lids.shut, lower + (shut - lower) * lids.shut


def eye_rings(lids):
    """A (rings, COLUMNS, 3) array, from the rim inside the eye outwards; columns run anticlockwise."""
    angle = np.arange(COLUMNS) * 2 * np.pi / COLUMNS
    t, is_upper = np.cos(angle), np.arange(COLUMNS) <= COLUMNS // 2
    edge = np.where(is_upper[:, None], *lid_edges(lids, t))
    fold = np.where(is_upper[:, None], crease(t), lid(t, LOWER_LID_ARCH - 0.050, widen=0.030))
    socket = np.column_stack([0.435 + 0.335 * t,
                              -0.115 + 0.055 * t + np.sin(angle) * np.where(is_upper, 0.365, 0.255)])
    openness = np.clip(np.sin(angle), 0, 1) * (1 - lids.shut)

    rings = [on_face(edge, -0.055), on_face(edge, -0.004)]
    for when_shut, when_open, bulge in _LID_RINGS:
        share = when_shut + (when_open - when_shut) * openness
        # A raised lower lid stretches the skin below it, and not the make-up along its edge.
        share = share * (1 - 0.5 * lids.squint * np.clip(-np.sin(angle), 0, 1) * (1 - when_shut))
        rings.append(on_face(edge + (fold - edge) * share[:, None], bulge * openness))
    rings += [on_face(fold + (socket - fold) * share, bulge * openness) for share, bulge in _SOCKET_RINGS]
    return np.array(rings)
