// A timer that calls its tick handler at a fixed interval from creation on.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class TTimer : public QObject {
    Q_OBJECT
public:
    TTimer(QObject* owner, int interval_ms, std::function<void()> on_timer);

    void stop() { timer_.stop(); }
    int interval() const { return timer_.interval(); }
    bool enabled() const { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> on_timer_;
};
