#pragma once
// The four animations: two for the title screen (a crystal ball with wheeling
// stars; a turning card between moon phases) and the two candles.
#include "gifwriter.h"

#include <QList>

QList<GifFrame> titleCrystalBall();
QList<GifFrame> titleTurningCard();
// variant 0 and 1 differ in period and phase so the two candles never flicker
// in step.
QList<GifFrame> candle(int variant);
