"""The voice lines in English and Arabic, spoken by espeak-ng and finished with sox: silence
trimmed, a little low end and room for warmth, levelled to one peak.

Arabic is written with its vowel marks (and a final a-sound spelled out) so that espeak-ng
says the words as a player would, not letter by letter."""

import os

import render

# clip name: (English, Arabic, speaker); the speaker is "m" or "f".
LINES = {
    "Blocked": ("Blocked!", "مَقْفولا!", "m"),
    "Comeon": ("Come on, let's play!", "يَلّا، شِدّْ حَيْلَكْ!", "m"),
    "DoubleSix": ("Double six!", "دَبَلْ سِتّا!", "m"),
    "Double6YouStart": ("Double six! You start.", "مَعَكْ دَبَلْ سِتّا، إِبْدَأْ!", "m"),
    "LetsPlay": ("Let's play!", "يَلّا نِلْعَبْ!", "m"),
    "SureYouknow": ("Are you sure you know how to play?", "مُتْأَكِّدْ إِنَّـَكْ بْتَعْرِفْ تِلْعَبْ؟", "m"),
    "Chiwawa": ("Chiwawa!", "شِيوَاوَا!", "m"),
    "Domino": ("Domino!", "دومينو!", "m"),
    "Yougotheskills": ("You got the skills!", "عِنْدَكْ مَهارا!", "m"),
    "ShareFriends": ("Share it with your friends!", "شارِكْ أَصْحابَكْ!", "m"),
    "YouWin": ("You win!", "فُزْتْ!", "m"),
    "HardLuck": ("Hard luck!", "حَظّْ أَوْفَرْ!", "m"),
    "YouLose": ("You lose!", "خِسِرْتْ!", "m"),
    "NotyourluckDay": ("Not your lucky day!", "مِشْ يَوْمَكْ اليُومْ!", "m"),
    "Draw": ("It's a draw!", "تَعادُلْ!", "m"),
    "PassFemale": ("Pass!", "باصْ!", "f"),
    "PassMale": ("Pass!", "باصْ!", "m"),
    "Welcome": ("Welcome to Dominoes!", "أَهْلاً وَسَهْلاً!", "m"),
}

# espeak-ng voice, speed (words a minute) and pitch (0-99) per language and speaker.
SPEAKERS = {
    ("en", "m"): ("en-us+m3", 150, 46),
    ("en", "f"): ("en-us+f3", 155, 58),
    ("ar", "m"): ("ar+m3", 135, 44),
    ("ar", "f"): ("ar+f3", 140, 58),
}


def speak(text, language, speaker, out_ogg, work):
    voice, speed, pitch = SPEAKERS[(language, speaker)]
    raw = os.path.join(work, "voice-raw.wav")
    done = os.path.join(work, "voice.wav")
    render.run("espeak-ng", "-v", voice, "-s", speed, "-p", pitch, "-w", raw, text)
    render.sox(raw, done,
               "silence", 1, 0.01, "0.5%", "reverse", "silence", 1, 0.01, "0.5%", "reverse",
               "highpass", 80, "bass", 3, 220, "treble", -3, 5000, "reverb", 8, 50, 25,
               "pad", 0.02, 0.12, "norm", -3)
    render.encode(done, out_ogg, 3)


def make(out_dir, work):
    """Writes <out_dir>/<language>/<clip>.ogg for both languages."""
    for name, (english, arabic, speaker) in LINES.items():
        speak(english, "en", speaker, os.path.join(out_dir, "en", name + ".ogg"), work)
        speak(arabic, "ar", speaker, os.path.join(out_dir, "ar", name + ".ogg"), work)
    return list(LINES)
