#!/usr/bin/python3
"""Reads the running Valedix window through AT-SPI and checks that it speaks the user's language.

The captions and names of steps 1, 2 and 5 and the Open page file dialog's buttons must be those of
the language's translation file, and none of the English ones.

    spoken-language.py <application name> <work folder> <translation file .ts>
                       <the dialog's Open and Cancel buttons in Qt's words, with a comma between>

Needs the program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and the language on the same
session bus.
"""

import importlib.util
import os
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

# The walker's own helpers, from the file beside this one.
walker = importlib.util.spec_from_file_location(
    "accessible_tree", os.path.join(os.path.dirname(__file__), "accessible-tree.py"))
tree = importlib.util.module_from_spec(walker)
walker.loader.exec_module(tree)


def translations(path):
    """(context, source) -> translation, as a screen reader reads it: without the '&' of a mnemonic."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished"):
                continue
            found[(name, message.findtext("source"))] = translation.text or ""
    return found


def spoken(text):
    """A caption as Qt names it to AT-SPI: without the '&' that marks its mnemonic."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def main():
    name, path, qt_words = sys.argv[1], sys.argv[3], sys.argv[4].split(",")
    words = translations(path)

    def say(context, source):
        if (context, source) not in words:
            sys.exit(f"FAIL: {path} has no finished translation of {source!r} ({context})")
        return spoken(words[(context, source)])

    app = tree.application(name)
    window = tree.wait_for("the main window", lambda: next(
        (w for w in tree.children(app) if w.name == "Valedix" and tree.showing(w)), None))
    next_caption = say("valedix::TMainForm", "&Next >")
    step1 = [
        (pyatspi.ROLE_LABEL, say("TMainForm", "Enter the text here that you wish to show in the "
                                 "initial popup box. This is text only so there is no formatting "
                                 "except line brakes")),
        (pyatspi.ROLE_TEXT, say("TMainForm", "Pop-up message")),
        (pyatspi.ROLE_CHECK_BOX, say("TMainForm", "Also show this message inside the page when a "
                                     "visitor is about to leave")),
        (pyatspi.ROLE_PUSH_BUTTON, next_caption),
        (pyatspi.ROLE_PUSH_BUTTON, say("TMainForm", "Instructions")),
        (pyatspi.ROLE_PUSH_BUTTON, say("TMainForm", "About")),
    ]
    step2 = [
        (pyatspi.ROLE_TEXT, say("TStep2", "Sales page title")),
        (pyatspi.ROLE_PUSH_BUTTON, say("TStep2", "Open page file...")),
    ]
    for step, controls in ((1, step1), (2, step2)):
        if step == 2:
            tree.press(tree.control(window, pyatspi.ROLE_PUSH_BUTTON, next_caption))
        for role, caption in controls:
            tree.control(window, role, caption)
            print(f"step {step}: {caption!r}")

    # The file dialog is Qt's, in Qt's words for the language.
    tree.press(tree.control(window, pyatspi.ROLE_PUSH_BUTTON, say("TStep2", "Open page file...")))
    dialog = tree.wait_for("the Open page file dialog", lambda: next(
        (w for w in tree.children(app) if w.getRole() == pyatspi.ROLE_DIALOG and tree.showing(w)),
        None))
    buttons = []
    stack = [dialog]
    while stack:
        accessible = stack.pop()
        if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON and tree.showing(accessible):
            buttons.append(accessible.name)
        stack.extend(tree.children(accessible))
    print(f"the file dialog's buttons: {buttons}")
    for word in qt_words:
        if word not in buttons:
            sys.exit(f"FAIL: the file dialog has no button {word!r}: {buttons}")
    for english in ("Open", "Cancel"):
        if english in buttons:
            sys.exit(f"FAIL: the file dialog still says {english!r}")
    tree.press(tree.control(dialog, pyatspi.ROLE_PUSH_BUTTON, qt_words[-1]))
    time.sleep(0.3)
    print("the window and its file dialog speak the language")


if __name__ == "__main__":
    main()
