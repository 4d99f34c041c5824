"""Generators of Korim's shipped pictures, sounds, music and default data files."""
