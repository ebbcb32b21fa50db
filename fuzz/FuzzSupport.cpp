/*
 * Helpers shared by the fuzz targets. They mute logging while keeping every log call's formatting
 * running, copy the fuzzer's bytes, and build an HTTP response from plain text. They also turn a
 * broken expectation into an abort, which the fuzzer records as a finding for the current input.
 */
#include "FuzzSupport.h"

#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quorril::fuzz {

namespace {
class DiscardingSink : public LogSink {
public:
    void write(const LogRecord &) override {}
};
} // namespace

void discardLogs() {
    Log::removeAllSinks();
    Log::addSink(std::make_shared<DiscardingSink>());
    // Debug output is switched on so debug-level calls format their arguments too; the sink above
    // then drops the result.
    Log::setDebugEnabled(true);
}

QByteArray bytes(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

HttpResponse responseFromText(const QByteArray &text) {
    HttpResponse response;
    const QList<QByteArray> lines = text.split('\n');
    // split always returns at least one piece, so empty input gives status 0 and no headers, as
    // does any first line that is not a number.
    response.statusCode = lines.first().trimmed().toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        const qsizetype colon = line.indexOf(u':');
        // Lines with no colon are skipped; for example "Retry-After:  5" becomes name
        // "Retry-After" and value " 5", since only one leading space is removed.
        if (colon < 0)
            continue;
        QString value = line.mid(colon + 1);
        if (value.startsWith(u' '))
            value.remove(0, 1);
        response.headers.append({line.left(colon), value});
    }
    return response;
}

void expect(bool condition, const char *what) {
    if (condition)
        return;
    std::fprintf(stderr, "Expectation failed: %s\n", what);
    // Aborting, rather than returning, is what makes the fuzzer keep the input that caused the
    // failure.
    std::abort();
}

void expectJsonRoundTrip(const QList<PullRequest> &pullRequests) {
    for (const PullRequest &pullRequest : pullRequests) {
        const auto decoded = PullRequest::fromJson(pullRequest.toJson());
        expect(decoded && *decoded == pullRequest, "a converted record survives its JSON form");
    }
}

} // namespace quorril::fuzz
