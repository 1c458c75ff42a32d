#pragma once
// Builds the JSON document that content-export prints: every built-in text
// table, each text exactly as stored (blanks included). Texts not yet written
// (empty) are left out.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace contentexport {

// [{"index", "numberName", "title", "positive", "reversed", "picture"}, ...] for cards 1..78.
QJsonArray catalogueJson();

// {"<card>": [{"key", "upright", "reversed"}, ...], ...} for the Major Arcana;
// a row with neither text written, and a card with no row, are left out.
QJsonObject lifeAreaJson();

// {"<card>": text, ...} for the general interpretations written so far.
QJsonObject generalJson();
// [{"code", "caption", "positions": [{"position", "heading", "house" | "dealtHouseOf"}]}]
QJsonArray headingsJson();
// {"catalogue": ..., "lifeArea": ..., "general": ..., "headings": ...}
QJsonDocument contentDocument();

} // namespace contentexport
