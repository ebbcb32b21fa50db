/*
 * Parses arbitrary text as an ISO timestamp and requires the result to be valid. For times in
 * years 1 to 9999, it writes the time out and reads it back, expecting the same instant without
 * its milliseconds.
 */
#include "FuzzSupport.h"

#include "models/IsoTimestamp.h"

using namespace quorril;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const auto time = isoTimestampParser().date(text);
    if (!time)
        return 0;
    fuzz::expect(time->isValid(), "a parsed time is valid");
    const int year = time->toUTC().date().year();
    if (year < 1 || year > 9999)
        return 0;
    // The written form has whole seconds: reading it back gives the time without its fraction.
    const auto again = isoTimestampParser().date(isoTimestampParser().string(*time));
    // For example, 12:00:00.250 is written as 12:00:00; subtracting its 250 ms from the parsed
    // time gives the value the second parse must match.
    fuzz::expect(again && *again == time->addMSecs(-time->time().msec()),
                 "a parsed time reads back from its written form");
    return 0;
}
