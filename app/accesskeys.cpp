/*
 * Works in two sweeps. The first gathers the keys that captions already mark with '&'. The second
 * picks and marks a key for each remaining caption in order, so an earlier caption wins a
 * contested letter.
 */
#include "app/accesskeys.h"

#include <QSet>

QStringList withAccessKeys(const QStringList &captions) {
    QSet<QChar> taken;
    for (const QString &text : captions) {
        const qsizetype at = text.indexOf('&');
        if (at >= 0 && at + 1 < text.size())
            taken.insert(text[at + 1].toLower());
    }
    QStringList result;
    for (QString text : captions) {
        qsizetype pick = -1;
        // Pass 0 wants the first character of a word, pass 1 any untaken one, and pass 2 any at
        // all. For example, after "Open", "Options" gets "O&ptions" in pass 1.
        for (int pass = 0; pass < 3 && pick < 0 && !text.contains('&'); ++pass) {
            const bool wordStart = pass == 0, shared = pass == 2;
            for (qsizetype i = 0; i < text.size() && pick < 0; ++i) {
                const QChar c = text[i];
                if (c.isLetterOrNumber() && (shared || !taken.contains(c.toLower())) &&
                    (!wordStart || i == 0 || text[i - 1].isSpace()))
                    pick = i;
            }
        }
        if (pick >= 0) {
            taken.insert(text[pick].toLower());
            text.insert(pick, '&');
        }
        result << text;
    }
    return result;
}
