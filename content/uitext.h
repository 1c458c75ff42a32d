#pragma once
// Captions and fixed texts of the program's windows, stored exactly as shown.
#include "content/composed.h"
#include "content/identity.h"
#include "content/spreads.h"
#include "content/tracks.h"

#include <iterator>
#include <string_view>

namespace content {

inline constexpr std::string_view kProductCaption =
    "Corvan Tarot - The Ostrane Arcane - Velwyn Edition";
inline constexpr std::string_view kCardWindowCaption = "Corvan Tarot - Velwyn Edition";

// The edition and its version, as the title screen and the credits show it.
constexpr TextBuilder editionLine() {
    TextBuilder t;
    t << "Velwyn Edition  Version " << identity::version;
    return t;
}
// The composer's credit: as many pieces as the track table holds.
constexpr TextBuilder musicCredit() {
    TextBuilder t;
    t << "the Velwyn composer tool, " << countWord(std::size(kTracks))
      << " original pieces written for this program";
    return t;
}

// Title screen.
inline constexpr std::string_view kTitleLabel2 = "Corvan  Tarot - The  Ostrane  Arcane";
inline constexpr std::string_view kTitleLabel1 = composed<editionLine>;
// The credits: each part starts a new line of the scrolling box.
inline constexpr std::string_view kCredits[] = {
    "Credits",
    "",
    "Corvan Tarot - The Ostrane Arcane",
    kTitleLabel1,
    "",
    "Program written by the Velwyn developers",
    "",
    "Card deck, animations and cursors drawn by the Velwyn artwork tool",
    "",
    "Music Selections by:",
    composed<musicCredit>,
    "",
    "Thank you for reading with us",
};

// Main window.
inline constexpr std::string_view kLabel23 =
    "                                                                                   "
    "                                           "
    "1.  Think about your question or horoscope time frame."
    "                                  "
    "2.  Write your question below.  (optional)";
inline constexpr std::string_view kLabel24 =
    "                                                                                   "
    "                                           "
    "3.  Press the Shuffle Command Button when ready.";
inline constexpr std::string_view kShuffleAndLay = "Shuffle and Lay Cards";
inline constexpr std::string_view kShuffleCards = "Shuffle Cards";
inline constexpr std::string_view kEndReading = "End Reading";
// One ordinal for each position up to the limit; a limit raised without its
// ordinal stops the build.
inline constexpr std::string_view kTileOrdinals[kMaxPositions] = {
    " 1st", " 2nd", " 3rd", " 4th", " 5th", " 6th", " 7th",
    " 8th", " 9th", "10th", "11th", "12th", "13th"};
static_assert(!kTileOrdinals[kMaxPositions - 1].empty(), "every position needs its ordinal");

// What the title screen tells assistive tools about going on.
inline constexpr std::string_view kTitleScreenHint =
    "A click, Enter or Space opens the reading table.";

// Accessible names of the pictures that carry no text.
inline constexpr std::string_view kTitlePictureName = "Title picture";
inline constexpr std::string_view kDecorPictureName = "Decorative picture";
inline constexpr std::string_view kCandleName = "Candle";
inline constexpr std::string_view kAnimationName = "Animation";
inline constexpr std::string_view kQuestionBoxName = "Your question";
inline constexpr std::string_view kCardPictureName = "Card picture";
inline constexpr std::string_view kUprightWord = "upright";
inline constexpr std::string_view kReversedWord = "reversed";

// Printing. %1 stands for a file or folder, %2 for the system's reason.
inline constexpr std::string_view kNoPrinter =
    "No printer is set up on this computer. Use Save Reading as PDF to keep the reading as a "
    "file.";
inline constexpr std::string_view kPrintFailed =
    "The printer could not print the reading. Check that it is switched on and connected, or "
    "use Save Reading as PDF to keep the reading as a file.";
inline constexpr std::string_view kPdfDialogTitle = "Save Reading as PDF";
inline constexpr std::string_view kPdfFilter = "PDF files (*.pdf)";
inline constexpr std::string_view kPdfSuffix = "pdf";
// The proposed file: the spread's caption and the date of the deal.
inline constexpr std::string_view kPdfFileName = "%1 %2.pdf";
inline constexpr std::string_view kPdfCannotCreate =
    "The PDF cannot be saved in the folder %1 (%2). Choose a folder you can write to.";
inline constexpr std::string_view kPdfCannotWrite =
    "The PDF could not be written to %1 (%2). Check that the disk has room, or choose another "
    "place.";

// Card reading window.
inline constexpr std::string_view kGeneralHeading = "GENERAL INTERPRETATION:";

// A kept reading (the reading document and the copied text). %1 stands for
// the question, the moment of the deal, a position's meaning and so on.
inline constexpr std::string_view kKeptQuestion = "Question: %1";
inline constexpr std::string_view kKeptDealtAt = "Dealt on %1";
inline constexpr std::string_view kKeptMajorDeck = "Deck: the 22 cards of the Major Arcana";
inline constexpr std::string_view kKeptFullDeck = "Deck: all 78 cards";
// "1. <position meaning>: <number - name>", then " (reversed)" when it is.
inline constexpr std::string_view kKeptPosition = "%1. %2: %3";
inline constexpr std::string_view kKeptReversed = " (reversed)";
// The document's title in the PDF's properties: the spread and the moment.
inline constexpr std::string_view kKeptDocumentTitle = "%1, %2";
// The number at the foot of each page of the document: page and pages.
inline constexpr std::string_view kKeptPageNumber = "%1 / %2";

} // namespace content
