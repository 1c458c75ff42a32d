#pragma once
// An array of image elements lying on one container widget, addressed from 0.
// Places are in twips inside the container. GUI thread only. The elements are
// drawn by one widget on the container, so showing one frame in place of
// another repaints just their rectangles; the array is a child of the container.
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class ImageArraySurface;

class ImageArray : public QObject {
    Q_OBJECT
  public:
    // Element 0 at (left, top), width x height, in twips; it takes the size of each
    // picture set on it, like every element.
    ImageArray(QWidget *container, int left, int top, int width, int height);
    ~ImageArray() override;

    QWidget *container() const { return m_container; }
    // The widget that draws the elements and takes their clicks.
    QWidget *surface() const;
    int count() const { return static_cast<int>(m_elements.size()); }
    bool exists(int index) const { return element(index) != nullptr; }
    // Where the element lies on the container, in pixels; empty for none.
    QRect geometry(int index) const;

    // Creates element count() as a hidden copy of element 0: place, size, picture, tag.
    int cloneElement();
    // Destroys elements 1 .. last.
    void destroyClones();

    // Setters return false, and change nothing, for an element that does not exist.
    bool visible(int index) const;
    bool setVisible(int index, bool visible);
    QString tag(int index) const;
    bool setTag(int index, const QString &tag);
    int left(int index) const;
    int top(int index) const;
    bool setLeft(int index, int twips);
    bool setTop(int index, int twips);
    QPixmap picture(int index) const;
    bool setPicture(int index, const QPixmap &picture);

    // The visible element drawn on top at pos (in the container), or -1.
    int elementAt(QPoint pos) const;

  signals:
    // A press and release inside the same visible element.
    void clicked(int index);

  private:
    friend class ImageArraySurface;
    struct Element {
        QPixmap picture;
        int left = 0; // twips
        int top = 0;
        QSize size; // pixels
        bool visible = true;
        QString tag;
    };
    const Element *element(int index) const;
    Element *element(int index);
    static QRect rectOf(const Element &e);
    // Repaints the given rectangles of the container.
    void changed(const QRect &before, const QRect &after);

    QPointer<QWidget> m_container;
    QPointer<ImageArraySurface> m_surface;
    QList<Element> m_elements;
};
