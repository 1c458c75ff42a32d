#include "tools/content-export/contentexport.h"

#include "content/catalogue.h"
#include "content/lifearea.h"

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
        if (!rows.isEmpty())
            tables[QString::number(card)] = rows;
    }
    return tables;
}

QJsonDocument contentDocument() {
    QJsonObject root;
    root["catalogue"] = catalogueJson();
    root["lifeArea"] = lifeAreaJson();
    return QJsonDocument(root);
}

} // namespace contentexport
