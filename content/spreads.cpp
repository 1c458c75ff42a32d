// The spreads: one record each with its code, menu entry, hidden option
// button, place in the "Card Spreads" menu, the heading of each position with
// the life-area key it hands to the interpretation, the printed title line, and
// the place of each position's tile in the main window's table units.
#include "content/spreads.h"

#include <array>

namespace content {

namespace {
// Builds a position whose key comes from the deal: fixedHouse stays 0 and k says which drawn key
// it takes, so dealt("FACTORS TO CONSIDER:", 3) yields {text, 0, 3}.
constexpr Heading dealt(std::string_view t, int k) {
    return {t, 0, k};
}
// Builds a position with a set life-area key: dealtHouse stays 0, so fixed("THE HOME:", 4) yields
// {"THE HOME:", 4, 0}. Each call in this table passes a nonzero key, so exactly one of the two
// fields is set.
constexpr Heading fixed(std::string_view t, int h) {
    return {t, h, 0};
}

// clang-format off
constexpr Heading kStar[] = {
    dealt("THE QUESTION IS CONTAINED IN THE FOLLOWING:", 1),
    dealt("THE REASON FOR ASKING THE QUESTION:", 2),
    dealt("FACTORS TO CONSIDER:", 3),
    dealt("SOLUTION OR ADVICE:", 4),
    dealt("THE RESULT OF YOUR PRESENT COURSE OF ACTION:", 5),
};
// Ten positions taking the deal's keys 1..10 in order. The heading order must match the order of
// the places in the Celtic Cross record, because places[n-1] belongs to heading n.
constexpr Heading kCeltic[] = {
    dealt("THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", 1),
    dealt("THE IMMEDIATE INFLUANCE ON THE SITUATION:", 2),
    dealt("THE EXPECTED RESULTS OF THE QUERENT:", 3),
    dealt("THE SOURCE OR ROOT OF THE PROBLEM:", 4),
    dealt("THE IMMEDIATE PAST EFFECTING THE SITUATION:", 5),
    dealt("THE IMMEDIATE FUTURE EFFECTING THE SITUATION:", 6),
    dealt("DESCRIPTION OF THE PRESENT SITUATION:", 7),
    dealt("EXTERNAL CIRCUMSTANCES EFFECTING THE SITUATION:", 8),
    dealt("THE QUERENT'S HOPES AND FEARS:", 9),
    dealt("THE FINAL RESULT OF THE SITUATION:", 10),
};
// Seven positions, so the Questions /Answers record lists seven places and the rest of its array
// stays zero.
constexpr Heading kQuestions[] = {
    dealt("THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", 1),
    dealt("THE REASON FOR ASKING THE QUESTION:", 2),
    dealt("THE ROOT OF THE PROBLEM:", 3),
    dealt("FACTORS TO CONSIDER:", 4),
    dealt("ADVICE TO CONSIDER:", 5),
    dealt("SOMETHING TO THINK ABOUT:", 6),
    dealt("THE RESULT OF YOUR PRESENT COURSE OF ACTION:", 7),
};
// A single position: positions() is 1, and only places[0] of Daily Horoscope belongs to a heading.
constexpr Heading kDaily[] = {
    dealt("YOUR HOROSCOPE FOR THE DAY:", 1),
};
// Three positions with keys 1..3. kNine reuses two of these texts, and one of its copies has no
// colon.
constexpr Heading kThree[] = {
    dealt("THE DOMINATE BASIC CONDITIONS OF THE PAST:", 1),
    dealt("AN ILLUSTRATION OF THE PRESENT:", 2),
    dealt("THE RESULT OF YOUR PRESENT ACTION:", 3),
};
// Thirteen fixed keys, 1..13 in order, which is exactly kMaxPositions. Position 13 takes key 13,
// the overview row of each card's life-area table.
constexpr Heading kZodiac[] = {
    fixed("EGO, INITIATIVE, PHYSICAL APPEARANCE, TEMPERAMENT:", 1),
    fixed("INCOME, FINANCE, PROSPECT, MONEY, POSSESSION, SECURITY:", 2),
    fixed("BUSINESS, COMMUNICATION, NEIGHBORS, PERCEPTION, POWER:", 3),
    fixed("ENVIRONMENT, FAMILY, HOME, LATTER LIFE, PARENTS:", 4),
    fixed("AMUSEMENT, CHILDREN, CREATIVE EXPRESSION, RECREATION:", 5),
    fixed("ANIMALS, HEALTH, WORK, WORRY, SOCIAL SERVICES:", 6),
    fixed("DIVORCE, FRIENDS, MARRAGE, PARTNERSHIPS:", 7),
    fixed("JOINT FINANCES, LEGACIES, REGENERATIONS, TRANSITIONS:", 8),
    fixed("BELIEF, INTELLECT, JOURNEYS, LAW, PROTECTION, SOCIETY:", 9),
    fixed("ACHIEVEMENTS, CAREER, HONOR, SOCIAL STATUS, AUTHORITY:", 10),
    fixed("CHARITY, FRIENDS, GROUP ACTIVITIES, HOBBIES, HOPES:", 11),
    fixed("BETRAYALS ENEMIES, RESTRICTIONS, SECRETS, TREACHERY:", 12),
    fixed("THE COMPREHENSIVE OVERVIEW OF THIS READING:", 13),
};
// Fixed keys that do not follow position order, and key 12 appears twice, at positions 5 and 7.
// Each position looks up its own key, so a repeat only gives two positions the same row.
constexpr Heading kPlanetary[] = {
    fixed("THE HOME:", 4),
    fixed("BUSINESS VENTURES:", 3),
    fixed("LOVE AND RELATIONSHIPS:", 7),
    fixed("FAME AND ACHIEVEMENT:", 10),
    fixed("EMNITY OR ADVERSITY:", 12),
    fixed("EXPANSION OR ACQUISITIONS:", 2),
    fixed("RESTRICTIONS OR DELIBERATIONS:", 12),
    fixed("COMPREHENSIVE OVERVIEW:", 8),
};
// Dealt keys are 1, 11, 3, 4, 5: position 2 takes the deal's key 11, not 2.
constexpr Heading kFrench[] = {
    dealt("PERSONAL THINGS HAPPENING NOW:", 1),
    dealt("YOUR HOPES AND DREAMS:", 11),
    dealt("YOUR STRENGTH AND SECURITY:", 3),
    dealt("YOUR SUPPORT OR OPPOSITION:", 4),
    dealt("THE FUTURE THAT WILL SURPRISE YOU:", 5),
};
// Seven positions with dealt keys 1..7, like kQuestions but with their own texts.
constexpr Heading kConsequences[] = {
    dealt("THE CONCERNS OF THE QUESTIONER:", 1),
    dealt("THE CAUSE OR ROOT OF THE PROBLEM:", 2),
    dealt("PAST INFLUANCES ON THE PROBLEM:", 3),
    dealt("FUTURE INFLUANCES REGARDING THE PROBLEM:", 4),
    dealt("SUGGESTION OR ADVICE:", 5),
    dealt("OUTSIDE INFLUANCES ON THE PROBLEM:", 6),
    dealt("THE FINAL OUTCOME OR CONSEQUENCE:", 7),
};
// One position per day, and day n takes the deal's key n.
constexpr Heading kWeekly[] = {
    dealt("HOROSCOPE FOR THE FIRST DAY:", 1),
    dealt("HOROSCOPE FOR THE SECOND DAY:", 2),
    dealt("HOROSCOPE FOR THE THIRD DAY:", 3),
    dealt("HOROSCOPE FOR THE FOURTH DAY:", 4),
    dealt("HOROSCOPE FOR THE FIFTH DAY:", 5),
    dealt("HOROSCOPE FOR THE SIXTH DAY:", 6),
    dealt("HOROSCOPE FOR THE SEVENTH DAY:", 7),
};
// Nine positions with dealt keys 1..9, laid out in the record as a three-by-three grid.
constexpr Heading kNine[] = {
    dealt("THE DOMINATE BASIC CONDITIONS OF THE PAST", 1),
    dealt("ONE FORCE DOMINATING THE PAST:", 2),
    dealt("THE OPPOSING FORCE IN THE PAST:", 3),
    dealt("AN ILLUSTRATION OF THE PRESENT:", 4),
    dealt("THE PRESENT DIRECTION THAT IS HEADED:", 5),
    dealt("THE IMMEDIATE FUTURE:", 6),
    dealt("CONDITIONS THAT WILL DOMINATE THE FUTURE:", 7),
    dealt("INFLUANCES IN THE FUTURE:", 8),
    dealt("THE RESULT OF YOUR PRESENT ACTION:", 9),
};

// Codes run 1..11 in array order. menuPlace is a separate order, 1..11 with no repeats: Questions
// /Answers, code 3, sits at place 6 of the menu. Each places array lists one {x, y} per heading in
// heading order, and elements past the listed ones are value-initialised to {0, 0}. Adding a
// spread means raising the array size and giving it a new code and menu place.
constexpr std::array<Spread, 11> kSpreads = {{
    {1, "Star_Spread", "Star Spread", 1, kStar,
     "A Question and Answer or a Horoscope using the Star Spread",
     {{{4792, 6010},
      {5637, 1423},
      {6603, 6010},
      {3343, 3647},
      {7811, 3647}}}},
    {2, "Celtic_Cross", "Celtic Cross", 2, kCeltic,
     "A Question and Answer or a Horoscope using the Celtic Cross Spread",
     {{{4792, 3891},
      {4792, 5003},
      {4792, 2779},
      {4792, 6115},
      {6000, 4447},
      {3464, 4447},
      {7207, 6115},
      {7207, 5003},
      {7207, 3891},
      {7207, 2779}}}},
    {3, "Question_Answers", "Questions /Answers", 6, kQuestions,
     "A Question asked and Answered using the Question and Answer Spread",
     {{{5637, 2640},
      {4430, 4447},
      {6845, 4447},
      {3705, 6254},
      {5034, 6254},
      {6241, 6254},
      {7449, 6254}}}},
    {4, "Daily_Horoscope", "Daily Horoscope", 4, kDaily,
     "Your Daily Horoscope",
     {{{5637, 4586}}}},
    {5, "ThreePPF", "3 Card Past, Present, Future", 9, kThree,
     "A Question and Answer or a Horoscope using the 3 Card Past, Present Future Spread",
     {{{4188, 4447},
      {5637, 4447},
      {7086, 4447}}}},
    {6, "Zodiac_Spread", "Zodiac Spread", 11, kZodiac,
     "Your Horoscope for the given time using the Zodiac Spread",
     {{{3464, 4447},
      {3464, 6393},
      {4551, 6393},
      {5637, 6393},
      {6724, 6393},
      {7811, 6393},
      {7811, 4447},
      {7811, 2501},
      {6724, 2501},
      {5637, 2501},
      {4551, 2501},
      {3464, 2501},
      {5637, 4447}}}},
    {7, "Planetary_Spread", "Planetary Spread", 7, kPlanetary,
     "A Question and Answer or a Horoscope using the Planetary Spread",
     {{{3464, 4447},
      {3464, 6393},
      {5637, 6393},
      {7690, 6393},
      {7690, 4447},
      {7690, 2501},
      {5637, 2501},
      {3464, 2501}}}},
    {8, "French_Cross", "French Cross", 3, kFrench,
     "A Question and Answer or a Horoscope using the French Cross Spread",
     {{{5637, 4447},
      {5637, 2779},
      {5637, 6115},
      {6845, 4447},
      {4430, 4447}}}},
    {9, "Consequences_Spread", "Consequesnces Spread", 8, kConsequences,
     "A Question and Answer or a Horoscope using the Consequences Spread",
     {{{5637, 4447},
      {5637, 2501},
      {4188, 2501},
      {7086, 2501},
      {4188, 6254},
      {5637, 6254},
      {7086, 6254}}}},
    {10, "Weekly_Horoscope", "Weekly Horoscope", 5, kWeekly,
     "Your Weekly Horoscope",
     {{{4188, 2501},
      {5637, 2501},
      {7084, 2501},
      {5637, 4447},
      {4188, 6254},
      {5637, 6254},
      {7086, 6254}}}},
    {11, "NinePPF", "9 Card Past, Present, Future", 10, kNine,
     "A Question and Answer or a Horoscope using the 9 Card Past, Presnt, Future Spread",
     {{{4188, 2501},
      {5637, 2501},
      {7086, 2501},
      {4188, 4447},
      {5637, 4447},
      {7086, 4447},
      {4188, 6254},
      {5637, 6254},
      {7086, 6254}}}},
}};
// clang-format on
} // namespace

// The span views the static array, so a returned pointer into it stays valid for the whole run.
std::span<const Spread> spreads() {
    return kSpreads;
}

// A linear scan of the given table that returns the first record with a matching code. An unknown
// code, such as 12 in spreads(), gives nullptr.
const Spread *findSpread(std::span<const Spread> table, int code) {
    for (const Spread &s : table)
        if (s.code == code)
            return &s;
    return nullptr;
}

// Positions are 1-based. Because positions() never exceeds headings.size(), the index is always
// inside the span. For Daily Horoscope, heading(1) is &kDaily[0], while heading(0) and heading(2)
// give nullptr.
const Heading *Spread::heading(int position) const {
    return position >= 1 && position <= positions() ? &headings[position - 1] : nullptr;
}

} // namespace content
