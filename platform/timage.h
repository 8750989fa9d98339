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

    // Loads a bitmap by bare file name; on an error the previous picture stays.
    void load_from_file(const QString& file_name);
    // A picture already read from `file_name`.
    void show_picture(const QImage& picture, const QString& file_name);
    // A picture stored with a layout.
    void set_picture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // The file the current picture came from; empty for a stored picture.
    const QString& picture_file() const { return picture_file_; }

    void set_bounds(int left, int top, int width, int height);
    void Repaint();

protected:
    // Called for a left-button click; the sprites override it.
    virtual void Click() {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QString picture_file_;
    bool pressed_ = false;
};
