#pragma once
// The clock and the random generator behind one small interface, so tests can
// fix both. GUI thread only.
#include <QDateTime>

#include <cstdint>
#include <memory>

class ClockRandom {
  public:
    virtual ~ClockRandom() = default;
    // Seconds since local midnight.
    virtual float secondsSinceMidnight() const = 0;
    // Mixes a seed into the generator's state. Seeding again with the same value
    // continues the sequence instead of restarting it.
    virtual void seed(float value) = 0;
    // A uniform value in [0, 1).
    virtual float next() = 0;
    // The local date and time, to the second.
    virtual QDateTime now() const;
};

// The real clock with a xorshift-style generator whose state survives reseeding.
class SystemClockRandom : public ClockRandom {
  public:
    SystemClockRandom();
    float secondsSinceMidnight() const override;
    void seed(float value) override;
    float next() override;

  protected:
    uint64_t m_state;
};

// Same generator with a clock that only moves when told to.
class FixedClockRandom : public SystemClockRandom {
  public:
    explicit FixedClockRandom(float seconds = 0.0f) : m_seconds(seconds) {}
    float secondsSinceMidnight() const override { return m_seconds; }
    void setSeconds(float s) { m_seconds = s; }
    // 14 December 2026 at the clock's seconds since midnight.
    QDateTime now() const override;

  private:
    float m_seconds;
};
