# Reads the running game through AT-SPI, as a screen reader does, in the language the game was
# started in (MARBLIX_LANGUAGE): every control shown has a name and a role, the player window
# and the board tell what they are, the keyboard's cell is spoken and a new game is announced.
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TEXTS = {
    "en": {
        "player window": "Choose a Player",
        "players": ["Player1", "Player2", "Player3", "Player4", "Guest"],
        "play": "Play",
        "name": "Player's name",
        "year": "Year of birth",
        "country": "Country",
        "photo": "Player's photo",
        "photo click": "Click to choose another photo",
        "normal level": "Normal level (7 ball colours, bonuses)",
        "board": "Board 9 × 9",
        "cell": r"^row 6, column 5, (empty|(red|green|blue|yellow|purple|cyan|white|black) ball)(, selected)?$",
        "score": "Score: 0",
        "random bonus": "Random bonus: ?",
        "restart": "Restart",
        "settings": "Settings",
        "settings window": "Marblix – Settings",
        "ball speed": "Ball speed: 7",
        "about": "About Marblix",
        "info window": "Marblix – About",
        "rules": "Rules (F1)",
        "rules window": "Marblix – Rules",
    },
    "pl": {
        "player window": "Wybierz Gracza",
        "players": ["Gracz1", "Gracz2", "Gracz3", "Gracz4", "Gość"],
        "play": "Graj",
        "name": "Imię gracza",
        "year": "Rok urodzenia",
        "country": "Kraj",
        "photo": "Zdjęcie gracza",
        "photo click": "Kliknij, aby wybrać inne zdjęcie",
        "normal level": "Poziom normalny (7 kolorów kulek, bonusy)",
        "board": "Plansza 9 × 9",
        "cell": r"^wiersz 6, kolumna 5, (puste pole|(czerwona|zielona|niebieska|żółta|fioletowa|turkusowa|biała|czarna) kulka)(, zaznaczona)?$",
        "score": "Punkty: 0",
        "random bonus": "Bonus losowy: ?",
        "restart": "Restart",
        "settings": "Ustawienia",
        "settings window": "Marblix – Ustawienia",
        "ball speed": "Szybkość kulek: 7",
        "about": "O grze Marblix",
        "info window": "Marblix – Informacje",
        "rules": "Zasady gry (F1)",
        "rules window": "Marblix – Zasady gry",
    },
}
T = TEXTS[os.environ["MARBLIX_LANGUAGE"]]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def pump(seconds, until=lambda: False):
    """Lets the bus deliver events for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if until():
            return True
        time.sleep(0.05)
    return until()


def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def descendants(o):
    for c in o:
        if c is None:
            continue
        yield c
        if c.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX):
            yield from descendants(c)


def find(root, role, name=None):
    for c in descendants(root):
        if c.getRole() == role and (name is None or c.name == name):
            return c
    return None


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and (a.name or "").lower() == "marblix":
            return a
    return None


def frame(name):
    a = app()
    if a is None:
        return None
    for w in a:
        if w is not None and w.name == name:
            return w
    return None


def press(o):
    action = o.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{o.name!r} offers no press action: {names}")
    if "Press" in names:
        action.doAction(names.index("Press"))


CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_LINK,
}


def every_control_named(window):
    for c in descendants(window):
        if not showing(c):
            continue
        role = c.getRole()
        # The game's controls lie on the window; Qt's own controls may hold fillers of theirs
        # (a scroll bar's container).
        check(role != pyatspi.ROLE_FILLER or c.parent.getRole() != pyatspi.ROLE_FRAME,
              f"{window.name}: a filler {c.name!r} is shown")
        if role in CONTROLS:
            check(bool(c.name), f"{window.name}: a {c.getRoleName()} without a name")


# ---- the player window, open at start
pump(30, lambda: frame(T["player window"]) is not None and showing(frame(T["player window"])))
players = frame(T["player window"])
check(players is not None, f"no window {T['player window']!r}")
if players is None:
    sys.exit(1)
every_control_named(players)
for name in T["players"]:
    check(find(players, pyatspi.ROLE_PUSH_BUTTON, name) is not None
          or find(players, pyatspi.ROLE_TOGGLE_BUTTON, name) is not None,
          f"no player button {name!r}")
for role, name in [(pyatspi.ROLE_TEXT, T["name"]), (pyatspi.ROLE_TEXT, T["year"]),
                   (pyatspi.ROLE_COMBO_BOX, None)]:
    check(find(players, role, name) is not None, f"no {name!r} field")
photo = find(players, pyatspi.ROLE_PUSH_BUTTON, T["photo"])
check(photo is not None and photo.description == T["photo click"],
      "the photo does not say what a click does")
level = find(players, pyatspi.ROLE_PUSH_BUTTON, T["normal level"]) or find(
    players, pyatspi.ROLE_TOGGLE_BUTTON, T["normal level"])
check(level is not None and level.getState().contains(pyatspi.STATE_CHECKED),
      "the chosen level is not a checked button")

# ---- Play, pressed as a screen reader presses it
play = find(players, pyatspi.ROLE_PUSH_BUTTON, T["play"])
check(play is not None, "no Play button")
if play is not None:
    press(play)
check(pump(10, lambda: not showing(players)), "Play did not close the player window")

# ---- the main window
main = None
for w in app():
    if w is not None and w.getRole() == pyatspi.ROLE_FRAME and showing(w):
        main = w
check(main is not None, "no main window shown")
if main is None:
    sys.exit(1)
every_control_named(main)
board = find(main, pyatspi.ROLE_TABLE)
check(board is not None and board.name == T["board"], f"the board is not {T['board']!r}")
table = board.queryTable()
check((table.nRows, table.nColumns) == (9, 9), "the board is not 9 × 9")
check(find(main, pyatspi.ROLE_LABEL, T["score"]) is not None, "the score is not named with it")
check(find(main, pyatspi.ROLE_PUSH_BUTTON, T["random bonus"]) is not None,
      "the random bonus does not carry its chance")

# The keyboard's cell: the first arrow shows the board's frame in the middle (row 5, column 5),
# the next one moves it. The keys go to the main window, which has the keyboard after Play.
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Marblix V", "windowfocus", "--sync"],
               check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
subprocess.run(["xdotool", "key", "Down"], check=False)
subprocess.run(["xdotool", "key", "Down"], check=False)


def focused_cell():
    for i in range(board.childCount):
        cell = board.getChildAtIndex(i)
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell
    return None


pump(5, lambda: focused_cell() is not None)
cell = focused_cell()
check(cell is not None and re.match(T["cell"], cell.name or ""),
      f"the keyboard's cell is {cell.name if cell else None!r}")

# A new game is announced.
notices = []


def on_showing(event):
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1:
        notices.append(event.source.name)


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
restart = find(main, pyatspi.ROLE_PUSH_BUTTON, T["restart"])
check(restart is not None, "no Restart button")
if restart is not None:
    press(restart)
check(pump(10, lambda: any("RESTART" in a for a in notices)), f"no RESTART announced: {notices}")



def open_window(window, title):
    """Presses the button named `button` and waits for the window of that title."""
    press(window)
    pump(10, lambda: frame(title) is not None and showing(frame(title)))
    w = frame(title)
    check(w is not None and showing(w), f"no window {title!r} shown")
    return w if w is not None and showing(w) else None


def escape(title):
    """Escape, on the window of that title: it closes."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$",
                    "windowfocus", "--sync"], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "Escape"], check=False)
    check(pump(5, lambda: frame(title) is None or not showing(frame(title))),
          f"Escape did not close {title!r}")


# ---- the settings, information and rules windows
button = find(main, pyatspi.ROLE_PUSH_BUTTON, T["settings"])
check(button is not None, "no Settings button")
settings = open_window(button, T["settings window"]) if button else None
if settings is not None:
    every_control_named(settings)
    check(find(settings, pyatspi.ROLE_SLIDER, T["ball speed"]) is not None,
          "the ball speed is not a slider with its value")
    about = find(settings, pyatspi.ROLE_PUSH_BUTTON, T["about"])
    check(about is not None, "no About button")
    info = open_window(about, T["info window"]) if about else None
    if info is not None:
        every_control_named(info)
        check(find(info, pyatspi.ROLE_LINK) is not None, "the home page is no link")
        escape(T["info window"])
    escape(T["settings window"])
button = find(main, pyatspi.ROLE_PUSH_BUTTON, T["rules"])
check(button is not None, "no Rules button")
rules = open_window(button, T["rules window"]) if button else None
if rules is not None:
    every_control_named(rules)
    escape(T["rules window"])

if failures:
    sys.exit(1)
print("PASS")
