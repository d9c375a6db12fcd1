// The kernel's byte counters of a link and a session's count of them, against a real PPP-type
// link in a network namespace of the test's own, with traffic through it both ways: packets
// the ppplink helper writes into the tun are received, datagrams this test sends to the link's
// peer are sent (once the helper has read them from the tun).
#include "engine/sessionbytecounter.h"
#include "engine/sessionbytes.h"
#include "engine/sessionbytesfile.h"
#include "link/linkcounters.h"
#include "link/linkwatch.h"
#include "support/testsupport.h"
#include "testlink.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace QTest {
template <> char* toString(const LinkCounters& c) {
    return qstrdup(QByteArray::number(c.received) + " received, " + QByteArray::number(c.sent) +
                   " sent");
}
template <> char* toString(const std::optional<LinkCounters>& c) {
    return c ? toString(*c) : qstrdup("unknown");
}
} // namespace QTest

namespace {

QString namespaceProblem;

const QStringList addressed{"--address", "10.0.0.1", "10.0.0.2"};
constexpr quint64 ipAndUdpHeaders = 28;

// Sends `count` datagrams of `payload` bytes to the link's peer; the kernel sends each out
// through the link as one packet of payload + 28 bytes.
bool sendDatagrams(int count, int payload) {
    const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
        return false;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(9);
    inet_pton(AF_INET, "10.0.0.2", &peer.sin_addr);
    const std::vector<char> data(std::size_t(payload), 'x');
    bool ok = true;
    for (int i = 0; ok && i < count; ++i)
        ok = sendto(sock, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&peer),
                    sizeof peer) == payload;
    if (!ok)
        qWarning("sendto: %s", std::strerror(errno));
    close(sock);
    return ok;
}

// Traffic through the link: `received` packets of `size` bytes in, `sent` datagrams of
// `payload` bytes out; true once the helper has read all that was sent.
bool traffic(PppLink& link, int received, int size, int sent, int payload) {
    const qint64 before = link.sentBytes();
    if (received > 0 &&
        !link.command("receive " + QByteArray::number(received) + ' ' + QByteArray::number(size)))
        return false;
    // In bursts that the link's queue holds (500 packets) however late the helper reads.
    qint64 expected = before;
    for (int done = 0; done < sent;) {
        const int burst = std::min(100, sent - done);
        if (!sendDatagrams(burst, payload))
            return false;
        done += burst;
        expected += qint64(burst) * (payload + qint64(ipAndUdpHeaders));
        if (!waitUntil([&] { return link.sentBytes() == expected; }))
            return false;
    }
    return true;
}

std::optional<LinkCounters> countersOf(LinkCounterReader& reader, const char* name) {
    return reader.read(LinkCounterReader::indexOf(name));
}

} // namespace

class TestLinkCounters : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exactCounts_data();
    void exactCounts();
    void noSuchLink();
    void linkMadeAnew_data();
    void linkMadeAnew();
    void finalFiguresOfRemovedLink();
    void linkOfMeteredName();
    void countTakenUpElsewhere();
    void sessionFromStartToStop();
    void quickStartHasNoCount();
    void linkDownTellsItsCounters();
};

void TestLinkCounters::initTestCase() {
    if (const QString problem = linkProblem(namespaceProblem); !problem.isEmpty())
        QSKIP(qPrintable(problem));
    // A link of another type than PPP gets IPv6 set up by the kernel, which then sends router
    // solicitations of its own through it: no traffic but the test's may cross the links.
    for (const char* path : {"/proc/sys/net/ipv6/conf/all/disable_ipv6",
                             "/proc/sys/net/ipv6/conf/default/disable_ipv6"}) {
        QFile setting(QString::fromLatin1(path));
        if (setting.exists())
            QVERIFY2(setting.open(QIODevice::WriteOnly) && setting.write("1") == 1, path);
    }
}

void TestLinkCounters::exactCounts_data() {
    QTest::addColumn<int>("received"); // packets in
    QTest::addColumn<int>("size");     // of so many bytes
    QTest::addColumn<int>("sent");     // datagrams out
    QTest::addColumn<int>("payload");  // of so many bytes each
    QTest::newRow("nothing carried") << 0 << 0 << 0 << 0;
    QTest::newRow("received only") << 100 << 1000 << 0 << 0;
    QTest::newRow("sent only") << 0 << 0 << 50 << 972;
    QTest::newRow("both ways") << 300 << 1500 << 200 << 1472;
    QTest::newRow("small packets") << 1000 << 20 << 1000 << 1;
}

// The reader gives the kernel's counters to the byte, and a session counts what was carried
// after its start, not before.
void TestLinkCounters::exactCounts() {
    QFETCH(int, received);
    QFETCH(int, size);
    QFETCH(int, sent);
    QFETCH(int, payload);
    PppLink link(QStringLiteral("ppp0"), addressed);
    QVERIFY(link.ready);
    LinkCounterReader reader;
    QCOMPARE(countersOf(reader, "ppp0"), LinkCounters{});
    // Before the session: counted by the kernel, not by the session.
    QVERIFY(traffic(link, 7, 100, 3, 72));
    const LinkCounters before{700, 300};
    QCOMPARE(countersOf(reader, "ppp0"), before);
    SessionBytes session;
    session.start(LinkCounterReader::indexOf("ppp0"), before);
    QCOMPARE(session.total(), LinkCounters{});

    QVERIFY(traffic(link, received, size, sent, payload));
    const LinkCounters carried{quint64(received) * quint64(size),
                               quint64(sent) * (quint64(payload) + ipAndUdpHeaders)};
    const std::optional<LinkCounters> now = countersOf(reader, "ppp0");
    QVERIFY(now);
    QCOMPARE(now->received, before.received + carried.received);
    QCOMPARE(now->sent, before.sent + carried.sent);
    QCOMPARE(quint64(link.sentBytes()), now->sent); // the kernel's count is what went out
    session.take(LinkCounterReader::indexOf("ppp0"), *now);
    QCOMPARE(session.total(), carried);
}

void TestLinkCounters::noSuchLink() {
    LinkCounterReader reader;
    QCOMPARE(LinkCounterReader::indexOf("ppp9"), 0);
    QCOMPARE(reader.read(0), std::nullopt);
    QCOMPARE(reader.read(999999), std::nullopt);
    // A failed reading leaves the reader usable.
    QVERIFY(reader.read(LinkCounterReader::indexOf("lo")));
}

void TestLinkCounters::linkMadeAnew_data() {
    QTest::addColumn<bool>("removalHeard");
    QTest::newRow("removal heard") << true;
    QTest::newRow("only the new link's index tells") << false;
}

// The session's link goes away and is made anew under the same name, with a new index and
// counters from zero: the session counts both links' bytes, never less than before.
void TestLinkCounters::linkMadeAnew() {
    QFETCH(bool, removalHeard);
    LinkWatch watch;
    QCOMPARE(watch.refresh(), 0);
    SessionBytes session;
    if (removalHeard)
        connect(&watch, &LinkWatch::linkRemoved, &watch,
                [&](int index, LinkCounters last) { session.linkRemoved(index, last); });
    LinkCounterReader reader;

    auto first = std::make_unique<PppLink>(QStringLiteral("ppp0"), addressed);
    QVERIFY(first->ready);
    QVERIFY(traffic(*first, 5, 100, 0, 0)); // before the session
    const int firstIndex = LinkCounterReader::indexOf("ppp0");
    session.start(firstIndex, *reader.read(firstIndex));
    QVERIFY(traffic(*first, 10, 1000, 4, 222));
    session.take(firstIndex, *reader.read(firstIndex));
    const LinkCounters firstCarried{10000, 1000};
    QCOMPARE(session.total(), firstCarried);
    QVERIFY(traffic(*first, 3, 1000, 0, 0)); // after the last reading: only removal tells
    QVERIFY(first->hangUp());
    QCOMPARE(watch.refresh(), 0);

    PppLink second(QStringLiteral("ppp0"), addressed);
    QVERIFY(second.ready);
    const int secondIndex = LinkCounterReader::indexOf("ppp0");
    QVERIFY(secondIndex != firstIndex);
    QVERIFY(traffic(second, 20, 50, 2, 72));
    session.take(firstIndex, LinkCounters{}); // a stale reading of the old link changes nothing
    session.take(secondIndex, *reader.read(secondIndex));
    const LinkCounters secondCarried{1000, 200};
    const quint64 lastBytesOfFirst = removalHeard ? 3000 : 0;
    QCOMPARE(session.total(),
             (LinkCounters{firstCarried.received + lastBytesOfFirst + secondCarried.received,
                           firstCarried.sent + secondCarried.sent}));
}

// The kernel's message of a link's removal carries its last counters: what the link carried
// after the session's last reading is counted too.
void TestLinkCounters::finalFiguresOfRemovedLink() {
    LinkWatch watch;
    QCOMPARE(watch.refresh(), 0);
    QSignalSpy removed(&watch, &LinkWatch::linkRemoved);
    PppLink link(QStringLiteral("ppp0"), addressed);
    QVERIFY(link.ready);
    QCOMPARE(watch.refresh(), 0);
    const int index = watch.runningLinkIndex();
    QCOMPARE(index, LinkCounterReader::indexOf("ppp0"));
    LinkCounterReader reader;
    SessionBytes session;
    session.start(index, *reader.read(index));
    QVERIFY(traffic(link, 123, 1234, 45, 678));
    const LinkCounters carried{123 * 1234, 45 * (678 + ipAndUdpHeaders)};
    QCOMPARE(reader.read(index), carried);

    QVERIFY(link.hangUp());
    QCOMPARE(watch.refresh(), 0);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][0].toInt(), index);
    QCOMPARE(removed[0][1].value<LinkCounters>(), carried);
    session.linkRemoved(index, removed[0][1].value<LinkCounters>());
    QCOMPARE(session.total(), carried);
    QCOMPARE(session.linkIndex(), 0);
    QCOMPARE(reader.read(index), std::nullopt);
}

// A link of another type counts as a dial-up link once its name is to be metered, and its
// bytes are counted like a PPP link's.
void TestLinkCounters::linkOfMeteredName() {
    LinkWatch watch;
    QCOMPARE(watch.refresh(), 0);
    QSignalSpy changes(&watch, &LinkWatch::changed);
    PppLink tethered(QStringLiteral("usb0"), QStringList{"--own-type"} + addressed);
    QVERIFY(tethered.ready);
    QCOMPARE(watch.refresh(), 0);
    QVERIFY(!watch.pppLinkRunning());

    watch.setMeteredNames({"", "wwan0", "usb0"});
    QVERIFY(watch.pppLinkRunning());
    QCOMPARE(watch.runningLinkName(), std::string("usb0"));
    QCOMPARE(watch.runningLinkIndex(), LinkCounterReader::indexOf("usb0"));
    QCOMPARE(changes.size(), 1);
    LinkCounterReader reader;
    SessionBytes session;
    session.start(watch.runningLinkIndex(), *reader.read(watch.runningLinkIndex()));
    QVERIFY(traffic(tethered, 2, 500, 1, 72));
    session.take(watch.runningLinkIndex(), *reader.read(watch.runningLinkIndex()));
    QCOMPARE(session.total(), (LinkCounters{1000, 100}));

    watch.setMeteredNames({});
    QVERIFY(!watch.pppLinkRunning());
    QCOMPARE(changes.size(), 2);
}

// A status query's view: the state record and the kernel's counters give the session's bytes
// to the byte, with no word from the session's own reader.
void TestLinkCounters::countTakenUpElsewhere() {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("bytes"));
    PppLink link(QStringLiteral("ppp0"), addressed);
    QVERIFY(link.ready);
    QVERIFY(traffic(link, 4, 250, 0, 0));
    LinkCounterReader meter, status;
    const int index = LinkCounterReader::indexOf("ppp0");
    SessionBytes session;
    session.start(index, *meter.read(index));
    QVERIFY(SessionBytesFile::write(record, *session.state()).ok());

    QVERIFY(traffic(link, 10, 1000, 5, 172));
    const std::optional<SessionBytes::State> state = SessionBytesFile::read(record);
    QVERIFY(state);
    QCOMPARE(SessionBytesFile::now(*state, status), (LinkCounters{10000, 1000}));

    // The link gone: the segments recorded before it, until its last figures are recorded.
    QVERIFY(link.hangUp());
    QCOMPARE(SessionBytesFile::now(*state, status), LinkCounters{});
    session.linkRemoved(index, {11000, 1000});
    QCOMPARE(SessionBytesFile::now(*session.state(), status), (LinkCounters{10000, 1000}));
    QCOMPARE(session.total(), (LinkCounters{10000, 1000}));
}

// A session as the meter runs it: the link learnt a moment after the start, readings at its
// ticks, the link removed and made anew, the stop; the record follows every segment and goes
// with the session.
void TestLinkCounters::sessionFromStartToStop() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bytes"));
    LinkWatch watch;
    QCOMPARE(watch.refresh(), 0);
    SessionByteCounter counter(path);
    connect(&watch, &LinkWatch::linkRemoved, &watch,
            [&](int index, LinkCounters last) { counter.linkRemoved(index, last); });
    auto first = std::make_unique<PppLink>(QStringLiteral("ppp0"), addressed);
    QVERIFY(first->ready);
    QVERIFY(traffic(*first, 3, 100, 1, 72)); // before the session
    const int firstIndex = LinkCounterReader::indexOf("ppp0");

    counter.start(0, false);
    QCOMPARE(counter.total(), std::nullopt);
    QVERIFY(!QFile::exists(path));
    counter.tick(firstIndex);
    QCOMPARE(counter.total(), LinkCounters{});
    QCOMPARE(SessionBytesFile::read(path), (SessionBytes::State{firstIndex, {300, 100}, {}}));
    QVERIFY(traffic(*first, 10, 1000, 2, 472));
    counter.tick(firstIndex);
    QCOMPARE(counter.total(), (LinkCounters{10000, 1000}));
    QCOMPARE(SessionBytesFile::read(path), (SessionBytes::State{firstIndex, {300, 100}, {}}));

    QVERIFY(traffic(*first, 1, 500, 0, 0));
    QVERIFY(first->hangUp());
    QCOMPARE(watch.refresh(), 0);
    QCOMPARE(counter.total(), (LinkCounters{10500, 1000}));
    QCOMPARE(SessionBytesFile::read(path), (SessionBytes::State{0, {}, {10500, 1000}}));
    counter.tick(firstIndex); // the sources may still name the old link
    QCOMPARE(counter.total(), (LinkCounters{10500, 1000}));

    PppLink second(QStringLiteral("ppp0"), addressed);
    QVERIFY(second.ready);
    const int secondIndex = LinkCounterReader::indexOf("ppp0");
    QVERIFY(traffic(second, 5, 100, 1, 72));
    counter.tick(secondIndex);
    QCOMPARE(counter.total(), (LinkCounters{11000, 1100}));
    QCOMPARE(SessionBytesFile::read(path), (SessionBytes::State{secondIndex, {}, {10500, 1000}}));
    QVERIFY(traffic(second, 1, 20, 0, 0));
    QCOMPARE(counter.stop(secondIndex), (LinkCounters{11020, 1100}));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!counter.running());
}

void TestLinkCounters::quickStartHasNoCount() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bytes"));
    QFile stale(path); // left by a session the program did not live to stop
    QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("bytes 1 0 0 5 5\n") > 0);
    stale.close();
    PppLink link(QStringLiteral("ppp0"), addressed);
    QVERIFY(link.ready);
    SessionByteCounter counter(path);
    counter.start(LinkCounterReader::indexOf("ppp0"), true);
    QVERIFY(!QFile::exists(path));
    QVERIFY(traffic(link, 5, 100, 0, 0));
    counter.tick(LinkCounterReader::indexOf("ppp0"));
    QCOMPARE(counter.stop(LinkCounterReader::indexOf("ppp0")), std::nullopt);
}

// A hang-up takes the link down before it removes it, and the meter may stop the session in
// between: the kernel's message of the link going down carries its counters, so the session
// has its last bytes even then.
void TestLinkCounters::linkDownTellsItsCounters() {
    LinkWatch watch;
    QCOMPARE(watch.refresh(), 0);
    PppLink link(QStringLiteral("ppp0"), addressed);
    QVERIFY(link.ready);
    QCOMPARE(watch.refresh(), 0);
    SessionByteCounter counter;
    connect(&watch, &LinkWatch::linkChanged, &watch,
            [&](int index, LinkCounters now) { counter.linkChanged(index, now); });
    counter.setReadingInterval(1000); // no reading at the ticks
    counter.start(watch.runningLinkIndex(), false);
    QVERIFY(traffic(link, 3, 1000, 2, 72));
    counter.tick(watch.runningLinkIndex());
    QCOMPARE(counter.total(), LinkCounters{});
    QVERIFY(link.command("down"));
    QCOMPARE(watch.refresh(), 0);
    QCOMPARE(counter.total(), (LinkCounters{3000, 200}));
}

int main(int argc, char** argv) {
    namespaceProblem = enterPrivateNetworkNamespace();
    QCoreApplication app(argc, argv);
    TestLinkCounters test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_linkcounters.moc"
