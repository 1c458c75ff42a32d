/*
 * Lines are compared as plain string vectors, and on a mismatch each side is shown one quoted line
 * per row.
 */
#pragma once
// Comparing printed lines, with both sides shown in full when they differ.
#include <QStringList>
#include <QtTest>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline QString showLines(const Lines &lines) {
    QStringList out;
    for (const std::string &l : lines)
        out << QString::fromStdString('"' + l + '"');
    return out.join('\n');
}

// The expected side is variadic so that a braced list with commas, like {"a", "b"}, passes as one
// argument. The do/while(0) makes the macro act as a single statement.
#define COMPARE_LINES(actual, ...)                                                                 \
    do {                                                                                           \
        const Lines a_ = (actual), e_ = (__VA_ARGS__);                                             \
        if (a_ != e_)                                                                              \
            QFAIL(qPrintable("got\n" + showLines(a_) + "\nexpected\n" + showLines(e_)));           \
    } while (0)
