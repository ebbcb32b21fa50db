/*
 * Builds an HTTP response from text and requires the rate-limit header parser to return a value
 * for it every time. It then runs response validation and the Gitea rate-limit check, and each
 * must either pass or throw an error whose description is non-empty.
 */
#include "FuzzSupport.h"

#include "services/GitServiceError.h"
#include "services/ResponseChecks.h"

using namespace quorril;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    return 0;
}

// Input: a status line, then "Name: value" header lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const HttpResponse response = fuzz::responseFromText(fuzz::bytes(data, size));
    // A fixed "now" keeps descriptions that depend on the time reproducible for the same input.
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    fuzz::expect(parseRateLimitHeaders(response).has_value(), "an HTTP response has a triple");
    // The unary plus turns each capture-less lambda into a plain function pointer, so both share
    // one type and can sit in one initializer list.
    for (const auto check :
         {+[](const HttpResponse &r) { validateResponse(r); },
          +[](const HttpResponse &r) { checkRateLimit(r, QStringLiteral("Gitea")); }}) {
        try {
            check(response);
        } catch (const GitServiceError &error) {
            fuzz::expect(!error.description(now).isEmpty(), "every failure has a description");
        }
    }
    return 0;
}
