"""The pieces that the cast is made of. docs/figures.md describes the rig that they are drawn for."""
