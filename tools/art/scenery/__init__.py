"""The places of the tower. Each mood's module has `tiles()`, its map tiles of 100 x 108 pixels,
which join in any order: only what all tiles of a mood share may touch a tile's edge."""
