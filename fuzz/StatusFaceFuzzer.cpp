// What `quorril status` prints from the properties a running instance publishes. Any program
// can own the bus name, so every property may be missing, of another type or malformed.
#include "FuzzSupport.h"

#include "app/StatusLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

using namespace quorril;

namespace {
/// The first byte picks which properties are published (bits 0–5), Refreshing's value (bit 6)
/// and whether Count comes as text (bit 7); the rest holds Count, Summary, ErrorText,
/// PullRequests and Accounts, split at record separators (0x1e).
QVariantMap publishedProperties(const QByteArray &input) {
    // Empty input gives flags 0, so nothing is published and the default snapshot is used
    // unchanged.
    const uchar flags = input.isEmpty() ? 0 : static_cast<uchar>(input[0]);
    // Pieces beyond the fifth are ignored, and missing ones are filled in empty below, so every
    // property always has a field to read from.
    QList<QByteArray> fields = input.mid(1).split('\x1e');
    while (fields.size() < 5)
        fields.append(QByteArray());
    QVariant count;
    // Bit 7 publishes Count as a string, so the reader meets a type it does not expect for that
    // property.
    if (flags & 0x80) {
        count = QString::fromUtf8(fields[0]);
    } else {
        // Count is built from the first four bytes of its field, padded with zero bytes, so any
        // unsigned value can appear.
        uint number = 0;
        std::memcpy(&number, fields[0].leftJustified(sizeof number, '\0').constData(),
                    sizeof number);
        count = number;
    }
    const QList<std::pair<QString, QVariant>> all = {
        {QStringLiteral("Count"), count},
        {QStringLiteral("Refreshing"), bool(flags & 0x40)},
        {QStringLiteral("Summary"), QString::fromUtf8(fields[1])},
        {QStringLiteral("ErrorText"), QString::fromUtf8(fields[2])},
        {QStringLiteral("PullRequests"), QString::fromUtf8(fields[3])},
        {QStringLiteral("Accounts"), QString::fromUtf8(fields[4])},
    };
    QVariantMap properties;
    // Bit i publishes entry i of the list. With six entries, only bits 0 to 5 matter; bits 6 and 7
    // are read above.
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (flags & (1 << i))
            properties.insert(all[i].first, all[i].second);
    }
    return properties;
}

/// One line that ends with its line break.
bool isOneLine(const QByteArray &line) {
    // Ending with a line break and containing exactly one means the text is a single line with
    // nothing after it.
    return line.endsWith('\n') && line.count('\n') == 1;
}

QJsonObject parsedObject(const QByteArray &line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A failure aborts the run, so the object is returned only for valid JSON whose top level is
    // an object.
    fuzz::expect(error.error == QJsonParseError::NoError && document.isObject(),
                 "the printed line is a JSON object");
    return document.object();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Starts from a default snapshot and overlays whatever subset of properties was published.
    const StatusSnapshot snapshot =
        withFaceProperties(StatusSnapshot{}, publishedProperties(fuzz::bytes(data, size)));

    const QString plain = plainStatus(snapshot);
    const qsizetype plainLines = plain.count(u'\n');
    // The output must end with a line break and have one line, or two when the snapshot has an
    // error text.
    fuzz::expect(plain.endsWith(u'\n') && plainLines == (snapshot.error.isEmpty() ? 1 : 2),
                 "the plain status is the summary line and the error line, if any");

    const QByteArray json = jsonStatus(snapshot);
    fuzz::expect(isOneLine(json), "the JSON status is one line");
    const QJsonObject status = parsedObject(json);
    // Both sides are compared as qint64, so an unsigned count above the signed 32-bit range must
    // still come through exactly.
    fuzz::expect(status.value(QStringLiteral("count")).toInteger() == qint64(snapshot.count),
                 "the JSON status carries the count");
    fuzz::expect(status.value(QStringLiteral("summary")).toString() == snapshot.summary,
                 "the JSON status carries the summary");
    // Both lists must be JSON arrays, even when they were not published or were published as
    // arbitrary text.
    fuzz::expect(status.value(QStringLiteral("pullRequests")).isArray() &&
                     status.value(QStringLiteral("accounts")).isArray(),
                 "the JSON status lists are arrays, whatever was published");

    const QByteArray waybar = waybarStatus(snapshot);
    fuzz::expect(isOneLine(waybar), "the waybar status is one line");
    const QJsonObject module = parsedObject(waybar);
    const QString state = module.value(QStringLiteral("class")).toString();
    // The class must match the alt value and be one of the four names.
    fuzz::expect(module.value(QStringLiteral("alt")).toString() == state &&
                     QStringList({QStringLiteral("ok"), QStringLiteral("refreshing"),
                                  QStringLiteral("error"), QStringLiteral("none")})
                         .contains(state),
                 "the waybar class is one of the four states");
    // The line count is the number of line breaks plus one, so a tooltip with no break counts as
    // one line.
    const qsizetype tooltipLines =
        module.value(QStringLiteral("tooltip")).toString().count(u'\n') + 1;
    fuzz::expect(tooltipLines <= 12, "the tooltip has the summary, the error and ten titles");
    return 0;
}
