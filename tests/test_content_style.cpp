// Style checks that span every built-in text: one spelling of each word
// throughout, general interpretations that speak to the reader, and no stock
// sentence repeated across the texts of one life area.
#include "content/catalogue.h"
#include "content/general.h"
#include "content/infotexts.h"
#include "content/lifearea.h"
#include "content/menus.h"
#include "content/printed.h"
#include "content/spreads.h"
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
    for (const content::InfoText &info : content::infoTexts())
        for (std::string_view item : info.items)
            add(QStringLiteral("information window %1 %2")
                    .arg(QString::fromLatin1(info.window.data(), qsizetype(info.window.size())),
                         QString::fromLatin1(info.label.data(), qsizetype(info.label.size()))),
                item);
    for (const content::MenuRow &row : content::mainMenu())
        add(QStringLiteral("menu entry"), row.caption);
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
};

QTEST_GUILESS_MAIN(TestContentStyle)
#include "test_content_style.moc"
