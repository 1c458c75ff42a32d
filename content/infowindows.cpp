/*
 * Assembles the record of every information window: each window's labels with their place, size,
 * colour, font and text, and the menu entry that opens it. Fixed texts are literal arrays; texts
 * that name the version, install paths, data files or tracks are written at compile time by
 * TextBuilder functions and cut into lines by Composed, so a change to those tables reaches every
 * window that lists it. The credits window builds one label per music line from the track table
 * and a placement list. The summary window's labels carry no items because its owner writes them,
 * and lookups search the window table linearly by name or id.
 */
#include "content/infowindows.h"

#include "content/composed.h"
#include "content/datafiles.h"
#include "content/identity.h"
#include "content/installpaths.h"
#include "content/tracks.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace content {
namespace {

// FAQ: each question, its answer, and an empty line before the next question.
constexpr std::string_view kFaq[] = {
    "1. Is or will the program be available in another language?",
    "No translation is planned. The readings rely on the many meanings that "
    "English words carry, and those shades would be lost in another language.",
    "",
    "2.  Why did you include music in a Tarot Program?",
    "Music lets you feel the passion of the artist while you read. Every piece "
    "was written for this program by its own composer tool, which plays all of "
    "the instruments itself.",
    "",
    "3.  Does the program really work?",
    "It works for you when you are open and honest with yourself. The answers "
    "lie within you; the pictures only awaken them.",
    "",
    "4.  Which card deck and spread is best?",
    "The program was designed around the 22 card deck and the Zodiac Spread: "
    "each of the 22 cards has an interpretation written for every house. For a "
    "question, try the 5 card Star Spread with the 78 card deck. Cards that "
    "speak of the past are read as the past.",
    "",
    "5.  Is Tarot occult?",
    "By itself, tarot may be alot of things but it is not occult.",
};

// GD4: program history.
constexpr std::string_view kHistoryHeading[] = {"History of Corvan Tarot - The Ostrane Arcane"};
// Written with a TextBuilder rather than as a literal so the version comes from identity; the text
// has no line break, so Composed<history>::lines holds it as a single item.
constexpr TextBuilder history() {
    TextBuilder t;
    t << "Corvan Tarot - The Ostrane Arcane was written by the Velwyn developers as a "
         "tarot reader for one person at home. Its card pictures, animations and "
         "cursors are drawn by the program's own artwork tool, so it needs no one's "
         "leave to show them. Version "
      << identity::version
      << " is the Velwyn Edition; every revision is kept in the history of its source. Tell a "
         "friend who reads the cards about it.";
    return t;
}
// Fixed texts are arrays even when they hold one item, because a label takes its text as a span of
// items and each item starts a new line.
constexpr std::string_view kDecksAndSpreads[] = {
    "Corvan Tarot may be played with either the 22 Major Arcane deck or the full 78 card "
    "deck including the Minor Arcane.  There are eleven popular spreads to use for reading "
    "the cards.  These spreads include the Star Spread, Celtic Cross, French Cross, Daily "
    "and Weekly Horoscopes, Question / Answer, Planetary Spread, Consequences Spread, three "
    "and nine card card Past, Present Future Spreads, and the famous Zodiac Spread.  It is "
    "also possible to choose any single card from the Cards menu and read it on its own.",
};
constexpr std::string_view kProfessionalUse[] = {
    "Professional card readers, those who read for callers over the telephone "
    "among them, can lay out any of the eleven spreads in a moment and print the "
    "whole reading for a client or save it as a document. Corvan Tarot serves their daily "
    "work as well as the beginner at home.",
};

// Form21: problem analysis.
constexpr std::string_view kProblemHeading[] = {"Problem Analysis"};
// Each newline here becomes a separate label item through Composed<problems>::lines; the closing
// sentence takes both data folders from installpaths.
constexpr TextBuilder problems() {
    TextBuilder t;
    t << "1. Pictures ugly - Set the display scaling to 100%, 150% or 200%.\n"
         "2. Screen is too big or too small - Adjust display settings.\n"
         "Open the desktop's Settings, Displays. Choose a resolution of\n"
         "800 x 600 or more and a scale at which the window fits.  Apply.\n"
         "3. Can not hear music - Check volume, cables, power to speakers.\n"
         "In the desktop's sound settings, check the volume and the output device.\n"
         "Be sure all program elements listed under Program Contents are\n"
         "in "
      << installpaths::packageData << ", or in " << installpaths::ownData
      << " below the folder of an installation of your own.";
    return t;
}

// Form2: program contents.
constexpr std::string_view kFilesHeading[] = {"This program uses the following files: "};
// Names compared as a reader sorts them: letters without case, numbers by value.
constexpr bool readerOrder(std::string_view a, std::string_view b) {
    // Only ASCII A to Z are folded to lower case; other bytes compare as they are.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // When both names reach a digit, each whole digit run is read as a number. For example,
        // Card9 against Card10 matches through "Card", then compares 9 with 10, so Card9 comes
        // first, where plain character order would put Card10 first.
        if (digit(a[i]) && digit(b[j])) {
            long x = 0, y = 0;
            for (; i < a.size() && digit(a[i]); ++i)
                x = x * 10 + (a[i] - '0');
            for (; j < b.size() && digit(b[j]); ++j)
                y = y * 10 + (b[j] - '0');
            // Equal values such as "07" and "7" let scanning continue after both runs, which may
            // then stand at different offsets in the two names.
            if (x != y)
                return x < y;
        } else if (lower(a[i]) != lower(b[j])) {
            // The first differing letter decides, ignoring case, so "ABC" and "abd" order by c
            // against d.
            return lower(a[i]) < lower(b[j]);
        } else {
            ++i, ++j;
        }
    }
    // When one name runs out, the one with less left sorts first, so a prefix precedes the longer
    // name; names equal under these rules give false both ways, as std::sort requires.
    return a.size() - i < b.size() - j;
}

// What follows the last full stop of a file name.
constexpr std::string_view extension(std::string_view name) {
    // Searching from the end means a name with several dots yields only its last part; a name with
    // no dot yields an empty view, which matches no extension.
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// Writes the names in the reader's order, separated by commas.
template <typename Names> constexpr void writeSorted(TextBuilder &t, Names names) {
    // std::sort is usable in a constant expression from C++20 on, which lets the list be ordered
    // while the text is composed.
    std::sort(names.begin(), names.end(), readerOrder);
    bool first = true;
    for (std::string_view name : names) {
        // The first flag keeps a comma from appearing before the first name.
        t << (first ? "" : ", ") << name;
        first = false;
    }
}

// The cursor files of the manifest.
constexpr auto kCursorFiles = [] {
    // Cursor files are recognised only by the exact lowercase extensions ani and cur.
    constexpr auto isCursor = [](std::string_view name) {
        return extension(name) == "ani" || extension(name) == "cur";
    };
    // The array is sized by counting the matches at compile time, so it holds exactly the cursor
    // files and copy_if fills every slot, in manifest order, before writeSorted reorders them.
    std::array<std::string_view,
               std::count_if(datafiles::all.begin(), datafiles::all.end(), isCursor)>
        cursors{};
    std::copy_if(datafiles::all.begin(), datafiles::all.end(), cursors.begin(), isCursor);
    return cursors;
}();

// The program and every data file of the manifest, a kind to a line: the
// cursors, the animation pairs, the run of card pictures, the music.
constexpr TextBuilder fileList() {
    // Every "\n" written here ends an item of Composed<fileList>::lines: the program, the sorted
    // cursors, four animation pairs, the card run shown by its first and last entries, then the
    // sorted music files.
    TextBuilder t;
    t << installpaths::program << "\n";
    writeSorted(t, kCursorFiles);
    t << "\n"
      << datafiles::title1 << "  -  " << datafiles::title2 << "\n"
      << datafiles::candle7 << " - " << datafiles::candle8 << "\n"
      << datafiles::title1Sharp << "  -  " << datafiles::title2Sharp << "\n"
      << datafiles::candle7Sharp << " - " << datafiles::candle8Sharp << "\n"
      << datafiles::cards.front() << "  -  " << datafiles::cards.back() << "\n";
    // The music files go last and without a closing newline, so no empty item trails the list.
    writeSorted(t, datafiles::madeByCompose);
    return t;
}
constexpr std::string_view kMissingFiles[] = {
    "If any files are missing, please contact the author:"};
constexpr std::string_view kContact[] = {"The bug tracker of your distribution"};

// Form19: installation.
constexpr std::string_view kInstallHeading[] = {"Installation Instructions"};
// Package names and the program name come from installpaths, so the steps follow any renaming
// there.
constexpr TextBuilder install() {
    TextBuilder t;
    t << "1.  Install the two Debian packages " << installpaths::programPackage << " and "
      << installpaths::dataPackage
      << " with your package manager; make package builds both from the source.\n"
         "2.  Open Corvan Tarot from the Games section of your desktop's menu, or type "
      << installpaths::program
      << " in a terminal.\n"
         "Optional:  You may add Corvan Tarot to your desktop's favorites if you desire. ";
    return t;
}

// RHelp: how to read the cards.
constexpr std::string_view kHelpHeading[] = {"  Use the following steps to read your cards:"};
// Steps 1, 7 and 8 and the note below tell what this program does: the deck
// may be changed at any time and counts from the next deal, and a reading can
// be printed, saved as a document or copied until the next deal.
constexpr std::string_view kHelpSteps[] = {
    "1. Select the card deck you want to use.  The card deck can be changed at any time; "
    "the change counts from the next deal.",
    "2. Select the card spread you want to use. The card spread can be changed only when the "
    "cards are not layed out for reading.",
    "3.Think about the problem, question or situation you want to know about.  You may write "
    "your question in the provided dialog box.",
    "4. Press the \"Shuffle and Lay Cards\" command button.",
    "5. The cards are layed out in the spread pattern.  Each card is numbered to tell you the "
    "sequence that the cards should be read.  To read a card, press the card command button.  "
    "These buttons are labelled 1st, 2nd, 3rd etc.",
    "6. After you read the card, click its text to return to the card spread.",
    "7.  If you want to print the reading, save it as a PDF document or copy it, you can do so "
    "until the next deal, also after you press the \"End Reading\" command button.",
    "8. The reading is cleared from the table when the \"End Reading\" command button is "
    "pushed, and destroyed at the next deal.  The reading can not be recovered then.",
};
constexpr std::string_view kTechnique[] = {
    "Reading Technique: -   As you read the cards, think about the card's name, number and "
    "attributes shown.  The given sample reading is only a guide.  You must apply the meaning "
    "of the card to your situation or question.     ",
};
constexpr std::string_view kNotSaved[] = {
    "Note: The program keeps no reading. This is for a reason - The reading is really only "
    "effective for the moment.  The impact of the reading and your interpretation is relevant "
    "to time and space.  The same question, same spread and same cards next week will not "
    "have the same meaning to you. Therefore, if you want a copy, print or save the reading "
    "before the next deal.",
};

// GD2: credits. All music was composed and rendered by the project's own tool.
constexpr std::string_view kCreditsHeading[] = {"Credits"};
constexpr TextBuilder product() {
    TextBuilder t;
    t << "Corvan Tarot - The Ostrane Arcane  Version " << identity::version
      << "\nVelwyn Edition (c) the Velwyn developers";
    return t;
}
constexpr std::string_view kDeck[] = {
    "The Ostrane Arcane deck by the Velwyn artwork tool",
    "Card pictures (c) the Velwyn developers",
};
constexpr std::string_view kMusicHeading[] = {"Music Selections:"};
constexpr std::string_view kComposer[] = {"Written and Performed by the Velwyn composer tool"};

// The music credits, a line to a label: the tracks each line names, by menu
// name and in the order shown. A track that no line names joins the last
// line, so that every track of the table is credited.
struct CreditPlace {
    // Index of the credits line, 0 to kLastCreditLine, that names the track.
    size_t line;
    // Compared with Track::id; a place whose id matches no track writes nothing.
    std::string_view track;
};
// Several places may share a line; their tracks are joined by commas in the order listed here.
constexpr CreditPlace kCreditPlaces[] = {
    {0, "Andante"},         {1, "When_Angels_Cry"},  {2, "Solo_nel_Vento"}, {3, "An_Angels_Dream"},
    {3, "Angelic_Embrace"}, {4, "Crystal_Eternity"}, {4, "Moon_Goddess"},   {4, "Love_Theme"},
};
// Must equal the highest line used above and the last creditLine instantiated in the credits
// labels, or unplaced tracks would go uncredited.
constexpr size_t kLastCreditLine = 4;

constexpr std::string_view creditsName(const Track &track) {
    // An empty credits name falls back to the menu caption.
    return track.creditsName.empty() ? track.caption : track.creditsName;
}

// The places form the outer loop, so names appear in kCreditPlaces order rather than kTracks
// order. For example, creditLine<3> writes the credit names of An_Angels_Dream and
// Angelic_Embrace, in that order, separated by a comma.
template <size_t Line> constexpr TextBuilder creditLine() {
    TextBuilder t;
    bool first = true;
    auto write = [&](const Track &track) {
        t << (first ? "" : ", ") << creditsName(track);
        first = false;
    };
    for (const CreditPlace &place : kCreditPlaces)
        for (const Track &track : kTracks)
            if (place.line == Line && place.track == track.id)
                write(track);
    // Only the last line gathers tracks that no place names, appended after its own tracks in
    // kTracks order.
    if (Line == kLastCreditLine)
        for (const Track &track : kTracks) {
            bool placed = false;
            for (const CreditPlace &place : kCreditPlaces)
                placed = placed || place.track == track.id;
            if (!placed)
                write(track);
        }
    return t;
}

// Short aliases keep each label row on one line.
constexpr InfoColour R = InfoColour::Red;
constexpr InfoColour O = InfoColour::LightOrange;

// Each row follows InfoLabel's field order: name, left, top, width, height in twips, colour, point
// size, centred, then the items.
constexpr InfoLabel kFaqLabels[] = {
    {"Label1", 120, 120, 5655, 7335, O, 8.25, false, kFaq},
};
constexpr InfoLabel kGd4Labels[] = {
    {"Label3", 240, 360, 5895, 375, R, 9.75, true, kHistoryHeading},
    {"Label1", 240, 960, 6015, 1215, O, 8.25, false, Composed<history>::lines},
    {"Label2", 240, 2520, 5895, 1575, O, 8.25, false, kDecksAndSpreads},
    {"Label4", 240, 4440, 6015, 975, R, 8.25, false, kProfessionalUse},
};
constexpr InfoLabel kForm21Labels[] = {
    {"Label1", 240, 1320, 5775, 375, R, 13.5, true, kProblemHeading},
    {"Label2", 240, 2520, 5775, 1815, O, 8.25, false, Composed<problems>::lines},
};
constexpr InfoLabel kForm2Labels[] = {
    {"Label2", 120, 720, 5655, 255, R, 9.75, true, kFilesHeading},
    {"Label3", 1800, 1680, 3135, 2655, O, 9.75, false, Composed<fileList>::lines},
    {"Label6", 120, 4680, 5655, 255, R, 9.75, true, kMissingFiles},
    {"Label5", 120, 5280, 5655, 255, R, 9.75, true, kContact},
};
constexpr InfoLabel kForm19Labels[] = {
    {"Label1", 480, 1800, 5055, 495, R, 13.5, true, kInstallHeading},
    {"Label2", 840, 2520, 4455, 1815, O, 8.25, false, Composed<install>::lines},
};
constexpr InfoLabel kRHelpLabels[] = {
    {"Label1", 120, 120, 5535, 375, R, 9.75, false, kHelpHeading},
    {"Label2", 240, 480, 5775, 4695, O, 8.25, false, kHelpSteps},
    {"Label6", 120, 5280, 5775, 855, R, 8.25, false, kTechnique},
    {"Label7", 120, 6240, 5775, 1215, R, 8.25, false, kNotSaved},
};
constexpr InfoLabel kGd2Labels[] = {
    {"Label1", 480, 240, 4935, 495, R, 13.5, true, kCreditsHeading},
    {"Label2", 480, 840, 4935, 495, O, 8.25, false, Composed<product>::lines},
    {"Label3", 480, 1560, 4935, 495, O, 8.25, false, kDeck},
    {"Label5", 480, 2280, 4935, 255, R, 8.25, true, kMusicHeading},
    {"Label4", 480, 2760, 4935, 255, O, 8.25, true, Composed<creditLine<0>>::lines},
    {"Label6", 480, 3000, 4935, 255, O, 8.25, true, kComposer},
    {"Label7", 480, 3480, 4935, 255, O, 8.25, true, Composed<creditLine<1>>::lines},
    {"Label8", 480, 3720, 4935, 255, O, 8.25, true, kComposer},
    {"Label9", 480, 4200, 4935, 255, O, 8.25, true, Composed<creditLine<2>>::lines},
    {"Label10", 480, 4440, 4935, 255, O, 8.25, true, kComposer},
    {"Label11", 480, 4920, 4935, 255, O, 8.25, true, Composed<creditLine<3>>::lines},
    {"Label12", 480, 5160, 4935, 255, O, 8.25, true, Composed<creditLine<4>>::lines},
    {"Label13", 480, 5400, 4935, 255, O, 8.25, true, kComposer},
};
// The reading summary: its heading, and a body written from the reading.
constexpr InfoLabel kSummaryLabels[] = {
    {"Label1", 240, 240, 5535, 375, R, 9.75, true, {}},
    {"Label2", 240, 840, 5535, 6480, O, 8.25, false, {}},
};

// clang-format off
constexpr InfoWindowRecord kWindows[] = {
    {WindowId::GD2, "GD2", "File", "Credits", "Credits", {}, 5760, 6060, kGd2Labels},
    {WindowId::FAQ, "FAQ", "Information", "Freq", "FAQ", {}, 5970, 7560, kFaqLabels},
    {WindowId::GD4, "GD4", "Information", "Program_History", "Program History", {}, 6405, 6120, kGd4Labels},
    {WindowId::Form21, "Form21", "Information", "Problem_Analysis", "Problem Analysis", {}, 6150, 6045, kForm21Labels},
    {WindowId::Form2, "Form2", "Information", "Program_List", "Program Contents", {}, 6030, 6105, kForm2Labels},
    {WindowId::Form19, "Form19", "Information", "Program_Installation", "Program Installation", {}, 6045, 6075, kForm19Labels},
    {WindowId::RHelp, "RHelp", "Information", "Program_Help_Text", "Program Help Text", "F1", 6045, 7560, kRHelpLabels},
    {WindowId::Summary, "Summary", {}, {}, {}, {}, 6015, 7560, kSummaryLabels, false},
};
// clang-format on

} // namespace

// The whole window table as a span, in the order of its rows.
std::span<const InfoWindowRecord> infoWindows() {
    return kWindows;
}

// Returns the first record whose name matches exactly; the summary can be found here too, though
// it has no menu entry.
const InfoWindowRecord *infoWindow(std::string_view name) {
    for (const InfoWindowRecord &w : kWindows)
        if (w.name == name)
            return &w;
    return nullptr;
}

// Matches by WindowId; an id with no row in the table gives null.
const InfoWindowRecord *infoWindow(WindowId id) {
    for (const InfoWindowRecord &w : kWindows)
        if (w.id == id)
            return &w;
    return nullptr;
}

} // namespace content
