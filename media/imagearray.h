#pragma once
// An array of image elements lying on one container widget, addressed from 0.
// Places are in twips inside the container. GUI thread only; the container owns
// the element labels, the array is a child of the container.
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

class ImageArray : public QObject {
    Q_OBJECT
  public:
    // Element 0 at (left, top), width x height, in twips; it takes the size of each
    // picture set on it, like every element.
    ImageArray(QWidget *container, int left, int top, int width, int height);
    ~ImageArray() override;

    QWidget *container() const { return m_container; }
    int count() const { return static_cast<int>(m_elements.size()); }
    bool exists(int index) const { return label(index) != nullptr; }
    QLabel *label(int index) const;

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

  signals:
    void clicked(int index);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct Element {
        QPointer<QLabel> label;
        int left = 0;
        int top = 0;
        QString tag;
    };
    const Element *element(int index) const;
    Element *element(int index);
    void place(Element &e);

    QPointer<QWidget> m_container;
    QList<Element> m_elements;
};
