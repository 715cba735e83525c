"""Music from ABC tunes (`music`) and effects from layered recipes (`recipes`), both as Ogg files."""
