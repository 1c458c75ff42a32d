#pragma once
// The pictures stored with the windows: the title picture, the main window's
// two decorations, the question panel's picture and the program icon.
#include <QImage>

enum class DecorPicture { Title, Sun, Moon, CrystalBall };

QImage decorPicture(DecorPicture which, QSize pixels);
QImage programIcon(int size);
