#pragma once

#include "models/PullRequest.h"
#include "platform/HttpResponse.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace quorril::fuzz {

/// Sends every log line, debug included, to a sink that drops it: the formatting still runs.
void discardLogs();

/// The fuzzer's bytes, copied.
QByteArray bytes(const uint8_t *data, size_t size);

/// A response read from text: the first line is the status, every further line one header,
/// split at its first colon ("Name: value"; one space after the colon is dropped).
HttpResponse responseFromText(const QByteArray &text);

/// Stops the run with a finding unless every record survives its own JSON form unchanged.
void expectJsonRoundTrip(const QList<PullRequest> &pullRequests);

/// Stops the run with a finding when an expectation about a result does not hold.
void expect(bool condition, const char *what);

} // namespace quorril::fuzz
