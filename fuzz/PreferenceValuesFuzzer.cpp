/*
 * Turns fuzz bytes into a QVariant of a form that QSettings returns, then passes it through the
 * stored-boolean, refresh-interval and number readers. The interval must come out finite, positive
 * and inside the allowed bounds after clamping. The same bytes, read as text, also go through the
 * excluded-label parser, and each label must be non-empty, free of commas and already trimmed.
 */
#include "FuzzSupport.h"

#include "models/Text.h"
#include "state/PreferenceValues.h"
#include "state/Preferences.h"

#include <cmath>
#include <cstring>

using namespace quorril;

namespace {
// Copies the first sizeof(T) bytes and pads shorter input with zero bytes, so any length gives a
// value. Any bit pattern is possible, including NaN or infinity for double and float.
template<class T>
T numberFrom(const QByteArray &bytes) {
    T number{};
    std::memcpy(&number, bytes.leftJustified(sizeof number, '\0').constData(), sizeof number);
    return number;
}

/// A stored value in one of the forms QSettings hands back: the first byte picks the form.
/// (Decoding "@Variant(...)" is Qt's own work and not fuzzed here.)
QVariant storedValue(const QByteArray &input) {
    const QByteArray rest = input.mid(1);
    // The form is chosen from the first byte modulo 8: for example, 0x0b gives 11 % 8 = 3, a
    // double. Empty input falls to case 0 with an empty rest, which gives an empty string.
    switch (input.isEmpty() ? 0 : static_cast<uchar>(input[0]) % 8) {
    case 0:
        return QString::fromUtf8(rest);
    case 1: // a list: the INI format reads "a, b" as one
        return QString::fromUtf8(rest).split(u',');
    case 2:
        return rest;
    case 3:
        return numberFrom<double>(rest);
    case 4:
        return numberFrom<qint64>(rest);
    case 5:
        return numberFrom<float>(rest);
    case 6:
        return numberFrom<quint64>(rest);
    default:
        // The value is the low bit of the next byte; a negative char such as -1 gives -1 % 2 = -1,
        // which is still odd and so reads as true.
        return !rest.isEmpty() && rest[0] % 2 != 0;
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

    // The result is ignored: only a crash counts here.
    storedBoolean(value);
    const double stored = storedRefreshInterval(value);
    fuzz::expect(std::isfinite(stored) && stored > 0, "a stored interval reads as seconds");
    fuzz::expect(isAllowedRefreshInterval(clampedRefreshInterval(stored)),
                 "the interval the program runs with is within bounds");
    // The finiteness check applies only to text, where the reader has to parse the number itself.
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
