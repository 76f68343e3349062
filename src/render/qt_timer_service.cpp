#include "render/qt_timer_service.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>

QtTimerService::QtTimerService(marblix::Game& game, QObject* parent)
    : QObject(parent), game_(game) {
    wall_.start();
    offset_ = wall_.elapsed() - game_.now();
    next_.setSingleShot(true);
    next_.setTimerType(Qt::PreciseTimer);
    connect(&next_, &QTimer::timeout, this, &QtTimerService::catchUp);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &QtTimerService::applicationStateChanged);
        // Once the window around the game is built.
        QTimer::singleShot(0, this,
                           [this, app] { applicationStateChanged(app->applicationState()); });
    }
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &QtTimerService::schedule);
    QTimer::singleShot(0, this, &QtTimerService::schedule);
}

bool QtTimerService::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
        if (watched->isWidgetType()) catchUp();
        break;
    default:
        break;
    }
    return false;
}

void QtTimerService::catchUp() {
    // A long action of the game is letting events run, or the board is still showing what
    // it drew: the clock stands still until it ends.
    if (standsStill()) return;
    ++busy_;
    const int64_t target = wall_.elapsed() - offset_;
    if (target > game_.now()) game_.advance(target - game_.now());
    // A long action ran inside the step: the game's clock stood still meanwhile, and the wall
    // clock's lead is made up at the next step.
    --busy_;
    if (afterAdvance_) afterAdvance_();
    schedule();
}

void QtTimerService::schedule() {
    if (standsStill()) {
        next_.stop();
        return;
    }
    const int64_t due = game_.nextDue();
    if (due < 0) {
        next_.stop();
        return;
    }
    const int64_t wait = due - (wall_.elapsed() - offset_);
    next_.start(static_cast<int>(std::clamp<int64_t>(wait, 0, 24 * 3600 * 1000)));
}

void QtTimerService::applicationStateChanged(Qt::ApplicationState state) {
    // Not inside a step of the clock or a long action: the game hears of it between steps.
    if (held_ && held_() && busy_ == 0 && !game_.pumpingEvents()) {
        stateWaiting_ = true;
        waitingState_ = state;
        return;
    }
    if (standsStill()) {
        QTimer::singleShot(0, this, [this, state] { applicationStateChanged(state); });
        return;
    }
    catchUp();
    game_.setApplicationActive(state == Qt::ApplicationActive);
    schedule();
}

void QtTimerService::release() {
    if (standsStill()) return;
    if (stateWaiting_) {
        stateWaiting_ = false;
        applicationStateChanged(waitingState_);
        return;
    }
    catchUp();
}
