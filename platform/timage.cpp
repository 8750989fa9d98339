// The picture control: shows one picture unscaled from its top-left corner and reports left clicks.
#include "platform/timage.h"

#include "platform/bitmap.h"
#include "platform/handler.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* owner) : QWidget(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::load_from_file(const QString& file_name) { show_picture(read_bitmap(file_name), file_name); }

void TImage::show_picture(const QImage& picture, const QString& file_name)
{
    picture_ = picture;
    picture_file_ = file_name;
    update();
}

void TImage::set_picture(const QImage& picture)
{
    picture_ = picture;
    picture_file_.clear();
    update();
}

void TImage::set_bounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

void TImage::Repaint() { update(); }

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.width() < width() || picture_.height() < height()) painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, picture_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked) guarded([this] { Click(); });
}
