#pragma once

#include <QStringList>
#include <QStringView>

namespace quorril {

/// A long text split at word boundaries into lines of at most `width` characters (a longer
/// single word keeps its own line): a menu item is one line, and exported menus cannot wrap.
QStringList menuTextLines(QStringView text, int width = 60);

} // namespace quorril
