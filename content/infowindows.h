#pragma once
// The texts of the seven information windows (FAQ, history, problem analysis,
// program contents, installation, help, credits), stored exactly as shown.
// A label's text is a list of items; each item starts on a new line.
#include <span>
#include <string_view>

namespace content {

struct InfoText {
    std::string_view window; // FAQ, GD4, Form21, Form2, Form19, RHelp, GD2
    std::string_view label;  // Label1, Label2, ...
    std::span<const std::string_view> items;
};

// Every label of every information window, grouped by window.
std::span<const InfoText> infoTexts();
// The items of one label, or an empty list for an unknown window or label.
std::span<const std::string_view> infoText(std::string_view window, std::string_view label);

} // namespace content
