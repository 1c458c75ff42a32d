#pragma once
// The four animations: two for the title screen (a crystal ball with wheeling
// stars; a turning card between moon phases) and the two candles.
#include "gifwriter.h"

#include <QList>

// Each is drawn at `scale` times its box's pixel size (1, or 2 for screens
// scaled above 100 %), with the same frames and delays at every scale.
QList<GifFrame> titleCrystalBall(int scale = 1);
QList<GifFrame> titleTurningCard(int scale = 1);
// variant 0 and 1 differ in period and phase so the two candles never flicker
// in step.
QList<GifFrame> candle(int variant, int scale = 1);
