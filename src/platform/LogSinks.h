#pragma once

#include "platform/Log.h"

namespace quorril {

/// Writes records to the systemd journal with the category as a field of its own.
class JournalSink : public LogSink {
public:
    static bool isAvailable();
    void write(const LogRecord &record) override;
};

/// Writes "[category] level: text" lines to standard error.
class StderrSink : public LogSink {
public:
    void write(const LogRecord &record) override;
};

} // namespace quorril
