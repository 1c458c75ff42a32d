#include "reading/readingsummary.h"

#include <algorithm>

namespace reading {

namespace {
using content::SummaryKey;

// Suits are weighed for what is missing only in spreads of this many cards or
// more: in fewer, most suits are absent by plain arithmetic.
constexpr int kCardsToWeighMissingSuits = 5;
// A number speaks when this many cards share it.
constexpr int kRepeatedNumber = 3;

SummaryKey majorShare(const SpreadCounts &c) {
    if (!c.fullDeck)
        return SummaryKey::MajorOnlyDeck;
    if (c.majors == 0)
        return SummaryKey::MajorNone;
    if (c.majors == c.cards)
        return SummaryKey::MajorAll;
    // A 78-card deck is a little over a quarter Major Arcana: under a quarter
    // is a small share, over half a large one.
    if (4 * c.majors < c.cards)
        return SummaryKey::MajorFew;
    if (2 * c.majors > c.cards)
        return SummaryKey::MajorMany;
    return SummaryKey::MajorUsual;
}

SummaryKey courtShare(const SpreadCounts &c) {
    if (c.courts == 0)
        return SummaryKey::CourtsNone;
    // 16 of the 78 cards are court cards, about one in five: three or more
    // that are also over a quarter of the spread are many.
    if (c.courts >= 3 && 4 * c.courts > c.cards)
        return SummaryKey::CourtsMany;
    return SummaryKey::CourtsSome;
}

SummaryKey reversedShare(const SpreadCounts &c) {
    if (!c.reversals)
        return SummaryKey::ReversalsOff;
    if (c.reversed == 0)
        return SummaryKey::ReversedNone;
    if (c.reversed == c.cards)
        return SummaryKey::ReversedAll;
    if (2 * c.reversed > c.cards)
        return SummaryKey::ReversedMost;
    return SummaryKey::ReversedSome;
}
} // namespace

SpreadCounts countSpread(const ReadingState &state, int positions, Deck dealtFrom, bool reversals) {
    SpreadCounts c;
    c.fullDeck = dealtFrom == Deck::FullDeck;
    c.reversals = reversals;
    positions = std::clamp(positions, 0, int(state.PositionCard.size()) - 1);
    for (int n = 1; n <= positions; ++n) {
        const int card = state.PositionCard[n];
        if (card < 1 || card > content::kCardCount)
            continue;
        ++c.cards;
        c.reversed += state.PositionOrientation[n] == 2;
        if (card <= content::kMajorCount) {
            ++c.majors;
            continue;
        }
        ++c.suits[content::minorSuit(card)];
        if (const int number = content::pipNumber(card))
            ++c.numbers[number];
        else
            ++c.courts;
    }
    return c;
}

std::string fillCounts(std::string_view text, int count, int cards) {
    std::string out(text);
    for (const auto &[mark, value] : {std::pair{std::string_view("{count}"), count},
                                      std::pair{std::string_view("{cards}"), cards}})
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at))
            out.replace(at, mark.size(), std::to_string(value));
    return out;
}

std::vector<std::vector<SummaryLine>> summaryLines(const SpreadCounts &c) {
    std::vector<std::vector<SummaryLine>> groups;
    auto line = [&c](SummaryKey key, int index, int count) {
        return SummaryLine{key, index,
                           fillCounts(content::summaryText(key, index), count, c.cards)};
    };

    groups.push_back({line(majorShare(c), 0, c.majors)});

    if (c.fullDeck) {
        std::vector<SummaryLine> suits;
        for (int s = 0; s < content::kSuitCount; ++s)
            suits.push_back(line(SummaryKey::SuitCount, s, c.suits[s]));
        const int minors = c.cards - c.majors;
        const auto top = std::max_element(c.suits.begin(), c.suits.end());
        const bool alone = std::count(c.suits.begin(), c.suits.end(), *top) == 1;
        if (alone && *top >= 2)
            suits.push_back(line(SummaryKey::SuitLeads, int(top - c.suits.begin()), *top));
        else if (minors >= 2)
            suits.push_back(line(SummaryKey::NoSuitLeads, 0, 0));
        if (minors > 0 && c.cards >= kCardsToWeighMissingSuits)
            for (int s = 0; s < content::kSuitCount; ++s)
                if (c.suits[s] == 0)
                    suits.push_back(line(SummaryKey::SuitMissing, s, 0));
        groups.push_back(std::move(suits));

        groups.push_back({line(courtShare(c), 0, c.courts)});

        std::vector<SummaryLine> numbers;
        for (int n = 1; n <= 10; ++n)
            if (c.numbers[n] >= kRepeatedNumber)
                numbers.push_back(line(SummaryKey::NumberRepeats, n, c.numbers[n]));
        if (!numbers.empty())
            groups.push_back(std::move(numbers));
    }

    groups.push_back({line(reversedShare(c), 0, c.reversed)});
    return groups;
}

} // namespace reading
