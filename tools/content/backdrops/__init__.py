"""The fifteen locations' backdrops."""
