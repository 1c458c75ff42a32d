#!/usr/bin/python3
# Prints the text of every message box the running program shows, one line
# each, as a screen reader reads it through AT-SPI. Used by e2e_faults.sh;
# needs Debian's python3 with python3-pyatspi.
import sys

import pyatspi


def labels(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL and child.name:
            yield child.name
        yield from labels(child)


def main():
    app_name = sys.argv[1] if len(sys.argv) > 1 else "Velwyn"
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != app_name:
            continue
        for window in app:
            if window is not None and window.getRole() == pyatspi.ROLE_ALERT:
                for text in labels(window):
                    print(text)


main()
