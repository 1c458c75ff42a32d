/*
 * Shows the session's reading summary in an information-window frame. The heading goes into Label1
 * once. refresh() writes Label2 anew with the question, the time of the deal and the grouped
 * summary lines. Each deal calls refresh() again, and the window closes itself when the reading is
 * no longer laid out.
 */
#include "app/summarywindow.h"

#include "content/summary.h"
#include "content/uitext.h"
#include "platform/windowkit.h"
#include "print/readingrecord.h"
#include "reading/readingsession.h"

SummaryWindow::SummaryWindow(const reading::ReadingSession &session, QWidget *parent)
    : InfoWindow(*content::infoWindow(content::WindowId::Summary), parent), m_session(session) {
    setItems("Label1", {qs(content::summaryText(content::SummaryKey::Heading))});
    connect(&session, &reading::ReadingSession::dealt, this, &SummaryWindow::refresh);
    connect(&session, &reading::ReadingSession::laidOutChanged, this, [this](bool laidOut) {
        // Only the change to not laid out closes the window.
        if (!laidOut)
            close();
    });
    refresh();
}

void SummaryWindow::refresh() {
    // The reading it sums up: the question asked, if any, and the moment of the deal.
    QStringList items;
    const reading::DealtReading &dealt = m_session.dealtReading();
    if (QString question = dealt.question.simplified(); !question.isEmpty()) {
        constexpr qsizetype kShownQuestion = 200;
        // A 250-character question shows its first 197 characters plus "...", 200 in all; one of
        // exactly 200 stays whole.
        if (question.size() > kShownQuestion)
            question = question.left(kShownQuestion - 3) + "...";
        items << qs(content::kKeptQuestion).arg(question);
    }
    items << qs(content::kKeptDealtAt).arg(print::dealtAtText(dealt.dealtAt));
    for (const auto &group : reading::summaryLines(m_session.counts())) {
        // An empty item comes before each group and sets it apart from what is above.
        items << QString();
        for (const reading::SummaryLine &line : group)
            items << QString::fromStdString(line.text);
    }
    setItems("Label2", items);
}
