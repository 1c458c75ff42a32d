#pragma once
// Runs a step once a window has been painted for the first time, so work that
// the window does not need for its first picture (decoding animation frames)
// does not hold that picture back. GUI thread only. The step runs from the
// event loop right after the paint, and never once the window is gone.
#include <QWidget>

#include <functional>

void runAfterFirstPaint(QWidget *window, std::function<void()> step);
