/*
 * Tests how the tray icon picks its tone from the style setting, the portal's colour scheme, the
 * panel kind and the palette, and how the panel kind is read from the host and desktop names. It
 * also covers the count badge: its text and cap, its geometry at each common panel size, and
 * painting that stays inside the icon. The last two tests run a TrayIconView against a preferences
 * file in a temporary directory and against a portal the test serves, and check the tone and the
 * drawn icon's lightness after each change.
 */
#include "views/menubar/TrayIconView.h"

#include "FakeDesktopPortal.h"
#include "platform/DesktopAppearance.h"
#include "state/Preferences.h"
#include "views/menubar/TrayIconImage.h"
#include "views/menubar/TrayIconTone.h"
#include "views/menubar/TrayLabel.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace quorril;
using namespace quorril::test;

// Registers these types with the meta-type system, so QTest::addColumn and QFETCH can carry them
// in data rows.
Q_DECLARE_METATYPE(quorril::TrayIconStyle)
Q_DECLARE_METATYPE(quorril::TrayIconTone)
Q_DECLARE_METATYPE(quorril::TrayPanel)
Q_DECLARE_METATYPE(std::optional<quorril::ColorScheme>)

namespace {

// The panel heights in pixels at which badge geometry and painting are checked.
const QList<int> kPanelSizes = {16, 22, 24, 32, 44, 48, 64};

/// The mean lightness of the icon's opaque pixels at 22 px: high for a light symbol.
int symbolLightness(const QIcon &icon) {
    // Converting to ARGB32 gives pixelColor one layout to read, whatever format the pixmap had.
    const QImage image = icon.pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counting only pixels above alpha 200 leaves out the transparent background and the
            // antialiased edges.
            if (c.alpha() > 200) {
                sum += c.lightness();
                ++count;
            }
        }
    }
    // Returns -1 when no pixel is opaque enough, which fails both the "> 200" and the "< 60"
    // checks below.
    return count ? int(sum / count) : -1;
}

/// A nearly opaque pixel of nearly this colour: the font's hinting and the edges' antialiasing
/// shift a pixel's colour a little, and which pixels they touch differs between fonts.
bool paintedIn(const QColor &pixel, const QColor &colour) {
    // Each channel may be off by up to 24, and alpha must be at least 231.
    constexpr int kTolerance = 24;
    return pixel.alpha() >= 255 - kTolerance &&
           std::abs(pixel.red() - colour.red()) <= kTolerance &&
           std::abs(pixel.green() - colour.green()) <= kTolerance &&
           std::abs(pixel.blue() - colour.blue()) <= kTolerance;
}

} // namespace

class TrayIconTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // The tone names the symbol's colour, so a dark desktop gets a light symbol. The rows show
    // that an explicit light or dark style always wins. On automatic, GNOME Shell gets a light
    // symbol whatever the scheme, and a portal that asks for light or dark decides otherwise. With
    // no preference, a dark-by-default panel counts as dark and other panels follow the palette.
    // Without a portal, the palette alone decides.
    void tone_data() {
        using S = TrayIconStyle;
        using C = ColorScheme;
        using P = TrayPanel;
        using T = TrayIconTone;
        const std::optional<C> none;
        QTest::addColumn<TrayIconStyle>("style");
        QTest::addColumn<std::optional<ColorScheme>>("scheme");
        QTest::addColumn<TrayPanel>("panel");
        QTest::addColumn<bool>("darkPalette");
        QTest::addColumn<TrayIconTone>("tone");
        QTest::newRow("the light setting wins over a light desktop")
            << S::light << std::optional(C::preferLight) << P::unknown << false << T::light;
        QTest::newRow("the dark setting wins on GNOME Shell")
            << S::dark << none << P::gnomeShell << true << T::dark;
        QTest::newRow("GNOME Shell's top bar is dark whatever the scheme")
            << S::automatic << std::optional(C::preferLight) << P::gnomeShell << false << T::light;
        QTest::newRow("a desktop asking for dark gets a light symbol")
            << S::automatic << std::optional(C::preferDark) << P::unknown << false << T::light;
        QTest::newRow("a desktop asking for light gets a dark symbol over a dark palette")
            << S::automatic << std::optional(C::preferLight) << P::unknown << true << T::dark;
        QTest::newRow("a light scheme beats waybar's dark stock style")
            << S::automatic << std::optional(C::preferLight) << P::darkByDefault << false
            << T::dark;
        QTest::newRow("waybar with no preference is taken as dark")
            << S::automatic << std::optional(C::noPreference) << P::darkByDefault << false
            << T::light;
        QTest::newRow("no preference falls back to a dark palette")
            << S::automatic << std::optional(C::noPreference) << P::unknown << true << T::light;
        QTest::newRow("no portal and a light palette: dark symbol")
            << S::automatic << none << P::unknown << false << T::dark;
        QTest::newRow("no portal and a dark palette: light symbol")
            << S::automatic << none << P::unknown << true << T::light;
    }
    void tone() {
        QFETCH(TrayIconStyle, style);
        QFETCH(std::optional<ColorScheme>, scheme);
        QFETCH(TrayPanel, panel);
        QFETCH(bool, darkPalette);
        QFETCH(TrayIconTone, tone);
        QCOMPARE(trayIconTone({style, scheme, panel, darkPalette}), tone);
    }

    // The host name is checked first, and any known host, even one with no special kind, outranks
    // the desktop name. The desktop name is colon-separated: "ubuntu:GNOME" matches, but
    // "GNOMEish", which only starts with the name, does not.
    void panel_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<TrayPanel>("panel");
        QTest::newRow("gnome-shell hosts the items") << "gnome-shell"
                                                     << "" << TrayPanel::gnomeShell;
        QTest::newRow("a known host outranks the desktop's name") << "xfce4-panel"
                                                                  << "GNOME" << TrayPanel::unknown;
        QTest::newRow("waybar") << "waybar"
                                << "sway" << TrayPanel::darkByDefault;
        QTest::newRow("an unknown host on Ubuntu's GNOME")
            << ""
            << "ubuntu:GNOME" << TrayPanel::gnomeShell;
        QTest::newRow("an unknown host on KDE") << ""
                                                << "KDE" << TrayPanel::unknown;
        QTest::newRow("a desktop that only starts with GNOME's name")
            << ""
            << "GNOMEish" << TrayPanel::unknown;
        QTest::newRow("nothing known") << ""
                                       << "" << TrayPanel::unknown;
    }
    void panel() {
        QFETCH(QString, host);
        QFETCH(QString, desktop);
        QFETCH(TrayPanel, panel);
        QCOMPARE(trayPanel(host, desktop), panel);
    }

    // A null expected text means no badge. Counts of zero or less have none, counts up to 99 are
    // shown exactly, and any count above 99 shows "99+".
    void badgeText_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text"); // null: no badge
        QTest::newRow("none") << qint64(0) << QString();
        QTest::newRow("a negative count has no badge") << qint64(-3) << QString();
        QTest::newRow("one") << qint64(1) << "1";
        QTest::newRow("nine") << qint64(9) << "9";
        QTest::newRow("ten") << qint64(10) << "10";
        QTest::newRow("99 is the last exact badge") << qint64(99) << "99";
        QTest::newRow("100 is capped") << qint64(100) << "99+";
        QTest::newRow("123 is capped") << qint64(123) << "99+";
        QTest::newRow("1000 is capped") << qint64(1000) << "99+";
    }
    void badgeText() {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(trayBadgeText(count), text.isNull() ? std::nullopt : std::optional(text));
    }

    // Only the badge is capped: the count text and tooltip keep the exact 123. With the label's
    // last field false there is no badge at all, even for a count of 5.
    void onlyTheBadgeIsCapped() {
        const TrayLabel label = trayLabel({123, false, false, true});
        QCOMPARE(label.badgeText, std::optional(QStringLiteral("99+")));
        QCOMPARE(label.countText, std::optional(QStringLiteral("123")));
        QCOMPARE(label.toolTip(), QStringLiteral("123 pull requests awaiting review"));
        QCOMPARE(trayLabel({5, false, false, false}).badgeText, std::nullopt);
    }

    void badgeFitsEveryPanelSize_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        for (const int size : kPanelSizes) {
            for (const char *text : {"1", "10", "99", "99+"})
                QTest::addRow("%s at %d px", text, size) << size << QString::fromLatin1(text);
        }
    }
    // The pill grown by its edge width on every side must lie inside the size-by-size square, with
    // 1e-9 of slack for floating-point error. The text's width, advance per pixel times font pixel
    // size times horizontal scale, must fit the pill. The font must be at least 35% of the size:
    // at 16 px, at least 5.6 px.
    void badgeFitsEveryPanelSize() {
        QFETCH(int, size);
        QFETCH(QString, text);
        const qreal advance = trayBadgeAdvancePerPixel(text);
        QVERIFY(advance > 0);
        const TrayBadgeGeometry g = trayBadgeGeometry(size, advance);
        const QRectF outer = g.pill.adjusted(-g.edge, -g.edge, g.edge, g.edge);
        QVERIFY2(QRectF(0, 0, size, size).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(outer),
                 qPrintable(QStringLiteral("edge at %1,%2 %3x%4")
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(outer.width())
                                .arg(outer.height())));
        QVERIFY(g.edge >= 1);
        // The text fits the pill and stays large enough to read for the size.
        QVERIFY(advance * g.fontPixelSize * g.textScaleX <= g.pill.width());
        QVERIFY(g.fontPixelSize <= g.pill.height());
        QVERIFY2(g.fontPixelSize >= size * 0.35, qPrintable(QString::number(g.fontPixelSize)));
        QVERIFY(g.textScaleX >= 0.8 && g.textScaleX <= 1);
    }

    void paintedBadgeStaysOnTheCanvas_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("count");
        for (const int size : kPanelSizes) {
            for (const qint64 count : {1, 9, 10, 99, 100, 123, 1000})
                QTest::addRow("%lld at %d px", count, size) << size << count;
        }
    }
    // Every badge text the count produces, up to "99+", is painted at every panel size.
    void paintedBadgeStaysOnTheCanvas() {
        QFETCH(int, size);
        QFETCH(qint64, count);
        const std::optional<QString> text = trayBadgeText(count);
        QVERIFY(text);
        // Drawn in the middle of a canvas three times the icon's size: whatever a panel would
        // cut off shows up around it.
        const TrayIconColors colors = trayIconColors(TrayIconTone::light);
        QImage canvas(3 * size, 3 * size, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            // Shifts the origin by one icon size, so the icon fills the middle square of the
            // canvas.
            painter.translate(size, size);
            drawTrayBadge(painter, *text, colors, size);
        }
        const QRect icon(size, size, size, size);
        int symbolColoured = 0;
        int contrastColoured = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const QColor c = canvas.pixelColor(x, y);
                // Transparent pixels are the untouched background and are not checked.
                if (c.alpha() == 0)
                    continue;
                QVERIFY2(icon.contains(x, y), qPrintable(QStringLiteral("painted at %1,%2 of a %3 "
                                                                        "px icon")
                                                             .arg(x - size)
                                                             .arg(y - size)
                                                             .arg(size)));
                if (paintedIn(c, colors.symbol))
                    ++symbolColoured;
                if (paintedIn(c, colors.contrast))
                    ++contrastColoured;
            }
        }
        // A pill in the symbol's colour, and the edge and the digits in the other.
        QVERIFY(symbolColoured > 0);
        QVERIFY(contrastColoured > 0);
    }

    // The view follows the preferences object: a style set through it changes the tone at once, a
    // file written by another Preferences takes effect after reload(), and a stored value that is
    // not a style counts as automatic.
    void viewDrawsForTheSettingAndFollowsItsChanges() {
        const QString path = m_dir.filePath(QStringLiteral("style.conf"));
        auto preferences = std::make_shared<Preferences>(path);
        TrayIconView view(nullptr);
        view.show(trayLabel({0, false, false, true}));
        // No desktop appearance object is given, so no portal answer comes into the tone.
        view.followAppearance(preferences, nullptr, TrayPanel::unknown);

        QVERIFY(preferences->setTrayIconStyle(TrayIconStyle::light));
        QCOMPARE(view.tone(), TrayIconTone::light);
        QVERIFY(symbolLightness(view.icon()) > 200);

        // The command line writes the file; the settings watcher has the store reload it.
        {
            Preferences commandLine(path);
            QVERIFY(commandLine.setTrayIconStyle(TrayIconStyle::dark));
        }
        preferences->reload();
        QCOMPARE(view.tone(), TrayIconTone::dark);
        QVERIFY(symbolLightness(view.icon()) < 60);

        // An odd stored value is automatic, here on GNOME Shell's dark bar.
        view.followAppearance(preferences, nullptr, TrayPanel::gnomeShell);
        // The dark style is still stored, and it wins on GNOME Shell too; only the unreadable
        // value below falls back to automatic, which gives a light symbol there.
        QCOMPARE(view.tone(), TrayIconTone::dark);
        QVERIFY(preferences->setValue(*findPreferenceKey("trayIconStyle"), "purple"));
        QCOMPARE(view.tone(), TrayIconTone::light);
        QVERIFY(symbolLightness(view.icon()) > 200);
    }

    void viewRedrawsWhenThePortalAnswers() {
        FakeDesktopPortal portal;
        // By the appearance portal's color-scheme setting, 1 asks for dark and 2 for light.
        portal.colorScheme = 1u;
        QVERIFY(portal.start());
        auto preferences =
            std::make_shared<Preferences>(m_dir.filePath(QStringLiteral("portal.conf")));
        // A black window text on a light grey background makes a light palette, which alone would
        // call for a dark symbol.
        QApplication::setPalette(QPalette(Qt::black, QColor(0xef, 0xef, 0xef)));
        DesktopAppearance desktop(QDBusConnection::sessionBus());
        TrayIconView view(nullptr);
        view.followAppearance(preferences, &desktop, TrayPanel::unknown);
        // Until the portal answers, the light palette says: a dark symbol.
        QCOMPARE(view.tone(), TrayIconTone::dark);
        view.show(trayLabel({0, false, false, true}));
        // The portal's answer of dark arrives through the event loop, and the view redraws with a
        // light symbol.
        QTRY_COMPARE(view.tone(), TrayIconTone::light);
        QVERIFY(symbolLightness(view.icon()) > 200);

        // Changing the setting to light makes the portal emit a change, which turns the symbol
        // dark again.
        portal.change("org.freedesktop.appearance", "color-scheme", 2u);
        QTRY_COMPARE(view.tone(), TrayIconTone::dark);
    }
};

// A full QApplication is needed here for setPalette and for rendering the icons' pixmaps.
QTEST_MAIN(TrayIconTest)
#include "TrayIconTest.moc"
