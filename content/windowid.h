#pragma once
// The program's windows by a stable id, and the order in which the exit
// sequence closes them.
namespace content {

enum class WindowId {
    Backdrop,    // Form88
    TitleScreen, // Corvan1
    MainWindow,  // Form99
    CardWindow,  // Form5
    Summary,     // the Reading Summary
    FAQ,
    Form19, // Program Installation
    Form2,  // Program Contents
    Form21, // Problem Analysis
    GD2,    // Credits
    GD4,    // Program History
    RHelp,  // Program Help Text
};

// The windows the exit sequence closes, in its order; one that is not open is
// skipped. The backdrop is not among them: it goes with the end of the program.
inline constexpr WindowId kExitOrder[] = {
    WindowId::FAQ,        WindowId::Form19,     WindowId::Form2,       WindowId::Form21,
    WindowId::CardWindow, WindowId::MainWindow, WindowId::GD2,         WindowId::GD4,
    WindowId::RHelp,      WindowId::Summary,    WindowId::TitleScreen,
};

} // namespace content
