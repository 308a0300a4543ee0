"""The client's body, her hair, outfits and jewels, and how she moves."""

from client.body.jewel_pictures import write_jewel_pictures
from client.body.model import write_body
from client.body.prints import write_prints

ITEMS = {"model": write_body, "prints": write_prints, "jewel_pictures": write_jewel_pictures}
