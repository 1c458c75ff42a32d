#pragma once
// The module player on libopenmpt (MOD, XM, IT), writing to an AudioOutput.
// GUI thread only; the output's callback thread renders the module of a playing
// player. Owns its players; the output must outlive it. Unknown handles are
// ignored and the call returns 0.
#include "platform/modplug.h"

#include <map>
#include <memory>

class AudioOutput;
class AudioStream;

class OpenMptModPlug : public ModPlug {
  public:
    explicit OpenMptModPlug(AudioOutput &output);
    ~OpenMptModPlug() override;

    std::int32_t ModPlug_CreateEx(const std::string &params) override;
    std::int32_t ModPlug_SetWindow(std::int32_t player, std::intptr_t window) override;
    std::int16_t ModPlug_Load(std::int32_t player, const std::string &file) override;
    std::int32_t ModPlug_Play(std::int32_t player) override;
    std::int32_t ModPlug_Stop(std::int32_t player) override;
    std::int32_t ModPlug_Destroy(std::int32_t player) override;

    int playerCount() const { return static_cast<int>(m_players.size()); }

  private:
    class Player;
    Player *find(std::int32_t handle) const;

    AudioOutput &m_output;
    std::map<std::int32_t, std::unique_ptr<Player>> m_players;
    std::int32_t m_nextHandle = 1;
};
