#!/usr/bin/env python3
"""Turns the scripts in tools/content/story into dialog files and their texts in each language.

A script, such as story/01_lantern_cafe.txt, is read line by line. Blank lines and those starting with "#" are skipped.

    girl 2 Rowan                       what follows is hers; the name is for the reader
    bio: ...                           her file's biography
    hobbies: ...                       her file's hobbies
    photo 1: ...                       what she writes above her photo 10g+1
    tap: ...                           her bubbles on the first, second and third tap
    completed: ...                     her bubble once all her stages are bought
    dialog 1                           what follows is her first dialog
    ? her question
    + the right answer | her reaction
    - another answer | her reaction
    text Some/Key: ...                 any other text, by its key

Each script becomes assets/text/en/story/<script>.json, and each dialog assets/dialogs/girl_<g>_<n>.json.

The same script in another language, such as story/es/01_lantern_cafe.txt, is written in the same form and line for line
in the same order: it becomes assets/text/es/story/<script>.json, and must give the same keys and the same right answers.
"""

import json
import re
import sys
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent / "story"
ASSETS = SCRIPTS.parents[2] / "assets"
TRANSLATIONS = ("es",)
PLACEHOLDER = re.compile(r"\{\d+\}|<[^>]*>")
ANSWERS_PER_QUESTION = 3

# The longest texts that the windows show at a comfortable size.
LIMITS = {"bio": 330, "hobbies": 90, "photo": 110, "bubble": 75, "question": 150, "answer": 60, "reaction": 150}


class ScriptError(Exception):
    pass


class Script:
    """The texts and dialogs of one script, gathered as its lines are read."""

    def __init__(self):
        self.texts = {}
        self.dialogs = {}
        self.girl = None
        self.dialog = None
        self.taps = 0

    def read(self, line):
        forms = [
            (r"girl (\d+).*", self.begin_girl),
            (r"dialog (\d+)", self.begin_dialog),
            (r"bio: (.+)", lambda text: self.add(f"Dossier/Biography/Girl_{self.girl}", text, "bio")),
            (r"hobbies: (.+)", lambda text: self.add(f"Dossier/Hobbies/Girl_{self.girl}", text, "hobbies")),
            (r"photo (\d): (.+)", lambda number, text: self.add(f"Chat/Photo_{self.girl}{number}", text, "photo")),
            (r"tap: (.+)", self.add_tap),
            (r"completed: (.+)", lambda text: self.add(f"Bubbles/Completed_{self.girl}", text, "bubble")),
            (r"\? (.+)", self.add_question),
            (r"([+-]) (.+?) \| (.+)", self.add_answer),
            (r"text (\S+): (.+)", self.add),
        ]
        for pattern, action in forms:
            if match := re.fullmatch(pattern, line):
                action(*match.groups())
                return
        raise ScriptError("not a line of a script")

    def add(self, key, text, kind=None):
        if kind and self.girl is None:
            raise ScriptError("no girl has been named yet")
        if key in self.texts:
            raise ScriptError(f"{key} is written twice")
        if kind and len(text) > LIMITS[kind]:
            print(f"{key}: {len(text)} characters, over {LIMITS[kind]}", file=sys.stderr)
        self.texts[key] = text
        return {"value": key}

    def begin_girl(self, number):
        self.girl, self.dialog, self.taps = int(number), None, 0

    def begin_dialog(self, number):
        self.dialog = (self.girl, int(number))
        self.dialogs[self.dialog] = []

    def add_tap(self, text):
        self.taps += 1
        self.add(f"Bubbles/Tap_{self.girl}_{self.taps}", text, "bubble")

    def questions(self):
        if self.dialog is None:
            raise ScriptError("no dialog has been begun")
        return self.dialogs[self.dialog]

    def key_of(self, node_id):
        girl, number = self.dialog
        return f"Dialogs/Girl_{girl}_{number}/{node_id}"

    def add_question(self, text):
        nodes = self.questions()
        node_id = f"Q{len(nodes) + 1}"
        if nodes:
            nodes[-1]["nodeReference"] = {"nodeId": node_id}
        question = self.add(self.key_of(node_id), text, "question")
        nodes.append({"$type": "Dialogs.DialogNode, Hollyfen", "id": node_id, "question": question, "reactions": []})

    def add_answer(self, sign, answer, reaction):
        if not self.questions():
            raise ScriptError("an answer without a question")
        node = self.questions()[-1]
        key, number = self.key_of(node["id"]), len(node["reactions"]) + 1
        node["reactions"].append({
            "playerReply": self.add(f"{key}_Answer{number}", answer, "answer"),
            "girlReply": self.add(f"{key}_Reaction{number}", reaction, "reaction"),
            "isCorrect": {"value": sign == "+"},
        })

    def check(self):
        for (girl, number), nodes in self.dialogs.items():
            for node in nodes:
                marks = [reaction["isCorrect"]["value"] for reaction in node["reactions"]]
                if len(marks) != ANSWERS_PER_QUESTION or sum(marks) != 1:
                    raise ScriptError(f"girl {girl}, dialog {number}, {node['id']}: "
                                      f"a question needs {ANSWERS_PER_QUESTION} answers, one of them right")


def load(path):
    script = Script()
    place = path.name
    try:
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            place = f"{path.name}:{number}"
            if line.strip() and not line.lstrip().startswith("#"):
                script.read(line.strip())
        place = path.name
        script.check()
    except ScriptError as error:
        sys.exit(f"{place}: {error}")
    return script


def load_translation(path, english):
    """Reads a script in another language and checks that it says the same things as the English one."""
    script = load(path)
    if script.dialogs != english.dialogs:
        sys.exit(f"{path.name}: its dialogs differ from the English ones in their questions or right answers")
    if missing := english.texts.keys() - script.texts.keys():
        sys.exit(f"{path.name}: no text for {', '.join(sorted(missing))}")
    if extra := script.texts.keys() - english.texts.keys():
        sys.exit(f"{path.name}: {', '.join(sorted(extra))} is not in the English script")
    for key, text in script.texts.items():
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(english.texts[key])):
            sys.exit(f"{path.name}: {key} does not keep the English placeholders and tags")
    return script


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text + "\n", encoding="utf-8")


def main():
    for path in sorted(SCRIPTS.glob("*.txt")):
        script = load(path)
        write(ASSETS / "text/en/story" / f"{path.stem}.json", json.dumps(script.texts, indent=2, ensure_ascii=False))
        for (girl, number), nodes in script.dialogs.items():
            rows = ",\n".join("  " + json.dumps(node) for node in nodes)
            write(ASSETS / "dialogs" / f"girl_{girl}_{number}.json", f"[\n{rows}\n]")
        for language in TRANSLATIONS:
            if (translated := SCRIPTS / language / path.name).exists():
                texts = load_translation(translated, script).texts
                write(ASSETS / "text" / language / "story" / f"{path.stem}.json",
                      json.dumps(texts, indent=2, ensure_ascii=False))


if __name__ == "__main__":
    main()
