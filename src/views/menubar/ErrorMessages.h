#pragma once

#include <QString>
#include <QStringView>

namespace quorril {

/// The message a user reads for a raw error text; never the raw text itself.
QString friendlyErrorMessage(QStringView errorText);

/// Whether the error view offers "Update Token" for this text.
bool isTokenError(QStringView errorText);

} // namespace quorril
