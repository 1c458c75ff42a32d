/*
 * Captures the session's last dealt reading into a ReadingRecord by opening every position the way
 * the card window does. It also formats a record as plain text to copy. Once built, the record
 * does not depend on the session, and copyText works from the record alone.
 */
#include "print/readingrecord.h"

#include "content/uitext.h"

#include <QLocale>
#include <QRegularExpression>

namespace print {

namespace {
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Stored lines keep the blanks they are shown with; a kept line reads with one.
QString singleBlanks(std::string_view text) {
    // simplified trims both ends and turns every whitespace run, line breaks included, into one
    // blank.
    return qs(text).simplified();
}
} // namespace

ReadingRecord readingRecord(reading::ReadingSession &session) {
    ReadingRecord record;
    // Without a reading the record keeps its defaults: empty title and question, MajorArcana deck,
    // no positions.
    if (!session.hasReading())
        return record;
    const reading::DealtReading &dealt = session.dealtReading();
    const content::Spread &spread = session.dealtSpread();
    record.title = qs(spread.caption);
    record.question = dealt.question;
    record.dealtAt = dealt.dealtAt;
    record.deck = dealt.deck;
    for (int n = 1; n <= spread.positions(); ++n) {
        // Opening a position also changes the session's current card state, so after the loop it
        // holds the last position.
        const reading::CardView view = session.openPosition(n);
        KeptPosition p;
        p.ordinal = n;
        p.meaning = singleBlanks(view.heading);
        if (p.meaning.endsWith(':'))
            p.meaning.chop(1);
        p.card = view.card;
        p.reversed = view.reversed;
        if (view.entry) {
            p.numberName = qs(view.entry->numberName);
            p.title = qs(view.entry->title);
            // The positive line goes first, and they swap for a reversed card, so the line that
            // applies always leads.
            p.attributes << singleBlanks(view.entry->positive)
                         << singleBlanks(view.entry->reversed);
            if (view.reversed)
                p.attributes.swapItemsAt(0, 1);
        }
        p.interpretation = qs(view.interpretation);
        // spread.places must hold at least positions() entries; n counts from 1, so it is shifted
        // down by one.
        p.place = spread.places[size_t(n - 1)];
        record.positions.push_back(std::move(p));
    }
    return record;
}

QString dealtAtText(const QDateTime &dealtAt) {
    const QLocale locale;
    return locale.toString(dealtAt.date(), QLocale::LongFormat) + ' ' +
           locale.toString(dealtAt.time(), QLocale::ShortFormat);
}

QString copyText(const ReadingRecord &record) {
    QStringList heading{record.title};
    // The question is reduced to one line with single blanks.
    if (!record.question.trimmed().isEmpty())
        heading << qs(content::kKeptQuestion).arg(record.question.simplified());
    heading << qs(content::kKeptDealtAt).arg(dealtAtText(record.dealtAt));
    QStringList blocks{heading.join('\n')};
    for (const KeptPosition &p : record.positions) {
        // The first arg fills the ordinal; the two-argument arg then fills the meaning and the
        // number-name in placeholder order.
        QString first = qs(content::kKeptPosition).arg(p.ordinal).arg(p.meaning, p.numberName);
        if (p.reversed)
            first += qs(content::kKeptReversed);
        QStringList lines{first};
        if (!p.interpretation.isEmpty())
            lines << p.interpretation;
        lines << p.attributes;
        blocks << lines.join('\n');
    }
    // Blocks are separated by one blank line, and the text ends with a line feed.
    return blocks.join("\n\n") + '\n';
}

} // namespace print
