/*
 * Builds one Tile per position on the table widget, keeps them in an array indexed by position
 * with slot 0 unused, and re-emits each tile's opened signal as its own. layOut hides every tile,
 * then places and shows only the spread's positions. The event filter on each tile turns arrow
 * keys into focus moves among the visible tiles, choosing the target by tablelayout::placeTowards
 * from the tiles' centres.
 */
#include "app/tiletable.h"

#include "app/tile.h"
#include "content/uitext.h"
#include "platform/windowkit.h"
#include "reading/tablelayout.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
// The tiles' object names by position; the numbers skip 17.
constexpr int kTileNumbers[] = {0, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22};
// Indexed by position, so entry 0 is only padding; position 9, for example, gets the object name
// "Picture18".
static_assert(std::size(kTileNumbers) == content::kMaxPositions + 1,
              "every position needs its tile name");
} // namespace

TileTable::TileTable(QWidget *table) : QObject(table) {
    for (int n = 1; n <= content::kMaxPositions; ++n) {
        auto *tile = new Tile(n, QString("Picture%1").arg(kTileNumbers[n]),
                              QString("Label%1").arg(n), qs(content::kTileOrdinals[n - 1]), table);
        connect(tile, &Tile::opened, this, &TileTable::opened);
        // The table's filter sees each tile's key presses before Tile::keyPressEvent does.
        tile->installEventFilter(this);
        m_tiles[size_t(n)] = tile;
    }
    // Tiles lie above the question panel; Tab visits them in position order.
    for (int n = 1; n <= content::kMaxPositions; ++n)
        m_tiles[size_t(n)]->raise();
    // Chains 1→2, 2→3 and so on, one pair fewer than there are tiles.
    for (int n = 1; n < content::kMaxPositions; ++n)
        QWidget::setTabOrder(m_tiles[size_t(n)], m_tiles[size_t(n + 1)]);
}

Tile *TileTable::tile(int position) const {
    if (position < 1 || position > content::kMaxPositions)
        return nullptr;
    return m_tiles[size_t(position)];
}

void TileTable::layOut(const content::Spread &spread) {
    // Hiding everything first keeps tiles of a larger previous spread from staying visible.
    hideAll();
    const int positions = spread.positions();
    for (int n = 1; n <= positions; ++n) {
        const content::TablePlace &p = spread.places[size_t(n - 1)];
        m_tiles[size_t(n)]->move(tablelayout::toPixels(p.x, p.y));
        m_tiles[size_t(n)]->show();
    }
}

void TileTable::hideAll() {
    for (int n = 1; n <= content::kMaxPositions; ++n)
        m_tiles[size_t(n)]->hide();
}

bool TileTable::eventFilter(QObject *watched, QEvent *event) {
    static constexpr struct {
        int key;
        QPoint direction;
    } kArrows[] = {{Qt::Key_Left, {-1, 0}},
                   {Qt::Key_Right, {1, 0}},
                   {Qt::Key_Up, {0, -1}},
                   {Qt::Key_Down, {0, 1}}};
    auto *tile = qobject_cast<Tile *>(watched);
    if (!tile || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The keypad modifier is masked out so keypad arrows work too; any other modifier leaves the
    // key to the tile.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    for (const auto &arrow : kArrows) {
        if (key->key() == arrow.key) {
            moveFocus(tile, arrow.direction);
            // Consuming the key keeps the tile from handling it.
            return true;
        }
    }
    return false;
}

void TileTable::moveFocus(Tile *from, QPoint direction) {
    std::vector<Tile *> shown;
    std::vector<QPoint> places;
    for (int n = 1; n <= content::kMaxPositions; ++n) {
        if (m_tiles[size_t(n)]->isVisible()) {
            shown.push_back(m_tiles[size_t(n)]);
            places.push_back(m_tiles[size_t(n)]->geometry().center());
        }
    }
    const auto at = std::find(shown.begin(), shown.end(), from) - shown.begin();
    // A hidden source tile is not in the list, so nothing moves.
    if (at >= qsizetype(shown.size()))
        return;
    const int to = tablelayout::placeTowards(places, int(at), direction);
    // A negative index means no tile lies that way, and the focus stays.
    if (to >= 0)
        shown[size_t(to)]->setFocus(Qt::TabFocusReason);
}
