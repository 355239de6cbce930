#!/usr/bin/python3
"""Walks the running Valedix window through AT-SPI, as a screen reader sees it.

For each step of the wizard, and for the About box, prints the accessible tree of what is shown
and fails on any control a user can reach or act on that has no name: every focusable object,
every object that offers an action (a picture that acts as a link among them), every link.

    accessible-tree.py <application name> [<folder for a screenshot of each step>]

Needs the program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the same session bus.
"""

import os
import subprocess
import sys
import time

import pyatspi

# Roles that carry no control of their own: what they hold is checked instead.
CONTAINERS = {pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FILLER, pyatspi.ROLE_FRAME,
              pyatspi.ROLE_DIALOG, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_BAR}


# Something each step shows and no other does, to know the step is up.
STEP_MARKS = {
    1: (pyatspi.ROLE_LABEL, "Enter the text here that you wish to show in the initial popup box. "
        "This is text only so there is no formatting except line brakes"),
    2: (pyatspi.ROLE_LABEL, "Copy and paste the title of your main HTML sales page from between "
        "the <title> and </title> tags here:"),
    3: (pyatspi.ROLE_PUSH_BUTTON, "Paste from Clipboard"),
    4: (pyatspi.ROLE_LABEL, "Please select one of the options below:"),
    5: (pyatspi.ROLE_PUSH_BUTTON, "Copy to Clipboard"),
}

NEW_PAGE_OPTION = ("Select this if you wish to have new HTML load on the page behind your exit "
                   "popup")


def wait_for(what, find, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not appear within {seconds} seconds")


def children(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child


def application(name):
    def find():
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.name == name:
                return app
        return None
    return wait_for(f"the application {name!r} on the accessibility bus", find)


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(index) for index in range(action.nActions)]


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def needs_a_name(accessible):
    """Whether a user can reach it with the keyboard or act on it: then it must say what it is."""
    if accessible.getRole() in CONTAINERS:
        return False
    states = accessible.getState()
    return (states.contains(pyatspi.STATE_FOCUSABLE) or accessible.getRole() == pyatspi.ROLE_LINK
            or any(name in ("Press", "Toggle", "Activate", "click") for name in actions(accessible)))


def walk(accessible, depth, lines, nameless):
    """Lists what is shown below `accessible` and collects the controls without a name."""
    for child in children(accessible):
        if not showing(child):
            continue
        states = child.getState()
        marks = [mark for mark, state in (("focusable", pyatspi.STATE_FOCUSABLE),
                                          ("disabled", None))
                 if (state is not None and states.contains(state))
                 or (state is None and not states.contains(pyatspi.STATE_ENABLED))]
        name = child.name or ""
        lines.append(f"{'  ' * depth}{child.getRoleName()} {name!r}"
                     + (f" [{', '.join(marks)}]" if marks else "")
                     + (f" actions: {', '.join(actions(child))}" if actions(child) else ""))
        if needs_a_name(child) and not name.strip():
            nameless.append(f"{child.getRoleName()} at {lines[-1].strip()}")
        walk(child, depth + 1, lines, nameless)


def control(window, role, name):
    def find():
        stack = [window]
        while stack:
            accessible = stack.pop()
            if accessible.getRole() == role and accessible.name == name and showing(accessible):
                return accessible
            stack.extend(children(accessible))
        return None
    return wait_for(f"the control {name!r}", find)


def act(accessible, name):
    action = accessible.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == name:
            action.doAction(index)
            return
    sys.exit(f"FAIL: {accessible.name!r} offers no {name} action")


def press(accessible):
    act(accessible, "Press")


def screenshot(window, path):
    """The window as it looks now, cut out of the X screen."""
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["import", "-window", "root", "-crop",
                    f"{box.width}x{box.height}+{box.x}+{box.y}", "+repage", path], check=True)


def check(title, window):
    lines, nameless = [], []
    walk(window, 1, lines, nameless)
    print(f"{title}:")
    print("\n".join(lines))
    for entry in nameless:
        print(f"FAIL: {title}: a control without a name: {entry}")
    return len(nameless) == 0


def main():
    app = application(sys.argv[1])
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    window = wait_for("the main window", lambda: next(
        (w for w in children(app) if w.name == "Valedix" and showing(w)), None))
    good = True
    for step in range(1, 6):
        role, name = STEP_MARKS[step]
        control(window, role, name)
        good &= check(f"step {step}", window)
        if shots:
            screenshot(window, os.path.join(shots, f"step-{step}.png"))
        if step == 4:
            # The new page's boxes and their button show only with the new page chosen.
            act(control(window, pyatspi.ROLE_RADIO_BUTTON, NEW_PAGE_OPTION), "Toggle")
            control(window, pyatspi.ROLE_TEXT, "New page title")
            good &= check("step 4 with a new page", window)
            if shots:
                screenshot(window, os.path.join(shots, "step-4-new-page.png"))
        if step < 5:
            next_button = control(window, pyatspi.ROLE_PUSH_BUTTON,
                                  "Produce >" if step == 4 else "Next >")
            press(next_button)
            time.sleep(0.3)

    press(control(window, pyatspi.ROLE_PUSH_BUTTON, "About"))
    about = wait_for("the About box", lambda: next(
        (w for w in children(app) if w.name.startswith("About") and showing(w)), None))
    good &= check("About box", about)
    press(control(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))

    if not good:
        sys.exit(1)
    print("every control that a user can reach or act on has a name")


if __name__ == "__main__":
    main()
