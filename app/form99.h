#pragma once
// The main window: the reading table with its menu bar, question panel,
// position tiles, candles and decorative pictures. It owns the reading state.
#include "reading/readingstate.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "reading/form5.h"
class GifAnimation;
class ImageArray;
class PictureBox;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class Tile;

class Form99 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form99(QWidget *parent = nullptr);

    // The load: candles, start defaults, Blue cursor theme; each step on its own.
    void Form_Load();
    void SetStartDefaults();
    void showCentred();

    // Menu entries by their names (Star_Spread, Music_ON, BKing, ...).
    QAction *action(const QString &name) const { return m_actions.value(name); }
    // Runs a menu entry as a click on it would.
    void trigger(const QString &name);

    // Deck and spread choice.
    void Major_Arcane_Click();
    void Major_Minor_Arcane_Click();
    void chooseSpread(const QString &menuName);
    void ClearSpreadChoice();
    // Sets one of the hidden spread option buttons Option3..Option13 (0: none);
    // like a click on it, this sets SpreadCode.
    void setSpreadOption(int option);
    int spreadOption() const { return m_spreadOption; }

    // The table.
    void Set_table();
    void Clear_Table();
    void Command19_Click();
    void Command20_Click();
    void DrawCards();
    void DrawHouses();
    void DrawOrientations();

    // The card reading window.
    void openPosition(int position);
    void CardSetup(int position); // Card1setup .. Card13setup
    void Image1();
    void Rhead1();
    void Whatmean();
    void Mean78();
    void Rotate();
    void Card_Lookup();
    Form5 *form5() const { return m_form5; }

    ReadingState reading;

    // Controls.
    PictureBox *Picture4;
    PictureBox *Picture5;
    QWidget *Picture7;
    QWidget *Picture3;
    QWidget *Picture6;
    PictureBox *Picture23;
    QLabel *Label23;
    QPlainTextEdit *Text1;
    QLabel *Label24;
    QPushButton *Command19;
    QPushButton *Command20;
    std::array<Tile *, 14> tiles{}; // tiles[n] for position n; [0] unused
    ImageArray *imgGIF1;
    ImageArray *imgGIF2;
    GifAnimation *tmrGIF1; // with its frame counter GifFrame(1)
    GifAnimation *tmrGIF2;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls(QWidget *table);
    void createTiles(QWidget *table);
    void createMenus();
    void createHandlers();
    void setCheck(const QString &name, bool on);
    void syncMusicChecks();
    void startCandles();
    void startCursorTheme();
    Form5 *ensureForm5();

    int m_spreadOption = 0;
    QHash<QString, QAction *> m_actions;
    QHash<QString, bool> m_checked;
    QHash<QString, std::function<void()>> m_handlers;
    QPointer<Form5> m_form5;
};
