/*
 * Carries a signal from its handler into the event loop through a pipe whose read end a notifier
 * watches. Each request becomes an action in held_, which runHeld() runs at once or tries again on
 * a timer while holdWhile refuses. The pipe outlives the watcher; the handlers do not.
 */
#include "app/termination.h"

#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const char byte = 1;
    // Nothing but async-signal-safe calls here; a full pipe means a request is already on its
    // way.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

} // namespace

TerminationWatcher::TerminationWatcher(QObject* parent) : QObject(parent) {
    if (pipeEnds[0] < 0) {
        if (::pipe(pipeEnds) != 0) return;
        for (int fd : pipeEnds) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Empties the pipe, so signals that piled up become one request; the read end does not
        // block, which ends the loop.
        while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
        }
        whenSaveable([this] { emit terminationRequested(); });
    });
    holdTimer_ = new QTimer(this);
    holdTimer_->setInterval(HoldPollMs);
    connect(holdTimer_, &QTimer::timeout, this, &TerminationWatcher::runHeld);
    // The handlers go in last, when the pipe they write to is open.
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

TerminationWatcher::~TerminationWatcher() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

void TerminationWatcher::whenSaveable(std::function<void()> action) {
    held_.push_back(std::move(action));
    runHeld();
}

void TerminationWatcher::runHeld() {
    // The first refusal only starts the timer; each later one adds 20, so after 750 of them the
    // limit of 15000 is reached and the actions run regardless.
    if (holdWhile && holdWhile() && heldMs_ < HoldLimitMs) {
        if (holdTimer_->isActive())
            heldMs_ += HoldPollMs;
        else
            holdTimer_->start();
        return;
    }
    holdTimer_->stop();
    heldMs_ = 0;
    // Each runs once; one that asks for another request queues it behind the rest.
    std::vector<std::function<void()>> due;
    // The swap leaves held_ empty, so an action that calls whenSaveable() does not change the
    // vector being walked.
    due.swap(held_);
    for (const auto& action : due)
        action();
}
