#!/usr/bin/env python3
"""Writes the game's pictures and their data assets under assets/.

    python3 tools/art/make_art.py            # from the repository root

Opponents (assets/Opponents), the player's numbered avatars (assets/Avatars), flags
(assets/Flags), emoji (assets/Emoji), the first table theme (assets/Tiles/Classic),
the table backgrounds and the boneyard panel (assets/Table), the other table themes
(themes.py), the game screen's pieces
(assets/Game), and the data assets that
list them: avatarsData.json, OpponentsSprites.json, FlagsSprites.json, EmojiSprites.json
themes.json and themeStore.json. The output is deterministic; commit it with this script.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import emoji  # noqa: E402
import faces  # noqa: E402
import flags  # noqa: E402
import game  # noqa: E402
import table  # noqa: E402
import themes  # noqa: E402
from people import AVATARS, OPPONENTS  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets")


def write(rel, text):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def write_json(rel, value):
    write(rel, json.dumps(value, ensure_ascii=False, indent=2) + "\n")


def main():
    flag_codes = {code for code, *_ in flags.FLAGS}
    for code, _en, _ar, fn in flags.FLAGS:
        write(f"Flags/{code}.svg", flags.draw(fn))
    write_json("FlagsSprites.json", {"countries": [
        {"countryFlagSprite": f"Flags/{code}", "countryName": en, "countryNameAR": ar}
        for code, en, ar, _ in flags.FLAGS]})

    roster = []
    for picture, en, ar, sex, country, looks in OPPONENTS:
        assert country in flag_codes, country
        write(f"Opponents/{picture}.svg", faces.draw(looks))
        roster.append({"avatarImage": f"avatars/{picture}", "avatarNameEn": en, "avatarSex": sex,
                       "avatarNameAr": ar, "avatarFlag": f"Flags/{country}"})
    write_json("avatarsData.json", {"avatarsArray": roster})
    write_json("OpponentsSprites.json", {"emoopponents": [f"Opponents/{o[0]}" for o in OPPONENTS]})

    for index, looks in enumerate(AVATARS):
        write(f"Avatars/{index}.svg", faces.draw(looks))

    for name, fn in emoji.EMOJI:
        write(f"Emoji/{name}.svg", emoji.draw(name, fn))
    write_json("EmojiSprites.json", {"emoji": [f"Emoji/{name}" for name, _ in emoji.EMOJI]})

    write("Tiles/Classic/front.svg", table.tile_front())
    write("Tiles/Classic/back.svg", table.tile_back())
    write("Tiles/Classic/separator.svg", table.separator())
    write("Tiles/Classic/pip.svg", table.pip())
    write("Table/b1.svg", table.felt("#2C7D4D", seed=11))
    write("Table/b2.svg", table.felt("#2B6F8F", seed=23))
    write("Table/boneyard.svg", table.boneyard_panel())
    game.write_all(write)
    themes.write_all(write, write_json)


if __name__ == "__main__":
    main()
