/*
 * Keeps the frames of an image array as a list of elements (picture, place in twips, size in
 * pixels, visibility, tag), and one ImageArraySurface child widget on the container paints them
 * and turns press-and-release pairs into clicked signals. Every accessor finds its element through
 * element(), which checks the index, and every setter passes the old and new rectangles to
 * changed(), which only asks the surface to repaint them. Element 0 exists from construction;
 * clones are copies of it appended at the end, and destroyClones trims the list back to it. Twips
 * become pixels in rectOf at each use.
 */
#include "media/imagearray.h"

#include "platform/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

// Draws the visible elements in index order, so a later element lies over an
// earlier one. It covers the whole container and follows its size, so that no
// element added or moved changes its geometry (which would repaint it all); a
// press or release that meets no visible element passes on to the container,
// as it would where no element lies.
class ImageArraySurface : public QWidget {
  public:
    ImageArraySurface(ImageArray &array, QWidget *container) : QWidget(container), m_array(array) {
        // Set before the filter is installed, so the surface covers the container from its first
        // paint.
        setGeometry(container->rect());
        container->installEventFilter(this);
    }

  protected:
    // Returns false so the container still handles its own resize.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent *event) override {
        QPainter p(this);
        for (const ImageArray::Element &e : std::as_const(m_array.m_elements)) {
            const QRect r = ImageArray::rectOf(e);
            // Only elements meeting the damaged region are drawn; the hint is set per element
            // because pictures may differ in density.
            if (e.visible && !e.picture.isNull() && event->region().intersects(r)) {
                // A picture of a higher density than the screen's (a 2x frame
                // at 150 %) is scaled down smoothly; one of a lower density is
                // enlarged pixel by pixel, as it always was.
                p.setRenderHint(QPainter::SmoothPixmapTransform,
                                e.picture.devicePixelRatio() > devicePixelRatioF());
                p.drawPixmap(r.topLeft(), e.picture);
            }
        }
    }

    void mousePressEvent(QMouseEvent *event) override {
        // The topmost visible element under the press, or -1; ignoring the event lets it reach the
        // container as well.
        m_pressed = m_array.elementAt(event->position().toPoint());
        event->ignore();
    }

    void mouseReleaseEvent(QMouseEvent *event) override {
        event->ignore();
        // Reset before the emit, because nothing of this surface may be touched after it;
        // geometry(-1) is an empty rectangle, and the index test rejects it anyway.
        const int pressed = std::exchange(m_pressed, -1);
        const QRect r = m_array.geometry(pressed);
        // The element's place is read at release time, so the release must fall inside where the
        // pressed element lies now.
        if (pressed >= 0 && r.contains(event->position().toPoint()))
            emit m_array.clicked(pressed); // may close the window and destroy this surface
    }

  private:
    ImageArray &m_array;
    int m_pressed = -1;
};

ImageArray::ImageArray(QWidget *container, int left, int top, int width, int height)
    : QObject(container), m_container(container) {
    Element e;
    e.left = left;
    e.top = top;
    // The pixel size comes from the twips rectangle; the place stays in twips.
    e.size = twips::rect(left, top, width, height).size();
    m_elements.append(e);
    // Without a container there is no surface: changed() repaints nothing and cloneElement
    // refuses.
    if (container)
        m_surface = new ImageArraySurface(*this, container);
}

ImageArray::~ImageArray() {
    // The surface is the container's child, so it may already be gone; the QPointer is then null
    // and the delete does nothing.
    delete m_surface.data();
}

QWidget *ImageArray::surface() const {
    return m_surface;
}

const ImageArray::Element *ImageArray::element(int index) const {
    if (index < 0 || index >= m_elements.size())
        return nullptr;
    return &m_elements[index];
}

ImageArray::Element *ImageArray::element(int index) {
    // Shares the const overload's bounds check.
    return const_cast<Element *>(std::as_const(*this).element(index));
}

QRect ImageArray::rectOf(const Element &e) {
    return QRect(QPoint(twips::px(e.left), twips::px(e.top)), e.size);
}

QRect ImageArray::geometry(int index) const {
    const Element *e = element(index);
    return e ? rectOf(*e) : QRect();
}

void ImageArray::changed(const QRect &before, const QRect &after) {
    if (!m_surface)
        return;
    m_surface->update(before);
    m_surface->update(after);
}

int ImageArray::cloneElement() {
    if (m_elements.isEmpty() || !m_container)
        return -1;
    // A full copy of element 0, picture included, kept hidden until setVisible shows it.
    Element e = m_elements.first();
    e.visible = false;
    m_elements.append(e);
    return count() - 1;
}

void ImageArray::destroyClones() {
    if (m_elements.size() <= 1)
        return;
    QRect gone;
    // One union of the visible clones' rectangles, taken before they are removed, gives a single
    // repaint; hidden clones draw nothing and need none.
    for (qsizetype i = 1; i < m_elements.size(); ++i)
        if (m_elements[i].visible)
            gone |= rectOf(m_elements[i]);
    m_elements.resize(1);
    changed(gone, {});
}

bool ImageArray::visible(int index) const {
    const Element *e = element(index);
    return e && e->visible;
}

bool ImageArray::setVisible(int index, bool visible) {
    Element *e = element(index);
    if (!e)
        return false;
    if (e->visible != visible) {
        e->visible = visible;
        // The same rectangle serves both ways: showing draws it, hiding clears it.
        changed(rectOf(*e), {});
    }
    return true;
}

QString ImageArray::tag(int index) const {
    const Element *e = element(index);
    return e ? e->tag : QString();
}

bool ImageArray::setTag(int index, const QString &tag) {
    Element *e = element(index);
    if (!e)
        return false;
    e->tag = tag;
    return true;
}

int ImageArray::left(int index) const {
    const Element *e = element(index);
    return e ? e->left : 0;
}

int ImageArray::top(int index) const {
    const Element *e = element(index);
    return e ? e->top : 0;
}

bool ImageArray::setLeft(int index, int twips) {
    Element *e = element(index);
    if (!e)
        return false;
    const QRect before = rectOf(*e);
    e->left = twips;
    // A hidden element is not on screen, so empty rectangles repaint nothing.
    changed(e->visible ? before : QRect(), e->visible ? rectOf(*e) : QRect());
    return true;
}

bool ImageArray::setTop(int index, int twips) {
    Element *e = element(index);
    if (!e)
        return false;
    const QRect before = rectOf(*e);
    e->top = twips;
    changed(e->visible ? before : QRect(), e->visible ? rectOf(*e) : QRect());
    return true;
}

QPixmap ImageArray::picture(int index) const {
    const Element *e = element(index);
    return e ? e->picture : QPixmap();
}

bool ImageArray::setPicture(int index, const QPixmap &picture) {
    Element *e = element(index);
    if (!e)
        return false;
    const QRect before = rectOf(*e);
    e->picture = picture;
    // A null picture keeps the old size, so the element keeps its rectangle.
    if (!picture.isNull())
        e->size = picture.deviceIndependentSize().toSize();
    changed(e->visible ? before : QRect(), e->visible ? rectOf(*e) : QRect());
    return true;
}

int ImageArray::elementAt(QPoint pos) const {
    // Searching from the last index matches the paint order: where elements 0 and 2 overlap, 2 is
    // drawn on top and is returned.
    for (int i = count() - 1; i >= 0; --i) {
        const Element &e = m_elements[i];
        if (e.visible && rectOf(e).contains(pos))
            return i;
    }
    return -1;
}
