#!/usr/bin/python3
"""An outside X client for the desktop tests: finds the program's windows, reads the field off the
main window's picture, types into a window and destroys one, as another program on the desktop
could.

Usage: x_window.py PID COMMAND [ARGUMENTS]
  field          the field's width and height, counted from the lines on the board
  keys WINDOW K  types K (e.g. ctrl+q, Return) into WINDOW: main or box
  destroy WINDOW destroys WINDOW (XDestroyWindow) and waits until it is gone
  shown WINDOW S waits at most S seconds for WINDOW to show
Each waits at most WAIT seconds for what it needs and fails (status 1) if it does not come.
"""

import sys
import time

from Xlib import X, XK, display, error
from Xlib.ext import xtest

WAIT = 10.0

# A side on the board is grey (C0C0C0) or black; the board behind it E0E0E0, the menu bar lighter.
DARKEST_BACKGROUND = 0xD0
# A line crosses the board from one side to the other; text in the menu bar does not.
LINE_FRACTION = 0.7


def windows_of(conn, pid):
    """The program's top-level windows on screen: (window, is_box), a box being transient."""
    pid_atom = conn.intern_atom("_NET_WM_PID")
    found = []
    pending = [conn.screen().root]
    while pending:
        window = pending.pop()
        try:
            children = window.query_tree().children
            owner = window.get_full_property(pid_atom, X.AnyPropertyType)
            viewable = window.get_attributes().map_state == X.IsViewable
            transient = window.get_wm_transient_for() is not None
        except error.XError:
            continue  # gone while we looked
        if owner and owner.value[0] == pid and viewable:
            found.append((window, transient))
        pending.extend(children)
    return found


def until(what, check, wait=WAIT):
    """Waits for check() to give something true and returns it."""
    deadline = time.monotonic() + wait
    while time.monotonic() < deadline:
        result = check()
        if result:
            return result
        time.sleep(0.1)
    sys.exit(f"x_window: no {what} within {wait:.0f} s")


def find(conn, pid, kind, wait=WAIT):
    wanted_box = kind == "box"
    return until(f"{kind} window of process {pid}",
                 lambda: next((w for w, box in windows_of(conn, pid) if box == wanted_box), None),
                 wait)


def shown(conn, pid, kind, seconds):
    find(conn, pid, kind, float(seconds))


def line_runs(fractions):
    """How many runs of neighbouring rows (or columns) are mostly dark."""
    runs, inside = 0, False
    for fraction in fractions:
        dark = fraction > LINE_FRACTION
        runs += dark and not inside
        inside = dark
    return runs


def field_size(window):
    geometry = window.get_geometry()
    width, height = geometry.width, geometry.height
    picture = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    step = len(picture) // (width * height)  # bytes per pixel: blue, green, red[, unused]
    dark_columns = [0] * width
    dark_rows = [0] * height
    for y in range(height):
        row = y * width * step
        for x in range(width):
            pixel = picture[row + x * step:row + x * step + 3]
            if max(pixel) < DARKEST_BACKGROUND:
                dark_columns[x] += 1
                dark_rows[y] += 1
    vertical = line_runs(count / height for count in dark_columns)
    horizontal = line_runs(count / width for count in dark_rows)
    return vertical - 1, horizontal - 1


def field(conn, pid):
    window = find(conn, pid, "main")
    # The board is drawn after the window appears: wait until two readings agree on a field.
    last = [None]

    def settled():
        size = field_size(window)
        agreed = size == last[0] and min(size) > 0
        last[0] = size
        return size if agreed else None

    print(*until("board drawn", settled))


def keys(conn, pid, kind, names):
    window = find(conn, pid, kind)
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    conn.sync()
    time.sleep(0.3)  # the program takes the focus before the keys come
    codes = [conn.keysym_to_keycode(XK.string_to_keysym(
        {"ctrl": "Control_L"}.get(name, name))) for name in names.split("+")]
    for code in codes:
        xtest.fake_input(conn, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(conn, X.KeyRelease, code)
    conn.sync()


def destroy(conn, pid, kind):
    window = find(conn, pid, kind)
    window.destroy()
    conn.sync()
    gone(conn, pid, kind)


def gone(conn, pid, kind):
    wanted_box = kind == "box"
    until(f"end of the {kind} window of process {pid}",
          lambda: all(box != wanted_box for _, box in windows_of(conn, pid)))


def main():
    pid, command, *arguments = sys.argv[1:]
    conn = display.Display()
    commands = {"field": field, "keys": keys, "destroy": destroy, "shown": shown}
    commands[command](conn, int(pid), *arguments)


if __name__ == "__main__":
    main()
