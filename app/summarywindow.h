#pragma once
// The reading summary window: what the cards on the table add up to, in the
// look of the information windows and closed as they are. It shows the
// reading session: written anew at every deal, closed when the reading ends.
#include "app/infowindow.h"

namespace reading {
class ReadingSession;
}

class SummaryWindow : public InfoWindow {
    Q_OBJECT
  public:
    explicit SummaryWindow(const reading::ReadingSession &session, QWidget *parent = nullptr);

    // Writes the summary of the session's reading into the window.
    void refresh();

  private:
    const reading::ReadingSession &m_session;
};
