"""The sprites of the screens and popups. One sprite pixel is one unit of the 1080x1920 canvas."""
