// Byte-buffer helpers for the module writers.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace compose {

class Bytes {
  public:
    void u8(int v) { m_data.push_back(static_cast<std::uint8_t>(v)); }
    void le16(int v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void le32(std::uint32_t v) {
        le16(static_cast<int>(v & 0xFFFF));
        le16(static_cast<int>(v >> 16));
    }
    void be16(int v) {
        u8((v >> 8) & 0xFF);
        u8(v & 0xFF);
    }
    // Fixed-width text field, padded with `pad` (truncated when too long).
    void text(const std::string &s, size_t width, char pad = '\0') {
        for (size_t i = 0; i < width; ++i)
            u8(i < s.size() ? s[i] : pad);
    }
    void zeros(size_t n) { m_data.insert(m_data.end(), n, 0); }
    void append(const std::vector<std::uint8_t> &other) {
        m_data.insert(m_data.end(), other.begin(), other.end());
    }
    void put32(size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            m_data[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void put16(size_t at, int v) {
        m_data[at] = static_cast<std::uint8_t>(v & 0xFF);
        m_data[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    }
    size_t size() const { return m_data.size(); }
    std::vector<std::uint8_t> take() { return std::move(m_data); }

  private:
    std::vector<std::uint8_t> m_data;
};

inline int to8bit(std::int16_t v) {
    int r = (v + 128) >> 8;
    return r > 127 ? 127 : r;
}

// Semitones between a sample's own rate and the reference rate 8363 Hz at which
// MOD and XM play their middle note; used to tune samples of any rate.
inline double semitonesAbove8363(int rate) {
    return 12.0 * std::log2(rate / 8363.0);
}

} // namespace compose
