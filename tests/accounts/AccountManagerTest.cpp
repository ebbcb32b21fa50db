#include <QTest>
class AccountManagerTest : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(AccountManagerTest)
#include "AccountManagerTest.moc"
