/*
 * Turns the built-in text tables into Qt JSON values, one function per table, and contentDocument
 * joins the four results under fixed keys. Every text passes through text(), which reads the
 * stored bytes as Latin-1, so each byte becomes one character and nothing is trimmed.
 */
#include "tools/content-export/contentexport.h"

#include "content/catalogue.h"
#include "content/general.h"
#include "content/lifearea.h"
#include "content/spreads.h"

#include <string_view>

namespace contentexport {

namespace {

// The tables hold plain 8-bit text.
QString text(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

QJsonArray catalogueJson() {
    QJsonArray cards;
    // A card with no entry is skipped, so a card's array position matches its index only when
    // every earlier card exists.
    for (int i = 1; i <= content::kCardCount; ++i) {
        const content::CardEntry *e = content::cardEntry(i);
        if (!e)
            continue;
        QJsonObject card;
        card["index"] = i;
        card["numberName"] = text(e->numberName);
        card["title"] = text(e->title);
        card["positive"] = text(e->positive);
        card["reversed"] = text(e->reversed);
        card["picture"] = QString::fromStdString(content::pictureFileName(i));
        cards.append(card);
    }
    return cards;
}

QJsonObject lifeAreaJson() {
    QJsonObject tables;
    for (int card = 1; card <= content::kMajorCount; ++card) {
        QJsonArray rows;
        // Orientation 1 is upright and 2 is reversed. A row appears when either text is non-empty,
        // and an empty side is left out of the row rather than written as "".
        for (int key = 1; key <= 13; ++key) {
            std::string_view upright = content::lifeAreaText(card, key, 1);
            std::string_view reversed = content::lifeAreaText(card, key, 2);
            if (upright.empty() && reversed.empty())
                continue;
            QJsonObject row;
            row["key"] = key;
            if (!upright.empty())
                row["upright"] = text(upright);
            if (!reversed.empty())
                row["reversed"] = text(reversed);
            rows.append(row);
        }
        // A card with no rows is left out entirely. Keys are card numbers as strings, because JSON
        // object keys are text.
        if (!rows.isEmpty())
            tables[QString::number(card)] = rows;
    }
    return tables;
}

QJsonObject generalJson() {
    QJsonObject general;
    // Only non-empty general texts for cards 1..78 are exported.
    for (int card = 1; card <= 78; ++card)
        if (const std::string_view t = content::generalText(card); !t.empty())
            general[QString::number(card)] = text(t);
    return general;
}

QJsonArray headingsJson() {
    QJsonArray spreads;
    for (const content::Spread &s : content::spreads()) {
        QJsonArray positions;
        for (int n = 1; n <= s.positions(); ++n) {
            const content::Heading *h = s.heading(n);
            QJsonObject pos{{"position", n}, {"heading", text(h->text)}};
            // Each position has exactly one of "house" (a non-zero fixed house) or "dealtHouseOf".
            if (h->fixedHouse)
                pos["house"] = h->fixedHouse;
            else
                pos["dealtHouseOf"] = h->dealtHouse;
            positions.append(pos);
        }
        spreads.append(
            QJsonObject{{"code", s.code}, {"caption", text(s.caption)}, {"positions", positions}});
    }
    return spreads;
}

QJsonDocument contentDocument() {
    QJsonObject root;
    root["catalogue"] = catalogueJson();
    root["lifeArea"] = lifeAreaJson();
    root["general"] = generalJson();
    root["headings"] = headingsJson();
    return QJsonDocument(root);
}

} // namespace contentexport
