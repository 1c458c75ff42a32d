#!/usr/bin/python3
# The running program as a screen reader sees it, through AT-SPI. Used by
# e2e_faults.sh; needs Debian's python3 with python3-pyatspi.
#   e2e_faults_atspi.py boxes          the text of every message box shown, one line each
#   e2e_faults_atspi.py press NAME     presses the menu entry NAME, as a click on it would
#   e2e_faults_atspi.py checked NAME   succeeds when the menu entry NAME carries its check mark
import sys

import pyatspi

APP = "Velwyn"


def nodes(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from nodes(child)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == APP:
            return a
    sys.exit("the program is not on the accessibility bus")


def menu_entry(name):
    for node in nodes(app()):
        if node.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM) and \
                node.name == name:
            return node
    sys.exit(f"no menu entry {name!r}")


def main():
    command = sys.argv[1]
    if command == "boxes":
        for window in app():
            if window is not None and window.getRole() == pyatspi.ROLE_ALERT:
                for node in nodes(window):
                    if node.getRole() == pyatspi.ROLE_LABEL and node.name:
                        print(node.name)
    elif command == "press":
        menu_entry(sys.argv[2]).queryAction().doAction(0)
    elif command == "checked":
        state = menu_entry(sys.argv[2]).getState()
        sys.exit(0 if state.contains(pyatspi.STATE_CHECKED) else 1)
    else:
        sys.exit(f"unknown command {command!r}")


main()
