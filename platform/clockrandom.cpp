#include "platform/clockrandom.h"

#include <QTime>
#include <cstring>

namespace {
uint64_t splitmix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
} // namespace

SystemClockRandom::SystemClockRandom() : m_state(0x853C49E6748FEA9Bull) {}

float SystemClockRandom::secondsSinceMidnight() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0f;
}

void SystemClockRandom::seed(float value) {
    // The seed is folded into the running state, never replacing it: the same
    // clock value twice in a row yields a fresh value, not a repeat.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    m_state = splitmix(m_state ^ (uint64_t(bits) << 17) ^ bits);
}

QDateTime ClockRandom::now() const {
    const QDateTime t = QDateTime::currentDateTime();
    return t.addMSecs(-t.time().msec());
}

QDateTime FixedClockRandom::now() const {
    return QDateTime(QDate(2026, 12, 14), QTime(0, 0).addSecs(int(m_seconds)));
}

float SystemClockRandom::next() {
    m_state = splitmix(m_state);
    // 24 random bits give every float in [0, 1) on a 2^-24 grid; never 1.0.
    return static_cast<float>(m_state >> 40) / 16777216.0f;
}
