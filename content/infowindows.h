#pragma once
// The information windows, one record each: the window's name, the menu entry
// that opens it, its size and its texts, stored exactly as shown. The reading
// summary shares their look and has a record too; its owner writes its body.
// A label's text is a list of items; each item starts on a new line.
#include "content/windowid.h"

#include <span>
#include <string_view>

namespace content {

enum class InfoColour { Red, LightOrange };

struct InfoLabel {
    std::string_view name;        // Label1, Label2, ...
    int left, top, width, height; // twips, inside the client area
    InfoColour colour;
    double points; // bold MS Sans Serif
    bool centred;
    std::span<const std::string_view> items; // empty where the owner writes it
};

struct InfoWindowRecord {
    WindowId id;
    std::string_view name; // the window's name: FAQ, GD4, Form21, ...
    // The menu entry: the top-level menu it sits in, where the menu table
    // has an InfoWindows row, its name, caption and shortcut. No menu: opened
    // by a command of its own.
    std::string_view menu, menuName, caption, keys;
    int width, height; // client area, twips
    std::span<const InfoLabel> labels;
    bool fixedTexts = true; // false: the window's owner writes its body
};

// Every information window, in the order of their menu entries.
std::span<const InfoWindowRecord> infoWindows();
// The record of a window, or null for a name that is none of them.
const InfoWindowRecord *infoWindow(std::string_view name);
// The record of a window, or null for an id that is not an information window.
const InfoWindowRecord *infoWindow(WindowId id);

} // namespace content
