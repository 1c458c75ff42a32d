#pragma once
// The module player plug-in: six calls by player handle, made on the GUI
// thread only. Playback runs in the background once started. The program keeps
// none of the results except the handle; tests put a fake in its place.
#include <cstdint>
#include <string>

class ModPlug {
  public:
    virtual ~ModPlug() = default;
    // params: "key|value" pairs joined by '|'; "loop|True" repeats the module
    // without end. Returns a new idle player, never 0 for a real player.
    virtual std::int32_t ModPlug_CreateEx(const std::string &params) = 0;
    // window: a native window handle the player may use.
    virtual std::int32_t ModPlug_SetWindow(std::int32_t player, std::intptr_t window) = 0;
    // file: a module file name, opened as given (a bare name in the working folder).
    // A missing or unreadable file leaves the player silent.
    virtual std::int16_t ModPlug_Load(std::int32_t player, const std::string &file) = 0;
    virtual std::int32_t ModPlug_Play(std::int32_t player) = 0;
    virtual std::int32_t ModPlug_Stop(std::int32_t player) = 0;
    // Stops and releases the player; its handle is never valid again.
    virtual std::int32_t ModPlug_Destroy(std::int32_t player) = 0;
};

// A plug-in that plays nothing: for tools that show the windows without sound.
class SilentModPlug : public ModPlug {
  public:
    std::int32_t ModPlug_CreateEx(const std::string &) override { return ++m_last; }
    std::int32_t ModPlug_SetWindow(std::int32_t, std::intptr_t) override { return 1; }
    std::int16_t ModPlug_Load(std::int32_t, const std::string &) override { return 1; }
    std::int32_t ModPlug_Play(std::int32_t) override { return 1; }
    std::int32_t ModPlug_Stop(std::int32_t) override { return 1; }
    std::int32_t ModPlug_Destroy(std::int32_t) override { return 1; }

  private:
    std::int32_t m_last = 0;
};
