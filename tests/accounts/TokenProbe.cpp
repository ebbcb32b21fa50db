// A second process of the app for persistence tests: "get KEY" writes the token under KEY to
// standard output; "save KEY" stores the token read from standard input.
#include "accounts/TokenVault.h"

#include <QCoreApplication>
#include <QFile>

using namespace quorril;

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const TokenVault vault(LibsecretStore::shared());
    const QString &key = args[2];
    if (args[1] == QLatin1String("get")) {
        const auto token = vault.getToken(key);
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
        try {
            vault.saveToken(QString::fromUtf8(in.readAll()), key);
        } catch (const KeychainError &) {
            return 1;
        }
        return 0;
    }
    return 2;
}
