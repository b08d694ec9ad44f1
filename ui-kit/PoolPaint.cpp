/*
 * Hands a paint job to Qt's global thread pool and blocks on a semaphore until it finishes,
 * carrying any exception back through an exception_ptr.
 */
#include "ui-kit/PoolPaint.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <exception>

namespace UiKit {

void paintInPool(const std::function<void()>& paint) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // On a pool thread, or with no pool, the paint runs here directly.
    if (pool == nullptr || pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    std::exception_ptr failure;
    const bool started = pool->tryStart([&] {
        try {
            paint();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    // tryStart refuses when no pool thread is free; the caller then paints itself.
    if (!started) {
        paint();
        return;
    }
    // The job captures done and failure by reference, so this wait must outlast it.
    done.acquire();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace UiKit
