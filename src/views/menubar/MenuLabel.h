#pragma once

#include <QString>
#include <QStringView>

namespace quorril {

/// The text to give a menu item so that a menu Qt draws shows `text` exactly as written: "&"
/// marks a mnemonic there, "&&" is one ampersand. The D-Bus export reads it back as written.
QString menuLabel(QStringView text);

} // namespace quorril
