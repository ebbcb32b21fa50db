/*
 * Writes log records either to the systemd journal as structured fields or to stderr as one text
 * line per record.
 */
#include "platform/LogSinks.h"

#include <QFileInfo>

#include <cstdio>
#include <systemd/sd-journal.h>

namespace quorril {

namespace {
// Maps levels to syslog priorities: error 3, default 5 (notice), info 6, debug 7; any other value
// falls back to 5.
int journalPriority(LogLevel level) {
    switch (level) {
    case LogLevel::Default:
        return 5;
    case LogLevel::Info:
        return 6;
    case LogLevel::Debug:
        return 7;
    case LogLevel::Error:
        return 3;
    }
    return 5;
}
} // namespace

bool JournalSink::isAvailable() {
    // Counts as available only when journald's socket file exists at its standard path.
    return QFileInfo::exists(QStringLiteral("/run/systemd/journal/socket"));
}

void JournalSink::write(const LogRecord &record) {
    const QByteArray text = record.text.toUtf8();
    const QByteArray category = record.category.toUtf8();
    const QByteArray subsystem = record.subsystem.toUtf8();
    sd_journal_send("MESSAGE=%s", text.constData(), "PRIORITY=%i", journalPriority(record.level),
                    "QUORRIL_CATEGORY=%s", category.constData(), "QUORRIL_SUBSYSTEM=%s",
                    subsystem.constData(), "SYSLOG_IDENTIFIER=quorril", nullptr);
}

void StderrSink::write(const LogRecord &record) {
    // e.g. "[network] error: text". The line is flushed at once so it appears immediately even
    // when stderr is buffered.
    const QByteArray line = QStringLiteral("[%1] %2: %3\n")
                                .arg(record.category, logLevelName(record.level), record.text)
                                .toUtf8();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace quorril
