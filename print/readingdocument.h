#pragma once
// The reading document: a designed, paged document of a kept reading. The
// first page holds the spread's title, the question, the moment of the deal,
// the deck and a drawing of the spread with the dealt cards face up at their
// tiles' places (turned top to bottom when reversed, as the card window shows
// them) and their ordinals; then each position in order with its ordinal and
// meaning, the card's number-name and orientation, its picture, its title,
// attribute lines and interpretation, two positions to a page. Pages are
// numbered. GUI thread (it lays out text with Qt's fonts).
#include "print/readingrecord.h"

#include <QImage>

#include <functional>

class QPagedPaintDevice;

namespace print {

// The picture of a card 1..78, upright, as sharp as it is kept; null when there
// is none (the document then leaves its place empty).
using CardPictureSource = std::function<QImage(int card)>;

// The width, in pixels, at which the document wants a card's picture for a
// print resolution of 300 dots per inch; its height follows the picture.
inline constexpr int kDocumentPictureWidth = 640;

// Paints the document onto device, page after page; false when the device
// failed (a painter could not begin on it).
bool paintReadingDocument(const ReadingRecord &record, const CardPictureSource &pictures,
                          QPagedPaintDevice &device);

// The drawing of the spread on the first page, width pixels wide.
QImage spreadDrawing(const ReadingRecord &record, const CardPictureSource &pictures, int width);

} // namespace print
