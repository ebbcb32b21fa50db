/*
 * Turns a StatusSnapshot into the three output forms and fills snapshots from the face's property
 * map. Each form renders a snapshot whose running flag is false as not running: the translated
 * "not running" summary, no error, a zero count and empty arrays. The pullRequests and accounts
 * fields hold JSON text that is parsed on every render, and text that is not a JSON array yields
 * an empty array.
 */
#include "app/StatusLine.h"

#include "views/menubar/TrayLabel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorril {

namespace {

// At most this many pull-request titles go into the waybar tooltip; the rest are dropped.
constexpr int kTooltipTitles = 10;

QString shownSummary(const StatusSnapshot &s) {
    return s.running ? s.summary
                     : QCoreApplication::translate("StatusLine", "Quorril is not running");
}

QJsonArray pullRequestArray(const StatusSnapshot &s) {
    return s.running ? QJsonDocument::fromJson(s.pullRequests.toUtf8()).array() : QJsonArray();
}

// Checked in order, so refreshing outranks an error, and an error outranks the no-accounts
// summary.
QString waybarClass(const StatusSnapshot &s) {
    if (!s.running)
        return QStringLiteral("none");
    if (s.refreshing)
        return QStringLiteral("refreshing");
    if (!s.error.isEmpty())
        return QStringLiteral("error");
    // The tray words its summary in its own language, which may not be this command's.
    if (s.summary == QLatin1String(kNoAccountsLabel) ||
        s.summary == QCoreApplication::translate("TrayLabel", kNoAccountsLabel))
        return QStringLiteral("none");
    return QStringLiteral("ok");
}

/// The text on one line: every line break and other control character becomes a space.
QString oneLine(QString text) {
    // Characters are changed in place through the reference, one for one: "a\r\nb" becomes "a  b"
    // with two spaces.
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u' ';
    }
    return text;
}

} // namespace

// Any property map comes from a live face, so running is set even when the map is empty.
StatusSnapshot withFaceProperties(StatusSnapshot s, const QVariantMap &properties) {
    s.running = true;
    if (properties.contains(QStringLiteral("Count")))
        s.count = properties.value(QStringLiteral("Count")).toUInt();
    if (properties.contains(QStringLiteral("Refreshing")))
        s.refreshing = properties.value(QStringLiteral("Refreshing")).toBool();
    if (properties.contains(QStringLiteral("Summary")))
        s.summary = properties.value(QStringLiteral("Summary")).toString();
    if (properties.contains(QStringLiteral("ErrorText")))
        s.error = properties.value(QStringLiteral("ErrorText")).toString();
    if (properties.contains(QStringLiteral("PullRequests")))
        s.pullRequests = properties.value(QStringLiteral("PullRequests")).toString();
    if (properties.contains(QStringLiteral("Accounts")))
        s.accounts = properties.value(QStringLiteral("Accounts")).toString();
    return s;
}

// Account warnings are printed only while running, each on its own line after the summary and the
// error.
QString plainStatus(const StatusSnapshot &s) {
    QString out = oneLine(shownSummary(s)) + u'\n';
    if (s.running && !s.error.isEmpty())
        out += oneLine(s.error) + u'\n';
    // What an account waits for or leaves out, as the menu says it.
    if (s.running) {
        for (const QJsonValue &account : QJsonDocument::fromJson(s.accounts.toUtf8()).array()) {
            for (const QJsonValue &warning : account[QStringLiteral("warnings")].toArray())
                out += oneLine(warning.toString()) + u'\n';
        }
    }
    return out;
}

QByteArray jsonStatus(const StatusSnapshot &s) {
    // The count is widened to qint64 so the whole unsigned range fits a QJsonValue.
    const QJsonObject object{
        {QStringLiteral("count"), qint64(s.running ? s.count : 0)},
        {QStringLiteral("refreshing"), s.running && s.refreshing},
        {QStringLiteral("summary"), shownSummary(s)},
        {QStringLiteral("error"),
         s.running && !s.error.isEmpty() ? QJsonValue(s.error) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("pullRequests"), pullRequestArray(s)},
        {QStringLiteral("accounts"),
         s.running ? QJsonDocument::fromJson(s.accounts.toUtf8()).array() : QJsonArray()},
    };
    // Compact output plus a newline gives exactly one line per snapshot, which the follow mode
    // prints as a unit.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray waybarStatus(const StatusSnapshot &s) {
    // waybar reads text and tooltip as Pango markup, where the entities of HTML's escape read
    // back as the text; each tooltip line is one line of ours.
    QStringList tooltip{shownSummary(s)};
    if (s.running && !s.error.isEmpty())
        tooltip << s.error;
    const QJsonArray prs = pullRequestArray(s);
    for (qsizetype i = 0; i < prs.size() && i < kTooltipTitles; ++i)
        tooltip << prs[i][QStringLiteral("title")].toString();
    // Line breaks are flattened before escaping, so the only newlines left in the tooltip are the
    // separators that join adds.
    for (QString &line : tooltip)
        line = oneLine(line).toHtmlEscaped();
    const QString state = waybarClass(s);
    // A zero count gives empty text rather than "0".
    const QString text = s.running && s.count > 0 ? QString::number(s.count) : QString();
    const QJsonObject object{
        {QStringLiteral("text"), text.toHtmlEscaped()},
        {QStringLiteral("alt"), state},
        {QStringLiteral("class"), state},
        {QStringLiteral("tooltip"), tooltip.join(u'\n')},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace quorril
