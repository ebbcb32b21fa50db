#pragma once

#include "views/menubar/MenuContent.h"
#include "views/menubar/TrayLabel.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace quorril {

/// What the D-Bus face publishes: exactly what the tray and its menu show.
struct FaceValues {
    /// The tray's count; 0 when it shows none.
    uint count = 0;
    bool refreshing = false;
    /// The tray's accessibility label.
    QString summary;
    /// The status block's message when it shows an error; empty otherwise.
    QString errorText;
    /// A JSON array of `quorril list --json`'s pull-request records, in menu order.
    QString pullRequests = QStringLiteral("[]");
    /// A JSON array of `quorril list --json`'s account records, in account-list order.
    QString accounts = QStringLiteral("[]");

    bool operator==(const FaceValues &) const = default;
};

FaceValues faceValues(const MenuContentInputs &menu, const TrayLabelInputs &label);

/// The D-Bus names of the properties whose values differ, in a fixed order.
QStringList changedFaceProperties(const FaceValues &before, const FaceValues &after);

/// The named properties with their values, as PropertiesChanged carries them.
QVariantMap facePropertyValues(const FaceValues &values, const QStringList &names);

} // namespace quorril
