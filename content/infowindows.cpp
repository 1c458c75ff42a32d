#include "content/infotexts.h"

namespace content {
namespace {

using Items = std::span<const std::string_view>;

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
constexpr std::string_view kHistory[] = {
    "Corvan Tarot - The Ostrane Arcane was written by the Velwyn developers as a "
    "tarot reader for one person at home. Its card pictures, animations and "
    "cursors are drawn by the program's own artwork tool, so it needs no one's "
    "leave to show them. Version 7.0 is the Velwyn Edition; every revision is kept in the "
    "history of its source. Tell a friend who reads the cards about it.",
};
constexpr std::string_view kDecksAndSpreads[] = {
    "Corvan Tarot may be played with either the 22 Major Arcane deck or the full 78 card "
    "deck including the Minor Arcane.  There are eleven popular spreads to use for reading "
    "the cards.  These spreads include the Star Spread, Celtic Cross, French Cross, Daily "
    "and Weekly Horoscopes, Question / Answer, Planetary Spread, Consequences Spread, three "
    "and nine card card Past, Present Future Spreads, and the famous Zodiac Spread.  It is "
    "also possible to select individual cards at random from the pull down menu.",
};
constexpr std::string_view kProfessionalUse[] = {
    "Professional card readers, those who read for callers over the telephone "
    "among them, can lay out any of the eleven spreads in a moment and print the "
    "whole reading for a client. Corvan Tarot serves their daily work as well as "
    "the beginner at home.",
};

// Form21: problem analysis.
constexpr std::string_view kProblemHeading[] = {"Problem Analysis"};
constexpr std::string_view kProblems[] = {
    "1. Pictures ugly - Set the display scaling to 100% or 200%.",
    "2. Screen is too big or too small - Adjust display settings.",
    "Open the desktop's Settings, Displays. Choose a resolution of",
    "800 x 600 or more and a scale at which the window fits.  Apply.",
    "3. Can not hear music - Check volume, cables, power to speakers.",
    "In the desktop's sound settings, check the volume and the output device.",
    "Be sure all program elements listed under Program Contents are",
    "in /usr/share/games/velwyn.",
};

// Form2: program contents.
constexpr std::string_view kFilesHeading[] = {"This program uses the following files: "};
constexpr std::string_view kFiles[] = {
    "velwyn",
    "Blue.ani, Lace.ani, NORMAL01.cur",
    "Title1.gif  -  Title2.gif",
    "Candle7.gif - Candle8.gif",
    "Title1@2x.gif  -  Title2@2x.gif",
    "Candle7@2x.gif - Candle8@2x.gif",
    "Card1.BMP  -  Card78.BMP",
    "2.mod, Alonesh.it, Luna1.xm, Night1.xm, night3.xm, night9.xm, night19.xm, Whenange.xm",
};
constexpr std::string_view kMissingFiles[] = {
    "If any files are missing, please contact the author:"};
constexpr std::string_view kContact[] = {"See README.md in the program's source folder"};

// Form19: installation.
constexpr std::string_view kInstallHeading[] = {"Installation Instructions"};
constexpr std::string_view kInstall[] = {
    "1.  Install the velwyn Debian package with your package manager; it puts all the program "
    "files in place.",
    "2.  Open Corvan Tarot from the Games section of your desktop's menu, or type velwyn in a "
    "terminal.",
    "Optional:  You may add Corvan Tarot to your desktop's favorites if you desire. ",
};

// RHelp: how to read the cards.
constexpr std::string_view kHelpHeading[] = {"  Use the following steps to read your cards:"};
constexpr std::string_view kHelpSteps[] = {
    "1. Select the card deck you want to use.  The card deck can be changed only when the "
    "cards are not layed out for reading.",
    "2. Select the card spread you want to use. The card spread can be changed only when the "
    "cards are not layed out for reading.",
    "3.Think about the problem, question or situation you want to know about.  You may write "
    "your question in the provided dialog box.",
    "4. Press the \"Shuffle and Lay Cards\" command button.",
    "5. The cards are layed out in the spread pattern.  Each card is numbered to tell you the "
    "sequence that the cards should be read.  To read a card, press the card command button.  "
    "These buttons are labelled 1st, 2nd, 3rd etc.",
    "6. After you read the card, click its text to return to the card spread.",
    "7.  If you want to print the reading, you must print it before you press the \"End "
    "Reading\" command button.",
    "8. The reading is destroyed when the \"End Reading\" command button is pushed.  The "
    "reading can not be recovered.",
};
constexpr std::string_view kTechnique[] = {
    "Reading Technique: -   As you read the cards, think about the card's name, number and "
    "attributes shown.  The given sample reading is only a guide.  You must apply the meaning "
    "of the card to your situation or question.     ",
};
constexpr std::string_view kNotSaved[] = {
    "Note: Readings can not be saved. This is for a reason - The reading is really only "
    "effective for the moment.  The impact of the reading and your interpretation is relevant "
    "to time and space.  The same question, same spread and same cards next week will not "
    "have the same meaning to you. Therefore, if you want a copy, print the reading before "
    "you clear the table.",
};

// GD2: credits. All music was composed and rendered by the project's own tool.
constexpr std::string_view kCreditsHeading[] = {"Credits"};
constexpr std::string_view kProduct[] = {
    "Corvan Tarot - The Ostrane Arcane  Version 7.0",
    "Velwyn Edition (c) the Velwyn developers",
};
constexpr std::string_view kDeck[] = {
    "The Ostrane Arcane deck by the Velwyn artwork tool",
    "Card pictures (c) the Velwyn developers",
};
constexpr std::string_view kMusicHeading[] = {"Music Selections:"};
constexpr std::string_view kAndante[] = {"Andante"};
constexpr std::string_view kWhenAngelsCry[] = {"When Angels Cry"};
constexpr std::string_view kSoloNelVento[] = {"Solo nel Vento"};
constexpr std::string_view kAngels[] = {"An Angel's Dream, Angelic Embrace"};
constexpr std::string_view kCrystal[] = {"Crystal Eternity, Moon Goddess, Love Theme pt. ii"};
constexpr std::string_view kComposer[] = {"Written and Performed by the Velwyn composer tool"};

constexpr InfoText kTexts[] = {
    {"FAQ", "Label1", kFaq},

    {"GD4", "Label3", kHistoryHeading},
    {"GD4", "Label1", kHistory},
    {"GD4", "Label2", kDecksAndSpreads},
    {"GD4", "Label4", kProfessionalUse},

    {"Form21", "Label1", kProblemHeading},
    {"Form21", "Label2", kProblems},

    {"Form2", "Label2", kFilesHeading},
    {"Form2", "Label3", kFiles},
    {"Form2", "Label6", kMissingFiles},
    {"Form2", "Label5", kContact},

    {"Form19", "Label1", kInstallHeading},
    {"Form19", "Label2", kInstall},

    {"RHelp", "Label1", kHelpHeading},
    {"RHelp", "Label2", kHelpSteps},
    {"RHelp", "Label6", kTechnique},
    {"RHelp", "Label7", kNotSaved},

    {"GD2", "Label1", kCreditsHeading},
    {"GD2", "Label2", kProduct},
    {"GD2", "Label3", kDeck},
    {"GD2", "Label5", kMusicHeading},
    {"GD2", "Label4", kAndante},
    {"GD2", "Label6", kComposer},
    {"GD2", "Label7", kWhenAngelsCry},
    {"GD2", "Label8", kComposer},
    {"GD2", "Label9", kSoloNelVento},
    {"GD2", "Label10", kComposer},
    {"GD2", "Label11", kAngels},
    {"GD2", "Label12", kCrystal},
    {"GD2", "Label13", kComposer},
};

} // namespace

std::span<const InfoText> infoTexts() {
    return kTexts;
}

std::span<const std::string_view> infoText(std::string_view window, std::string_view label) {
    for (const InfoText &t : kTexts)
        if (t.window == window && t.label == label)
            return t.items;
    return {};
}

} // namespace content
