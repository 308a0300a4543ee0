"""What every art source shares. Models are written in glTF's axes: x right, y up, z towards the viewer."""
