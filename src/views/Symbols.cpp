#include "views/Symbols.h"

#include <QFile>

#include <array>

static void initSymbolResources() {
    Q_INIT_RESOURCE(symbols);
}

namespace quorril {

namespace {

struct SymbolRow {
    const char *symbol;
    const char *themeName;
    const char *file;
};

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
    SymbolRow{"ellipsis.circle", "", "ellipsis"},
};

const SymbolRow *findSymbol(QStringView symbol) {
    for (const SymbolRow &row : kSymbols) {
        if (symbol == QLatin1String(row.symbol))
            return &row;
    }
    return nullptr;
}

} // namespace

QString symbolResourcePath(QStringView symbol) {
    static const bool initialised = (initSymbolResources(), true);
    Q_UNUSED(initialised);
    const SymbolRow *row = findSymbol(symbol);
    return row ? QStringLiteral(":/symbols/%1.svg").arg(QLatin1String(row->file)) : QString();
}

QString symbolThemeName(QStringView symbol) {
    const SymbolRow *row = findSymbol(symbol);
    return row ? QString::fromLatin1(row->themeName) : QString();
}

QIcon symbolIcon(QStringView symbol) {
    const QString path = symbolResourcePath(symbol);
    if (path.isEmpty())
        return {};
    const QIcon ours(path);
    const QString themeName = symbolThemeName(symbol);
    return themeName.isEmpty() ? ours : QIcon::fromTheme(themeName, ours);
}

QString providerSymbol(GitProvider provider) {
    switch (provider) {
    case GitProvider::github:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case GitProvider::gitlab:
        return QStringLiteral("arrow.triangle.branch");
    case GitProvider::gitea:
        return QStringLiteral("cup.and.saucer");
    }
    return {};
}

} // namespace quorril
