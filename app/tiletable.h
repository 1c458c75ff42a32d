#pragma once
// The position tiles of the table: one tile for each position up to the
// position limit, each laid at its spread's place. Tab visits them in position
// order and the arrow keys move the focus to the next tile that way on the
// table.
#include "content/spreads.h"

#include <QObject>

#include <array>

class Tile;
class QWidget;

class TileTable : public QObject {
    Q_OBJECT
  public:
    // Makes the tiles, hidden, on table.
    explicit TileTable(QWidget *table);

    // The tile of position 1..kMaxPositions, or null.
    Tile *tile(int position) const;
    // Shows the tiles of a spread's positions at their places, and no other.
    void layOut(const content::Spread &spread);
    void hideAll();

  signals:
    // A tile was clicked or pressed.
    void opened(int position);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Moves the focus from a tile to the nearest shown tile towards direction, if any.
    void moveFocus(Tile *from, QPoint direction);

    std::array<Tile *, content::kMaxPositions + 1> m_tiles{}; // [n] for position n
};
