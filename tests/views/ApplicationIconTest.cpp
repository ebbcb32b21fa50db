#include "views/ApplicationIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;

class ApplicationIconTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_themes;

private Q_SLOTS:
    void init() {
        QIcon::setThemeSearchPaths({m_themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

    void withoutAnInstalledIconTheBuiltInCopyIsDrawn() {
        const QIcon icon = applicationIcon();
        QVERIFY(icon.name().isEmpty());
        const QImage image = icon.pixmap(48, 48).toImage();
        QVERIFY(!image.isNull());
        QVERIFY(image.pixelColor(24, 24).alpha() > 0);
    }

    void theInstalledIconComesFromTheTheme() {
        const QString apps = m_themes.filePath(QStringLiteral("hicolor/scalable/apps"));
        QVERIFY(QDir().mkpath(apps));
        QFile index(m_themes.filePath(QStringLiteral("hicolor/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n"
                    "[scalable/apps]\nSize=128\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        index.close();
        QFile svg(apps + QStringLiteral("/org.quorril.Quorril.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                  R"(<rect width="16" height="16"/></svg>)");
        svg.close();
        QCOMPARE(applicationIcon().name(), QStringLiteral("org.quorril.Quorril"));
    }
};

QTEST_MAIN(ApplicationIconTest)
#include "ApplicationIconTest.moc"
