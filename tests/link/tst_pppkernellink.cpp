// isConnected against real kernel links: PPP-type tun devices made by the ppplink helper, and
// a veth pair, inside a network namespace that this test program makes for itself at start.
#include "link/connectionsources.h"
#include "support/testsupport.h"
#include "testlink.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/rtnetlink.h>
#include <memory>
#include <net/if.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Why the test cannot run here, or empty when it has a network namespace of its own.
QString namespaceProblem;

// The link's operational state as the kernel reports it ("UP", "DOWN", ...).
QByteArray operstate(const QString& link) {
    QProcess p;
    p.start(QStringLiteral("ip"), {"-br", "link", "show", link});
    p.waitForFinished(5000);
    const QList<QByteArray> fields = p.readAllStandardOutput().simplified().split(' ');
    return fields.size() > 1 ? fields[1] : QByteArray();
}

// Proves that the kernel has told every link socket of all changes made before it: a link of
// no interest to the sources (a tun of its own type) gains its carrier, and the test's own
// link socket waits for that message. Carrier gain with the link's queue still to start is
// handled at once by the kernel's deferred link-state work, after what was queued there
// (such as a veth's carrier); the kernel tells each socket of link changes in one order.
// Then the sources' socket is read, so that a notice it would give is given now.
bool fence() {
    constexpr unsigned lowerUp = 0x10000; // IFF_LOWER_UP: linux/if.h clashes with net/if.h
    const int sock = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    local.nl_groups = RTMGRP_LINK;
    if (sock < 0 || bind(sock, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        qWarning("fence socket: %s", std::strerror(errno));
        return false;
    }
    PppLink marker(QStringLiteral("fence0"), {"--own-type", "--carrier-off"});
    bool seen = marker.ready && marker.command("carrier on");
    const unsigned index = if_nametoindex("fence0");
    alignas(nlmsghdr) char buffer[16384];
    for (bool arrived = false; seen && !arrived;) {
        pollfd p{sock, POLLIN, 0};
        if (poll(&p, 1, 3000) != 1) {
            seen = false;
            break;
        }
        const ssize_t n = recv(sock, buffer, sizeof buffer, 0);
        if (n < 0) {
            seen = errno == ENOBUFS; // what was lost came before the marker
            continue;
        }
        const auto size = static_cast<std::size_t>(n);
        for (std::size_t offset = 0; size - offset >= NLMSG_LENGTH(sizeof(ifinfomsg));) {
            const auto* h = reinterpret_cast<const nlmsghdr*>(buffer + offset);
            if (h->nlmsg_len < sizeof(nlmsghdr) || h->nlmsg_len > size - offset)
                break;
            offset += std::min<std::size_t>(NLMSG_ALIGN(h->nlmsg_len), size - offset);
            const auto* info = static_cast<const ifinfomsg*>(NLMSG_DATA(h));
            arrived =
                arrived || (h->nlmsg_type == RTM_NEWLINK && unsigned(info->ifi_index) == index &&
                            (info->ifi_flags & lowerUp));
        }
    }
    close(sock);
    QCoreApplication::processEvents();
    return seen;
}

// Carrier changes reach netlink through the kernel's deferred link-state work, so they are
// given a moment; everything else must show at the very next call.
constexpr int carrierSettleMs = 2000;

} // namespace

class TestPppKernelLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { sources = std::make_unique<ConnectionSources>(); }
    void cleanup() { sources.reset(); }
    void socketFailureIsReportedAndRecovers();
    void singleLink_data();
    void singleLink();
    void anyRunningLinkCounts();
    void ethernetLinkIsNotDialUp();
    void lostEventsAreRecovered();
    void changesAreSignalled_data();
    void changesAreSignalled();

private:
    bool connected() { return sources->isConnected().connected; }
    // Fresh for each test: the link socket opens at its first call.
    std::unique_ptr<ConnectionSources> sources;
};

void TestPppKernelLink::initTestCase() {
    if (const QString problem = linkProblem(namespaceProblem); !problem.isEmpty())
        QSKIP(qPrintable(problem));
}

// The socket's failure reaches the caller, which shows it; the next call opens it again.
void TestPppKernelLink::socketFailureIsReportedAndRecovers() {
    // A sanitized build checks an object's dynamic type once per type, through a pipe that it
    // could not open under the limit below: another instance's call has it checked before.
    ConnectionSources().isConnected();
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // No descriptor left for the socket.
    const int lowestFree = dup(0);
    close(lowestFree);
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
    const Link::Answer answer = sources->isConnected();
    setrlimit(RLIMIT_NOFILE, &saved);

    QCOMPARE(answer.connected, false);
    QCOMPARE(answer.error, EMFILE);

    // The socket opens at the next call once descriptors are there again.
    PppLink link(QStringLiteral("ppp0"));
    QVERIFY(link.ready);
    QCOMPARE(sources->isConnected().error, 0);
    QCOMPARE(connected(), true);
}

void TestPppKernelLink::singleLink_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("expected");
    const QStringList none;
    QTest::newRow("up and running") << none << none << true;
    QTest::newRow("set down") << none << QStringList{"down"} << false;
    QTest::newRow("down and up again") << none << QStringList{"down", "up"} << true;
    QTest::newRow("carrier lost") << none << QStringList{"carrier off"} << false;
    QTest::newRow("carrier back") << none << QStringList{"carrier off", "carrier on"} << true;
    QTest::newRow("helper ends") << none << QStringList{"hang up"} << false;
    QTest::newRow("helper terminated") << none << QStringList{"terminate"} << false;
    QTest::newRow("up without carrier") << QStringList{"--carrier-off"} << none << false;
    QTest::newRow("tun of its own link type") << QStringList{"--own-type"} << none << false;
}

// One link through a sequence of changes.
void TestPppKernelLink::singleLink() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, steps);
    QFETCH(bool, expected);
    TestServices boxes;
    QCOMPARE(connected(), false);

    PppLink link(QStringLiteral("ppp0"), options);
    QVERIFY(link.ready);
    // A link that comes up shows at the first call after it.
    QCOMPARE(connected(), options.isEmpty());

    bool carrierChanged = false;
    for (const QString& step : steps) {
        if (step == "hang up")
            QVERIFY(link.hangUp());
        else if (step == "terminate")
            QVERIFY(link.terminate());
        else
            QVERIFY2(link.command(step.toLatin1()), qPrintable(step));
        carrierChanged = carrierChanged || step.startsWith("carrier");
        if (!carrierChanged)
            QCOMPARE(connected(), step == "up");
    }
    SOON_COMPARE_WITHIN(connected(), expected, carrierSettleMs);
    QVERIFY(boxes.shown.isEmpty());
}

void TestPppKernelLink::anyRunningLinkCounts() {
    PppLink idle(QStringLiteral("ppp1"), {"--carrier-off"});
    QVERIFY(idle.ready);
    QCOMPARE(connected(), false);
    {
        PppLink dialled(QStringLiteral("ppp0"));
        QVERIFY(dialled.ready);
        QCOMPARE(connected(), true);
        // The running one names the session's link, not the idle one.
        QCOMPARE(sources->current().name, QStringLiteral("ppp0"));
        QVERIFY(dialled.hangUp());
        QCOMPARE(connected(), false);
    }
    QVERIFY(idle.command("carrier on"));
    SOON_COMPARE_WITHIN(connected(), true, carrierSettleMs);
    QCOMPARE(sources->current().name, QStringLiteral("ppp1"));
    QCOMPARE(sources->current().hangUpId, QString());
}

void TestPppKernelLink::ethernetLinkIsNotDialUp() {
    QVERIFY(run("ip", {"link", "add", "veth0", "type", "veth", "peer", "name", "veth1"}));
    QVERIFY(run("ip", {"link", "set", "veth0", "up"}));
    QVERIFY(run("ip", {"link", "set", "veth1", "up"}));
    // Both ends up: the veth is up and running, so only its type can keep the answer no.
    SOON_COMPARE(connected(), false);
    SOON_COMPARE(operstate("veth0"), QByteArray("UP"));
    QCOMPARE(connected(), false);
    QVERIFY(run("ip", {"link", "del", "veth0"}));
}

// Far more changes than the socket can queue between two calls: the kernel drops some, and
// the source must learn the links afresh rather than keep a stale answer.
void TestPppKernelLink::lostEventsAreRecovered() {
    PppLink link(QStringLiteral("ppp0"));
    QVERIFY(link.ready);
    QCOMPARE(connected(), true);
    for (int i = 0; i < 1000; ++i) {
        QVERIFY(link.command("down"));
        QVERIFY(link.command("up"));
    }
    QVERIFY(link.command("down"));
    QCOMPARE(connected(), false);
    QVERIFY(link.command("up"));
    QCOMPARE(connected(), true);
}

void TestPppKernelLink::changesAreSignalled_data() {
    QTest::addColumn<QStringList>("options"); // of a link made once the sources have looked
    QTest::addColumn<QStringList>("steps");   // then done to that link
    QTest::addColumn<int>("notices");
    QTest::addColumn<bool>("running");
    const QStringList none;
    QTest::newRow("link comes up") << none << none << 1 << true;
    QTest::newRow("set down") << none << QStringList{"down"} << 2 << false;
    QTest::newRow("down and up") << none << QStringList{"down", "up"} << 3 << true;
    QTest::newRow("carrier off") << none << QStringList{"carrier off"} << 2 << false;
    QTest::newRow("hang up") << none << QStringList{"hang up"} << 2 << false;
    QTest::newRow("up without carrier") << QStringList{"--carrier-off"} << none << 0 << false;
    QTest::newRow("tun of its own link type") << QStringList{"--own-type"} << none << 0 << false;
    QTest::newRow("ethernet link") << QStringList{"veth"} << none << 0 << false;
}

// The socket's own notice: every change of the answer is told once, without anyone asking,
// and changes of other links wake nobody.
void TestPppKernelLink::changesAreSignalled() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, steps);
    QFETCH(int, notices);
    QFETCH(bool, running);
    QCOMPARE(sources->isConnected().error, 0); // opens the link socket
    QVERIFY(!connected());
    QSignalSpy changes(sources.get(), &ConnectionSources::changed);

    const bool veth = options == QStringList{"veth"};
    std::unique_ptr<PppLink> link;
    if (veth) {
        QVERIFY(run("ip", {"link", "add", "veth0", "type", "veth", "peer", "name", "veth1"}));
        QVERIFY(run("ip", {"link", "set", "veth0", "up"}));
        QVERIFY(run("ip", {"link", "set", "veth1", "up"}));
    } else {
        link = std::make_unique<PppLink>(QStringLiteral("ppp0"), options);
        QVERIFY(link->ready);
    }
    int told = options.isEmpty() ? 1 : 0;
    SOON_COMPARE(changes.size(), told);
    for (const QString& step : steps) {
        if (step == "hang up")
            QVERIFY(link->hangUp());
        else
            QVERIFY2(link->command(step.toLatin1()), qPrintable(step));
        ++told;
        SOON_COMPARE_WITHIN(changes.size(), told, carrierSettleMs);
    }
    QVERIFY(fence()); // nothing more comes
    QCOMPARE(changes.size(), notices);
    QCOMPARE(connected(), running);
    if (veth)
        QVERIFY(run("ip", {"link", "del", "veth0"}));
}

int main(int argc, char** argv) {
    namespaceProblem = enterPrivateNetworkNamespace();
    QCoreApplication app(argc, argv);
    TestPppKernelLink test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pppkernellink.moc"
