#include "engine/sessionbytes.h"

void SessionBytes::start(int linkIndex, LinkCounters now) {
    clear();
    started = true;
    index = linkIndex;
    base = last = now;
}

void SessionBytes::take(int linkIndex, LinkCounters now) {
    if (!started || linkIndex <= 0 || linkIndex == removed)
        return;
    if (linkIndex == index) {
        if (now.received >= last.received && now.sent >= last.sent) {
            last = now;
            return;
        }
        endSegment(); // reset: what came before it stays counted
    } else if (index != 0) {
        endSegment(); // the link was made anew without its removal being heard
    }
    index = linkIndex;
    base = {};
    last = now;
}

void SessionBytes::linkRemoved(int linkIndex, LinkCounters final) {
    if (!started || linkIndex != index)
        return;
    take(linkIndex, final);
    endSegment();
    removed = linkIndex;
}

void SessionBytes::endSegment() {
    ended.received += last.received - base.received;
    ended.sent += last.sent - base.sent;
    base = last = {};
    index = 0;
}

std::optional<LinkCounters> SessionBytes::total() const {
    if (!started)
        return {};
    return LinkCounters{ended.received + (last.received - base.received),
                        ended.sent + (last.sent - base.sent)};
}

std::optional<SessionBytes::State> SessionBytes::state() const {
    if (!started)
        return {};
    return State{index, base, ended};
}

SessionBytes SessionBytes::resumed(const State& state) {
    SessionBytes bytes;
    bytes.started = true;
    bytes.index = state.index;
    bytes.base = bytes.last = state.base;
    bytes.ended = state.ended;
    return bytes;
}
