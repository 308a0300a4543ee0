#!/usr/bin/env bash
# A short share of scripts/soak.
exec python3 -B "$(dirname "$0")/../soak/soak.py" "$1" monkey --hours 0.4 --jobs 1
