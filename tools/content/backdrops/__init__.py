"""The fifteen locations' backdrops, and the secret room's."""
