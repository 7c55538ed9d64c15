"""The five pets. Each module draws its pet facing right: `figure(...)` at battle size,
`portrait()` at 44 x 44, and `animations()`, the frames on the canvases that the battle needs.

The pets' anchors on the hero lie almost on top of each other, so it is the empty margin of each
canvas that gives a pet its place in the line.
"""
