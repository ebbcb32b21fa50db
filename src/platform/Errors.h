#pragma once

#include <QString>

#include <exception>
#include <string>

namespace quorril {

/// Base of every error the program raises: it carries a text a user can read.
class DescribedError : public std::exception {
public:
    virtual QString description() const = 0;
    const char *what() const noexcept override;

private:
    mutable std::string m_what;
};

/// The cancellation of a task, a request or a wait.
class CancelledError : public DescribedError {
public:
    QString description() const override;
};

/// The user-readable text of any error: a DescribedError's description, else what().
QString errorDescription(const std::exception &error);

} // namespace quorril
