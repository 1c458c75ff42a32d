#pragma once
// Test doubles shared by the reading, print and app tests: a generator that
// replays a scripted deal, a printer that records every call, and a music
// plug-in that records every call and plays nothing.
#include "platform/clockrandom.h"
#include "platform/lineprinter.h"
#include "platform/modplug.h"

#include <QStringList>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Replays a fixed list of draws, over and over; the clock stands still.
class ScriptedRandom : public ClockRandom {
  public:
    explicit ScriptedRandom(std::vector<float> draws) : m_draws(std::move(draws)) {}
    float secondsSinceMidnight() const override { return 0.0f; }
    void seed(float) override {}
    float next() override { return m_draws[m_next++ % m_draws.size()]; }
    // Replays these draws from the next one on.
    void replay(std::vector<float> draws) {
        m_draws = std::move(draws);
        m_next = 0;
    }

  private:
    std::vector<float> m_draws;
    size_t m_next = 0;
};

// The draws that make the deal lay out exactly these cards (from a deck of
// `deckSize`), life areas and orientations (1 upright, 2 reversed), in the
// order the deal draws them: 13 cards, 12 keys, 13 orientations.
inline std::vector<float> dealScript(const std::array<int, 13> &cards,
                                     const std::array<int, 12> &houses,
                                     const std::array<int, 13> &orientations, int deckSize) {
    std::vector<float> draws;
    auto value = [](int v, int k) { return (float(v) - 0.5f) / float(k); };
    for (int c : cards)
        draws.push_back(value(c, deckSize));
    for (int h : houses)
        draws.push_back(value(h, 12));
    for (int o : orientations)
        draws.push_back(value(o, 2));
    return draws;
}

// Cards 1..13, keys 1..12, odd positions upright and even ones reversed.
inline std::vector<float> plainDealScript(int deckSize = 22) {
    return dealScript({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                      {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}, deckSize);
}

// Records every call; the call numbered failAt (from 0) fails and is recorded.
class RecordingPrinter : public LinePrinter {
  public:
    explicit RecordingPrinter(int failAt = -1) : m_failAt(failAt) {}
    std::vector<std::string> calls;
    int aborts = 0;

    bool setFontSize(int points) override { return record("font " + std::to_string(points)); }
    bool printLine(std::string_view line) override { return record("line " + std::string(line)); }
    bool newPage() override { return record("page"); }
    bool endDocument() override { return record("end"); }
    void abortDocument() override { ++aborts; }

    // The printed lines, one vector per page.
    std::vector<std::vector<std::string>> pages() const {
        std::vector<std::vector<std::string>> out(1);
        for (const std::string &c : calls) {
            if (c == "page")
                out.emplace_back();
            else if (c.starts_with("line "))
                out.back().push_back(c.substr(5));
        }
        return out;
    }

  private:
    bool record(std::string call) {
        calls.push_back(std::move(call));
        return int(calls.size()) - 1 != m_failAt;
    }
    int m_failAt;
};

// Hands every call on to a printer that the test keeps, so what a print job
// wrote can be read after the job has let go of its printer.
class ForwardingPrinter : public LinePrinter {
  public:
    explicit ForwardingPrinter(LinePrinter &target) : m_target(target) {}
    bool setFontSize(int points) override { return m_target.setFontSize(points); }
    bool printLine(std::string_view line) override { return m_target.printLine(line); }
    bool newPage() override { return m_target.newPage(); }
    bool endDocument() override { return m_target.endDocument(); }
    void abortDocument() override { m_target.abortDocument(); }

  private:
    LinePrinter &m_target;
};

// Records every call as text and notes a second player created while one is
// alive, or an unknown one destroyed.
class FakeModPlug : public ModPlug {
  public:
    std::int32_t ModPlug_CreateEx(const std::string &params) override {
        const std::int32_t h = m_next++;
        if (!m_live.empty())
            overlapping = true;
        m_live.insert(h);
        log << QStringLiteral("CreateEx %1 = %2").arg(QString::fromStdString(params)).arg(h);
        return h;
    }
    std::int32_t ModPlug_SetWindow(std::int32_t p, std::intptr_t w) override {
        log << QStringLiteral("SetWindow %1 %2").arg(p).arg(w);
        return 1;
    }
    std::int16_t ModPlug_Load(std::int32_t p, const std::string &file) override {
        log << QStringLiteral("Load %1 %2").arg(p).arg(QString::fromStdString(file));
        return 1;
    }
    std::int32_t ModPlug_Play(std::int32_t p) override {
        log << QStringLiteral("Play %1").arg(p);
        return 1;
    }
    std::int32_t ModPlug_Stop(std::int32_t p) override {
        log << QStringLiteral("Stop %1").arg(p);
        return 1;
    }
    std::int32_t ModPlug_Destroy(std::int32_t p) override {
        if (!m_live.erase(p))
            destroyedUnknown = true;
        log << QStringLiteral("Destroy %1").arg(p);
        return 1;
    }
    QStringList take() { return std::exchange(log, {}); }
    bool playing() const { return !m_live.empty(); }

    QStringList log;
    bool overlapping = false;
    bool destroyedUnknown = false;

  private:
    std::int32_t m_next = 1;
    std::set<std::int32_t> m_live;
};
