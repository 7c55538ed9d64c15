"""The comics: pages and panels, what is staged in them, and the episodes themselves."""
