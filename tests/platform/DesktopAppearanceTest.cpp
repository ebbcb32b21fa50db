/*
 * Tests how DesktopAppearance learns the color-scheme preference from the desktop portal. It uses
 * FakeDesktopPortal on the session bus, which records the calls it receives and can emit setting
 * changes. The tests cover the mapping from portal values to ColorScheme, an asynchronous first
 * read that falls back from ReadOne to Read, following later changes to the one relevant setting,
 * and starting with no portal or with a bus that is not connected.
 */
#include "platform/DesktopAppearance.h"

#include "FakeDesktopPortal.h"

#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

// Lets QTest columns and QFETCH carry ColorScheme.
Q_DECLARE_METATYPE(quorril::ColorScheme)

namespace {
// Nests the value in QDBusVariant `times` times. Twice matches the extra variant layer that the
// "Read's second variant" row strips off, and zero returns the value unchanged.
QVariant wrapped(const QVariant &value, int times) {
    QVariant v = value;
    for (int i = 0; i < times; ++i)
        v = QVariant::fromValue(QDBusVariant(v));
    return v;
}
} // namespace

class DesktopAppearanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only the unsigned values 1 and 2 mean a preference. An unknown number, a string, or an empty
    // value gives noPreference.
    void portalValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::newRow("1 asks for dark") << wrapped(1u, 1) << ColorScheme::preferDark;
        QTest::newRow("2 asks for light") << wrapped(2u, 1) << ColorScheme::preferLight;
        QTest::newRow("0 has no preference") << wrapped(0u, 1) << ColorScheme::noPreference;
        QTest::newRow("Read's second variant is taken off")
            << wrapped(1u, 2) << ColorScheme::preferDark;
        QTest::newRow("an unknown number is no preference")
            << wrapped(7u, 1) << ColorScheme::noPreference;
        QTest::newRow("a text is no preference")
            << wrapped(QStringLiteral("1"), 1) << ColorScheme::noPreference;
        QTest::newRow("nothing is no preference") << QVariant() << ColorScheme::noPreference;
    }
    void portalValues() {
        QFETCH(QVariant, value);
        QFETCH(ColorScheme, scheme);
        QCOMPARE(colorSchemeFromPortalValue(value), scheme);
    }

    void readsThePortalWithoutWaitingForIt_data() {
        QTest::addColumn<bool>("hasReadOne");
        QTest::addColumn<uint>("stored");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("a current portal answers ReadOne")
            << true << 1u << ColorScheme::preferDark << QStringList{"ReadOne"};
        QTest::newRow("an older portal is asked with Read after ReadOne failed")
            << false << 2u << ColorScheme::preferLight << QStringList{"ReadOne", "Read"};
    }
    // Right after construction the scheme is still unknown, because the question is only sent. The
    // answer arrives later and emits exactly one change. The calls list shows that ReadOne is
    // tried first and Read is sent only after ReadOne fails.
    void readsThePortalWithoutWaitingForIt() {
        QFETCH(bool, hasReadOne);
        QFETCH(uint, stored);
        QFETCH(ColorScheme, scheme);
        QFETCH(QStringList, calls);
        FakeDesktopPortal portal;
        portal.hasReadOne = hasReadOne;
        portal.colorScheme = stored;
        QVERIFY(portal.start());
        DesktopAppearance appearance(QDBusConnection::sessionBus());
        QSignalSpy changed(&appearance, &DesktopAppearance::colorSchemeChanged);
        // The constructor only sent the question.
        QCOMPARE(appearance.colorScheme(), std::nullopt);
        QTRY_COMPARE(appearance.colorScheme(), std::optional(scheme));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(portal.calls, calls);
    }

    // Only color-scheme under org.freedesktop.appearance counts. The GNOME key and accent-color
    // are ignored, so the three changes produce exactly one signal.
    void followsTheSchemeAsTheUserSwitches() {
        FakeDesktopPortal portal;
        portal.colorScheme = 2u;
        QVERIFY(portal.start());
        DesktopAppearance appearance(QDBusConnection::sessionBus());
        QTRY_COMPARE(appearance.colorScheme(), std::optional(ColorScheme::preferLight));
        QSignalSpy changed(&appearance, &DesktopAppearance::colorSchemeChanged);

        portal.change("org.gnome.desktop.interface", "color-scheme", 1u);
        portal.change("org.freedesktop.appearance", "accent-color", 1u);
        portal.change("org.freedesktop.appearance", "color-scheme", 1u);
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(appearance.colorScheme(), std::optional(ColorScheme::preferDark));
        portal.change("org.freedesktop.appearance", "color-scheme", 0u);
        QTRY_COMPARE(appearance.colorScheme(), std::optional(ColorScheme::noPreference));
    }

    // The test is skipped where the bus could start a real portal by activation.
    // isServiceRegistered makes a blocking round trip to the bus, and processEvents then delivers
    // any reply that is pending. After that the scheme must still be unknown, with no signal
    // emitted.
    void withoutAPortalTheSchemeStaysUnknownUntilOneSpeaks() {
        const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        if (bus->activatableServiceNames().value().contains(portalName))
            QSKIP("this session bus would start a real portal");
        DesktopAppearance appearance(QDBusConnection::sessionBus());
        QSignalSpy changed(&appearance, &DesktopAppearance::colorSchemeChanged);
        // The failed question comes back; nothing is made up from it.
        bus->isServiceRegistered(portalName);
        QCoreApplication::processEvents();
        QCOMPARE(appearance.colorScheme(), std::nullopt);
        QCOMPARE(changed.size(), 0);

        // A portal started later is heard from when it signals.
        FakeDesktopPortal portal;
        QVERIFY(portal.start());
        portal.change("org.freedesktop.appearance", "color-scheme", 1u);
        QTRY_COMPARE(appearance.colorScheme(), std::optional(ColorScheme::preferDark));
    }

    // A connection that never connected yields an unknown scheme straight away.
    void aDisconnectedBusIsNoPortal() {
        DesktopAppearance appearance(QDBusConnection(QStringLiteral("never connected")));
        QCOMPARE(appearance.colorScheme(), std::nullopt);
    }
};

// The tests need no GUI, only an event loop for the bus traffic.
QTEST_GUILESS_MAIN(DesktopAppearanceTest)
#include "DesktopAppearanceTest.moc"
