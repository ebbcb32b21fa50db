#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace quorril {

/// What `quorril status` read from the running application's D-Bus face.
struct StatusSnapshot {
    bool running = false;
    uint count = 0;
    bool refreshing = false;
    QString summary;
    QString error;
    /// A JSON array of pull-request records.
    QString pullRequests = QStringLiteral("[]");
    /// A JSON array of account records.
    QString accounts = QStringLiteral("[]");

    bool operator==(const StatusSnapshot &) const = default;
};

/// Takes the face's properties (as GetAll or PropertiesChanged carry them) into a snapshot;
/// names it does not carry keep their value.
StatusSnapshot withFaceProperties(StatusSnapshot snapshot, const QVariantMap &properties);

/// The summary line, then the error line when there is an error; line breaks inside either
/// become spaces.
QString plainStatus(const StatusSnapshot &snapshot);

/// {"count","refreshing","summary","error","pullRequests","accounts"} on one line.
QByteArray jsonStatus(const StatusSnapshot &snapshot);

/// One line of waybar's custom-module JSON: the count as text, ok/refreshing/error/none as
/// alt and class, the summary, the error and up to ten titles as tooltip, one line each. Text and
/// tooltip are Pango markup, as waybar reads them.
QByteArray waybarStatus(const StatusSnapshot &snapshot);

} // namespace quorril
