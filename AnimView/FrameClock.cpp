/*
 * Drives frames from a precise repeating 33 ms timer whose timeout is the frame signal, and tells
 * time as seconds since construction.
 */
#include "FrameClock.h"

namespace AnimView {

TimerFrameClock::TimerFrameClock(QObject* parent) : FrameClock(parent) {
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameClock::frame);
    elapsed_.start();
}

double TimerFrameClock::now() const {
    return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
}

} // namespace AnimView
