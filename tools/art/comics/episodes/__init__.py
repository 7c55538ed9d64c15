"""The stories. Each module lists its pages in reading order; panels read from left to right."""
