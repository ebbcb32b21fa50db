#include "FuzzSupport.h"

#include "models/Text.h"
#include "state/PreferenceValues.h"
#include "state/Preferences.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <cstring>

using namespace quorril;

namespace {
/// A stored value as the settings file can hand it back: the first byte picks the form.
QVariant storedValue(const QByteArray &input) {
    const QByteArray rest = input.mid(1);
    switch (input.isEmpty() ? 0 : static_cast<uchar>(input[0]) % 6) {
    case 0:
        return QString::fromUtf8(rest);
    case 1: // a list: the INI format reads "a, b" as one
        return QString::fromUtf8(rest).split(u',');
    case 2:
        return rest;
    case 3: { // a number kept with its type
        double number = 0;
        std::memcpy(&number, rest.leftJustified(sizeof number, '\0').constData(), sizeof number);
        return number;
    }
    case 4: {
        qint64 number = 0;
        std::memcpy(&number, rest.leftJustified(sizeof number, '\0').constData(), sizeof number);
        return number;
    }
    default: { // @Variant(...): any type Qt can stream
        QDataStream stream(rest);
        QVariant value;
        stream >> value;
        return value;
    }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    const QVariant value = storedValue(input);

    storedBoolean(value);
    const double stored = storedRefreshInterval(value);
    fuzz::expect(std::isfinite(stored) && stored > 0, "a stored interval reads as seconds");
    fuzz::expect(isAllowedRefreshInterval(clampedRefreshInterval(stored)),
                 "the interval the program runs with is within bounds");
    if (value.typeId() == QMetaType::QString) {
        const auto number = storedNumber(value);
        fuzz::expect(!number || std::isfinite(*number), "a stored text reads as a finite number");
    }

    const QString text = QString::fromUtf8(input);
    for (const QString &label : parseExcludedLabels(text)) {
        fuzz::expect(!label.isEmpty() && !label.contains(u','), "a label is one non-empty piece");
        fuzz::expect(trimmedOfSpacesAndTabs(label) == label, "a label is trimmed");
    }
    return 0;
}
