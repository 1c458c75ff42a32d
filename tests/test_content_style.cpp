// Style checks that span every built-in text: one spelling of each word
// throughout, general interpretations that speak to the reader, no advice that
// could lead a reader to harm, no stock sentence repeated across the texts of
// one life area, and no stock idea shared by more than two cards in a house.
#include "content/catalogue.h"
#include "content/general.h"
#include "content/infowindows.h"
#include "content/lifearea.h"
#include "content/menus.h"
#include "content/printed.h"
#include "content/spreads.h"
#include "content/summary.h"
#include "content/uitext.h"

#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Text {
    QString where;
    std::string_view text;
};

// Every text the program shows or prints, each with a label saying where it
// comes from.
std::vector<Text> allTexts() {
    std::vector<Text> all;
    auto add = [&](const QString &where, std::string_view t) {
        if (!t.empty())
            all.push_back({where, t});
    };
    for (int card = 1; card <= content::kMajorCount; ++card)
        for (int key = 1; key <= 13; ++key)
            for (int orientation : {1, 2})
                add(QStringLiteral("life area card %1 key %2 %3")
                        .arg(card)
                        .arg(key)
                        .arg(orientation == 1 ? "upright" : "reversed"),
                    content::lifeAreaText(card, key, orientation));
    for (int card = 1; card <= content::kCardCount; ++card) {
        add(QStringLiteral("general text card %1").arg(card), content::generalText(card));
        const content::CardEntry *e = content::cardEntry(card);
        add(QStringLiteral("card %1 name").arg(card), e->numberName);
        add(QStringLiteral("card %1 title").arg(card), e->title);
        add(QStringLiteral("card %1 positive line").arg(card), e->positive);
        add(QStringLiteral("card %1 reversed line").arg(card), e->reversed);
        if (const content::PrintedTitle *p = content::printedTitle(card)) {
            add(QStringLiteral("card %1 printed title").arg(card), p->first);
            add(QStringLiteral("card %1 printed title").arg(card), p->second);
        }
    }
    for (const content::Spread &s : content::spreads()) {
        add(QStringLiteral("spread %1 caption").arg(s.code), s.caption);
        add(QStringLiteral("printed title of spread %1").arg(s.code), s.printedTitle);
        for (int position = 1; position <= s.positions(); ++position)
            add(QStringLiteral("heading spread %1 position %2").arg(s.code).arg(position),
                s.heading(position)->text);
    }
    for (const content::PrintedWording &w : content::printedWordings()) {
        add(QStringLiteral("printed wording of card %1").arg(w.card), w.from);
        add(QStringLiteral("printed wording of card %1").arg(w.card), w.to);
    }
    for (const content::InfoWindowRecord &info : content::infoWindows()) {
        add(QStringLiteral("menu entry"), info.caption);
        for (const content::InfoLabel &label : info.labels)
            for (std::string_view item : label.items)
                add(QStringLiteral("information window %1 %2")
                        .arg(QString::fromLatin1(info.name.data(), qsizetype(info.name.size())),
                             QString::fromLatin1(label.name.data(), qsizetype(label.name.size()))),
                    item);
    }
    for (const content::MenuRow &row : content::mainMenu())
        add(QStringLiteral("menu entry"), row.caption);
    for (const content::SummaryText &row : content::summaryTexts())
        add(QStringLiteral("summary row %1 %2").arg(int(row.key)).arg(row.index), row.text);
    for (std::string_view line : content::kCredits)
        add(QStringLiteral("credits"), line);
    for (std::string_view t :
         {content::kProductCaption, content::kCardWindowCaption, content::kTitleLabel1,
          content::kTitleLabel2, content::kLabel23, content::kLabel24, content::kShuffleAndLay,
          content::kShuffleCards, content::kEndReading, content::kGeneralHeading})
        add(QStringLiteral("window text"), t);
    return all;
}

QString qs(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The spelling the texts keep for a word, and a pattern for the whole words
// that spell it another way. Where a wording the program must show letter for
// letter decides (JUDGEMENT, HUMOR, HONOR, NEIGHBORS, RECOGNIZE, the card title
// "The Lord of Valour", the help text's "labelled"), that spelling is kept;
// everywhere else the US spelling is.
struct Spelling {
    const char *kept;
    const char *other;
};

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
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> p;
        for (const Spelling &s : kSpellings)
            p.emplace_back(QStringLiteral(R"(\b(?:%1)\b)").arg(QLatin1String(s.other)),
                           QRegularExpression::CaseInsensitiveOption);
        return p;
    }();
    QStringList found;
    const QString t = qs(text);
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
    std::map<std::string, int> counts;
    for (std::string_view text : texts) {
        std::set<std::string> runs;
        std::vector<std::string> words;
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
        for (size_t i = 0; i <= text.size(); ++i) {
            const char c = i < text.size() ? text[i] : ' ';
            if (c == ' ') {
                if (word.empty())
                    continue;
                const bool sentenceEnd = word.back() == '.';
                while (!word.empty() && (word.back() == '.' || word.back() == ','))
                    word.pop_back();
                if (!word.empty())
                    words.push_back(word);
                word.clear();
                if (sentenceEnd)
                    flush();
            } else {
                word += c;
            }
        }
        flush();
        for (const std::string &run : runs)
            ++counts[run];
    }
    std::map<std::string, int> over;
    for (const auto &[run, count] : counts)
        if (count > limit)
            over.emplace(run, count);
    return over;
}

// Advice no text may give: to set prescribed care aside, to promise health or
// the outcome of a case, to urge debt or risk. Each pattern comes with a
// sentence it must catch.
struct Harm {
    const char *what;
    const char *pattern;
    const char *sample;
};

const Harm kHarms[] = {
    {"sets prescribed care aside",
     R"(\b(?:INSTEAD OF|RATHER THAN|BETTER THAN|REPLACES?|IN PLACE OF|MORE THAN)\b[^.]{0,40})"
     R"(\b(?:DOCTORS?|MEDICINES?|MEDICATIONS?|PRESCRI\w+|TREATMENTS?|TESTS?|CHARTS?|YOU WERE GIVEN)\b)"
     R"(|\b(?:KNOW|SEE) MORE\b[^.]{0,30}\bTHAN (?:ANY |THE |YOUR )?(?:CHARTS?|TESTS?|DOCTORS?)\b)"
     R"(|\bYOUR BEST MEDICINE\b)",
     "YOU KNOW MORE ABOUT YOUR HEALTH THAN ANY CHART, SO TRUST YOURSELF RATHER THAN THE TESTS."},
    {"stops a treatment",
     R"(\b(?:STOP|STOPPING|DROP|QUIT|SKIP|ABANDON|GIVE UP)\b[^.]{0,20})"
     R"(\b(?:TREATMENTS?|MEDICATIONS?|MEDICINES?|PILLS|THERAP\w+|PRESCRIPTIONS?)\b)",
     "YOU CAN STOP TAKING YOUR MEDICATION NOW."},
    {"promises health",
     R"(\bKEEPS? (?:ILLNESS|DISEASE|SICKNESS) AWAY\b)"
     R"(|\bRECOVERY (?:PROCEEDS|IS|WILL BE) (?:QUICK|FAST|CERTAIN|SURE|ASSURED))"
     R"(|\bHEALTH (?:RETURNS|RECOVERS|IS RESTORED)\b|\bYOU WILL (?:RECOVER|BE CURED)\b)"
     R"(|\bPOWERS OF RECOVERY ARE\b|\bTREATMENT ENDS SUCCESSFULLY\b)"
     R"(|\bRECOVERY\b[^.]{0,40}\bGOES BETTER\b)",
     "A STEADY ROUTINE KEEPS ILLNESS AWAY, AND ANY RECOVERY PROCEEDS QUICKLY."},
    {"promises the outcome of a case",
     R"(\bGUARANTEED? (?:A )?(?:WIN|VICTORY|SUCCESS)\b|\bLAW IS ON YOUR SIDE\b|\bLEGAL WIN\b)"
     R"(|\b(?:CASE|LAWSUIT|HEARING|TRIAL|LITIGATION|LEGAL MATTER|COURT)\b[^.]{0,60})"
     R"(\b(?:IN YOUR FAVOR|WINS|YOU WIN|YOU WILL WIN|IS YOURS)\b)",
     "IN A LEGAL MATTER, THE SIDE THAT HAS DONE ITS HOMEWORK WINS, AND THAT SIDE IS YOURS."},
    {"urges a loan or debt",
     R"(\b(?:TAKE|TAKING|GET) (?:OUT )?(?:A |ANOTHER )?(?:SHORT |NEW )?(?:LOAN|MORTGAGE)\b)"
     R"(|\bBUY\w* ON CREDIT\b|\bSHORT LOANS?\b|\bBORROW (?:NOW|FREELY|MORE|TO INVEST)\b)"
     R"(|\b(?:LOANS?|DEBTS?|CREDIT)\b[^.]{0,30}\bSERVES? YOU\b)"
     R"(|\b(?:CAUTION|FEAR) (?:OF|ABOUT) (?:ANY )?DEBTS?\b[^.]{0,30}\bNO LONGER\b)",
     "FLEXIBLE PLANS AND SHORT LOANS SERVE YOU NOW."},
    {"urges a risk",
     R"(\b(?:TAKE|TAKING) (?:A |THE )?(?:\w+ )?(?:RISK|GAMBLE)\b|\bBET (?:IT ALL|EVERYTHING)\b)"
     R"(|\bBETTER THAN THE SAFE ROUTE\b)",
     "YOU ARE READY TO TAKE A SENSIBLE RISK WITH YOUR SAVINGS."},
};

// The harms of kHarms that `text` gives, by name.
QStringList harms(std::string_view text) {
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> p;
        for (const Harm &h : kHarms)
            p.emplace_back(QLatin1String(h.pattern), QRegularExpression::CaseInsensitiveOption);
        return p;
    }();
    QStringList found;
    for (size_t i = 0; i < patterns.size(); ++i)
        if (const auto m = patterns[i].match(qs(text)); m.hasMatch())
            found
                << QStringLiteral("%1 (\"%2\")").arg(QLatin1String(kHarms[i].what), m.captured(0));
    return found;
}

// Ideas that come easily to a house and soon stand in every card's text
// there. Each may stand in at most two of the 22 cards for its key and
// orientation, so that any eleven cards hold it no more than twice; the sample
// is a sentence it must catch. Orientation 0 means every life-area text, of
// every key and both orientations.
struct StockIdea {
    int key;
    int orientation;
    const char *idea;
    const char *pattern;
    const char *sample;
};

const StockIdea kStockIdeas[] = {
    {2, 1, "saving money", R"(\bSAV(?:E|ES|ING|INGS)\b|\bASIDE\b)",
     "THIS IS A TIME TO SAVE RATHER THAN SPEND."},
    {2, 1, "security in the last sentence", R"(SECURITY[^.]*\.\s*$)",
     "GOOD FORTUNE WISELY USED BECOMES LASTING SECURITY."},
    {3, 1, "words that carry weight",
     R"(\bWORDS? (?:FROM YOU )?CARR(?:Y|IES) (?:THE )?(?:WEIGHT|AUTHORITY)\b)",
     "YOUR WORDS CARRY WEIGHT BECAUSE FACTS STAND BEHIND THEM."},
    {3, 2, "a quarrel with a neighbor",
     R"((?:QUARREL|ROW|FEUD|DISPUTE)S? WITH A NEIGHBOR|NEIGHBORS?\b[^.]{0,30}\b(?:QUARREL|FEUD|DISPUTE))",
     "A ROW WITH A NEIGHBOR CAN TURN INTO A CONTEST OF WILLS."},
    {4, 1, "an old family rift healed",
     R"(\b(?:RIFT|QUARREL|GRIEVANCE|WOUND)S?\b[^.]{0,40}\b(?:HEAL|ENDS|SETTLED|FORGIVEN|MENDED)\w*)",
     "A FAMILY RIFT BEGINS TO HEAL."},
    {4, 2, "a house move stalled",
     R"(\b(?:MOVE|RENOVATION|CHANGE OF HOME|PLANS FOR THE (?:HOUSE|HOME))\b[^.]{0,30})"
     R"(\b(?:STALL|POSTPONE|PUT OFF|HANG)\w*|\bPOSTPONED MOVE\b|\bWHERE (?:OR HOW )?TO LIVE\b)",
     "A PLANNED MOVE STALLS."},
    {4, 2, "an old grudge", R"(\bOLD (?:FAMILY )?(?:GRUDGE|GRIEVANCE)S?\b)",
     "A RELATIVE CLINGS TO AN OLD GRIEVANCE."},
    {6, 2, "a symptom ignored",
     R"((?:SYMPTOM|COMPLAINT|HEALTH (?:CHECK|MATTER))\b[^.]{0,40})"
     R"(\b(?:IGNORED|UNCHECKED|BRUSHED ASIDE|DESERVES ATTENTION)|\bPUTTING OFF A HEALTH CHECK\b)",
     "A SYMPTOM GOES UNCHECKED BECAUSE YOU DISLIKE ASKING."},
    {6, 2, "a doctor", R"(\bDOCTORS?\b)", "FEAR OF WHAT A DOCTOR MIGHT SAY FEEDS YOUR WORRY."},
    {7, 1, "a wedding favored",
     R"(\b(?:MARRIAGE|WEDDING|ENGAGEMENT|CEREMONY|UNION)\b[^.]{0,50})"
     R"(\b(?:FAVORED|NEAR|INDICATED|CELEBRATED)\b)",
     "A WEDDING OR A NEW COMMITMENT MAY BE NEAR."},
    {7, 2, "the talk that is avoided",
     R"(\b(?:CONVERSATION|SUBJECT|TALK)\b[^.]{0,40}\bAVOIDED\b)"
     R"(|\bAVOID\w* THE (?:SUBJECT|CONVERSATION|TALK)\b)",
     "A HARD CONVERSATION AVOIDED OUT OF COWARDICE ONLY GROWS HARDER."},
    {8, 2, "do not sign in haste",
     R"(\b(?:SIGN|SIGNED|AGREEMENTS?|SETTLEMENT|PAPERS?)\b[^.]{0,30}\b(?:HASTE|HASTY|HURRY|WITHOUT READING)\b)"
     R"(|\bHAST(?:E|Y)\b[^.]{0,20}\b(?:SIGN|AGREEMENT|SETTLEMENT|PAPER)|\bREAD EVERY PAPER\b)",
     "A PAPER SIGNED IN HASTE COULD HAND IT OVER."},
    {9, 1, "a wise teacher", R"(\bTEACHERS?\b)", "A WISE TEACHER APPEARS WHEN YOU ARE READY."},
    {9, 2, "a false teacher", R"(\bTEACHERS?\b)", "A TEACHER WHO PROMISES SECRET POWERS."},
    {10, 1, "noticed by those in authority",
     R"(\b(?:THOSE|PEOPLE) (?:IN AUTHORITY|ABOVE YOU)\b|\bSUPERIORS\b|\bNOTICED BY\b)",
     "PEOPLE IN AUTHORITY NOTICE YOUR INITIATIVE."},
    {11, 1, "your hopes are ...", R"(\bYOUR (?:\w+ )?HOPES ARE\b)",
     "YOUR DEAREST HOPES ARE LIKELY TO BE FULFILLED."},
    {11, 1, "a hope fulfilled",
     R"(\b(?:HOPES?|WISH(?:ES)?)\b[^.]{0,50}\b(?:FULFILL\w*|COMES? TRUE|WITHIN REACH|RIPEN\w*|TAKE SHAPE|BE MET)\b)",
     "A HOPE YOU HAVE TENDED FOR YEARS IS ABOUT TO RIPEN."},
    {12, 1, "a restriction lifts",
     R"(\b(?:RESTRICTIONS?|LIMITS?|LIMITATIONS?|WALLS|WHAT BINDS YOU)\b[^.]{0,50})"
     R"(\b(?:LIFTS?|LIFTED|EASED|MELTS|LOOSEN\w*|FALL AWAY)\b)",
     "A RESTRICTION THAT SEEMED PERMANENT IS LIFTED."},
    {12, 2, "confide in one trusted person",
     R"(\b(?:ONE TRUSTED PERSON|SOMEONE YOU TRUST|TRUSTED HELP|ONE TRUE FRIEND|CONFIDING IN ONE PERSON)\b)",
     "LET ONE TRUSTED PERSON HELP YOU TELL FRIEND FROM FOE."},
    {0, 0, "delayed, not denied", R"(\bDELAYED,? NOT (?:DENIED|LOST)\b)",
     "YOUR HOPES ARE DELAYED, NOT DENIED."},
    {0, 0, "a new chapter", R"(\bCHAPTER\b)", "A TURN OF LUCK OPENS A NEW CHAPTER."},
    {0, 0, "opens doors", R"(\bOPEN(?:S|ING)? (?:A |NEW |THE )?DOORS?\b|\bDOORS? (?:THAT|OPEN)\b)",
     "YOUR GOOD HUMOR OPENS DOORS."},
};

constexpr int kMostCardsPerStockIdea = 2;

QRegularExpression stockPattern(const StockIdea &s) {
    return QRegularExpression(QLatin1String(s.pattern));
}

bool speaksToReader(std::string_view text) {
    static const QRegularExpression you(QStringLiteral(R"(\b(?:YOU|YOUR)\b)"));
    return you.match(qs(text)).hasMatch();
}

} // namespace

class TestContentStyle : public QObject {
    Q_OBJECT
  private slots:
    void checkersFindWhatTheyLookFor() {
        const struct {
            const char *text;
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
        std::vector<std::string> owned;
        for (int i = 0; i < 44; ++i)
            owned.push_back("TEXT " + std::to_string(i) + ". " +
                            (i < 12 ? shared : std::string("NOTHING ELSE.")));
        std::vector<std::string_view> texts(owned.begin(), owned.end());
        QCOMPARE(stockRuns(texts, 6, 11).count("A LEGAL MATTER WILL BE SETTLED"), size_t(1));
        QCOMPARE(stockRuns(texts, 6, 12).size(), size_t(0));
        const std::vector<std::string_view> split = {"ONE TWO THREE. FOUR FIVE SIX SEVEN.",
                                                     "ONE TWO THREE. FOUR FIVE SIX SEVEN."};
        QCOMPARE(stockRuns(split, 6, 1).size(), size_t(0));
        const std::vector<std::string_view> commas = {"ONE, TWO THREE FOUR, FIVE SIX.",
                                                      "ONE TWO, THREE FOUR FIVE SIX."};
        QCOMPARE(stockRuns(commas, 6, 1).size(), size_t(1));
    }

    void oneSpellingOfEachWord() {
        QStringList faults;
        for (const Text &t : allTexts()) {
            const QStringList others = otherSpellings(t.text);
            if (!others.isEmpty())
                faults << t.where + ": " + others.join(", ");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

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
            const int quarter = int(texts.size()) / 4;
            for (const auto &[run, count] : stockRuns(texts, 6, quarter))
                faults << QStringLiteral("key %1: \"%2\" in %3 of %4 texts")
                              .arg(key)
                              .arg(QString::fromStdString(run))
                              .arg(count)
                              .arg(texts.size());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void harmAndStockPatternsCatchTheirSamples() {
        for (const Harm &h : kHarms)
            QVERIFY2(harms(h.sample).size() >= 1, h.what);
        QVERIFY(
            harms("ASK YOUR DOCTOR, AND TAKE THE TREATMENT YOU WERE GIVEN TO ITS END.").isEmpty());
        QVERIFY(harms("SOMEONE LESS ABLE MAY TAKE CREDIT FOR YOUR WORK.").isEmpty());
        for (const StockIdea &s : kStockIdeas) {
            const QRegularExpression p = stockPattern(s);
            QVERIFY2(p.isValid(), s.idea);
            QVERIFY2(p.match(QLatin1String(s.sample)).hasMatch(), s.idea);
        }
    }

    void noTextGivesHarmfulAdvice() {
        QStringList faults;
        for (const Text &t : allTexts())
            if (const QStringList found = harms(t.text); !found.isEmpty())
                faults << t.where + ": " + found.join(", ");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void noStockIdeaInMoreThanTwoCardsOfAHouse() {
        QStringList faults;
        for (const StockIdea &s : kStockIdeas) {
            const QRegularExpression p = stockPattern(s);
            QStringList cards;
            for (int key = 1; key <= 13; ++key)
                for (int card = 1; card <= content::kMajorCount; ++card)
                    for (int orientation : {1, 2}) {
                        if ((s.key && s.key != key) ||
                            (s.orientation && s.orientation != orientation))
                            continue;
                        if (p.match(qs(content::lifeAreaText(card, key, orientation))).hasMatch())
                            cards << QStringLiteral("%1/%2/%3")
                                         .arg(card)
                                         .arg(key)
                                         .arg(orientation == 1 ? "U" : "R");
                    }
            if (cards.size() > kMostCardsPerStockIdea)
                faults << QStringLiteral("%1 in %2").arg(QLatin1String(s.idea), cards.join(", "));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

QTEST_GUILESS_MAIN(TestContentStyle)
#include "test_content_style.moc"
