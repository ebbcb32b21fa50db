// A second process of the app for persistence tests: "get KEY" writes the token under KEY to
// standard output; "save KEY" stores the token read from standard input.
#include "accounts/TokenVault.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QFile>

using namespace quorril;

namespace {
QCoro::Task<void> saveAndReport(const TokenVault &vault, QString token, QString key, bool *saved) {
    try {
        auto saving = vault.saveToken(std::move(token), std::move(key));
        co_await std::move(saving);
        *saved = true;
    } catch (const KeychainError &) {
    }
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const TokenVault vault(LibsecretStore::shared());
    const QString &key = args[2];
    if (args[1] == QLatin1String("get")) {
        const auto token = QCoro::waitFor(vault.getToken(key));
        if (!token)
            return 1;
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly))
            return 1;
        out.write(token->toUtf8());
        return 0;
    }
    if (args[1] == QLatin1String("save")) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return 1;
        // A failed save ends with the task's error, which waitFor() would never return from.
        bool saved = false;
        QCoro::waitFor(saveAndReport(vault, QString::fromUtf8(in.readAll()), key, &saved));
        return saved ? 0 : 1;
    }
    return 2;
}
