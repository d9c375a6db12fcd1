// The bytes a network link has carried, as the kernel counts them for it (its 64-bit link
// statistics), and a reader that asks the kernel for them.
//
// The reader keeps a route netlink socket of its own that joins no group and that no event
// loop watches: a reading is one request and its answer, made while the caller waits, so it
// wakes nobody. It follows the network namespace of the process, which sysfs (mounted for the
// namespace it was mounted in) does not.
#pragma once

#include <QtGlobal>
#include <optional>

struct nlmsghdr;

struct LinkCounters {
    quint64 received = 0;
    quint64 sent = 0;
    friend bool operator==(const LinkCounters&, const LinkCounters&) = default;
};

// The statistics carried by a link message (RTM_NEWLINK, RTM_DELLINK), or none.
std::optional<LinkCounters> linkCountersOf(const nlmsghdr* message);

class LinkCounterReader {
public:
    LinkCounterReader() = default;
    ~LinkCounterReader();
    LinkCounterReader(const LinkCounterReader&) = delete;
    LinkCounterReader& operator=(const LinkCounterReader&) = delete;

    // The counters of the link with this index now, or none when there is no such link or the
    // kernel cannot be asked (the socket opens again at the next reading).
    std::optional<LinkCounters> read(int index);
    // The index of the link with this name, or 0 when there is none.
    static int indexOf(const char* name);

private:
    bool open();
    void closeSocket();

    int socketFd = -1;
    quint32 sequence = 0;
};
