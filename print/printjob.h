#pragma once
// The print job of a laid-out reading: the spread's title line, then for each
// position of the spread the card header, the position heading and the
// interpretation, three positions to a page. Each position is opened through
// the reading session exactly as the card reading window opens it.
//
// The job first builds the whole document as lines on pages, then hands it to
// a printer line by line. Every printer step returns false when the printer
// failed; the job then stops at once, prints nothing more and discards the
// unfinished document.
#include "reading/readingsession.h"

#include <string>
#include <vector>

class LinePrinter;

namespace print {

inline constexpr int kFontPoints = 10;
inline constexpr int kPositionsPerPage = 3;

// A printed document: its pages, each the lines printed on it top to bottom
// (UTF-8; a blank line is an empty string).
struct Document {
    std::vector<std::vector<std::string>> pages;
};

// The printout of the reading the session holds. Sets CurrentCard,
// CurrentOrientation and CurrentHouse position by position, as printing does.
Document readingDocument(reading::ReadingSession &session);

// Hands a document to a printer; true when the printer took all of it.
bool printDocument(const Document &document, LinePrinter &printer);

// The whole job on the given printer; true when the document was handed over.
bool PSetup(reading::ReadingSession &session, LinePrinter &printer);

// The lines the whole job prints, as plain UTF-8 text with a line feed after
// each line; a page end adds nothing of its own (the blank lines that open
// each page are printed lines like any other).
std::string readingText(reading::ReadingSession &session);

// The card header of CurrentCard in CurrentOrientation.
void PRhead1(const ReadingState &state, std::vector<std::string> &page);
// A blank line and the position heading of an opened card, if it has one.
void PCardsetup(const reading::CardView &view, std::vector<std::string> &page);
// The interpretation of CurrentCard.
void PWhatmean(const ReadingState &state, std::vector<std::string> &page);

} // namespace print
