/*
 * Maps symbol names to a bundled SVG drawing and a freedesktop theme name, and builds icons from
 * them. symbolIcon prefers the desktop theme's icon and otherwise uses the bundled drawing. Where
 * a theme name exists but the theme lacks it, the drawing is wrapped in NamedIconEngine so the
 * icon still reports that name. The resource bundle is registered on the first call to
 * symbolResourcePath, which symbolIcon makes before loading any drawing.
 */
#include "views/Symbols.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

#include <array>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-scope helper.
static void initSymbolResources() {
    Q_INIT_RESOURCE(symbols);
}

namespace quorril {

namespace {

// A symbol name, the theme icon name that fits it (empty when none does) and the base name of its
// SVG under :/symbols.
struct SymbolRow {
    const char *symbol;
    const char *themeName;
    const char *file;
};

// Searched in order, so if a name appeared twice the first row would win; several symbols may
// share one drawing and theme name, as gear and gearshape.fill share "settings".
constexpr std::array kSymbols{
    SymbolRow{"arrow.clockwise", "view-refresh", "refresh"},
    SymbolRow{"exclamationmark.triangle.fill", "dialog-warning", "warning"},
    SymbolRow{"arrow.trianglehead.pull", "", "pull-request"},
    SymbolRow{"checkmark.circle.fill", "emblem-ok-symbolic", "check-circle"},
    SymbolRow{"person.crop.circle.badge.questionmark", "", "no-account"},
    SymbolRow{"wifi.slash", "network-offline", "offline"},
    SymbolRow{"pencil.and.outline", "document-edit", "draft"},
    SymbolRow{"safari", "internet-web-browser", "browser"},
    SymbolRow{"doc.on.doc", "edit-copy", "copy"},
    SymbolRow{"gear", "preferences-system", "settings"},
    SymbolRow{"person.2.fill", "system-users", "people"},
    SymbolRow{"gearshape.fill", "preferences-system", "settings"},
    SymbolRow{"rectangle.3.group.fill", "", "display"},
    SymbolRow{"slider.horizontal.3", "", "sliders"},
    SymbolRow{"info.circle.fill", "help-about", "info"},
    SymbolRow{"plus", "list-add", "plus"},
    SymbolRow{"chevron.left.forwardslash.chevron.right", "", "code"},
    SymbolRow{"arrow.triangle.branch", "", "branch"},
    SymbolRow{"cup.and.saucer", "", "cup"},
    SymbolRow{"cup.and.saucer.fill", "", "cup-filled"},
    SymbolRow{"building.2", "", "building"},
    SymbolRow{"ellipsis.circle", "", "ellipsis"},
    SymbolRow{"xmark.circle.fill", "dialog-error", "x-circle"},
    SymbolRow{"clock", "", "clock"},
    SymbolRow{"person.fill", "", "person"},
    SymbolRow{"arrow.uturn.backward", "", "rerequest"},
};

/// Our drawing of a symbol under the theme name it stands for, so that a menu exported to a
/// panel can name it and the panel draws it from its own theme, in its own colours.
class NamedIconEngine : public QIconEngine {
public:
    NamedIconEngine(QIcon icon, QString name)
        : m_icon(std::move(icon))
        , m_name(std::move(name)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Draws the wrapped icon centred in the rect, so the engine draws exactly what the bundled
        // drawing would.
        m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return m_icon.pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // Passes the scale through so high-DPI callers get a pixmap rendered at that ratio.
        return m_icon.pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return m_icon.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_icon.availableSizes(mode, state);
    }
    // The theme name that a menu exporter can send to the panel instead of pixels.
    QString iconName() override { return m_name; }
    bool isNull() override { return m_icon.isNull(); }
    QString key() const override { return QStringLiteral("QuorrilNamedIcon"); }
    // Copies both the icon and the name, so every copy of the QIcon still reports the theme name.
    QIconEngine *clone() const override { return new NamedIconEngine(m_icon, m_name); }

private:
    QIcon m_icon;
    QString m_name;
};

// Exact, case-sensitive comparison against each row; null when no row matches.
const SymbolRow *findSymbol(QStringView symbol) {
    for (const SymbolRow &row : kSymbols) {
        if (symbol == QLatin1String(row.symbol))
            return &row;
    }
    return nullptr;
}

} // namespace

QString symbolResourcePath(QStringView symbol) {
    // A function-local static runs its initialiser once, even with concurrent callers, so the
    // resources are registered before the first path is built.
    static const bool initialised = (initSymbolResources(), true);
    Q_UNUSED(initialised);
    const SymbolRow *row = findSymbol(symbol);
    // E.g. "safari" gives ":/symbols/browser.svg"; an unknown symbol gives an empty string.
    return row ? QStringLiteral(":/symbols/%1.svg").arg(QLatin1String(row->file)) : QString();
}

QString symbolThemeName(QStringView symbol) {
    const SymbolRow *row = findSymbol(symbol);
    return row ? QString::fromLatin1(row->themeName) : QString();
}

QIcon symbolIcon(QStringView symbol) {
    const QString path = symbolResourcePath(symbol);
    // Unknown symbol: a null icon.
    if (path.isEmpty())
        return {};
    const QIcon ours(path);
    const QString themeName = symbolThemeName(symbol);
    // No theme name fits, so the bundled drawing is used as it is.
    if (themeName.isEmpty())
        return ours;
    // The theme's own icon wins and the bundled drawing goes unused.
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    // QIcon takes ownership of the engine.
    return QIcon(new NamedIconEngine(ours, themeName));
}

QString providerSymbol(GitProvider provider) {
    switch (provider) {
    case GitProvider::github:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case GitProvider::gitlab:
        return QStringLiteral("arrow.triangle.branch");
    case GitProvider::gitea:
        return QStringLiteral("cup.and.saucer");
    case GitProvider::githubEnterprise:
        return QStringLiteral("building.2");
    }
    // Reached only for a value outside the listed providers; the empty name makes symbolIcon
    // return a null icon.
    return {};
}

} // namespace quorril
