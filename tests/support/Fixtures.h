#pragma once

#include <QFile>
#include <QTest>

namespace quorril::test {

/// The bytes of a file under tests/fixtures; fails the build of the test without the define.
inline QByteArray readFixture(const QString &name) {
    QFile file(QStringLiteral(QUORRIL_FIXTURES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

} // namespace quorril::test
