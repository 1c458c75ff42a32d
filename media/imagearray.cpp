#include "media/imagearray.h"

#include "platform/twips.h"

#include <QLabel>
#include <QMouseEvent>

ImageArray::ImageArray(QWidget *container, int left, int top, int width, int height)
    : QObject(container), m_container(container) {
    Element e;
    e.label = new QLabel(container);
    e.label->installEventFilter(this);
    e.left = left;
    e.top = top;
    e.label->setGeometry(twips::rect(left, top, width, height));
    m_elements.append(e);
}

ImageArray::~ImageArray() {
    for (const Element &e : m_elements)
        delete e.label.data();
}

const ImageArray::Element *ImageArray::element(int index) const {
    if (index < 0 || index >= m_elements.size() || !m_elements[index].label)
        return nullptr;
    return &m_elements[index];
}

ImageArray::Element *ImageArray::element(int index) {
    return const_cast<Element *>(std::as_const(*this).element(index));
}

QLabel *ImageArray::label(int index) const {
    const Element *e = element(index);
    return e ? e->label.data() : nullptr;
}

void ImageArray::place(Element &e) {
    e.label->move(twips::px(e.left), twips::px(e.top));
}

int ImageArray::cloneElement() {
    const Element *first = element(0);
    if (!first || !m_container)
        return -1;
    Element e = *first;
    QLabel *source = first->label;
    e.label = new QLabel(m_container);
    e.label->installEventFilter(this);
    e.label->setGeometry(source->geometry());
    e.label->setPixmap(source->pixmap());
    e.label->hide();
    m_elements.append(e);
    return count() - 1;
}

void ImageArray::destroyClones() {
    while (m_elements.size() > 1)
        delete m_elements.takeLast().label.data();
}

bool ImageArray::visible(int index) const {
    const Element *e = element(index);
    return e && !e->label->isHidden();
}

bool ImageArray::setVisible(int index, bool visible) {
    Element *e = element(index);
    if (!e)
        return false;
    e->label->setVisible(visible);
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
    e->left = twips;
    place(*e);
    return true;
}

bool ImageArray::setTop(int index, int twips) {
    Element *e = element(index);
    if (!e)
        return false;
    e->top = twips;
    place(*e);
    return true;
}

QPixmap ImageArray::picture(int index) const {
    const Element *e = element(index);
    return e ? e->label->pixmap() : QPixmap();
}

bool ImageArray::setPicture(int index, const QPixmap &picture) {
    Element *e = element(index);
    if (!e)
        return false;
    e->label->setPixmap(picture);
    if (!picture.isNull())
        e->label->resize(picture.deviceIndependentSize().toSize());
    return true;
}

bool ImageArray::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (!w->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        return false;
    for (int i = 0; i < count(); ++i) {
        if (m_elements[i].label == watched) {
            // The receiver may close the window and so destroy this array.
            emit clicked(i);
            return false;
        }
    }
    return false;
}
