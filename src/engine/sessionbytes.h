// The bytes a session has carried: counted on its link from the session's start, in segments.
// The kernel's counters of a link only grow, except when they are reset or the link is made
// anew (a new index, counting from zero); each time that happens a new segment begins, so the
// session's total never goes backwards. A session whose link is not known (a quick start) has
// no count at all, which is not the same as none carried.
#pragma once

#include "link/linkcounters.h"

#include <optional>

class SessionBytes {
public:
    // The session starts on the link with this index, whose counters read `now`.
    void start(int index, LinkCounters now);
    // No session, or one whose link is not known: the count is unknown.
    void clear() { *this = SessionBytes(); }

    // A reading of the session's link, at a tick. Counters lower than the last reading were
    // reset, and a link of another index was made anew: both count on from zero.
    void take(int index, LinkCounters now);
    // A link has gone away with these last figures: if it is the session's, its segment ends
    // with them, and later readings of it are not taken.
    void linkRemoved(int index, LinkCounters last);

    bool known() const { return started; }
    // The link being counted, or 0 when its segment has ended (or none started).
    int linkIndex() const { return index; }
    // The bytes carried since the start, or none when the link is not known.
    std::optional<LinkCounters> total() const;

    // What another process needs to count on from the kernel's counters alone: the link, the
    // present segment's beginning and the segments before it. It changes only when a segment
    // begins or ends, not at every reading.
    struct State {
        int index = 0;
        LinkCounters base;
        LinkCounters ended;
        friend bool operator==(const State&, const State&) = default;
    };
    // None while the count is unknown.
    std::optional<State> state() const;
    // A count taken up from a state, as at its last segment change.
    static SessionBytes resumed(const State& state);

private:
    void endSegment();

    bool started = false;
    int index = 0;
    int removed = 0;    // the last link that went away: a late reading of it is stale
    LinkCounters ended; // the segments before the present one
    LinkCounters base;  // the present segment's counters at its beginning
    LinkCounters last;  // and at its latest reading
};
