#include "platform/LoginItemService.h"

#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace quorril {

namespace {

/// The value of `key` in the [Desktop Entry] group; none when absent.
std::optional<QString> entryValue(const QStringList &lines, const QString &key) {
    bool inMainGroup = false;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return std::nullopt;
}

} // namespace

QString desktopExecQuoted(const QString &program) {
    QString escaped;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    // Inside an Exec value a percent sign starts a field code.
    escaped.replace(u'%', QStringLiteral("%%"));
    return u'"' + escaped + u'"';
}

QString desktopExecProgram(const QString &exec) {
    const QString value = QString(exec).replace(QStringLiteral("%%"), QStringLiteral("%"));
    if (!value.startsWith(u'"'))
        return value.section(u' ', 0, 0);
    QString program;
    for (qsizetype i = 1; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\' && i + 1 < value.size()) {
            program += value[++i];
        } else if (c == u'"') {
            return program;
        } else {
            program += c;
        }
    }
    return {};
}

LoginItemService::LoginItemService(QString autostartDir, QString executable)
    : m_dir(std::move(autostartDir))
    , m_executable(std::move(executable)) {}

LoginItemService LoginItemService::forCurrentUser() {
    return LoginItemService(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/autostart"),
        QCoreApplication::applicationFilePath());
}

QString LoginItemService::entryPath() const {
    return m_dir + u'/' + QLatin1String(kApplicationId) + QStringLiteral(".desktop");
}

LoginItemService::Status LoginItemService::status() const {
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Status::notRegistered;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const QString program =
        desktopExecProgram(entryValue(lines, QStringLiteral("Exec")).value_or(QString()));
    if (QFileInfo(program).canonicalFilePath() != QFileInfo(m_executable).canonicalFilePath())
        return Status::notFound;
    if (entryValue(lines, QStringLiteral("Hidden")) == QStringLiteral("true") ||
        entryValue(lines, QStringLiteral("X-GNOME-Autostart-enabled")) == QStringLiteral("false"))
        return Status::notRegistered;
    return Status::enabled;
}

void LoginItemService::registerItem() const {
    if (!QDir().mkpath(m_dir))
        throw Error(QStringLiteral("Cannot create the folder %1.").arg(m_dir));
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw Error(QStringLiteral("Cannot write %1: %2").arg(entryPath(), file.errorString()));
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Quorril\n"
                                         "Comment=Pull requests awaiting your review\n"
                                         "Exec=%1\n"
                                         "Icon=%2\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(desktopExecQuoted(m_executable), QLatin1String(kApplicationId));
    file.write(entry.toUtf8());
    if (!file.commit())
        throw Error(QStringLiteral("Cannot write %1: %2").arg(entryPath(), file.errorString()));
}

void LoginItemService::unregisterItem() const {
    QFile file(entryPath());
    if (file.exists() && !file.remove())
        throw Error(QStringLiteral("Cannot remove %1: %2").arg(entryPath(), file.errorString()));
}

} // namespace quorril
