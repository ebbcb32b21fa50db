/*
 * Turns each error's translated description into what() text, and errorDescription prefers that
 * description over what().
 */
#include "platform/Errors.h"

#include <QCoreApplication>

namespace quorril {

const char *DescribedError::what() const noexcept {
    try {
        // Kept in the mutable member so the returned pointer stays valid; if the conversion
        // throws, a fixed text is returned instead.
        m_what = description().toStdString();
    } catch (...) {
        return "error";
    }
    return m_what.c_str();
}

QString CancelledError::description() const {
    return QCoreApplication::translate("CancelledError", "Operation cancelled");
}

QString errorDescription(const std::exception &error) {
    if (const auto *described = dynamic_cast<const DescribedError *>(&error))
        return described->description();
    return QString::fromUtf8(error.what());
}

} // namespace quorril
