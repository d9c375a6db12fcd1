#include "app/terminationsignal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler may only write to a descriptor: one end of a socket pair, whose other end
// the event loop watches.
int wakeUp[2] = {-1, -1};

void onTerminate(int) {
    const int saved = errno;
    const char byte = 't';
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[0], &byte, 1);
    errno = saved;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace

TerminationSignal::TerminationSignal(std::function<void()> onSignal)
    : callback(std::move(onSignal)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0)
        return; // the signal keeps its default: the program ends at once, as it always did
    notifier = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(wakeUp[1], bytes, sizeof bytes) > 0) {
        }
        callback();
    });
    setHandler(onTerminate);
}

TerminationSignal::~TerminationSignal() {
    if (!notifier)
        return;
    setHandler(SIG_DFL);
    delete notifier;
    for (int& fd : wakeUp) {
        ::close(fd);
        fd = -1;
    }
}
