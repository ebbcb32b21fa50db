#pragma once

#include "platform/Log.h"

#include <QList>

#include <memory>

namespace quorril::test {

/// Records every log line while it is installed; debug lines included.
class CaptureLogSink : public LogSink {
public:
    void write(const LogRecord &record) override { records.append(record); }

    QList<LogRecord> records;

    /// Texts of the records of one category and level, in order.
    QStringList texts(const QString &category, LogLevel level) const {
        QStringList out;
        for (const LogRecord &r : records) {
            if (r.category == category && r.level == level)
                out.append(r.text);
        }
        return out;
    }
    bool contains(const QString &category, LogLevel level, const QString &text) const {
        return texts(category, level).contains(text);
    }
};

/// Installs a capture sink for the lifetime of the guard, with debug lines enabled.
class ScopedLogCapture {
public:
    ScopedLogCapture()
        : m_sink(std::make_shared<CaptureLogSink>()) {
        Log::removeAllSinks();
        Log::addSink(m_sink);
        Log::setDebugEnabled(true);
    }
    ~ScopedLogCapture() { Log::removeSink(m_sink); }
    ScopedLogCapture(const ScopedLogCapture &) = delete;
    ScopedLogCapture &operator=(const ScopedLogCapture &) = delete;

    CaptureLogSink *operator->() const { return m_sink.get(); }
    CaptureLogSink &sink() const { return *m_sink; }

private:
    std::shared_ptr<CaptureLogSink> m_sink;
};

} // namespace quorril::test
