#pragma once

#include "models/GitProvider.h"

#include <QIcon>
#include <QString>
#include <QStringView>

namespace quorril {

/// Our own drawing of a symbol in the resources; empty for an unknown symbol.
QString symbolResourcePath(QStringView symbol);

/// The freedesktop icon theme name that fits a symbol; empty where none fits.
QString symbolThemeName(QStringView symbol);

/// The icon of a symbol: the desktop's theme icon when it has one, else our own drawing.
QIcon symbolIcon(QStringView symbol);

/// The symbol that stands for a provider in lists, menus and cards.
QString providerSymbol(GitProvider provider);

} // namespace quorril
