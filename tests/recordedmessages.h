#pragma once
// A message sink for tests: records what the program would show in a box.
#include "platform/messagebox.h"

#include <QList>

struct RecordedMessages final : messagebox::Sink {
    QList<messagebox::Message> list;
    void show(QWidget *, const messagebox::Message &message) override { list << message; }
};
