#pragma once
// A dealt reading as it is kept outside the program: its title, question,
// moment and deck, and for each position its meaning, card, orientation,
// attribute lines and interpretation. The reading document and the copied
// text are made from it. Built from the last reading the session dealt, as it
// was dealt, whatever is chosen since.
#include "content/spreads.h"
#include "reading/readingsession.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace print {

struct KeptPosition {
    int ordinal = 0;
    QString meaning; // the position heading, without its closing colon
    int card = 0;
    QString numberName; // "18 - The Moon"
    QString title;      // the card's esoteric title
    bool reversed = false;
    // The attribute lines, the one that applies first (the reversed line of a
    // reversed card), each with single blanks.
    QStringList attributes;
    QString interpretation;
    content::TablePlace place{}; // the tile's place on the table, in table units
};

struct ReadingRecord {
    QString title; // the spread's caption
    QString question;
    QDateTime dealtAt;
    Deck deck = Deck::MajorArcana;
    std::vector<KeptPosition> positions;
};

// The session's last reading; no positions before the first deal. Opens each
// position as the card reading window does, which sets CurrentCard,
// CurrentOrientation and CurrentHouse.
ReadingRecord readingRecord(reading::ReadingSession &session);

// The moment of a deal in the user's words: the long date and the time.
QString dealtAtText(const QDateTime &dealtAt);

// The reading as text to paste into a note or a message: the title, the
// question (when one was asked) and the moment, then one block per position:
// "1. <meaning>: <number - name>" with " (reversed)" where it is, its
// interpretation and its attribute lines; one blank line between blocks.
QString copyText(const ReadingRecord &record);

} // namespace print
