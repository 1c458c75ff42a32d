#pragma once
// Texts put together at compile time from the tables they speak of (the track
// list, the data files, the version), so that a row added to a table changes
// every text that lists it. A composed text has static storage and ends in a
// null character, like a literal.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace content {

// A text being written at compile time. It allocates nothing, so that every
// compiler the project builds with can run it in a constant expression;
// writing past its room stops the compilation.
class TextBuilder {
  public:
    constexpr TextBuilder &operator<<(std::string_view part) {
        for (char c : part)
            m_chars[m_size++] = c;
        return *this;
    }
    constexpr std::size_t size() const { return m_size; }
    constexpr std::string_view view() const { return {m_chars.data(), m_size}; }

  private:
    std::array<char, 2048> m_chars{};
    std::size_t m_size = 0;
};

template <TextBuilder (*Make)()> struct Composed {
    static constexpr std::size_t size = Make().size();
    static constexpr std::array<char, size + 1> chars = [] {
        const TextBuilder made = Make();
        std::array<char, size + 1> a{};
        std::copy(made.view().begin(), made.view().end(), a.begin());
        return a;
    }();
    static constexpr std::string_view text{chars.data(), size};
    // The text cut at its line breaks, as the items of an information label.
    static constexpr std::size_t lineCount =
        std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
    static constexpr std::array<std::string_view, lineCount> lines = [] {
        std::array<std::string_view, lineCount> a{};
        std::size_t from = 0;
        for (std::size_t i = 0; i < lineCount; ++i) {
            const std::size_t end = std::min(text.find('\n', from), text.size());
            a[i] = text.substr(from, end - from);
            from = end + 1;
        }
        return a;
    }();
};

// The text that Make writes, made once at compile time.
template <TextBuilder (*Make)()> inline constexpr std::string_view composed = Composed<Make>::text;

// A count as an English word, as the texts write small numbers; larger ones
// are left to the caller.
constexpr std::string_view countWord(std::size_t n) {
    constexpr std::string_view words[] = {
        "no",       "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    return n < std::size(words) ? words[n] : std::string_view("many");
}

} // namespace content
