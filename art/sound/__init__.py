"""The sound effects and the music, synthesised in F major."""
