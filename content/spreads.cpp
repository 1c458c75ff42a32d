#include "content/spreads.h"

#include <array>

namespace content {

namespace {
// clang-format off
constexpr std::array<Spread, 11> kSpreads = {{
    {1, "Star_Spread", "Star Spread", 3, 5,
     {{4792, 6010}, {5637, 1423}, {6603, 6010}, {3343, 3647}, {7811, 3647}}},
    {2, "Celtic_Cross", "Celtic Cross", 4, 10,
     {{4792, 3891}, {4792, 5003}, {4792, 2779}, {4792, 6115}, {6000, 4447}, {3464, 4447},
      {7207, 6115}, {7207, 5003}, {7207, 3891}, {7207, 2779}}},
    {3, "Question_Answers", "Questions /Answers", 8, 7,
     {{5637, 2640}, {4430, 4447}, {6845, 4447}, {3705, 6254}, {5034, 6254}, {6241, 6254},
      {7449, 6254}}},
    {4, "Daily_Horoscope", "Daily Horoscope", 6, 1, {{5637, 4586}}},
    {5, "ThreePPF", "3 Card Past, Present, Future", 11, 3,
     {{4188, 4447}, {5637, 4447}, {7086, 4447}}},
    {6, "Zodiac_Spread", "Zodiac Spread", 13, 13,
     {{3464, 4447}, {3464, 6393}, {4551, 6393}, {5637, 6393}, {6724, 6393}, {7811, 6393},
      {7811, 4447}, {7811, 2501}, {6724, 2501}, {5637, 2501}, {4551, 2501}, {3464, 2501},
      {5637, 4447}}},
    {7, "Planetary_Spread", "Planetary Spread", 9, 8,
     {{3464, 4447}, {3464, 6393}, {5637, 6393}, {7690, 6393}, {7690, 4447}, {7690, 2501},
      {5637, 2501}, {3464, 2501}}},
    {8, "French_Cross", "French Cross", 5, 5,
     {{5637, 4447}, {5637, 2779}, {5637, 6115}, {6845, 4447}, {4430, 4447}}},
    {9, "Consequences_Spread", "Consequesnces Spread", 10, 7,
     {{5637, 4447}, {5637, 2501}, {4188, 2501}, {7086, 2501}, {4188, 6254}, {5637, 6254},
      {7086, 6254}}},
    {10, "Weekly_Horoscope", "Weekly Horoscope", 7, 7,
     {{4188, 2501}, {5637, 2501}, {7084, 2501}, {5637, 4447}, {4188, 6254}, {5637, 6254},
      {7086, 6254}}},
    {11, "NinePPF", "9 Card Past, Present, Future", 12, 9,
     {{4188, 2501}, {5637, 2501}, {7086, 2501}, {4188, 4447}, {5637, 4447}, {7086, 4447},
      {4188, 6254}, {5637, 6254}, {7086, 6254}}},
}};
// clang-format on
} // namespace

std::span<const Spread> spreads() { return kSpreads; }

const Spread *spreadByCode(int code)
{
    return code >= 1 && code <= 11 ? &kSpreads[code - 1] : nullptr;
}

const Spread *spreadByOption(int option)
{
    for (const Spread &s : kSpreads)
        if (s.option == option)
            return &s;
    return nullptr;
}

} // namespace content
