#include <QTest>
class TestPoll : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestPoll)
#include "test_poll.moc"
