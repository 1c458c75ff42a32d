#pragma once
// The title screen: product title, title picture, two animations and the
// scrolling credits, in front of the black backdrop. A click anywhere on it
// opens the main window and closes the title screen.
#include <QWidget>

class GifAnimation;
class ImageArray;
class PictureBox;
class TitleMusic;
class QLabel;
class QTimer;

class Corvan1 : public QWidget {
    Q_OBJECT
public:
    explicit Corvan1(QWidget *parent = nullptr);

    // The music player state: it belongs to the title screen's code, not to its
    // window, and lives for the whole run.
    static TitleMusic &music();

    // The load: backdrop, animations, first music track, credits scroll; then the
    // title screen is shown in front of the backdrop.
    void Form_Load();
    // Moves the credits one step (10 twips up, or back below the box).
    void tmrScroll_Timer();
    // A click on the window or any of its controls.
    void click();

    int creditsTop() const { return m_msgTop; }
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Title animations and the first music track.
    void startAnimations();
    void startMusic();
    void placeCredits();
    int m_msgTop = 0; // top of lblMsg in twips of the Credits box
    bool m_clicked = false;
};
