// The settings file as another program left it (the command line, a hand edit, an older
// version): the running application takes it in as the settings watcher does, reads the
// account list from it and stores that list again. No keyring is involved: reading and storing
// the list never touches tokens.
#include "FuzzSupport.h"

#include "accounts/AccountManager.h"
#include "state/Preferences.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace quorril;

namespace {
QString filePath;
QDateTime lastWrite;

/// Writes the file as another program would. Every write gets a later time stamp, so the
/// settings store sees each one even when two inputs have the same size.
void writeFile(const QByteArray &content) {
    QFile file(filePath);
    fuzz::expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                     file.write(content) == content.size(),
                 "the settings file can be written");
    lastWrite = lastWrite.addSecs(1);
    fuzz::expect(file.setFileTime(lastWrite, QFileDevice::FileModificationTime),
                 "the settings file's time can be set");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    // In memory where there is such a folder: the store flushes every write to disk. Removed
    // when the run ends normally; a finding leaves it for a look.
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    static QTemporaryDir folder(base + QStringLiteral("/quorril-fuzz-XXXXXX"));
    fuzz::expect(folder.isValid(), "a temporary folder exists");
    filePath = folder.filePath(QStringLiteral("quorril.conf"));
    lastWrite = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The application starts on an empty file, then the other program writes.
    writeFile({});
    auto preferences = std::make_shared<Preferences>(filePath);
    writeFile(fuzz::bytes(data, size));
    const QStringList changed = preferences->reload();
    for (const QString &key : changed)
        fuzz::expect(findPreferenceKey(key).has_value(), "only known keys are reported changed");

    const AccountManager accounts(preferences, nullptr);
    const QList<ProviderAccount> loaded = accounts.loadAccounts();
    for (const ProviderAccount &account : loaded)
        fuzz::expect(!accountLabel(account).isEmpty(), "an account has a label");

    // Adding, editing or deleting an account stores the list read here.
    try {
        accounts.saveAccounts(loaded);
    } catch (const SettingsWriteError &error) {
        fuzz::expect(!error.description().isEmpty(), "a failed write says why");
    }
    fuzz::expect(accounts.loadAccounts() == loaded, "storing the list read keeps it as it was");
    fuzz::expect(!preferences->reload().contains(QLatin1String(PreferenceKeys::providerAccounts)),
                 "the application's own write is not taken for another program's");
    return 0;
}
