"""The monsters. Every drawing returns a Canvas cropped to the figure, which faces left and
stands on the bottom row; those that fly keep their height above it."""
