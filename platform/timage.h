// The picture control: shows one picture unscaled from its top-left corner and reports left clicks.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* owner);

    int Tag = 0;

    // Loads a bitmap by bare file name; on an error the previous picture stays. On a screen with a
    // device pixel ratio above 1 its "@2x" variant is shown where there is one that can be read.
    void load_from_file(const QString& file_name);
    // Reads a bitmap as `load_from_file` would, without showing it yet.
    QImage read_picture(const QString& file_name) const;
    // A picture already read by `read_picture` from `file_name`.
    void show_picture(const QImage& picture, const QString& file_name);
    // A picture stored with a layout, by its resource path; its "@2x" variant as above. It is
    // decoded when it is first painted or asked for, so a window that is never opened costs
    // nothing, and the variant is the one for the screen the window is then on.
    void set_stored_picture(const QString& resource);
    const QImage& picture() const;
    // The file the current picture came from, always the 1x name; empty for a stored picture.
    const QString& picture_file() const { return picture_file_; }

    void set_bounds(int left, int top, int width, int height);
    void Repaint();

    // A click as the left button gives it, for the keys that stand in for the mouse.
    void click();

signals:
    // After every new picture, so that what reads the picture's meaning can follow it.
    void picture_changed();

protected:
    // Called for a left-button click; the sprites override it.
    virtual void Click() {}

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Reads the picture again when the window has moved to a screen where another variant fits.
    void follow_screen();

    // Decodes a stored picture that has not been decoded yet.
    void decode_stored() const;

    mutable QImage picture_;
    mutable bool stored_pending_ = false;
    QString picture_file_;
    QString stored_picture_;
    bool pressed_ = false;
};
