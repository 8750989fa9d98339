// The picture control: shows one picture unscaled from its top-left corner and reports left clicks.
#include "platform/timage.h"

#include "platform/bitmap.h"
#include "platform/handler.h"
#include "table/library_error.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* owner) : QWidget(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// Qt's name for a picture drawn at twice the resolution: "red0005.bmp" is "red0005@2x.bmp".
QString sharp_variant(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + QLatin1String("@2x") : name.left(dot) + QLatin1String("@2x") + name.mid(dot);
}

constexpr qreal sharp_ratio = 2;

// The 2x pictures serve every ratio above 1: Qt scales them to fit, which looks better than
// enlarging the 1x ones. At ratio 1 nothing but the 1x file is looked at.
bool wants_sharp(qreal ratio) { return ratio > 1; }

// A 2x variant that is missing or cannot be read is no error: the 1x file is shown, scaled as
// before, so a player's own picture without a variant still works and every error names the
// file that the game asked for.
QImage read_at_ratio(const QString& file_name, qreal ratio)
{
    if (wants_sharp(ratio)) {
        try {
            QImage sharp = read_bitmap(sharp_variant(file_name));
            sharp.setDevicePixelRatio(sharp_ratio);
            return sharp;
        } catch (const LibraryError&) {
        }
    }
    return read_bitmap(file_name);
}

QImage stored_at_ratio(const QString& resource, qreal ratio)
{
    if (wants_sharp(ratio)) {
        QImage sharp(sharp_variant(resource));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(sharp_ratio);
            return sharp;
        }
    }
    return QImage(resource);
}

}  // namespace

QImage TImage::read_picture(const QString& file_name) const { return read_at_ratio(file_name, devicePixelRatioF()); }

void TImage::load_from_file(const QString& file_name) { show_picture(read_picture(file_name), file_name); }

void TImage::show_picture(const QImage& picture, const QString& file_name)
{
    picture_ = picture;
    picture_file_ = file_name;
    stored_picture_.clear();
    stored_pending_ = false;
    update();
    emit picture_changed();
}

void TImage::set_stored_picture(const QString& resource)
{
    picture_ = QImage();
    stored_pending_ = true;
    stored_picture_ = resource;
    picture_file_.clear();
    update();
    emit picture_changed();
}

const QImage& TImage::picture() const
{
    decode_stored();
    return picture_;
}

void TImage::decode_stored() const
{
    if (!stored_pending_) return;
    stored_pending_ = false;
    picture_ = stored_at_ratio(stored_picture_, devicePixelRatioF());
}

void TImage::follow_screen()
{
    // Not decoded yet: it will be, at the ratio of the screen it is shown on.
    if (stored_pending_) return;
    const bool sharp = picture_.devicePixelRatio() > 1;
    if (wants_sharp(devicePixelRatioF()) == sharp) return;
    if (!stored_picture_.isEmpty()) {
        set_stored_picture(stored_picture_);
        return;
    }
    if (picture_file_.isEmpty()) return;
    // Moving a window is no reason for an error box: a picture that cannot be read again keeps
    // showing as it did, and the next change of the cell reports the file as always.
    try {
        picture_ = read_at_ratio(picture_file_, devicePixelRatioF());
        update();
    } catch (const LibraryError&) {
    }
}

bool TImage::event(QEvent* event)
{
    // Qt 6.4 tells a widget of no change of its device pixel ratio in any public event: a window
    // moved to a screen of another ratio sends its widgets ScreenChangeInternal, which Qt leaves
    // out of its documentation but delivers to every widget of the window. From Qt 6.6 on
    // DevicePixelRatioChange says it, also for a screen whose own ratio changes.
    if (event->type() == QEvent::ScreenChangeInternal) guarded([this] { follow_screen(); });
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange) guarded([this] { follow_screen(); });
#endif
    return QWidget::event(event);
}

void TImage::set_bounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

void TImage::Repaint() { update(); }

void TImage::click()
{
    guarded([this] { Click(); });
}

void TImage::paintEvent(QPaintEvent*)
{
    decode_stored();
    QPainter painter(this);
    const QSizeF shown = picture_.deviceIndependentSize();
    if (shown.width() < width() || shown.height() < height()) painter.fillRect(rect(), palette().window());
    // A 2x picture on a screen of another ratio above 1 is scaled to fit, smoothly; a 1x picture
    // is enlarged pixel by pixel as it always was.
    const qreal ratio = picture_.devicePixelRatio();
    if (ratio != 1 && ratio != devicePixelRatioF()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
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
    if (clicked) click();
}
