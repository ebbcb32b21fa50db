#pragma once

#include <QString>
#include <QStringView>

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <variant>

namespace quorril {

/// The subsystem every log record carries: the application identifier.
inline constexpr const char *kLogSubsystem = "org.quorril.Quorril";

enum class LogLevel { Default, Info, Debug, Error };

QString logLevelName(LogLevel level);

struct LogRecord {
    QString subsystem;
    QString category;
    LogLevel level = LogLevel::Default;
    QString text;

    bool operator==(const LogRecord &) const = default;
};

/// Receives every record that passes the level filter.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogRecord &record) = 0;
};

using LogArg = std::variant<QString, qint64, double, bool>;

/// Formats a printf-style line: %s %d %ld %f %.Nf %{bool}d and %%. An argument of another kind
/// than its placeholder is printed in its own natural form; a missing one prints nothing.
QString formatLogLine(QStringView format, std::span<const LogArg> args);

namespace detail {
inline LogArg toLogArg(const QString &v) {
    return v;
}
inline LogArg toLogArg(QStringView v) {
    return v.toString();
}
inline LogArg toLogArg(const char *v) {
    return QString::fromUtf8(v);
}
inline LogArg toLogArg(const std::string &v) {
    return QString::fromStdString(v);
}
inline LogArg toLogArg(bool v) {
    return v;
}
template<std::integral T>
requires(!std::same_as<T, bool>) LogArg toLogArg(T v) {
    return static_cast<qint64>(v);
}
template<std::floating_point T>
LogArg toLogArg(T v) {
    return static_cast<double>(v);
}
} // namespace detail

/// One category's logger. Obtain it through Log::category().
class Logger {
public:
    explicit Logger(QString category);

    const QString &category() const { return m_category; }

    template<class... Args>
    void log(const char *format, const Args &...args) const {
        write(LogLevel::Default, format, args...);
    }
    template<class... Args>
    void info(const char *format, const Args &...args) const {
        write(LogLevel::Info, format, args...);
    }
    template<class... Args>
    void debug(const char *format, const Args &...args) const {
        write(LogLevel::Debug, format, args...);
    }
    template<class... Args>
    void error(const char *format, const Args &...args) const {
        write(LogLevel::Error, format, args...);
    }

    template<class... Args>
    void write(LogLevel level, const char *format, const Args &...args) const {
        if (!isEnabled(level))
            return;
        const LogArg converted[] = {LogArg{}, detail::toLogArg(args)...};
        emitRecord(level, format, std::span<const LogArg>(converted).subspan(1));
    }

private:
    static bool isEnabled(LogLevel level);
    void emitRecord(LogLevel level, const char *format, std::span<const LogArg> args) const;

    QString m_category;
};

namespace Log {
/// The logger of one of the six categories ("app", "network", "auth", "refresh", "keychain",
/// "error"), created on first use and kept for the process.
const Logger &category(QStringView name);

void addSink(std::shared_ptr<LogSink> sink);
void removeSink(const std::shared_ptr<LogSink> &sink);
void removeAllSinks();

/// Debug records are dropped unless enabled (QUORRIL_DEBUG=1 or --verbose).
void setDebugEnabled(bool enabled);
bool isDebugEnabled();

/// Sinks for a running program: journald when its socket exists; stderr as well when asked for
/// (QUORRIL_LOG=stderr, --verbose) or when there is no journal and stderrWithoutJournal is set.
void installDefaultSinks(bool verbose, bool stderrWithoutJournal);
} // namespace Log

} // namespace quorril
