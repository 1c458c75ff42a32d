#pragma once
// The title screen: product title, title picture, two animations and the
// scrolling credits, in front of the black backdrop. A click anywhere on it
// opens the main window and closes the title screen.
#include "platform/datafolder.h"
#include "platform/messagebox.h"

#include <QWidget>

class GifAnimation;
class ImageArray;
class PictureBox;
class MusicPlayer;
class QLabel;
class QTimer;

class Corvan1 : public QWidget {
    Q_OBJECT
  public:
    // music: the program's player, which the load starts and which plays on
    // after this window has closed; backdrop: the black window the load shows,
    // which is this window's parent; messages: where its messages go; data: the
    // folder the animations are read from.
    Corvan1(MusicPlayer &music, QWidget &backdrop, messagebox::Sink &messages,
            DataFolder data = DataFolder());

    // The load: backdrop, credits scroll, then the title screen in front of the
    // backdrop; the first music track and the animations follow its first paint.
    void Form_Load();
    // Moves the credits one step (10 twips up, or back below the box).
    void tmrScroll_Timer();
    // A click on the window or any of its controls.
    void click();

    static constexpr int kCreditsHeight = 1215;
    static constexpr int kMsgHeight = 2415;

    QWidget *picHolder;
    QLabel *Label1;
    QLabel *Label2;
    PictureBox *Picture1;
    QWidget *Picture2;
    QWidget *Picture3;
    QWidget *Credits;
    QLabel *lblMsg;
    QTimer *tmrScroll;
    ImageArray *imgGIF1;
    ImageArray *imgGIF2;
    GifAnimation *tmrGIF1; // with its frame counter GifFrame(1)
    GifAnimation *tmrGIF2;

  signals:
    // The user goes on to the main window; the title screen closes next.
    void leaving();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    // Title animations and the first music track.
    void startAnimations();
    void startMusic();
    void placeCredits();
    MusicPlayer &m_music;
    QWidget &m_backdrop;
    messagebox::Sink &m_messages;
    DataFolder m_data;
    int m_msgTop = 0; // top of lblMsg in twips of the Credits box
    bool m_clicked = false;
    bool m_musicStarted = false;
};
