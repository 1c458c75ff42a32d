#include "platform/openmptmodplug.h"

#include "platform/audiooutput.h"
#include "platform/datafile.h"

#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

// Modules of the program are a few hundred kilobytes; anything far larger is not one.
constexpr qint64 MaxModuleBytes = 64 * 1024 * 1024;

struct ModuleDeleter {
    void operator()(openmpt_module *m) const { openmpt_module_destroy(m); }
};
using Module = std::unique_ptr<openmpt_module, ModuleDeleter>;

bool equalsNoCase(const std::string &a, const char *b) {
    return std::equal(a.begin(), a.end(), b, b + std::char_traits<char>::length(b),
                      [](char x, char y) {
                          return std::tolower(static_cast<unsigned char>(x)) ==
                                 std::tolower(static_cast<unsigned char>(y));
                      });
}

bool loopRequested(const std::string &params) {
    std::vector<std::string> parts;
    std::string::size_type from = 0;
    for (;;) {
        const auto bar = params.find('|', from);
        parts.push_back(params.substr(from, bar - from));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    bool loop = false;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (equalsNoCase(parts[i], "loop"))
            loop = equalsNoCase(parts[i + 1], "true");
    }
    return loop;
}

Module loadModule(const std::string &file, bool loop) {
    const std::optional<QByteArray> bytes =
        datafile::readRegular(QFile::decodeName(file.c_str()), MaxModuleBytes);
    if (!bytes || bytes->isEmpty())
        return nullptr;
    // Silent log and ignored errors: a bad file gives silence, never a message.
    Module module(openmpt_module_create_from_memory2(
        bytes->constData(), std::size_t(bytes->size()), openmpt_log_func_silent, nullptr,
        openmpt_error_func_ignore, nullptr, nullptr, nullptr, nullptr));
    if (module)
        openmpt_module_set_repeat_count(module.get(), loop ? -1 : 0);
    return module;
}

} // namespace

class OpenMptModPlug::Player {
  public:
    explicit Player(bool loop) : m_loop(loop) {}
    // The stream goes first, so no render can touch the module being freed.
    ~Player() { m_stream.reset(); }

    bool load(const std::string &file) {
        Module module = loadModule(file, m_loop);
        const bool loaded = module != nullptr;
        {
            std::lock_guard lock(m_mutex);
            std::swap(m_module, module);
        }
        return loaded; // the old module is freed here, outside the lock
    }

    bool play(AudioOutput &output) {
        if (!m_stream)
            m_stream = output.open(
                [this](float *out, std::size_t frames, int rate) { render(out, frames, rate); });
        return m_stream && m_stream->start();
    }

    void stop() { m_stream.reset(); }

  private:
    // Audio thread. The lock is held for one render only; the GUI thread takes
    // it just to swap the module pointer.
    void render(float *out, std::size_t frames, int rate) {
        std::size_t done = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_module)
                done =
                    openmpt_module_read_interleaved_float_stereo(m_module.get(), rate, frames, out);
        }
        std::fill(out + 2 * done, out + 2 * frames, 0.0f);
    }

    const bool m_loop;
    std::mutex m_mutex;
    Module m_module;
    std::unique_ptr<AudioStream> m_stream;
};

OpenMptModPlug::OpenMptModPlug(AudioOutput &output) : m_output(output) {}

OpenMptModPlug::~OpenMptModPlug() = default;

OpenMptModPlug::Player *OpenMptModPlug::find(std::int32_t handle) const {
    const auto it = m_players.find(handle);
    return it == m_players.end() ? nullptr : it->second.get();
}

std::int32_t OpenMptModPlug::ModPlug_CreateEx(const std::string &params) {
    std::int32_t handle = m_nextHandle;
    while (m_players.count(handle))
        handle = handle == INT32_MAX ? 1 : handle + 1;
    m_nextHandle = handle == INT32_MAX ? 1 : handle + 1;
    m_players[handle] = std::make_unique<Player>(loopRequested(params));
    return handle;
}

std::int32_t OpenMptModPlug::ModPlug_SetWindow(std::int32_t player, std::intptr_t) {
    // Decoding and output run on the audio callback, so the player needs no
    // window to drive it: the handle is accepted and not kept.
    return find(player) ? 1 : 0;
}

std::int16_t OpenMptModPlug::ModPlug_Load(std::int32_t player, const std::string &file) {
    Player *p = find(player);
    return p && p->load(file) ? 1 : 0;
}

std::int32_t OpenMptModPlug::ModPlug_Play(std::int32_t player) {
    Player *p = find(player);
    return p && p->play(m_output) ? 1 : 0;
}

std::int32_t OpenMptModPlug::ModPlug_Stop(std::int32_t player) {
    Player *p = find(player);
    if (!p)
        return 0;
    p->stop();
    return 1;
}

std::int32_t OpenMptModPlug::ModPlug_Destroy(std::int32_t player) {
    return m_players.erase(player) ? 1 : 0;
}
