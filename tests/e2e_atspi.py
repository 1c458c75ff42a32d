#!/usr/bin/python3
"""Reads and drives the running program through its accessibility tree (AT-SPI),
as a screen reader does: controls are found by role and accessible name, never
by pixel position. Used by the end-to-end scripts, one command per call:

  e2e_atspi.py frames                        every showing frame: x y w h name
  e2e_atspi.py wait-frame NAME [WxH]         waits for a showing frame; prints x y w h
  e2e_atspi.py wait-gone NAME [WxH]          waits until no such frame is showing
  e2e_atspi.py find ROLE NAME [FRAME_SIZE]   waits for a showing control; prints x y w h
  e2e_atspi.py press ROLE NAME               runs the control's first action
  e2e_atspi.py menu TOP ITEM                 opens a menu of the menu bar, runs an item
  e2e_atspi.py names ROLE [FRAME_SIZE]       names of the showing controls of a role

Names are compared without their padding blanks. FRAME_SIZE (WxH) limits a
search to the frame of that size. Every wait ends after --timeout seconds
(default 10) with exit status 1 and a line on standard error.
"""
import argparse
import sys
import time

import pyatspi

APP = "Velwyn"


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == APP:
            return a
    return None


def extents(acc):
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return None


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def frames():
    a = app()
    if a is None:
        return []
    out = []
    for i in range(a.childCount):
        f = a.getChildAtIndex(i)
        if f is not None and showing(f):
            out.append(f)
    return out


def size_matches(acc, size):
    if not size:
        return True
    e = extents(acc)
    return e is not None and "%dx%d" % (e[2], e[3]) == size


def walk(acc, depth=0):
    if acc is None or depth > 12:
        return
    yield acc
    try:
        n = acc.childCount
    except Exception:
        return
    for i in range(n):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find(role, name, frame_size=None):
    for f in frames():
        if not size_matches(f, frame_size):
            continue
        for acc in walk(f):
            try:
                if acc.getRoleName() == role and acc.name.strip() == name and showing(acc):
                    return acc
            except Exception:
                continue
    return None


def wait_for(what, probe, timeout):
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except Exception:
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            sys.stderr.write("e2e_atspi: timed out waiting for %s\n" % what)
            sys.exit(1)
        time.sleep(0.1)


def print_extents(acc):
    e = extents(acc)
    print("%d %d %d %d" % e)


def do_action(acc, wanted=None):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index(wanted) if wanted in names else 0
    try:
        action.doAction(index)
    except Exception:
        # The program may end (Quit) or close the window before it answers.
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--timeout", type=float, default=10)
    parser.add_argument("command")
    parser.add_argument("args", nargs="*")
    opts = parser.parse_args()
    cmd, args, timeout = opts.command, opts.args, opts.timeout

    if cmd == "frames":
        for f in frames():
            e = extents(f)
            if e:
                print("%d %d %d %d %s" % (e + (f.name,)))
    elif cmd == "wait-frame":
        name, size = args[0], (args[1] if len(args) > 1 else None)
        f = wait_for("frame " + name,
                     lambda: next((f for f in frames()
                                   if f.name == name and size_matches(f, size)), None),
                     timeout)
        print_extents(f)
    elif cmd == "wait-gone":
        name, size = args[0], (args[1] if len(args) > 1 else None)
        wait_for("frame %s to close" % name,
                 lambda: not any(f.name == name and size_matches(f, size) for f in frames()),
                 timeout)
    elif cmd == "find":
        role, name = args[0], args[1]
        size = args[2] if len(args) > 2 else None
        print_extents(wait_for("%s %s" % (role, name), lambda: find(role, name, size), timeout))
    elif cmd == "press":
        role, name = args[0], args[1]
        do_action(wait_for("%s %s" % (role, name), lambda: find(role, name), timeout))
    elif cmd == "menu":
        top, item = args[0], args[1]
        do_action(wait_for("menu " + top, lambda: find("menu item", top), timeout), "ShowMenu")
        do_action(wait_for("menu item " + item,
                           lambda: next((acc for f in frames() for acc in walk(f)
                                         if acc.getRoleName() in ("menu item", "check menu item")
                                         and acc.name.strip() == item and showing(acc)
                                         and acc.parent is not None
                                         and acc.parent.getRoleName() != "menu bar"),
                                        None),
                           timeout), "Press")
    elif cmd == "type-text":
        # Sets the text of the editable control of any role with this name.
        name, text = args[0], args[1]
        acc = wait_for("text " + name,
                       lambda: next((a for f in frames() for a in walk(f)
                                     if a.name == name and showing(a)), None),
                       timeout)
        if not acc.queryEditableText().setTextContents(text):
            sys.exit("cannot set the text of " + name)
    elif cmd == "names":
        role, size = args[0], (args[1] if len(args) > 1 else None)
        for f in frames():
            if size_matches(f, size):
                for acc in walk(f):
                    if acc.getRoleName() == role and showing(acc):
                        print(acc.name)
    else:
        parser.error("unknown command " + cmd)


if __name__ == "__main__":
    main()
