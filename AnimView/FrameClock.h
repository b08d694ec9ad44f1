#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace AnimView {

// What drives a view's frames: a periodic signal and the time of the current frame. The real
// one is a 1/30 s timer over a monotonic clock; tests drive frames by hand.
class FrameClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~FrameClock() override = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // Seconds on a monotonic clock.
    virtual double now() const = 0;

signals:
    void frame();
};

class TimerFrameClock final : public FrameClock {
    Q_OBJECT
public:
    static constexpr int intervalMs = 33; // 1/30 s

    explicit TimerFrameClock(QObject* parent = nullptr);
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isRunning() const override { return timer_.isActive(); }
    double now() const override;

private:
    QTimer timer_;
    QElapsedTimer elapsed_;
};

// Frames and time told by hand.
class ManualFrameClock final : public FrameClock {
    Q_OBJECT
public:
    using FrameClock::FrameClock;
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }
    double now() const override { return now_; }

    // Sets the time and fires one frame when running.
    void fire(double at) {
        now_ = at;
        if (running_)
            emit frame();
    }

private:
    bool running_ = false;
    double now_ = 0;
};

} // namespace AnimView
