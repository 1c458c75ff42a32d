#pragma once
// Effect commands as ProTracker numbers them, which XM keeps unchanged.
#include "song.h"

#include <algorithm>

namespace compose {

// The ProTracker effect command and parameter of a cell; MOD and XM share them.
inline void protrackerEffect(const Cell &c, int &fx, int &param) {
    fx = 0;
    param = c.param;
    switch (c.effect) {
    case Fx::None:
        param = 0;
        break;
    case Fx::SetSpeed:
        fx = 0xF;
        param = std::clamp<int>(c.param, 1, 31);
        break;
    case Fx::SetTempo:
        fx = 0xF;
        param = std::max<int>(c.param, 32);
        break;
    case Fx::PositionJump:
        fx = 0xB;
        break;
    case Fx::PatternBreak:
        fx = 0xD;
        param = (c.param / 10) * 16 + c.param % 10;
        break;
    case Fx::VolumeSlide:
        fx = 0xA;
        break;
    case Fx::Vibrato:
        fx = 0x4;
        break;
    case Fx::SetPanning:
        fx = 0x8;
        break;
    case Fx::NoteDelay:
        fx = 0xE;
        param = 0xD0 | (c.param & 0x0F);
        break;
    }
}

} // namespace compose
