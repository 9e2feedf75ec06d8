"""The twelve characters: their body pieces, portraits and ropes."""
