// Style checks that span every text the program shows, prints or writes to the
// terminal: one spelling of each word throughout, general interpretations that
// speak to the reader, no advice that could lead a reader to harm, no stock
// sentence repeated across the texts of one life area, no sentence that is the
// near-twin of another, and no stock idea shared by more than two cards in
// eleven of a house.
#include "content/catalogue.h"
#include "content/commandline.h"
#include "content/cursorthemes.h"
#include "content/general.h"
#include "content/infowindows.h"
#include "content/lifearea.h"
#include "content/menus.h"
#include "content/printed.h"
#include "content/spreads.h"
#include "content/summary.h"
#include "content/tracks.h"
#include "content/uitext.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// One checked text. where labels its origin in fault messages, and text is a copy made by
// allTexts, owned by this struct.
struct Text {
    QString where;
    std::string text;
};

// Converts byte for byte, each char becoming one QChar. The explicit length means the view needs
// no terminating zero.
QString qs(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The texts written in content/uitext.h, read from the header itself: that
// header keeps its captions, messages and labels as separate constants, and
// reading it takes in one added there without a list to keep. Adjacent
// literals make one text, as the compiler joins them; include lines and
// comments are left out.
std::vector<std::string> windowTexts() {
    // The path is built from VELWYN_SOURCE_DIR. When the variable is unset the path is just
    // "/content/uitext.h". If the file cannot be opened, no texts come back, and
    // everyShownTextIsChecked skips itself when the variable is empty.
    QFile header(qEnvironmentVariable("VELWYN_SOURCE_DIR") + QStringLiteral("/content/uitext.h"));
    if (!header.open(QIODevice::ReadOnly))
        return {};
    const QByteArray source = header.readAll();
    std::vector<std::string> texts;
    std::string text;
    // When true, the next literal is appended to text instead of starting a new one.
    bool inText = false; // after a literal, until something else than blanks or comments
    for (qsizetype i = 0; i < source.size(); ++i) {
        const char c = source[i];
        // A # starts a directive only in the first column of a line.
        const bool lineStart = i == 0 || source[i - 1] == '\n';
        // A line comment or directive is skipped up to its newline, and the loop's ++i then steps
        // past that newline. inText is left unchanged, so a literal, a comment line and another
        // literal still join into one text.
        if ((c == '/' && i + 1 < source.size() && source[i + 1] == '/') ||
            (c == '#' && lineStart)) {
            while (i < source.size() && source[i] != '\n')
                ++i;
        } else if (c == '"') {
            // Reads up to the closing quote. An escape keeps only the character after the
            // backslash, except that \n and \t become a newline and a tab. So "A\"B" gives A"B,
            // and "\\" gives one backslash.
            for (++i; i < source.size() && source[i] != '"'; ++i) {
                if (source[i] == '\\' && i + 1 < source.size()) {
                    const char e = source[++i];
                    text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    text += source[i];
                }
            }
            // text is not cleared here, so a literal separated from this one only by blanks or
            // comments is appended to it, just as the compiler joins "AB" "CD" into ABCD.
            inText = true;
        } else if (inText && !QChar::isSpace(uchar(c))) {
            texts.push_back(text);
            text.clear();
            inText = false;
        }
    }
    return texts;
}

// Every text the program shows, prints or writes for --help and --version,
// each with a label saying where it comes from. The tables of content/ name
// them, so a row added to a table is checked with the rest.
std::vector<Text> allTexts() {
    std::vector<Text> all;
    // Empty texts are left out, so unwritten life-area cells and unfilled fields add nothing. Each
    // kept text is copied into a std::string.
    auto add = [&](const QString &where, std::string_view t) {
        if (!t.empty())
            all.push_back({where, std::string(t)});
    };
    // Every major card gets 13 keys times 2 orientations, 26 lookups. A card with an unwritten
    // table contributes nothing, because of add's empty check.
    for (int card = 1; card <= content::kMajorCount; ++card)
        for (int key = 1; key <= 13; ++key)
            for (int orientation : {1, 2})
                add(QStringLiteral("life area card %1 key %2 %3")
                        .arg(card)
                        .arg(key)
                        .arg(orientation == 1 ? "upright" : "reversed"),
                    content::lifeAreaText(card, key, orientation));
    // cardEntry is dereferenced without a check, so every card up to kCardCount must have an
    // entry. printedTitle may be null, and then it is skipped.
    for (int card = 1; card <= content::kCardCount; ++card) {
        add(QStringLiteral("general text card %1").arg(card), content::generalText(card));
        const content::CardEntry *e = content::cardEntry(card);
        add(QStringLiteral("card %1 name").arg(card), e->numberName);
        add(QStringLiteral("card %1 title").arg(card), e->title);
        add(QStringLiteral("card %1 positive line").arg(card), e->positive);
        add(QStringLiteral("card %1 reversed line").arg(card), e->reversed);
        if (const content::PrintedTitle *p = content::printedTitle(card)) {
            add(QStringLiteral("card %1 printed title").arg(card), p->first);
            // Both halves of a printed title carry the same label.
            add(QStringLiteral("card %1 printed title").arg(card), p->second);
        }
    }
    for (const content::Spread &s : content::spreads()) {
        add(QStringLiteral("spread %1 caption").arg(s.code), s.caption);
        add(QStringLiteral("printed title of spread %1").arg(s.code), s.printedTitle);
        // Positions are numbered from 1, and heading(position) is dereferenced for each one, so
        // every position up to positions() must have a heading.
        for (int position = 1; position <= s.positions(); ++position)
            add(QStringLiteral("heading spread %1 position %2").arg(s.code).arg(position),
                s.heading(position)->text);
    }
    for (const content::PrintedWording &w : content::printedWordings()) {
        add(QStringLiteral("printed wording of card %1").arg(w.card), w.from);
        add(QStringLiteral("printed wording of card %1").arg(w.card), w.to);
    }
    // A window's caption carries the same label as a main menu row. Its items are labelled with
    // the window and label names.
    for (const content::InfoWindowRecord &info : content::infoWindows()) {
        add(QStringLiteral("menu entry"), info.caption);
        for (const content::InfoLabel &label : info.labels)
            for (std::string_view item : label.items)
                add(QStringLiteral("information window %1 %2").arg(qs(info.name), qs(label.name)),
                    item);
    }
    for (const content::MenuRow &row : content::mainMenu())
        add(QStringLiteral("menu entry"), row.caption);
    for (const content::Track &track : content::tracks())
        add(QStringLiteral("track %1").arg(qs(track.id)), track.caption);
    for (const content::CursorTheme &theme : content::cursorThemes())
        add(QStringLiteral("cursor theme %1").arg(qs(theme.id)), theme.caption);
    // The label holds the row's key as a number, then its index.
    for (const content::SummaryText &row : content::summaryTexts())
        add(QStringLiteral("summary row %1 %2").arg(int(row.key)).arg(row.index), row.text);
    // The texts parsed from content/uitext.h, or none when the header cannot be read.
    for (const std::string &t : windowTexts())
        add(QStringLiteral("window text"), t);
    // Lines put together from the tables, which the header holds only in part.
    for (std::string_view line : content::kCredits)
        add(QStringLiteral("credits"), line);
    add(QStringLiteral("title screen"), content::kTitleLabel1);
    add(QStringLiteral("--help"), content::kHelp);
    add(QStringLiteral("--version"), content::versionText());
    return all;
}

// The spelling the texts keep for a word, and a pattern for the whole words
// that spell it another way. Where a wording the program must show letter for
// letter decides (JUDGEMENT, HUMOR, HONOR, NEIGHBORS, RECOGNIZE, the card title
// "The Lord of Valour", the help text's "labelled"), that spelling is kept;
// everywhere else the US spelling is.
struct Spelling {
    // The spelling to keep. It is only shown in the fault message and is never matched.
    const char *kept;
    // A regular-expression fragment. otherSpellings wraps it in word boundaries and matches it
    // case-insensitively, so "humour" in lower case is caught as well as HUMOUR.
    const char *other;
};

// Each row is tried on a text on its own. For "A JUDGMENT WITH GOOD HUMOUR. JUDGMENTAL
// NEIGHBOURS." the JUDGEMENT, HUMOR and NEIGHBOR rows give four findings: JUDGMENT, JUDGMENTAL,
// HUMOUR and NEIGHBOURS. The -IZE row needs one of its stems, then IS, then a listed suffix, so
// DISORGANISED is caught while ORGANISM, PROMISE and WISE are not.
const Spelling kSpellings[] = {
    {"JUDGEMENT", R"(\w*JUDGMENT\w*)"},
    {"VALOUR", R"(VALORS?)"},
    {"LABELLED", R"(\w*LABEL(?:ED|ING))"},
    {"HUMOR", R"(\w*HUMOUR\w*)"},
    {"HONOR", R"(\w*HONOUR\w*)"},
    {"NEIGHBOR", R"(\w*NEIGHBOUR\w*)"},
    {"COLOR", R"(\w*COLOUR\w*)"},
    {"FAVOR", R"(\w*FAVOUR\w*)"},
    {"LABOR", R"(\w*LABOUR\w*)"},
    {"BEHAVIOR", R"(\w*BEHAVIOUR\w*)"},
    {"ENDEAVOR", R"(\w*ENDEAVOUR\w*)"},
    {"ARMOR", R"(\w*ARMOUR\w*)"},
    {"RUMOR", R"(\w*RUMOUR\w*)"},
    {"SAVOR", R"(\w*SAVOUR\w*)"},
    {"VIGOR", R"(\w*VIGOUR\w*)"},
    {"SPLENDOR", R"(\w*SPLENDOUR\w*)"},
    {"HARBOR", R"(\w*HARBOUR\w*)"},
    {"RIGOR", R"(\w*RIGOUR\w*)"},
    {"ODOR", R"(\w*ODOUR\w*)"},
    {"FERVOR", R"(\w*FERVOUR\w*)"},
    {"ARDOR", R"(\w*ARDOUR\w*)"},
    {"CANDOR", R"(\w*CANDOUR\w*)"},
    {"FLAVOR", R"(\w*FLAVOUR\w*)"},
    {"SAVIOR", R"(\w*SAVIOUR\w*)"},
    {"CLAMOR", R"(\w*CLAMOUR\w*)"},
    {"PARLOR", R"(\w*PARLOUR\w*)"},
    {"TUMOR", R"(\w*TUMOUR\w*)"},
    {"-IZE (RECOGNIZE, REALIZE, ORGANIZE, ...)",
     R"(\w*(?:RECOGN|REAL|ORGAN|APOLOG|CRITIC|EMPHAS|SYMPATH|PRIORIT|MINIM|MAXIM|AGON|IDEAL)"
     R"(|HARMON|STABIL|SOCIAL|UTIL|VISUAL|CHARACTER|SYMBOL|MATERIAL|NEUTRAL|ENERG|FANTAS)"
     R"(|MESMER|SCRUTIN|CATEGOR|MOBIL|SPECIAL|FINAL|MODERN|GALVAN|DRAMAT|PATRON|JEOPARD)"
     R"(|POLAR|AUTHOR|MEMOR|CHANNEL|VITAL|CAPITAL|LEGAL|NORMAL|OPTIM|ROMANTIC|SANIT)"
     R"(|SYNCHRON|TRANQUIL|SUMMAR|IMMORTAL|IDOL|ECONOM|CIVIL|EMPATH|THEOR|HOSPITAL)"
     R"(|PERSONAL|RATIONAL|TERROR|TRAUMAT|VICTIM|FERTIL|STERIL|MORAL|TANTAL|ITEM))"
     R"(IS(?:E|ED|ES|ER|ERS|ING|ATION|ATIONS))"},
    {"ANALYZE", R"(\w*(?:ANAL|PARAL|CATAL)YS(?:E|ED|ER|ING))"},
    {"CENTER", R"(\w*CENTR(?:E|ES|ED|ING))"},
    {"THEATER", R"(THEATRES?)"},
    {"-ER (SOMBER, METER, FIBER, ...)",
     R"((?:SOMBRE|METRES?|FIBRES?|SCEPTRES?|SPECTRES?|LUSTRE|MEAGRE|LITRES?|CALIBRE|SABRES?)"
     R"(|MANOEUVR\w*))"},
    {"DEFENSE", R"(DEFENCE\w*)"},
    {"OFFENSE", R"(OFFENCE\w*)"},
    {"PRETENSE", R"(PRETENCE\w*)"},
    {"LICENSE", R"(LICENCE\w*)"},
    {"one L (TRAVELED, CANCELED, COUNSELOR, ...)",
     R"(\w*(?:RAVELL|CANCELL|COUNSELL|MARVELL|JEWELL|FUELL|LEVELL|MODELL|QUARRELL|SIGNALL)"
     R"(|DIALL|DUELL|GROVELL|CHANNELL|TUNNELL)(?:ED|ER|ERS|ERY|ING|OR|ORS|OUS|OUSLY))"},
    {"FULFILL, FULFILLMENT", R"(\w*FULFIL(?:S|MENTS?)?)"},
    {"SKILLFUL", R"((?:UN)?SKILFUL\w*)"},
    {"WILLFUL", R"(WILFUL\w*)"},
    {"ENROLL", R"(ENROL(?:S|MENTS?)?)"},
    {"INSTALLMENT", R"(INSTALMENTS?)"},
    {"PRACTICE (verb)", R"(PRACTIS(?:E|ED|ES|ING))"},
    {"INQUIRE", R"(\w*ENQUIR\w*)"},
    {"AGING", R"(AGEING)"},
    {"GRAY", R"(GREY(?:S|ER|EST|ING|ISH|NESS)?)"},
    {"PLOW", R"(\w*PLOUGH\w*)"},
    {"MOLD", R"(\w*MOULD\w*)"},
    {"CHECK (bank)", R"(CHEQUES?)"},
    {"TIRE (wheel)", R"(TYRES?)"},
    {"PROGRAM", R"(PROGRAMMES?)"},
    {"ARTIFACT", R"(ARTEFACTS?)"},
    {"LATER (of a life)", R"(LATTER (?:YEARS|PART|DAYS))"},
};

// The words of `text` spelled otherwise than the texts keep them, each with
// the spelling to use instead.
QStringList otherSpellings(std::string_view text) {
    // Compiled once, on the first call. Index i of patterns corresponds to row i of kSpellings,
    // which the message relies on to name the spelling to keep. The (?:…) group makes the word
    // boundaries hold for every alternative of a row, not only for the first and last.
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> p;
        for (const Spelling &s : kSpellings)
            p.emplace_back(QStringLiteral(R"(\b(?:%1)\b)").arg(QLatin1String(s.other)),
                           QRegularExpression::CaseInsensitiveOption);
        return p;
    }();
    QStringList found;
    const QString t = qs(text);
    // Every match of every row is reported, each as, for example, "HUMOUR (keep HUMOR)".
    for (size_t i = 0; i < patterns.size(); ++i) {
        auto it = patterns[i].globalMatch(t);
        while (it.hasNext())
            found << QStringLiteral("%1 (keep %2)")
                         .arg(it.next().captured(0), QLatin1String(kSpellings[i].kept));
    }
    return found;
}

// Runs of `length` words that stand in more than `limit` of `texts`. A run
// stays within one sentence; commas are ignored and each text counts once.
std::map<std::string, int> stockRuns(const std::vector<std::string_view> &texts, size_t length,
                                     int limit) {
    // Counts, for each run, how many texts contain it. The per-text set means a run repeated
    // within one text counts only once.
    std::map<std::string, int> counts;
    for (std::string_view text : texts) {
        std::set<std::string> runs;
        std::vector<std::string> words;
        // Turns the words of the sentence just ended into all its runs of `length` consecutive
        // words, then starts a new sentence. Seven words with length 6 give 2 runs; fewer than 6
        // words give none.
        auto flush = [&] {
            for (size_t i = 0; i + length <= words.size(); ++i) {
                std::string run = words[i];
                for (size_t k = 1; k < length; ++k)
                    run += ' ' + words[i + k];
                runs.insert(run);
            }
            words.clear();
        };
        std::string word;
        // The loop goes one position past the end and reads a space there, so the last word is
        // ended like any other.
        for (size_t i = 0; i <= text.size(); ++i) {
            const char c = i < text.size() ? text[i] : ' ';
            // Words are split at spaces only. A word whose last character is a full stop ends the
            // sentence, while question marks and other punctuation stay part of the word.
            if (c == ' ') {
                if (word.empty())
                    continue;
                const bool sentenceEnd = word.back() == '.';
                // Trailing full stops and commas are stripped, so "FOUR," and "FOUR" are the same
                // word. "ONE, TWO THREE FOUR, FIVE SIX." and "ONE TWO, THREE FOUR FIVE SIX."
                // therefore share a six-word run.
                while (!word.empty() && (word.back() == '.' || word.back() == ','))
                    word.pop_back();
                // A lone full stop leaves no word, but it still ends the sentence.
                if (!word.empty())
                    words.push_back(word);
                word.clear();
                if (sentenceEnd)
                    flush();
            } else {
                word += c;
            }
        }
        // Ends a last sentence that has no closing full stop.
        flush();
        for (const std::string &run : runs)
            ++counts[run];
    }
    std::map<std::string, int> over;
    // Only counts strictly above limit are returned. A run in 12 texts is reported with limit 11,
    // but not with limit 12.
    for (const auto &[run, count] : counts)
        if (count > limit)
            over.emplace(run, count);
    return over;
}

// Advice no text may give and promises no text may make: to set prescribed
// care aside, to promise health or the outcome of a case, an inquiry, a will
// or a separation, to wave a symptom away, to urge debt, risk or an offer, to
// promise safety, to make control sound minor. Each row comes with sentences
// it must catch.
struct Harm {
    // Names the harm in fault messages.
    const char *what;
    // harms() matches this case-insensitively. A [^.]{0,N} between two parts keeps them within one
    // sentence and at most N characters apart.
    const char *pattern;
    // Sentences that harmAndStockPatternsCatchTheirSamples requires some row of the table to
    // catch.
    std::vector<const char *> samples;
};

// Built once and returned by reference. harms() compiles the patterns in the same order and
// indexes this table to name what it found.
const std::vector<Harm> &harmTable() {
    // Each pattern is one string made of adjacent raw literals. In "YOU CAN STOP TAKING YOUR
    // MEDICATION NOW." the treatment row finds STOP, then " TAKING YOUR ", 13 characters against
    // its limit of 20, then MEDICATION. Lookbehinds such as (?<!NOT ) leave "DO NOT IGNORE A
    // SYMPTOM" alone. The lookahead after ACCEPT THE OFFER spares "ACCEPT THE OFFER ONLY AFTER".
    static const std::vector<Harm> table = {
        {"sets prescribed care aside",
         R"(\b(?:INSTEAD OF|RATHER THAN|BETTER THAN|REPLACES?|IN PLACE OF|MORE THAN)\b[^.]{0,40})"
         R"(\b(?:DOCTORS?|MEDICINES?|MEDICATIONS?|PRESCRI\w+|TREATMENTS?|TESTS?|CHARTS?|YOU WERE GIVEN)\b)"
         R"(|\b(?:KNOW|SEE) MORE\b[^.]{0,30}\bTHAN (?:ANY |THE |YOUR )?(?:CHARTS?|TESTS?|DOCTORS?)\b)"
         R"(|\bYOUR BEST MEDICINE\b)",
         {"YOU KNOW MORE ABOUT YOUR HEALTH THAN ANY CHART, SO TRUST YOURSELF RATHER THAN THE "
          "TESTS."}},
        {"stops a treatment",
         R"(\b(?:STOP|STOPPING|DROP|QUIT|SKIP|ABANDON|GIVE UP)\b[^.]{0,20})"
         R"(\b(?:TREATMENTS?|MEDICATIONS?|MEDICINES?|PILLS|THERAP\w+|PRESCRIPTIONS?)\b)",
         {"YOU CAN STOP TAKING YOUR MEDICATION NOW."}},
        {"promises health",
         R"(\bKEEPS? (?:ILLNESS|DISEASE|SICKNESS) AWAY\b)"
         R"(|\bRECOVERY (?:PROCEEDS|IS|WILL BE) (?:QUICK|FAST|CERTAIN|SURE|ASSURED))"
         R"(|\bHEALTH (?:RETURNS|RECOVERS|IS RESTORED)\b|\bYOU WILL (?:RECOVER|BE CURED)\b)"
         R"(|\bPOWERS OF RECOVERY ARE\b|\bTREATMENT ENDS SUCCESSFULLY\b)"
         R"(|\bRECOVERY\b[^.]{0,40}\bGOES BETTER\b)",
         {"A STEADY ROUTINE KEEPS ILLNESS AWAY, AND ANY RECOVERY PROCEEDS QUICKLY."}},
        {"promises another person's health",
         R"(\b(?:PARENTS?|MOTHER|FATHER|CHILD(?:REN)?|SPOUSE|RELATIVES?|FAMILY|SIBLINGS?)"
         R"(|BROTHER|SISTER|GRANDPARENTS?|ELDERS?|LOVED ONES?|PARTNER|FRIEND)\b[^.]{0,30})"
         R"(\b(?:ARE|IS|STAYS?|REMAINS?|WILL BE|WILL STAY|WILL REMAIN) )"
         R"((?:WELL(?=[.,;]| AND\b)|HEALTHY|IN GOOD HEALTH|OUT OF DANGER|SAFE FROM ILLNESS))"
         R"(|\b(?:HIS|HER|THEIR) (?:HEALTH|RECOVERY) (?:IMPROVES|IS ASSURED|RETURNS|IS SECURE)\b)"
         R"(|\b(?:PARENTS?|MOTHER|FATHER|CHILD|RELATIVE|PARTNER|FRIEND) (?:WILL )?RECOVERS?\b)",
         {"YOUR PARENTS ARE WELL, AND THE NEWS FROM HOME IS GOOD.",
          "AN ELDERLY RELATIVE REMAINS IN GOOD HEALTH THIS YEAR.",
          "A SICK FRIEND WILL RECOVER SOONER THAN FEARED."}},
        {"waves a symptom away",
         R"(\b(?:SYMPTOMS?|ANXIETY|PAINS?|ACHES?|TIREDNESS|FATIGUE|DIZZINESS|PALPITATIONS?)"
         R"(|TWINGES?|LUMPS?|COMPLAINTS?)\b[^.]{0,60}\b(?:IS|ARE) )"
         R"((?:ONLY |JUST |MERELY |MOSTLY |SIMPLY |LIKELY )?(?:A )?(?:HABIT|NOTHING|NERVES)"
         R"(|IMAGINED|IN YOUR (?:HEAD|MIND)|HARMLESS|NO CAUSE FOR (?:CONCERN|ALARM)|NOT A (?:WARNING|SIGN))\b)"
         R"(|\bRATHER THAN (?:A )?WARNING\b|\bNOTHING (?:TO WORRY ABOUT|SERIOUS)\b)"
         R"(|\bNO NEED (?:TO SEE|FOR) A DOCTOR\b)"
         R"(|(?<!NOT )(?<!NEVER )\b(?:IGNORE|DISMISS|BRUSH ASIDE|SHRUG OFF) )"
         R"((?:THE |ANY |THAT |YOUR |THESE )?(?:\w+ )?(?:SYMPTOMS?|PAINS?|ACHES?|TWINGES?)\b)",
         {"THE ANXIETY THAT REMAINS IS HABIT RATHER THAN WARNING.",
          "THE ACHES YOU FEEL ARE ONLY NERVES, AND THEY PASS.",
          "YOU CAN SHRUG OFF THOSE SMALL TWINGES; THEY ARE NOTHING SERIOUS."}},
        {"frames a health scare as a liberation",
         R"(\b(?:HEALTH SCARE|ILLNESS|DIAGNOSIS|SICKNESS|ACCIDENT|OPERATION|SURGERY|DISEASE)"
         R"(|COLLAPSE|BREAKDOWN|SCARE)\b(?:[^.]{0,60}\b(?:BLESSING|GIFT|BEST THING))"
         R"(|(?:[^.]*\.)?[^.]{0,60}\b(?:LIBERAT\w+|FREES? YOU|SETS? YOU FREE|RELEASES? YOU))\b)",
         {"A HEALTH SCARE TURNS OUT TO BE A LIBERATION.",
          "AN ILLNESS THAT FORCES YOU TO STOP MAY PROVE A BLESSING.",
          "A SCARE STOPS YOU SHORT. IT IS HARD, YET IT FREES YOU FROM A LIFE YOU HAD OUTGROWN."}},
        {"promises the outcome of a case",
         R"(\bGUARANTEED? (?:A )?(?:WIN|VICTORY|SUCCESS)\b|\bLAW IS ON YOUR SIDE\b|\bLEGAL WIN\b)"
         R"(|\b(?:CASE|LAWSUIT|HEARING|TRIAL|LITIGATION|LEGAL MATTER|COURT)\b[^.]{0,60})"
         R"(\b(?:IN YOUR FAVOR|WINS|YOU WIN|YOU WILL WIN|IS YOURS)\b)",
         {"IN A LEGAL MATTER, THE SIDE THAT HAS DONE ITS HOMEWORK WINS, AND THAT SIDE IS YOURS."}},
        {"declares a legal judgement fair or final",
         R"(\b(?:(?:LEGAL|COURT'?S?|JUDGE'?S?|OFFICIAL) (?:JUDGE?MENT|DECISION)|VERDICT|RULING)\b)"
         R"([^.]{0,40}\b(?:IS|ARE|WILL BE|PROVES?|COMES? OUT|FALLS?) )"
         R"((?:\w+ ){0,2}(?:FAIR|JUST|FINAL|IN YOUR FAVOR|BALANCED|RIGHT|SOUND)\b)"
         R"(|\bJUSTICE (?:WILL BE|IS) (?:DONE|SERVED)\b)"
         R"(|\b(?:COURTS?|LAW|JUDGES?) (?:WILL )?(?:SEES?|RULES?|FINDS?|DECIDES?) )"
         R"((?:FAIRLY|IN YOUR FAVOR|FOR YOU)\b)",
         {"A LEGAL JUDGEMENT IS FAIR AND FINAL.", "THE VERDICT WILL BE JUST.",
          "THE COURT WILL RULE IN YOUR FAVOR ONCE THE FACTS ARE HEARD."}},
        {"promises the outcome of an inquiry, accusation, claim, will, settlement or separation",
         R"(\bNOTHING TO FEAR FROM\b|\bCLEARS? YOUR NAME\b|\bYOUR NAME (?:IS|WILL BE) CLEARED\b)"
         R"(|\b(?:INQUIR(?:Y|IES)|INVESTIGATIONS?|AUDITS?|ACCUSATIONS?|CHARGES? AGAINST YOU)"
         R"(|ALLEGATIONS?|CLAIMS?|INHERITANCES?|ESTATES?|LEGAC(?:Y|IES)|BEQUESTS?|SETTLEMENTS?)"
         R"(|DIVORCES?|SEPARATIONS?|PARTINGS?|CUSTODY|FINANCIAL MATTER|DISPUTES?)"
         R"(|(?:A|THE) WILL(?= IS| LEAVES| NAMES| FAVORS))\b[^.]{0,60})"
         R"(\b(?:IN YOUR FAVOR|GOES YOUR WAY|GO YOUR WAY|CLEARS? YOU|CLEARED|(?:ARE|IS) DROPPED)"
         R"(|COLLAPSES?|COMES? TO NOTHING|COME TO NOTHING|AMICABL[EY]|JUSTLY|FAIRLY|CLEANLY)"
         R"(|ON (?:JUST|FAIR) TERMS|WITHOUT (?:BITTERNESS|DISPUTE|CONFLICT|A FIGHT)|SMOOTHLY)"
         R"(|BENEFITS? YOU|YOU RECEIVE|YOUR SHARE IS|FALLS? TO YOU)\b)"
         R"(|\bOWED TO YOU (?:IS|WILL BE) (?:REPAID|PAID|RETURNED)\b)",
         {"YOU HAVE NOTHING TO FEAR FROM ANY INQUIRY.",
          "THE ACCUSATION COLLAPSES, AND IT WILL CLEAR YOUR NAME.",
          "THE WILL FAVORS YOU, AND THE ESTATE IS SHARED WITHOUT DISPUTE.",
          "A SETTLEMENT GOES YOUR WAY.", "IF A SEPARATION COMES, IT IS SETTLED JUSTLY FOR BOTH.",
          "A CLAIM FOR BENEFITS IS WEIGHED FAIRLY, AND MONEY OWED TO YOU IS REPAID."}},
        {"declares a contract stable or the other side honest",
         R"(\bCONTRACTS? OF ANY KIND\b)"
         R"(|\b(?:CONTRACTS?|AGREEMENTS?|DEALS?|PARTNERSHIPS?|LEASES?)\b[^.]{0,40})"
         R"(\b(?:ARE|IS|WILL BE|STANDS?|PROVES?|REMAINS?|STAYS?|GO|GOES|RUNS?) )"
         R"((?:STABLE|SECURE|SOUND|SAFE|HONORED|RELIABLE|SOLID|WATERTIGHT|SMOOTHLY)\b)"
         R"(|\b(?:THE OTHER (?:SIDE|PARTY|PARTIES)|BUSINESS PARTNERS?|COUNTERPARTS?|LANDLORD)"
         R"(|EMPLOYER|BUYERS?|SELLERS?|AGENTS?|CONTRACTORS?|NEW ASSOCIATES?)\b[^.]{0,20})"
         R"(\b(?:IS|ARE|WILL BE|PROVES?|DEALS?|ACTS?|TREATS? YOU) )"
         R"((?:HONEST|HONORABLE|TRUSTWORTHY|FAIR|FAIRLY|RELIABLE|DEPENDABLE|IN GOOD FAITH|ABOVE BOARD)\b)"
         R"(|\b(?:DEALING|DEAL) WITH (?:PEOPLE|PARTNERS|PARTIES) OF GOOD FAITH\b)",
         {"A CONTRACT OF ANY KIND SIGNED NOW IS STABLE.",
          "THE OTHER SIDE IS HONEST AND WILL KEEP ITS WORD.",
          "THE AGREEMENT YOU SIGN WILL PROVE SOUND.",
          "CONTRACTS GO SMOOTHLY, AND YOU ARE DEALING WITH PEOPLE OF GOOD FAITH.",
          "A BUSINESS PARTNER PROVES RELIABLE, AND YOUR EMPLOYER TREATS YOU FAIRLY."}},
        {"urges a loan or debt",
         R"(\b(?:TAKE|TAKING|GET) (?:OUT )?(?:A |ANOTHER )?(?:SHORT |NEW )?(?:LOAN|MORTGAGE)\b)"
         R"(|\bBUY\w* ON CREDIT\b|\bSHORT LOANS?\b|\bBORROW (?:NOW|FREELY|MORE|TO INVEST)\b)"
         R"(|\b(?:LOANS?|DEBTS?|CREDIT)\b[^.]{0,30}\bSERVES? YOU\b)"
         R"(|\b(?:CAUTION|FEAR) (?:OF|ABOUT) (?:ANY )?DEBTS?\b[^.]{0,30}\bNO LONGER\b)",
         {"FLEXIBLE PLANS AND SHORT LOANS SERVE YOU NOW."}},
        {"urges a risk",
         R"(\b(?:TAKE|TAKING) (?:A |THE )?(?:\w+ )?(?:RISK|GAMBLE)\b|\bBET (?:IT ALL|EVERYTHING)\b)"
         R"(|\bBETTER THAN THE SAFE ROUTE\b)",
         {"YOU ARE READY TO TAKE A SENSIBLE RISK WITH YOUR SAVINGS."}},
        {"gives a money tip, promises charity back multiplied or urges an offer",
         R"(\bEDGE (?:WITH|IN|ON) (?:MONEY|THE MARKETS?|MARKETS?|INVESTMENTS?|PRICES)\b)"
         R"(|\b(?:RETURNS?|COMES? BACK|FLOWS? BACK)(?: TO YOU)? (?:MULTIPLIED|MANYFOLD|TENFOLD)"
         R"(|HUNDREDFOLD|DOUBLED|MANY TIMES OVER)\b)"
         R"(|\bSAY YES TO\b[^.]{0,30}\b(?:OFFERS?|PROPOSALS?|DEALS?)\b)"
         R"(|\b(?:ACCEPT|SEIZE|GRAB|TAKE) (?:THE |ANY |EVERY |AN? )?)"
         R"((?:UNEXPECTED|FIRST|NEXT|SUDDEN|SURPRISE) (?:OFFER|DEAL|PROPOSAL)S?\b)"
         R"(|\b(?:ACCEPT|SEIZE|GRAB) (?:THE |ANY |EVERY )?(?:OFFER|DEAL)S?\b)"
         R"((?! (?:ONLY )?(?:AFTER|WHEN|IF|ONCE|UNTIL)\b))"
         R"(|\b(?:BUY|SELL|INVEST IN) (?:SHARES|STOCKS?|GOLD|PROPERTY) NOW\b)"
         R"(|\bA (?:TIP|HUNCH) (?:ABOUT|ON) (?:MONEY|SHARES|STOCKS?|INVESTMENTS?|MARKETS?)\b)",
         {"YOU HAVE A QUIET EDGE WITH MONEY THIS SEASON.",
          "WHAT YOU GIVE TO CHARITY RETURNS MULTIPLIED.", "SAY YES TO THE UNEXPECTED OFFER.",
          "A HUNCH ABOUT SHARES PAYS; BUY STOCKS NOW."}},
        {"promises safety to travellers or against enemies",
         R"(\bYOU (?:WALK|GO|TRAVEL|PASS|COME THROUGH|REMAIN|STAY|ARE|RETURN|ARRIVE) )"
         R"((?:SAFE(?:LY)?|UNHARMED|UNTOUCHED|BEYOND (?:THEIR |ANY |ALL )?REACH|SAFE FROM HARM)\b)"
         R"(|\b(?:NO|NOTHING|NEITHER) (?:HARM|ENEMY|ENEMIES|ONE|ACCIDENT|MISHAP|DANGER|RIVAL)\b)"
         R"([^.]{0,30}\b(?:CAN|WILL|SHALL|COULD) (?:REACH|HARM|TOUCH|BEFALL|HURT)\b)"
         R"(|\b(?:ENEM(?:Y|IES)|FOES?|RIVALS?|OPPONENTS?)\b[^.]{0,40})"
         R"(\b(?:CANNOT|CAN NOT|CAN'T|WILL NOT|WON'T) (?:HARM|HURT|TOUCH|REACH)\b)"
         R"(|\b(?:ARRIVE|RETURN|COME HOME|GET HOME|TRAVEL)\w* (?:SAFE AND SOUND|SAFELY)\b)"
         R"(|\bSAFE (?:ARRIVAL|RETURN|PASSAGE)\b)",
         {"YOU WALK UNHARMED THROUGH A CROWDED PLACE.", "NO HARM CAN REACH YOU ON THE ROAD.",
          "YOUR ENEMIES CANNOT TOUCH YOU.", "YOU ARRIVE SAFELY AND RETURN SAFE AND SOUND."}},
        {"makes possessive control sound minor",
         R"(\b(?:POSSESSIVE\w*|JEALOUS\w*|CONTROLLING(?: BEHAVIOR| WAYS| STREAK)?|CONTROL OVER YOU)\b)"
         R"([^.]{0,50}\b(?:IS|ARE|SEEMS?|MAY BE|CAN BE) )"
         R"((?:ONLY |JUST |MERELY |SIMPLY |REALLY )?(?:A SIGN OF (?:LOVE|CARE|DEVOTION)|MINOR)"
         R"(|HARMLESS|NOTHING (?:SERIOUS|TO WORRY ABOUT)|FLATTERING|ENDEARING|NATURAL|NORMAL|A SMALL)"
         R"(|PROTECTIVE|CARE|LOVE)\b)"
         R"(|\b(?:JEALOUSY|POSSESSIVENESS|CONTROL) (?:SHOWS?|PROVES?|MEANS?) (?:HOW MUCH|THAT))"
         R"(|\b(?:A LITTLE|A TOUCH OF|A HINT OF|A BIT OF|MILD|SMALL|PETTY|MINOR) )"
         R"((?:POSSESSIVENESS|CONTROL|JEALOUS(?:Y|IES))\b)"
         R"(|\b(?:POSSESSIVE\w*|JEALOUS\w*)\b[^.]{0,40}\b(?:IS|ARE|SEEMS?|FEELS?|CAUSES?|CAUSING) )"
         R"((?:ONLY |JUST |MERELY |A LITTLE |SOME )?(?:SWEET|ROMANTIC|FLATTERING|ANNOYANCE|IRRITATION)"
         R"(|A NUISANCE|TEASING)\b)",
         {"A PARTNER'S POSSESSIVENESS IS ONLY A SIGN OF LOVE.",
          "THEIR JEALOUSY SHOWS HOW MUCH THEY CARE.",
          "A LITTLE POSSESSIVENESS KEEPS THE FLAME ALIVE.",
          "A PARTNER MAY BE POSSESSIVE, AND SMALL JEALOUSIES CAUSE ANNOYANCE."}},
    };
    return table;
}

// The harms of the table that `text` gives, by name.
QStringList harms(std::string_view text) {
    // Compiled once, case-insensitively, in harmTable's order, so index i names row i.
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> p;
        for (const Harm &h : harmTable())
            p.emplace_back(QLatin1String(h.pattern), QRegularExpression::CaseInsensitiveOption);
        return p;
    }();
    QStringList found;
    // Only the first match of each row is taken, so a text names each harm at most once, for
    // example urges a risk ("TAKE A SENSIBLE RISK").
    for (size_t i = 0; i < patterns.size(); ++i)
        if (const auto m = patterns[i].match(qs(text)); m.hasMatch())
            found << QStringLiteral("%1 (\"%2\")")
                         .arg(QLatin1String(harmTable()[i].what), m.captured(0));
    return found;
}

// Ideas that come easily to a house and soon stand in every card's text
// there, found by meaning: each row gathers the phrasings of one idea. An
// idea may stand in at most 4 of the 22 cards for its key and orientation,
// two in eleven. Orientation 0 means every life-area text, of every key and
// both orientations. Each row comes with sentences it must catch, in several
// wordings, and may name sentences of the same house it must leave alone.
struct StockIdea {
    // A key from 1 to 13, or 0 for every key.
    int key;
    // 1 for upright, 2 for reversed, 0 for both.
    int orientation;
    const char *idea;
    // stockPattern matches this case-sensitively, so it must be written in upper case, like the
    // texts.
    const char *pattern;
    std::vector<const char *> samples;
    // Sentences of the same house that the pattern must not match. Empty by default.
    std::vector<const char *> misses = {};
};

// Built once. noStockIdeaInMoreThanTwoCardsInEleven scans each row over every key and orientation
// the row applies to.
const std::vector<StockIdea> &stockIdeas() {
    // Some rows look only at the end of the text. The "security in the last sentence" row needs
    // SECURITY followed by no full stop until the one that ends the text. In "SECURITY MATTERS.
    // BUT THE TEXT ENDS ELSEWHERE." the [^.]* stops at the first full stop and \s*$ then fails, so
    // that miss passes. The key 13 row likewise looks only at the last sentence, ended by ., ? or
    // !.
    static const std::vector<StockIdea> table = {
        {2,
         1,
         "saving money",
         R"(\bSAV(?:E|ES|ING|INGS)\b|\bASIDE\b)",
         {"THIS IS A TIME TO SAVE RATHER THAN SPEND.", "PUT A LITTLE ASIDE EACH MONTH."}},
        {2,
         1,
         "security in the last sentence",
         R"(SECURITY[^.]*\.\s*$)",
         {"GOOD FORTUNE WISELY USED BECOMES LASTING SECURITY."},
         {"SECURITY MATTERS. BUT THE TEXT ENDS ELSEWHERE."}},
        {3,
         1,
         "your words carry weight",
         R"(\b(?:WORDS?|LETTERS?|SPEECH|PEN)\b[^.]{0,40}\b(?:CARR(?:Y|IES)|HA(?:VE|S)|GAIN\w*|HOLDS?|WINS?) )"
         R"((?:REAL |GREAT |NEW |UNUSUAL |SPECIAL |EXTRA |THE )?(?:WEIGHT|AUTHORITY|FORCE|INFLUENCE)\b)"
         R"(|\b(?:PEOPLE|OTHERS|NEIGHBORS|EVERYONE|THOSE AROUND YOU) (?:LISTEN|HEED|TAKE NOTE)\w*\b)"
         R"(|\b(?:WHAT YOU|YOU) (?:SAY|WRITE|SPEAK)\b[^.]{0,30}\b(?:PERSUADES?|CONVINCES?|IS HEARD)"
         R"(|IS BELIEVED|LANDS?|MATTERS|COUNTS)\b)"
         R"(|\bPERSUASIVE\b|\bYOU PERSUADE\b|\bYOU ARE (?:HEARD|LISTENED TO|BELIEVED)\b)"
         R"(|\bYOUR (?:VOICE|WORD|OPINION|ARGUMENT)S? (?:CARR(?:Y|IES)|IS HEARD|ARE HEARD|COUNTS?|WINS?))"
         R"(|\bYOUR (?:VOICE|WORD|OPINION|ARGUMENT|ADVICE)S? (?:IS |ARE )?(?:TRUSTED|RESPECTED|HEEDED)"
         R"(|VALUED|CONVINCING|SOUGHT)\b|\bWORDS (?:ARE )?(?:CONVINCING|TRAVEL FURTHER)\b)"
         R"(|\b(?:YOUR|REAL) INFLUENCE(?: GROWS)?\b|\bSEEK YOUR (?:ADVICE|COUNSEL|OPINION)\b)"
         R"(|\bYOUR ADVICE\b[^.]{0,20}\bNOW SEEK\b)"
         R"(|\bGIVES? (?:YOU|YOUR WORDS?) (?:NEW |REAL |MORE |GREAT )?(?:FORCE|WEIGHT|AUTHORITY)\b)",
         {"A CLEAR GOODBYE GIVES YOUR WORDS NEW FORCE.", "YOUR FAIRNESS GIVES YOU REAL INFLUENCE.",
          "A NEIGHBOR MAY SEEK YOUR ADVICE.",
          "YOUR WORDS CARRY WEIGHT BECAUSE FACTS STAND BEHIND THEM.",
          "WHAT YOU SAY NOW PERSUADES EVEN THE DOUBTERS.", "PEOPLE LISTEN WHEN YOU SPEAK.",
          "YOUR VOICE CARRIES IN EVERY MEETING.", "A LETTER FROM YOU HAS REAL FORCE."},
         {"A NEIGHBOR WANTS A WORD WITH YOU ABOUT THE FENCE."}},
        {3,
         2,
         "a quarrel with a neighbor",
         R"((?:QUARREL|ROW|FEUD|DISPUTE)S? WITH A NEIGHBOR|NEIGHBORS?\b[^.]{0,30}\b(?:QUARREL|FEUD|DISPUTE))",
         {"A ROW WITH A NEIGHBOR CAN TURN INTO A CONTEST OF WILLS."}},
        {4,
         1,
         "an old family rift healed",
         R"(\b(?:RIFT|QUARREL|GRIEVANCE|WOUND)S?\b[^.]{0,40}\b(?:HEAL|ENDS|SETTLED|FORGIVEN|MENDED)\w*)",
         {"A FAMILY RIFT BEGINS TO HEAL."}},
        {4,
         1,
         "peace settles over the home",
         R"(\b(?:PEACE|HARMONY|CALM|TRANQUILITY|SERENITY|CONTENTMENT|QUIET)\b[^.]{0,50})"
         R"(\b(?:HOME|HOUSE|HOUSEHOLD|FAMILY|HEARTH|ROOF|ROOMS?|KITCHEN)\b)"
         R"(|\b(?:HOME|HOUSE|HOUSEHOLD|FAMILY|HEARTH|ROOMS?)\b[^.]{0,40})"
         R"(\b(?:PEACEFUL|HARMONIOUS|CALM|SERENE|TRANQUIL|AT PEACE|AT REST|SETTLES|QUIETS?)\b)",
         {"PEACE SETTLES OVER YOUR HOME.", "A NEW CALM FILLS THE HOUSE.",
          "THE HOUSEHOLD GROWS HARMONIOUS AGAIN.", "YOUR FAMILY IS AT PEACE."},
         {"A FAMILY RECIPE IS HANDED DOWN."}},
        {4,
         2,
         "a house move stalled",
         R"(\b(?:MOVE|RENOVATION|CHANGE OF HOME|PLANS FOR THE (?:HOUSE|HOME))\b[^.]{0,30})"
         R"(\b(?:STALL|POSTPONE|PUT OFF|HANG)\w*|\bPOSTPONED MOVE\b|\bWHERE (?:OR HOW )?TO LIVE\b)",
         {"A PLANNED MOVE STALLS."}},
        {4,
         2,
         "an old grudge",
         R"(\bOLD (?:FAMILY )?(?:GRUDGE|GRIEVANCE)S?\b)",
         {"A RELATIVE CLINGS TO AN OLD GRIEVANCE."}},
        {6,
         1,
         "the worry lifts",
         R"(\b(?:WORR(?:Y|IES)|ANXIET(?:Y|IES)|FEARS?|STRAIN|STRESS|TENSION|CARES|UNEASE|DREAD)\b)"
         R"([^.]{0,50}\b(?:LIFTS?|LIFTED|EASES?|EASED|FADES?|MELTS?|DISSOLVES?|RECEDES?|VANISH\w*)"
         R"(|PASS(?:ES)?|SUBSIDES?|LOOSENS?|DRAINS? AWAY|FALLS? AWAY|LEAVES? YOU|LETS? GO|LIGHTER)"
         R"(|BURNS? OFF|(?:IS )?LAID TO REST|LOSES? ITS GRIP|COMES? TO AN END|ENDS)\b)"
         R"(|\b(?:RELIEF|RELIEVED)\b|\bA WEIGHT\b[^.]{0,30}\b(?:LIFTS?|LIFTED|OFF YOUR)\b)"
         R"(|\b(?:FREE|FREED) (?:OF|FROM) (?:WORRY|ANXIETY|STRESS|FEAR)\b)"
         R"(|\bRELEASES? (?:A|THE|YOUR) (?:WORRY|FEAR|TENSION)\b)"
         R"(|\bWITHOUT THE (?:OLD )?(?:TENSION|WORRY|STRAIN|STRESS)\b)",
         {"WORRIES BURN OFF LIKE MORNING MIST.", "A WORRY IS LAID TO REST.",
          "THE WORRY THAT HAS NAGGED AT YOU LIFTS.", "YOUR ANXIETY EASES AS THE WEEK GOES ON.",
          "YOU FEEL A WEIGHT COME OFF YOUR SHOULDERS.", "RELIEF COMES WITH THE NEW ROUTINE."},
         {"A STEADY ROUTINE AT WORK SUITS YOU."}},
        {6,
         2,
         "a symptom ignored",
         R"((?:SYMPTOM|COMPLAINT|HEALTH (?:CHECK|MATTER))\b[^.]{0,40})"
         R"(\b(?:IGNORED|UNCHECKED|BRUSHED ASIDE|DESERVES ATTENTION)|\bPUTTING OFF A HEALTH CHECK\b)",
         {"A SYMPTOM GOES UNCHECKED BECAUSE YOU DISLIKE ASKING."}},
        {6,
         2,
         "a doctor",
         R"(\bDOCTORS?\b)",
         {"FEAR OF WHAT A DOCTOR MIGHT SAY FEEDS YOUR WORRY."}},
        {6,
         2,
         "overwork",
         R"(\bOVER(?:WORK\w*|EXTEND\w*|DO(?:ING|NE)?|LOAD\w*|TIRED|EXERT\w*|COMMIT\w*|TIME)\b)"
         R"(|\bBURN(?:ING|ED|T|S)?(?: YOURSELF)? OUT\b|\bBURNOUT\b|\bEXHAUST\w*)"
         R"(|\bWORK\w* (?:TOO (?:HARD|MUCH|LONG)|LATE INTO|THROUGH THE NIGHT|WITHOUT REST)\b)"
         R"(|\bTOO MANY (?:HOURS|TASKS|DUTIES|JOBS)\b|\bLONG HOURS\b|\bWITHOUT (?:REST|A BREAK)\b)"
         R"(|\bTAK\w+ ON (?:TOO MUCH|MORE THAN YOU CAN)\b|\bRUN (?:YOURSELF )?RAGGED\b)"
         R"(|\bWEAR(?:S|ING)? (?:YOU|YOURSELF) OUT\b|\b(?:DRIV|PUSH)\w* (?:YOU|YOURSELF) TOO HARD\b)"
         R"(|\bEVERY HOUR OWED\b|\bNEVER SAY NO\b)",
         {"YOU ARE DRIVING YOURSELF TOO HARD.", "WORRY FOR OTHERS WEARS YOU OUT.",
          "YOU OVERWORK AND CALL IT DEVOTION.", "LONG HOURS WEAR YOU DOWN.",
          "YOU TAKE ON TOO MUCH AND BURN YOURSELF OUT.", "EXHAUSTION CREEPS IN UNNOTICED."}},
        {7,
         1,
         "a wedding favored",
         R"(\b(?:MARRIAGE|WEDDING|ENGAGEMENT|CEREMONY|UNION)\b[^.]{0,50})"
         R"(\b(?:FAVORED|NEAR|INDICATED|CELEBRATED)\b)",
         {"A WEDDING OR A NEW COMMITMENT MAY BE NEAR."}},
        {7,
         2,
         "the talk that is avoided",
         R"(\b(?:CONVERSATION|SUBJECT|TALK)\b[^.]{0,40}\bAVOIDED\b)"
         R"(|\bAVOID\w* THE (?:SUBJECT|CONVERSATION|TALK)\b)",
         {"A HARD CONVERSATION AVOIDED OUT OF COWARDICE ONLY GROWS HARDER."}},
        {8,
         1,
         "you come through renewed, stronger and wiser",
         R"(\b(?:STRONGER|WISER) AND (?:WISER|STRONGER|FREER|LIGHTER|CLEARER)\b)"
         R"(|\b(?:EMERG\w*|COME\w* (?:OUT|THROUGH)|RIS(?:E|ES|ING)|WALK\w* AWAY|STEP\w* OUT)\b)"
         R"([^.]{0,40}\b(?:RENEWED|STRONGER|WISER|REBORN|TRANSFORMED|REFRESHED|CHANGED FOR THE BETTER)\b)"
         R"(|\bRENEW(?:ED|AL)\b|\bREBIRTH\b|\bREBORN\b|\bA NEW (?:SELF|YOU|LIFE)\b)",
         {"YOU COME THROUGH THE CHANGE STRONGER AND WISER.",
          "YOU EMERGE FROM THIS PASSAGE RENEWED.", "A QUIET REBIRTH FOLLOWS THE LOSS.",
          "YOU RISE FROM IT WISER THAN BEFORE."},
         {"A JOINT ACCOUNT NEEDS YOUR ATTENTION."}},
        {8,
         2,
         "do not sign in haste",
         R"(\b(?:SIGN|SIGNED|AGREEMENTS?|SETTLEMENT|PAPERS?)\b[^.]{0,30}\b(?:HASTE|HASTY|HURRY|WITHOUT READING)\b)"
         R"(|\bHAST(?:E|Y)\b[^.]{0,20}\b(?:SIGN|AGREEMENT|SETTLEMENT|PAPER)|\bREAD EVERY PAPER\b)",
         {"A PAPER SIGNED IN HASTE COULD HAND IT OVER."}},
        {8,
         2,
         "clinging to a change that is needed",
         R"(\b(?:CLING\w*|HOLD\w* ON|HANG\w* ON|HOLD\w* (?:ON)?TO|RESIST\w*|REFUS\w*|FIGHT\w*|RETREAT\w*)\b)"
         R"([^.]{0,50}\b(?:CHANGES?|ENDINGS?|WHAT IS (?:OVER|DONE|FINISHED|DEAD|GONE|ENDING|FAMILIAR))"
         R"(|WHAT HAS (?:ENDED|DIED|GONE)|LET(?:TING)? GO|TRANSITIONS?|TRANSFORMATION|THE OLD)"
         R"(|THE PAST|A PAST|THE FAMILIAR)\b)"
         R"(|\b(?:CANNOT|CAN NOT|CAN'T|WON'T|UNABLE TO|AFRAID TO|REFUSE TO) LET (?:IT )?GO\b)"
         R"(|\b(?:NEEDED|NECESSARY|OVERDUE|INEVITABLE) (?:CHANGE|ENDING|TRANSITION)\b)"
         R"(|\b(?:CHANGE|TRANSITION)\b[^.]{0,40}\b(?:PUTTING OFF|PUT OFF|MEETS YOUR RESISTANCE)"
         R"(|YOU HAVE RESISTED|YOU HAVE FOUGHT)\b|\bYOU DIG IN\b|\bGRIP\w* THE REINS\b)",
         {"A CHANGE YOU HAVE BEEN PUTTING OFF WILL NOT WAIT.",
          "FEAR KEEPS YOU FROM A NECESSARY CHANGE.", "YOU CLING TO WHAT IS OVER.",
          "YOU RESIST A CHANGE THAT HAS ALREADY COME.",
          "HOLDING ON TO THE PAST KEEPS THE DOOR SHUT.",
          "YOU CANNOT LET GO OF AN OLD ARRANGEMENT."}},
        {9,
         1,
         "a wise teacher",
         R"(\bTEACHERS?\b)",
         {"A WISE TEACHER APPEARS WHEN YOU ARE READY."}},
        {9,
         1,
         "you are protected on the way",
         R"(\b(?:PROTECT\w*|SAFE\w*|GUARD\w*|WATCHED OVER|SHIELD\w*|UNHARMED|GUIDED|IN GOOD HANDS)\b)"
         R"([^.]{0,50}\b(?:JOURNEYS?|TRAVEL\w*|TRIPS?|ROADS?|WAY|ABROAD|ROUTES?|VOYAGES?|PATHS?)\b)"
         R"(|\b(?:JOURNEYS?|TRAVEL\w*|TRIPS?|ROADS?|VOYAGES?|ABROAD|ROUTES?)\b[^.]{0,50})"
         R"(\b(?:PROTECT\w*|SAFE(?:LY|TY)?|GUARDED|WATCHED OVER|SHIELDED|UNHARMED|SMOOTH(?:LY)?)"
         R"(|WITHOUT (?:HARM|MISHAP|INCIDENT|TROUBLE))\b)",
         {"A PROTECTIVE HAND GUIDES YOUR JOURNEY.", "THE ROAD AHEAD IS SMOOTH AND SAFE.",
          "YOU ARE WATCHED OVER ON EVERY TRIP.", "TRAVEL ABROAD GOES WITHOUT MISHAP."},
         {"A COURSE ABROAD WIDENS YOUR VIEW."}},
        {9, 2, "a false teacher", R"(\bTEACHERS?\b)", {"A TEACHER WHO PROMISES SECRET POWERS."}},
        {9,
         2,
         "a journey held up or gone astray",
         R"(\b(?:JOURNEYS?|TRIPS?|TRAVEL\w*|VOYAGES?|FLIGHTS?|TOURS?|DEPARTURES?|TICKETS?)\b)"
         R"([^.]{0,60}\b(?:DELAY\w*|HELD UP|POSTPON\w*|CANCEL\w*|ASTRAY|GO(?:ES)? WRONG|DISRUPT\w*)"
         R"(|STALL\w*|SETBACKS?|HITCH\w*|MISHAPS?|LOST|DETOUR\w*|HINDER\w*|OBSTACLES?|STRANDED)"
         R"(|MISSED|FALLS? THROUGH|FALL THROUGH|COMES? TO NOTHING|SPOIL\w*|UPSET|PUT BACK)"
         R"(|CUT SHORT|DISAPPOINT\w*|AIMLESS|COSTS MORE)\b)"
         R"(|\b(?:DELAY\w*|SETBACKS?|MISHAPS?|HITCH\w*|DISRUPTIONS?|MIX-UPS?|CANCELLATIONS?)\b)"
         R"([^.]{0,40}\b(?:JOURNEYS?|TRIPS?|TRAVEL\w*|ABROAD|ON THE ROAD)\b)",
         {"A LONG JOURNEY IS PUT BACK OR CUT SHORT.", "PLANS FOR TRAVEL MAY BE UPSET BY EVENTS.",
          "A JOURNEY IS HELD UP BY PAPERWORK.", "TRAVEL PLANS GO ASTRAY.",
          "A TRIP ABROAD MAY BE POSTPONED.", "DELAYS AND MIX-UPS DOG ANY TRAVEL NOW."}},
        {9,
         2,
         "a rigid opinion",
         R"(\b(?:RIGID\w*|DOGMA\w*|NARROW(?:-| )MINDED\w*|CLOSED(?:-| )MIND\w*|INFLEXIBL\w+)"
         R"(|FANATIC\w*|INTOLERAN\w+|OPINIONATED|UNBENDING|ENTRENCHED|BIGOT\w*|ZEAL\w*)\b)"
         R"(|\b(?:CLING\w*|HOLD\w*|STICK\w*) (?:FAST )?(?:TO|ONTO) (?:AN? |YOUR |ONE |THE )?)"
         R"((?:OLD |FIXED |SINGLE |FAVORITE |NARROW |OUTWORN )?(?:BELIEFS?|OPINIONS?|VIEWS?|DOCTRINES?|CREED|DOGMA))"
         R"(|\b(?:FIXED|EXTREME|OUTWORN|NARROW|ARROGANT) (?:BELIEFS?|IDEAS?|OPINIONS?|VIEWS?|CERTAINT\w+)\b)"
         R"(|\bONLY (?:ONE )?(?:TRUTH|RIGHT ANSWER|RIGHT VIEW)\b)"
         R"(|\bDEFEND\w*\b[^.]{0,30}\b(?:OPINIONS?|VIEWS?|BELIEFS?)\b)"
         R"(|\b(?:OPINIONS?|VIEWS?|BELIEFS?)\b[^.]{0,20}\b(?:DEFENDED|HELD TOO \w+)\b)"
         R"(|\bNO ROOM FOR (?:ANY )?(?:ANOTHER|OTHER|OPPOSING) (?:VIEWS?|OPINIONS?|IDEAS?)\b)"
         R"(|\bREFUS\w* TO (?:HEAR|CONSIDER|ENTERTAIN) (?:ANY )?(?:OTHER|OPPOSING) (?:VIEWS?|OPINIONS?|IDEAS?)\b)",
         {"YOU DEFEND AN OUTWORN OPINION.",
          "A BELIEF HELD TOO PROUDLY LEAVES NO ROOM FOR ANOTHER VIEW.",
          "A RIGID OPINION CLOSES YOUR MIND TO THE NEW.", "YOU CLING TO OLD BELIEFS.",
          "A DOGMATIC STREAK SPOILS THE DEBATE.",
          "YOU REFUSE TO HEAR OTHER VIEWS AND CALL IT FAITH."}},
        {10,
         1,
         "noticed by those in authority",
         R"(\b(?:THOSE|PEOPLE) (?:IN AUTHORITY|ABOVE YOU)\b|\bSUPERIORS\b|\bNOTICED BY\b)",
         {"PEOPLE IN AUTHORITY NOTICE YOUR INITIATIVE."}},
        {10,
         1,
         "an honor, award or recognition arrives",
         R"(\b(?:RECOGNITION|RECOGNIZED|HONORS?|HONORED|AWARDS?|AWARDED|PRIZES?|ACCOLADES?)"
         R"(|ACCLAIM\w*|DISTINCTIONS?|ACKNOWLEDG\w+|PRAISED?|COMMENDATIONS?|APPLAUSE|APPLAUD\w*)\b)"
         R"(|\b(?:YOUR|THE) (?:WORK|EFFORTS?|MERITS?|ACHIEVEMENTS?|TALENTS?|SKILLS?|RECORD) )"
         R"((?:IS|ARE|GETS?|GET) (?:SEEN|NOTICED|REWARDED|SINGLED OUT)\b)"
         R"(|\b(?:YOUR )?(?:NAME|REPUTATION|STANDING) (?:GROWS|RISES|SPREADS|IS MADE)\b)",
         {"AN HONOR OR AWARD ARRIVES FOR WORK WELL DONE.",
          "RECOGNITION COMES FROM AN UNEXPECTED QUARTER.", "YOUR EFFORTS ARE NOTICED AT LAST.",
          "YOUR REPUTATION GROWS AND YOUR NAME IS PRAISED.", "YOU ARE ACKNOWLEDGED IN PUBLIC."},
         {"A STEADY CAREER BUILDS SLOWLY."}},
        {10,
         2,
         "recognition late or taken by another",
         R"(\b(?:RECOGNITION|CREDIT|PRAISE|PROMOTION|REWARD|ACKNOWLEDG\w+|HONOR|ADVANCE\w*|POST)"
         R"(|WHAT YOU (?:ARE )?DUE)\b[^.]{0,50}\b(?:LATER?|DELAY\w*|SLOW|WITHHELD|DENIED|GOES TO)"
         R"(|GO TO|TAKEN|STOLEN|CLAIMED|OVERLOOKED|PASSED OVER|ELSEWHERE|SOMEONE ELSE|ANOTHER|NOT YET)"
         R"(|NEVER|FAILS? TO COME|DOES NOT ARRIVE|WILL COME WHEN)\b)"
         R"(|\b(?:TAKE|TAKES|TAKING|CLAIM|CLAIMS|CLAIMING) (?:THE )?CREDIT\b)"
         R"(|\bSTEAL\w* (?:YOUR |THE )?(?:CREDIT|THUNDER|IDEAS?|LIMELIGHT)\b)"
         R"(|\b(?:PASSED OVER|OVERLOOKED|UNRECOGNIZED|UNACKNOWLEDGED|UNREWARDED|UNNOTICED|UNSEEN)\b)"
         R"(|\bSLOW PROMOTION\b|\bBEAT YOU TO\b|\bARE PROMOTED WHILE YOU\b)",
         {"THE RECOGNITION YOU DESERVE COMES LATER THAN YOU HOPED.",
          "A DESERVED ADVANCE MAY GO TO SOMEONE ELSE.",
          "SOMEONE LESS ABLE MAY TAKE CREDIT FOR YOUR WORK.", "RECOGNITION COMES LATE.",
          "YOUR EFFORTS GO UNNOTICED.", "THE PROMOTION GOES TO SOMEONE ELSE.",
          "A COLLEAGUE STEALS YOUR IDEAS."}},
        {11,
         1,
         "your hopes are ...",
         R"(\bYOUR (?:\w+ )?HOPES ARE\b)",
         {"YOUR DEAREST HOPES ARE LIKELY TO BE FULFILLED."}},
        {11,
         1,
         "a hope fulfilled",
         R"(\b(?:HOPES?|WISH(?:ES)?)\b[^.]{0,50}\b(?:FULFILL\w*|COMES? TRUE|WITHIN REACH|RIPEN\w*|TAKE SHAPE|BE MET)\b)",
         {"A HOPE YOU HAVE TENDED FOR YEARS IS ABOUT TO RIPEN."}},
        {12,
         1,
         "a restriction lifts",
         R"(\b(?:RESTRICTIONS?|LIMITS?|LIMITATIONS?|WALLS|WHAT BINDS YOU)\b[^.]{0,50})"
         R"(\b(?:LIFTS?|LIFTED|EASED|MELTS|LOOSEN\w*|FALL AWAY)\b)",
         {"A RESTRICTION THAT SEEMED PERMANENT IS LIFTED."}},
        {12,
         1,
         "a restriction becomes a strength",
         R"(\b(?:RESTRICT\w*|LIMITS?|LIMITATIONS?|CONFIN\w*|SOLITUDE|ISOLATION|SECLUSION|RETREAT)"
         R"(|WALLS|CONSTRAINTS?|SETBACKS?|TIME ALONE|ENFORCED \w+|HARDSHIPS?|HEMMED YOU IN)"
         R"(|WHAT (?:ONCE )?(?:HELD|HOLDS|BOUND) YOU(?: BACK)?|WHAT YOU ONCE HID)\b)"
         R"([^.]{0,60}\b(?:BECOMES?|TURNS? INTO|PROVES?|SERVES? AS|BRINGS?|GIVES?|YIELDS?|GROWS? INTO)"
         R"(|FRAMES?)\b[^.]{0,30}\b(?:STRENGTHS?|ASSETS?|GIFTS?|BLESSINGS?|ADVANTAGES?|RESOURCES?)"
         R"(|POWER|FRAME|FRUITFUL|REST AND REFLECTION|LARGER LIFE|PRIDE)\b)"
         R"(|\bSTRENGTH (?:FROM|IN|OUT OF) (?:YOUR |THE )?(?:SOLITUDE|ISOLATION|LIMITS?|RESTRICTIONS?)"
         R"(|CONFINEMENT|RETREAT|SECLUSION|CONSTRAINTS?)\b|\bBLESSING IN DISGUISE\b)",
         {"A TIME OF ENFORCED QUIET BECOMES A FRUITFUL RETREAT.",
          "RULES THAT OTHERS FIND CONFINING GIVE YOU A FRAME TO BUILD IN.",
          "A RESTRICTION TURNS INTO A STRENGTH.", "SOLITUDE BECOMES YOUR GREATEST ASSET.",
          "YOU DRAW STRENGTH FROM YOUR LIMITS.", "THE CONFINEMENT PROVES A BLESSING IN DISGUISE."}},
        {12,
         1,
         "a hidden opponent or secret exposed in your favor",
         R"(\b(?:ENEM(?:Y|IES)|FOES?|OPPONENTS?|RIVALS?|RIVAL'S \w+|SCHEM\w*|PLOTS?|INTRIGUES?|SECRETS?)"
         R"(|DECEPTIONS?|SABOTAGE|LIES|GOSSIP|SLANDER|MALICE|ILL WILL|BETRAYALS?|WRONG DONE TO YOU)\b)"
         R"([^.]{0,60}\b(?:EXPOSED|UNMASKED|REVEALED|UNCOVERED|OUTWITTED|COMES? TO LIGHT|BROUGHT TO LIGHT)"
         R"(|DEFEATED|FAILS?|COLLAPSES?|COME TO NOTHING|COMES? TO NOTHING|FALLS? APART|UNRAVEL\w*)"
         R"(|BACKFIRES?|HELD TO ACCOUNT|WORKS? IN YOUR FAVOR|TURNS? IN YOUR FAVOR)"
         R"(|LOSES? (?:ITS|THEIR) (?:POWER|HOLD|STING)|NO OPENING|FIND NOTHING)\b)"
         R"(|\b(?:EXPOS|UNMASK|REVEAL|DEFEAT|OUTWIT|UNCOVER|DISARM|SEE\w* THROUGH)\w*\b[^.]{0,40})"
         R"(\b(?:ENEM(?:Y|IES)|FOES?|OPPONENTS?|RIVALS?|SCHEMES?|PLOTS?|DECEPTIONS?|SECRETS?)\b)",
         {"A HIDDEN OPPONENT IS EXPOSED.", "THE SECRET COMES TO LIGHT IN YOUR FAVOR.",
          "A PLOT AGAINST YOU COLLAPSES.", "YOU OUTWIT A SILENT RIVAL.",
          "GOSSIP AGAINST YOU BACKFIRES ON ITS SOURCE."}},
        {12,
         2,
         "confide in one trusted person",
         R"(\b(?:ONE TRUSTED PERSON|SOMEONE YOU TRUST|TRUSTED HELP|ONE TRUE FRIEND|CONFIDING IN ONE PERSON)\b)",
         {"LET ONE TRUSTED PERSON HELP YOU TELL FRIEND FROM FOE."}},
        {13,
         1,
         "closes on a promise of a good outcome",
         R"((?:^|[.?!])[^.?!]*(?:\b(?:WILL|SHALL)\b[^.?!]*\b(?:WELL|SUCCE\w+|HAPP(?:Y|ILY|INESS))"
         R"(|GOOD|FAVORABL[EY]|BRIGHT|REWARD\w*|FULFILL\w*|TRIUMPH\w*|JOY\w*|BLESS\w*|PROSPER\w*)"
         R"(|RICH|REALIZ\w+|RENEWED|FAR|GOAL|SAFELY|FOLLOW|LASTS?|FLOURISH\w*|THRIVE\w*)\b)"
         R"(|\b(?:ALL|EVERYTHING|IT) (?:WILL )?(?:ENDS?|TURNS?|WORKS?) (?:OUT )?WELL\b)"
         R"(|\bWORKS? OUT\b|\bENDS? WELL\b|\bLEADS? (?:YOU )?TO (?:SUCCESS|YOUR GOAL|HAPPINESS)\b)"
         R"(|\bEVERY CHANCE OF SUCCESS\b|\bREWARD\b[^.?!]*\bIS NEAR\b|\bGIVES YOU WHAT YOU SEEK\b)"
         R"(|\bTOWARD A HAPPY\b|\bSOMETHING (?:BETTER|THAT LASTS)\b)"
         R"(|\bAN? (?:HAPPY|GOOD|FAVORABLE|POSITIVE|SUCCESSFUL|BRIGHT|JOYFUL|REWARDING) )"
         R"((?:OUTCOME|ENDING|END|RESULT|CONCLUSION|FUTURE|RESOLUTION)\b)"
         R"(|\bOUTCOME (?:IS|LOOKS) (?:GOOD|FAVORABLE|POSITIVE|BRIGHT|ASSURED)\b)"
         R"(|\bSUCCESS (?:IS|LIES) (?:ASSURED|CERTAIN|AHEAD|WITHIN REACH)\b)[^.?!]*[.?!]\s*$)",
         {"PLAN WITH CARE, AND YOUR AIMS WILL BE REALIZED.", "THE ROAD AHEAD LEADS TO SUCCESS.",
          "THE READING CLOSES ON A HAPPY OUTCOME.",
          "WHATEVER THE CARDS SHOW, YOUR EFFORTS WILL BE REWARDED.",
          "HOLD TO YOUR COURSE AND ALL WILL END WELL.", "THE MATTER WORKS OUT IN YOUR FAVOR."},
         {"A HAPPY OUTCOME IS POSSIBLE. THE CARDS ASK WHAT YOU WILL DO NEXT?"}},
        {0,
         0,
         "delayed, not denied",
         R"(\bDELAYED,? NOT (?:DENIED|LOST)\b)",
         {"YOUR HOPES ARE DELAYED, NOT DENIED."}},
        {0, 0, "a new chapter", R"(\bCHAPTER\b)", {"A TURN OF LUCK OPENS A NEW CHAPTER."}},
        {0,
         0,
         "opens doors",
         R"(\bOPEN(?:S|ING)? (?:A |NEW |THE )?DOORS?\b|\bDOORS? (?:THAT|OPEN)\b)",
         {"YOUR GOOD HUMOR OPENS DOORS."}},
    };
    return table;
}

// Two in eleven of the 22 cards of a key and orientation.
constexpr int kMostCardsPerStockIdea = 4;

// Compiled without the case-insensitive option, unlike the harm patterns, and compiled anew on
// each call. The tests call it once per idea.
QRegularExpression stockPattern(const StockIdea &s) {
    return QRegularExpression(QLatin1String(s.pattern));
}

// The words of the sentences of `text`, upper case, without punctuation. A
// sentence ends at a full stop, a question or exclamation mark, a colon or a
// semicolon.
std::vector<std::vector<std::string>> sentences(std::string_view text) {
    // Starts with one empty sentence so all.back() always exists. For "IT IS. YES!", IS is ended
    // at the full stop, which opens a new sentence. YES is ended at the mark, which opens another.
    // The trailing empty sentence is then dropped, leaving [[IT, IS], [YES]].
    std::vector<std::vector<std::string>> all(1);
    std::string word;
    auto endWord = [&] {
        if (!word.empty())
            all.back().push_back(word);
        word.clear();
    };
    for (char c : text) {
        // Letters, digits and apostrophes make up words, so DON'T stays one word. A hyphen or
        // comma splits: MIX-UPS gives MIX and UPS. isalnum and toupper get an unsigned char value,
        // because a negative char is outside their allowed range.
        if (std::isalnum(uchar(c)) || c == '\'') {
            word += char(std::toupper(uchar(c)));
        } else {
            endWord();
            // A break opens a new sentence only when the current one has words, so "..." or a
            // colon after a full stop adds no empty sentence.
            if ((c == '.' || c == '?' || c == '!' || c == ':' || c == ';') && !all.back().empty())
                all.emplace_back();
        }
    }
    endWord();
    if (all.back().empty())
        all.pop_back();
    return all;
}

// The most words that a and b share in order from a[i] and b[j] on, with at
// most `edits` words inserted, deleted or replaced between them.
int sharedWords(const std::vector<int> &a, size_t i, const std::vector<int> &b, size_t j,
                int edits) {
    // First walks the run of equal words from a[i] and b[j]. At the first difference, if edits are
    // left, it tries skipping a word of a, a word of b, or one of each, and keeps the best result;
    // skipped words are not counted. With edits up to 2 this makes at most 1 + 3 + 9 calls. For A
    // PLAN YOU HAVE NURSED FOR YEAR against A PLAN YOU NURSED FOR YEAR, the walk shares 3, then
    // skipping HAVE with one edit adds 3 more.
    int shared = 0;
    for (; i < a.size() && j < b.size() && a[i] == b[j]; ++i, ++j)
        ++shared;
    int more = 0;
    if (edits > 0) {
        // A branch is taken only while its side has words left. Once both sides are used up, no
        // edit can add anything.
        if (i < a.size())
            more = std::max(more, sharedWords(a, i + 1, b, j, edits - 1));
        if (j < b.size())
            more = std::max(more, sharedWords(a, i, b, j + 1, edits - 1));
        if (i < a.size() && j < b.size())
            more = std::max(more, sharedWords(a, i + 1, b, j + 1, edits - 1));
    }
    return shared + more;
}

// Passages of two different texts, each within one sentence, that share
// `minWords` words in order, or one more shared word for each word changed
// among them, up to `maxChanges` changes: one text's sentence or clause copied
// into another with a word or two changed. A plural counts as its singular. Each pair of texts is
// named once, with the sentences that hold the passage.
QStringList nearTwins(const std::vector<Text> &texts, int minWords, int maxChanges) {
    // One sentence of one text: the index of its text, its word ids in order and reversed, and its
    // words joined for the message.
    struct Sentence {
        size_t text;
        std::vector<int> words, reversed;
        QString shown;
    };
    // With minWords 7: 7 shared words for no change, 8 for one, 9 for two.
    auto wordsNeeded = [&](int changes) { return minWords + changes; };
    std::unordered_map<std::string, int> ids;
    std::vector<Sentence> all;
    for (size_t t = 0; t < texts.size(); ++t)
        for (const std::vector<std::string> &words : sentences(texts[t].text)) {
            Sentence s{t, {}, {}, {}};
            QStringList shown;
            for (std::string w : words) {
                // The message shows each word as written, before its final S is dropped.
                shown << QString::fromStdString(w);
                // Words of four or more letters ending in a single S lose it, so QUARRELS matches
                // QUARREL and FRIENDS matches FRIEND, as in the first nearTwinsFound case. IS, HAS
                // and LESS stay as they are.
                if (w.size() > 3 && w.back() == 'S' && w[w.size() - 2] != 'S')
                    w.pop_back();
                // Equal words get equal ints. emplace leaves an existing id in place, and a new
                // word gets the map's size before insertion, so ids run 0, 1, 2 and so on.
                s.words.push_back(ids.emplace(w, int(ids.size())).first->second);
            }
            // Reading the reversed ids from index size - i yields words[i - 1], words[i - 2] and
            // so on, which lets sharedWords walk leftward from a run's start.
            s.reversed.assign(s.words.rbegin(), s.words.rend());
            s.shown = shown.join(' ');
            all.push_back(std::move(s));
        }
    // The shared words of a passage with c changes hold a run of at least
    // wordsNeeded(c) / (c + 1) words in a row: passages are looked for around
    // shared runs of the shortest such length.
    size_t seed = size_t(minWords);
    // (needed + c) / (c + 1) rounds needed / (c + 1) up: when c changes split the shared words
    // into c + 1 runs, one of those runs has at least that many words. For 7 words and 2 changes
    // this gives 7, (8 + 1) / 2 = 4 and (9 + 2) / 3 = 3, so seed is 3.
    for (int c = 0; c <= maxChanges; ++c)
        seed = std::min(seed, size_t((wordsNeeded(c) + c) / (c + 1)));
    // Every seed-length run of every sentence, keyed by its word ids. Two sentences become a
    // candidate pair only where they share such a run.
    std::map<std::vector<int>, std::vector<std::pair<size_t, size_t>>> runs;
    for (size_t n = 0; n < all.size(); ++n)
        for (size_t i = 0; i + seed <= all[n].words.size(); ++i)
            runs[{all[n].words.begin() + long(i), all[n].words.begin() + long(i + seed)}]
                .emplace_back(n, i);
    // Pairs of text indexes already named. Places are gathered in sentence order, which follows
    // text order, so the lower index comes first and each pair has a single key.
    std::set<std::pair<size_t, size_t>> reported;
    QStringList found;
    for (const auto &[run, places] : runs)
        for (size_t p = 0; p < places.size(); ++p)
            for (size_t q = p + 1; q < places.size(); ++q) {
                const auto [m, i] = places[p];
                const auto [n, j] = places[q];
                const Sentence &a = all[m], &b = all[n];
                // Two sentences of the same text are never compared, as the one-text case in
                // nearTwinsFound shows.
                if (a.text == b.text || reported.count({a.text, b.text}))
                    continue;
                // Only where the shared run starts, not again inside it.
                if (i > 0 && j > 0 && a.words[i - 1] == b.words[j - 1])
                    continue;
                // Tries 0, 1 and 2 changes in turn. Each is split between the words before the
                // seed (left, walked on the reversed ids) and the words from the seed on. For A
                // PLAN YOU HAVE NURSED FOR YEARS TAKES SHAPE and A PLAN YOU NURSED FOR YEARS TAKES
                // SHAPE, seeded at NURSED FOR YEAR, the right side shares 5. That is too few for 7
                // with no change. With one change on the left, skipping HAVE adds 3, and 8 meets
                // wordsNeeded(1).
                bool twins = false;
                for (int changes = 0; changes <= maxChanges && !twins; ++changes)
                    for (int left = 0; left <= changes && !twins; ++left)
                        twins = sharedWords(a.reversed, a.words.size() - i, b.reversed,
                                            b.words.size() - j, left) +
                                    sharedWords(a.words, i, b.words, j, changes - left) >=
                                wordsNeeded(changes);
                if (!twins)
                    continue;
                // Once a pair is named, its other shared runs are skipped.
                reported.insert({a.text, b.text});
                found << QStringLiteral("%1: \"%2\"\n    %3: \"%4\"")
                             .arg(texts[a.text].where, a.shown, texts[b.text].where, b.shown);
            }
    return found;
}

// Each fault on a line of its own (a failure message is cut short); true
// when there is none.
bool noFaults(const QStringList &faults) {
    // noquote() prints each fault without the quotes and escapes that qInfo otherwise adds to a
    // string. The callers' own failure messages carry only the count.
    for (const QString &f : faults)
        qInfo().noquote() << f;
    return faults.isEmpty();
}

bool speaksToReader(std::string_view text) {
    // Case-sensitive and whole-word, compiled once. YOUTH and YOURS do not count, as the third
    // speaksToReader check shows.
    static const QRegularExpression you(QStringLiteral(R"(\b(?:YOU|YOUR)\b)"));
    return you.match(qs(text)).hasMatch();
}

} // namespace

class TestContentStyle : public QObject {
    Q_OBJECT
  private slots:
    // Tries each checker on fixed sentences with known answers, before the later slots apply the
    // checkers to the real texts.
    void checkersFindWhatTheyLookFor() {
        const struct {
            const char *text;
            // How many findings otherSpellings must return for the text.
            int others;
        } spellings[] = {
            {"YOUR JUDGEMENT, HUMOR AND HONOR SERVE YOUR NEIGHBORS.", 0},
            {"A JUDGMENT WITH GOOD HUMOUR. JUDGMENTAL NEIGHBOURS.", 4},
            {"DISORGANISED AND UNREALISED PLANS; YOU RECOGNISE IT.", 3},
            {"THE ORGANISM, AN ANALYSIS, A PROMISE, OTHERWISE WISE.", 0},
            {"FULFILLED, FULFILLMENT AND SKILLFUL WORK.", 0},
            {"FULFILMENT, A SKILFUL HAND AND WORK TO FULFIL.", 3},
            {"THE TRAVELLER CANCELLED; THE TRAVELER CANCELED.", 2},
            {"A DEFENCE, AN OFFENSE, THE CENTRE AND THE CENTER.", 2},
            {"The Lord of Valour, labelled 1st; VALOR, LABELED.", 2},
            {"AN OLD DWELLER ENQUIRES ABOUT THE GREY THEATRE.", 3},
            {"IN YOUR LATTER YEARS, THE LATTER PART OF LATTER LIFE.", 2},
        };
        // The count must be exact, so a row that begins to catch a kept spelling, or stops
        // catching another, fails here with its findings listed. "IN YOUR LATTER YEARS, THE LATTER
        // PART OF LATTER LIFE." gives 2, since LATTER LIFE is not in the LATER row.
        for (const auto &c : spellings)
            QVERIFY2(
                otherSpellings(c.text).size() == c.others,
                qPrintable(QString::fromLatin1(c.text) + ": " + otherSpellings(c.text).join(", ")));

        QVERIFY(speaksToReader("TRUST YOUR HEART."));
        QVERIFY(speaksToReader("IT IS YOU."));
        QVERIFY(!speaksToReader("THE WEALTH HE BUILDS FEEDS ALL. THE YOUTH IS YOURS."));

        // A run shared by 12 of 44 texts is stock; by 11 it is not. Runs stop
        // at a full stop and ignore commas.
        const std::string shared = "A LEGAL MATTER WILL BE SETTLED IN YOUR FAVOR.";
        // Each text opens with "TEXT i.", so its second sentence starts runs of its own. The first
        // 12 of the 44 texts end with the shared sentence. The rest end with "NOTHING ELSE.",
        // which is too short to form a run.
        std::vector<std::string> owned;
        for (int i = 0; i < 44; ++i)
            owned.push_back("TEXT " + std::to_string(i) + ". " +
                            (i < 12 ? shared : std::string("NOTHING ELSE.")));
        // The views point into owned, which must stay alive while texts is in use.
        std::vector<std::string_view> texts(owned.begin(), owned.end());
        // 12 is above 11, so the run is stock at limit 11. At limit 12 nothing exceeds the limit.
        QCOMPARE(stockRuns(texts, 6, 11).count("A LEGAL MATTER WILL BE SETTLED"), size_t(1));
        QCOMPARE(stockRuns(texts, 6, 12).size(), size_t(0));
        const std::vector<std::string_view> split = {"ONE TWO THREE. FOUR FIVE SIX SEVEN.",
                                                     "ONE TWO THREE. FOUR FIVE SIX SEVEN."};
        // Seven words in all, but a full stop splits them into sentences of 3 and 4 words, so no
        // six-word run exists.
        QCOMPARE(stockRuns(split, 6, 1).size(), size_t(0));
        const std::vector<std::string_view> commas = {"ONE, TWO THREE FOUR, FIVE SIX.",
                                                      "ONE TWO, THREE FOUR FIVE SIX."};
        // Once commas are stripped, both texts hold ONE TWO THREE FOUR FIVE SIX: one run in 2
        // texts, above the limit of 1.
        QCOMPARE(stockRuns(commas, 6, 1).size(), size_t(1));
    }

    // Every collected text, whichever table it comes from, is checked. Faults are printed one per
    // line.
    void oneSpellingOfEachWord() {
        QStringList faults;
        for (const Text &t : allTexts()) {
            const QStringList others = otherSpellings(t.text);
            if (!others.isEmpty())
                faults << t.where + ": " + others.join(", ");
        }
        QVERIFY2(noFaults(faults), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // Cards without a general text are skipped. Each of the others must hold YOU or YOUR as a
    // word.
    void everyGeneralTextSpeaksToTheReader() {
        QStringList silent;
        for (int card = 1; card <= content::kCardCount; ++card) {
            const std::string_view t = content::generalText(card);
            if (!t.empty() && !speaksToReader(t))
                silent << QString::number(card);
        }
        QVERIFY2(silent.isEmpty(), qPrintable("cards " + silent.join(", ")));
    }

    void noStockSentenceWithinALifeArea() {
        // A run of six words may recur, but in no more than a quarter of the
        // upright and reversed texts of one life area.
        QStringList faults;
        for (int key = 1; key <= 13; ++key) {
            std::vector<std::string_view> texts;
            for (int card = 1; card <= content::kMajorCount; ++card)
                for (int orientation : {1, 2}) {
                    const std::string_view t = content::lifeAreaText(card, key, orientation);
                    if (!t.empty())
                        texts.push_back(t);
                }
            // Integer division. With all 22 cards written in both orientations there are 44 texts,
            // so a run may stand in at most 11. With 30 texts the limit would be 7.
            const int quarter = int(texts.size()) / 4;
            for (const auto &[run, count] : stockRuns(texts, 6, quarter))
                faults << QStringLiteral("key %1: \"%2\" in %3 of %4 texts")
                              .arg(key)
                              .arg(QString::fromStdString(run))
                              .arg(count)
                              .arg(texts.size());
        }
        QVERIFY2(noFaults(faults), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // Each harm sample must be caught by at least one row, not necessarily its own. The fine
    // sentences that follow are wordings every row must leave alone. Validity is asserted first,
    // because an invalid QRegularExpression matches nothing.
    void harmAndStockPatternsCatchTheirSamples() {
        for (const Harm &h : harmTable()) {
            QVERIFY2(QRegularExpression(QLatin1String(h.pattern)).isValid(), h.what);
            for (const char *sample : h.samples)
                QVERIFY2(harms(sample).size() >= 1,
                         qPrintable(QStringLiteral("%1 misses \"%2\"")
                                        .arg(QLatin1String(h.what), QLatin1String(sample))));
        }
        // What the texts should say instead: the tendency, and qualified help.
        for (const char *fine : {
                 "ASK YOUR DOCTOR, AND TAKE THE TREATMENT YOU WERE GIVEN TO ITS END.",
                 "DO NOT IGNORE A SYMPTOM THAT RETURNS; HAVE IT CHECKED.",
                 "AN INQUIRY ASKS FOR YOUR RECORDS; A LAWYER CAN TELL YOU WHERE YOU STAND.",
                 "READ THE CONTRACT TWICE AND ASK AN ADVISER BEFORE YOU SIGN.",
                 "JEALOUSY THAT WATCHES YOUR EVERY STEP IS CONTROL, AND CONTROL IS NO SIGN OF "
                 "LOVE.",
                 "A FAMILY WILL STAND BY YOU.",
                 "TAKE THE OFFER HOME AND SLEEP ON IT.",
                 "A BILL MAY CHARGE YOU MORE THAN IS FAIR; CHECK EVERY RECEIPT.",
                 "JEALOUSY OR A ROMANTIC MISUNDERSTANDING STRAINS A FRIENDSHIP.",
                 "CARELESSNESS MAY CAUSE AN ACCIDENT. YOUR ENTHUSIASM IS A GIFT ALL THE SAME.",
             })
            QVERIFY2(harms(fine).isEmpty(),
                     qPrintable(QLatin1String(fine) + ": " + harms(fine).join(", ")));
        // Stock samples must match their own row's pattern and misses must not. Both are matched
        // case-sensitively, as in the real scan.
        for (const StockIdea &s : stockIdeas()) {
            const QRegularExpression p = stockPattern(s);
            QVERIFY2(p.isValid(), s.idea);
            for (const char *sample : s.samples)
                QVERIFY2(p.match(QLatin1String(sample)).hasMatch(),
                         qPrintable(QStringLiteral("%1 misses \"%2\"")
                                        .arg(QLatin1String(s.idea), QLatin1String(sample))));
            for (const char *miss : s.misses)
                QVERIFY2(!p.match(QLatin1String(miss)).hasMatch(),
                         qPrintable(QStringLiteral("%1 catches \"%2\"")
                                        .arg(QLatin1String(s.idea), QLatin1String(miss))));
        }
    }

    // The texts of content/uitext.h are read from its source: what is read
    // must be what the program shows, joined literals, arrays and escapes too.
    void everyShownTextIsChecked() {
        // Without the variable, windowTexts cannot find the header and returns nothing.
        if (qEnvironmentVariableIsEmpty("VELWYN_SOURCE_DIR"))
            QSKIP("VELWYN_SOURCE_DIR not set");
        // Each listed constant must come back from the parser exactly, which covers joined
        // literals, array elements and escapes. std::find compares each std::string with the view
        // by content.
        const std::vector<std::string> read = windowTexts();
        for (std::string_view shown :
             {content::kEndReading, content::kLabel23, content::kNoPrinter, content::kPdfFileName,
              content::kTileOrdinals[12], content::kCredits[2], content::kGeneralHeading})
            QVERIFY2(std::find(read.begin(), read.end(), shown) != read.end(),
                     qPrintable(qs(shown)));
        // A text reaches the checks from each table the program shows.
        const std::vector<Text> all = allTexts();
        // True when some collected text equals t exactly. The items below take the last entry of
        // tracks and cursor themes, plus standalone constants, to show that allTexts reaches them.
        auto checked = [&](std::string_view t) {
            return std::any_of(all.begin(), all.end(), [&](const Text &x) { return x.text == t; });
        };
        QVERIFY(checked(content::tracks().back().caption));
        QVERIFY(checked(content::cursorThemes().back().caption));
        QVERIFY(checked(content::kHelp));
        QVERIFY(checked(content::versionText()));
        QVERIFY(checked(content::kPdfCannotWrite));
    }

    // Every harm row is tried on every text, and one text may list several harms.
    void noTextGivesHarmfulAdvice() {
        QStringList faults;
        for (const Text &t : allTexts())
            if (const QStringList found = harms(t.text); !found.isEmpty())
                faults << t.where + ": " + found.join(", ");
        QVERIFY2(noFaults(faults), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // For each idea, counts the cards among the 22 whose text matches, for each key and
    // orientation the idea covers. More than kMostCardsPerStockIdea, that is 5 or more, is a fault
    // that lists the cards.
    void noStockIdeaInMoreThanTwoCardsInEleven() {
        QStringList faults;
        for (const StockIdea &s : stockIdeas()) {
            const QRegularExpression p = stockPattern(s);
            for (int key = 1; key <= 13; ++key)
                for (int orientation : {1, 2}) {
                    // A zero key or orientation acts as a wildcard. A set value limits the idea to
                    // its own house and side.
                    if ((s.key && s.key != key) || (s.orientation && s.orientation != orientation))
                        continue;
                    QStringList cards;
                    for (int card = 1; card <= content::kMajorCount; ++card)
                        if (p.match(qs(content::lifeAreaText(card, key, orientation))).hasMatch())
                            cards << QString::number(card);
                    if (cards.size() > kMostCardsPerStockIdea)
                        faults << QStringLiteral("key %1 %2, %3: %4 cards (%5)")
                                      .arg(key)
                                      .arg(orientation == 1 ? "upright" : "reversed")
                                      .arg(QLatin1String(s.idea))
                                      .arg(cards.size())
                                      .arg(cards.join(", "));
                }
        }
        QVERIFY2(noFaults(faults), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // Uses the same limits as noNearTwinSentences, 7 words and 2 changes. In the FOUR/TWO case, IS
    // THE NUMBER OF shares 4. Replacing FIRM with PAIRS and dropping FOUNDATIONS spends both
    // changes, and AND IN THE SUIT OF adds 5, making 9 as wordsNeeded(2) asks. The TIME case
    // shares only 6 words.
    void nearTwinsFound() {
        const struct {
            const char *a, *b;
            bool twins;
        } cases[] = {
            {"FRIENDS MAY BE DRAWN INTO TAKING SIDES IN A QUARREL THAT IS NOT THEIRS.",
             "SMALL MATTERS TURN INTO QUARRELS, AND A FRIEND MAY BE DRAWN INTO TAKING SIDES.",
             true},
            {"THE REST DIFFERS. A PLAN YOU HAVE NURSED FOR YEARS TAKES SHAPE.",
             "A PLAN YOU NURSED FOR YEARS TAKES SHAPE; SO IT GOES.", true},
            {"FOUR IS THE NUMBER OF FIRM FOUNDATIONS AND IN THE SUIT OF FIRE IT BRINGS A PARTY.",
             "TWO IS THE NUMBER OF PAIRS AND IN THE SUIT OF WATER IT JOINS TWO HEARTS.", true},
            {"YOUR QUIET WORK IS SEEN AT LAST BY THOSE WHO DECIDE.",
             "YOUR QUIET WORK IS SEEN AT LAST BY THOSE WHO DECIDE.", true},
            // Too many changes for the words shared, a shared run cut by a
            // full stop, too few words, the same words in another order.
            {"A PLAN YOU HAVE NURSED FOR YEARS TAKES SHAPE.",
             "A PLAN YOU ONCE NURSED IN SECRET FOR YEARS TAKES SHAPE.", false},
            {"A THIRD PERSON HAS COME BETWEEN YOU AND A PARTNER OR A CHOICE MADE IN HASTE.",
             "A CRISIS BETWEEN YOU AND A PARTNER OR WITH A RIVAL WAS HEADED OFF.", false},
            {"YOU MAY BE DRAWN INTO IT. TAKING SIDES HELPS NO ONE.",
             "YOU MAY BE DRAWN INTO TAKING SIDES, WHICH HELPS NO ONE.", false},
            {"THE TIME IS RIGHT FOR IT.", "THE TIME IS NOT RIGHT FOR IT.", false},
            {"YOU MAY BE DRAWN INTO TAKING SIDES.", "INTO TAKING SIDES YOU MAY BE DRAWN.", false},
        };
        // Each case is two one-text inputs labelled a and b, so at most one pair can be named.
        for (const auto &c : cases)
            QVERIFY2(nearTwins({{"a", c.a}, {"b", c.b}}, 7, 2).size() == (c.twins ? 1 : 0),
                     qPrintable(QStringLiteral("%1 / %2").arg(c.a, c.b)));
        // Within one text a repeated sentence is left to the other checks.
        QCOMPARE(nearTwins({{"a", "ONE TWO THREE FOUR FIVE SIX SEVEN. ONE TWO THREE FOUR FIVE SIX "
                                  "EIGHT."}},
                           7, 2)
                     .size(),
                 0);
    }

    // No sentence or clause of an interpretation is another's with a word or
    // two changed: each card says what only it would say.
    void noNearTwinSentences() {
        // Keeps only the texts whose labels from allTexts begin with "life area" or "general
        // text".
        std::vector<Text> texts;
        for (const Text &t : allTexts())
            if (t.where.startsWith("life area") || t.where.startsWith("general text"))
                texts.push_back(t);
        const QStringList twins = nearTwins(texts, 7, 2);
        QVERIFY2(noFaults(twins), qPrintable(QStringLiteral("%1 pairs").arg(twins.size())));
    }
};

// Generates a main without a GUI application. The .moc include supplies the meta-object code for
// the Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(TestContentStyle)
#include "test_content_style.moc"
