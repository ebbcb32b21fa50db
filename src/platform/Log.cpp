/*
 * A process-wide registry holds the sinks, the per-category loggers and the debug switch. A logger
 * drops debug records unless debug is enabled. It formats nothing when no sink is installed.
 * Otherwise it builds one record with formatLogLine and hands it to a copy of the sink list.
 * formatLogLine walks the format once and consumes arguments left to right as placeholders match.
 */
#include "platform/Log.h"

#include "platform/LogSinks.h"

#include <algorithm>
#include <map>
#include <vector>

namespace quorril {

namespace {

struct LogRegistry {
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::map<QString, std::unique_ptr<Logger>, std::less<>> loggers;
    // Debug starts enabled only for the exact value 1; any other value, or none, leaves it off
    // until setDebugEnabled.
    bool debugEnabled = qEnvironmentVariable("QUORRIL_DEBUG") == QLatin1String("1");
};

LogRegistry &registry() {
    static LogRegistry r;
    return r;
}

QString formatDouble(double value, int precision) {
    return QString::number(value, 'f', precision);
}

// Strings pass through, bools print as true/false, doubles with six decimals and integers in
// decimal: 2.5 gives "2.500000".
QString naturalText(const LogArg &arg) {
    return std::visit(
        [](const auto &v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? QStringLiteral("true") : QStringLiteral("false");
            else if constexpr (std::is_same_v<T, double>)
                return formatDouble(v, 6);
            else
                return QString::number(v);
        },
        arg);
}

QString asInteger(const LogArg &arg) {
    if (const auto *i = std::get_if<qint64>(&arg))
        return QString::number(*i);
    if (const auto *b = std::get_if<bool>(&arg))
        return *b ? QStringLiteral("1") : QStringLiteral("0");
    return naturalText(arg);
}

QString asDouble(const LogArg &arg, int precision) {
    if (const auto *d = std::get_if<double>(&arg))
        return formatDouble(*d, precision);
    if (const auto *i = std::get_if<qint64>(&arg))
        return formatDouble(static_cast<double>(*i), precision);
    return naturalText(arg);
}

} // namespace

QString logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Default:
        return QStringLiteral("default");
    case LogLevel::Info:
        return QStringLiteral("info");
    case LogLevel::Debug:
        return QStringLiteral("debug");
    case LogLevel::Error:
        return QStringLiteral("error");
    }
    return {};
}

QString formatLogLine(QStringView format, std::span<const LogArg> args) {
    QString out;
    out.reserve(format.size() + 16);
    std::size_t next = 0;
    // Yields the next unused argument, or null once they run out, so surplus placeholders print
    // nothing.
    auto take = [&]() -> const LogArg * { return next < args.size() ? &args[next++] : nullptr; };

    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format[i];
        if (c != u'%' || i + 1 >= n) {
            out += c;
            continue;
        }
        const QStringView rest = format.mid(i + 1);
        if (rest.startsWith(u'%')) {
            out += u'%';
            i += 1;
        } else if (rest.startsWith(u"{bool}d")) {
            if (const auto *a = take()) {
                if (const auto *b = std::get_if<bool>(a))
                    out += *b ? QStringLiteral("true") : QStringLiteral("false");
                else if (const auto *v = std::get_if<qint64>(a))
                    out += *v ? QStringLiteral("true") : QStringLiteral("false");
                else
                    out += naturalText(*a);
            }
            i += 7;
        } else if (rest.startsWith(u"ld") || rest.startsWith(u'd')) {
            if (const auto *a = take())
                out += asInteger(*a);
            i += rest.startsWith(u"ld") ? 2 : 1;
        } else if (rest.startsWith(u's')) {
            if (const auto *a = take())
                out += naturalText(*a);
            i += 1;
        } else if (rest.startsWith(u'f')) {
            if (const auto *a = take())
                out += asDouble(*a, 6);
            i += 1;
        } else if (rest.size() >= 3 && rest[0] == u'.' && rest[1].isDigit() && rest[2] == u'f') {
            if (const auto *a = take())
                out += asDouble(*a, rest[1].digitValue());
            i += 3;
        } else {
            out += c;
        }
    }
    return out;
}

Logger::Logger(QString category)
    : m_category(std::move(category)) {}

bool Logger::isEnabled(LogLevel level) {
    return level != LogLevel::Debug || registry().debugEnabled;
}

void Logger::emitRecord(LogLevel level, const char *format, std::span<const LogArg> args) const {
    auto &r = registry();
    if (r.sinks.empty())
        return;
    const LogRecord record{QString::fromLatin1(kLogSubsystem), m_category, level,
                           formatLogLine(QString::fromUtf8(format), args)};
    // A sink may add or remove sinks while writing; iterate over a copy.
    const auto sinks = r.sinks;
    for (const auto &sink : sinks)
        sink->write(record);
}

namespace Log {

// Loggers are created once per name and never erased, so the returned reference stays valid; the
// transparent comparator looks up by view without building a string.
const Logger &category(QStringView name) {
    auto &loggers = registry().loggers;
    auto it = loggers.find(name);
    if (it == loggers.end())
        it = loggers.emplace(name.toString(), std::make_unique<Logger>(name.toString())).first;
    return *it->second;
}

void addSink(std::shared_ptr<LogSink> sink) {
    registry().sinks.push_back(std::move(sink));
}

// Removes every entry equal to this pointer, so a sink added twice is removed entirely; an unknown
// sink is ignored.
void removeSink(const std::shared_ptr<LogSink> &sink) {
    auto &sinks = registry().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void removeAllSinks() {
    registry().sinks.clear();
}

void setDebugEnabled(bool enabled) {
    registry().debugEnabled = enabled;
}

bool isDebugEnabled() {
    return registry().debugEnabled;
}

// When there is no journal, stderr was not asked for and stderrWithoutJournal is false, no sink is
// added and every record is dropped.
void installDefaultSinks(bool verbose, bool stderrWithoutJournal) {
    const bool hasJournal = JournalSink::isAvailable();
    if (hasJournal)
        addSink(std::make_shared<JournalSink>());
    const bool stderrAsked =
        verbose || qEnvironmentVariable("QUORRIL_LOG") == QLatin1String("stderr");
    if (stderrAsked || (!hasJournal && stderrWithoutJournal))
        addSink(std::make_shared<StderrSink>());
    if (verbose)
        setDebugEnabled(true);
}

} // namespace Log

} // namespace quorril
