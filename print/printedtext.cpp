/*
 * Turns a card's stored texts into the lines that get printed. The number-name, title and
 * attributes come from the card catalogue. Attribute and interpretation texts first receive the
 * matching printed wordings and are then broken to a fixed character width by breakLines.
 * headerLines puts the header pieces in print order, and interpretationLines takes the text the
 * reading logic picks for the state's current card, house and orientation. No state is kept
 * between calls.
 */
#include "print/printedtext.h"

#include "content/catalogue.h"
#include "reading/interpretation.h"

#include <algorithm>

namespace print {

namespace {
// Characters in UTF-8 text: every byte that does not continue a sequence.
size_t characters(std::string_view s) {
    // Counting only bytes that do not continue a sequence counts code points, so a two-byte "é"
    // adds one to the width.
    return size_t(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

std::vector<std::string> breakLines(std::string_view text, int width) {
    std::vector<std::string> lines;
    // Text made only of blanks, or empty text, gives no lines at all; otherwise both ends are
    // trimmed, so every later word search finds a word.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return lines;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    std::string line;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t wordStart = text.find_first_not_of(' ', pos);
        const size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        // The gap is the run of blanks before the word; it is kept whole when the word joins the
        // line and dropped when the word starts a new one.
        const std::string_view gap = text.substr(pos, wordStart - pos);
        const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        // The first word of a line is taken whatever its length, which is how an over-long word
        // stands alone.
        if (line.empty()) {
            line = word;
        } else if (characters(line) + gap.size() + characters(word) <= size_t(width)) {
            line.append(gap).append(word);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
        pos = wordEnd;
    }
    lines.push_back(std::move(line));
    return lines;
}

std::string applyWordings(std::string_view text, int card, content::PrintedSource source,
                          int orientation, int house) {
    std::string out(text);
    const bool upright = orientation == 1;
    for (const content::PrintedWording &w : content::printedWordings()) {
        if (w.card != card || w.source != source)
            continue;
        // A wording with orientation 0 applies to both orientations; any other value must agree
        // with upright or reversed.
        if (w.orientation != 0 && (w.orientation == 1) != upright)
            continue;
        // A wording with house 0 applies in every life area.
        if (w.house != 0 && w.house != house)
            continue;
        // Only the first occurrence of `from` is replaced, and wordings apply in table order, so a
        // later wording sees the text that earlier ones produced.
        const size_t at = out.find(w.from);
        if (at != std::string::npos)
            out.replace(at, w.from.size(), w.to);
    }
    return out;
}

std::string printedNumberName(int card) {
    const content::CardEntry *e = content::cardEntry(card);
    if (!e)
        return {};
    std::string s(e->numberName);
    // Example: "1 - The Magician" becomes "1  The Magician"; only the first " - " changes.
    const size_t dash = s.find(" - ");
    if (dash != std::string::npos)
        s.replace(dash, 3, "  ");
    return s;
}

std::vector<std::string> printedTitleLines(int card) {
    const content::CardEntry *e = content::cardEntry(card);
    if (!e)
        return {};
    // A split title from the printed-title table takes the place of the one-line title.
    if (const content::PrintedTitle *t = content::printedTitle(card))
        return {std::string(t->first), std::string(t->second)};
    return {std::string(e->title)};
}

std::vector<std::string> printedAttributeLines(int card, int orientation) {
    const content::CardEntry *e = content::cardEntry(card);
    if (!e)
        return {};
    const std::string_view source = orientation == 1 ? e->positive : e->reversed;
    std::string text;
    if (card <= content::kMajorCount) {
        // The keyword lists of the Major Arcana print without their commas.
        for (size_t i = 0; i < source.size(); ++i) {
            if (source[i] != ',') {
                text += source[i];
                continue;
            }
            text += ' ';
            if (i + 1 < source.size() && source[i + 1] == ' ')
                ++i;
        }
    } else {
        text = source;
    }
    return breakLines(applyWordings(text, card, content::PrintedSource::Attributes, orientation),
                      kAttributeWidth);
}

std::vector<std::string> headerLines(int card, int orientation) {
    // The two blank lines open every header, even one for an unknown card.
    std::vector<std::string> lines{"", ""};
    if (!content::cardEntry(card))
        return lines;
    lines.push_back(printedNumberName(card));
    for (std::string &t : printedTitleLines(card))
        lines.push_back(std::move(t));
    lines.emplace_back();
    for (std::string &a : printedAttributeLines(card, orientation))
        lines.push_back(std::move(a));
    return lines;
}

std::vector<std::string> interpretationLines(const ReadingState &state) {
    const std::optional<std::string_view> text = reading::positionInterpretation(state);
    if (!text)
        return {};
    // The window's choice decides the text; the deck decides which table it came from.
    const auto source = state.deck == Deck::FullDeck ? content::PrintedSource::General
                                                     : content::PrintedSource::LifeArea;
    return breakLines(applyWordings(*text, state.CurrentCard, source, state.CurrentOrientation,
                                    state.CurrentHouse),
                      kInterpretationWidth);
}

} // namespace print
