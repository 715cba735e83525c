"""The parts of cook.py: `rules` plans products from sources, and `build` makes the stale ones."""
