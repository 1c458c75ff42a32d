#include "app/summarywindow.h"

#include "content/summary.h"
#include "platform/windowkit.h"
#include "reading/readingsession.h"

SummaryWindow::SummaryWindow(const reading::ReadingSession &session, QWidget *parent)
    : InfoWindow(*content::infoWindow(content::WindowId::Summary), parent), m_session(session) {
    setItems("Label1", {qs(content::summaryText(content::SummaryKey::Heading))});
    connect(&session, &reading::ReadingSession::dealt, this, &SummaryWindow::refresh);
    connect(&session, &reading::ReadingSession::laidOutChanged, this, [this](bool laidOut) {
        if (!laidOut)
            close();
    });
    refresh();
}

void SummaryWindow::refresh() {
    QStringList items;
    for (const auto &group : reading::summaryLines(m_session.counts())) {
        if (!items.isEmpty())
            items << QString();
        for (const reading::SummaryLine &line : group)
            items << QString::fromStdString(line.text);
    }
    setItems("Label2", items);
}
