// Checks the running tray from the outside, as another program of the same user would.
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace {

/// Starts a program that holds no capabilities, even when the tests run as root.
void startUnprivileged(QProcess &process, const QString &program, const QStringList &arguments) {
    process.setChildProcessModifier([] {
        if (::geteuid() == 0)
            ::prctl(PR_SET_SECUREBITS, SECBIT_NOROOT, 0, 0, 0);
    });
    process.start(program, arguments);
}

/// Whether a program of the same user without capabilities can read the process's memory
/// through /proc, as a debugger or a core dump helper would. Runs on a thread of its own,
/// because the raw capability call changes only the calling thread.
bool readableByAPeer(qint64 pid) {
    bool readable = false;
    std::thread([pid, &readable] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, caps) != 0)
            return;
        for (__user_cap_data_struct &set : caps)
            set.effective = 0;
        if (::syscall(SYS_capset, &header, caps) != 0)
            return;
        const QByteArray path = QByteArray("/proc/") + QByteArray::number(pid) + "/environ";
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        readable = fd >= 0;
        if (fd >= 0)
            ::close(fd);
    }).join();
    return readable;
}

void stop(QProcess &process) {
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
}

} // namespace

class TrayProcessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anOrdinaryProgramCanBeRead() {
        QProcess sleeper;
        startUnprivileged(sleeper, QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(sleeper.waitForStarted());
        QVERIFY(readableByAPeer(sleeper.processId()));
        stop(sleeper);
    }

    void theTrayCannotBeDumpedOrRead() {
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORRIL_LOG"), QStringLiteral("stderr"));
        app.setProcessEnvironment(environment);
        startUnprivileged(app, QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), {"-mockData"});
        QVERIFY(app.waitForStarted());
        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += app.readAllStandardError()).contains("app launching"),
                                 20000);
        QVERIFY(!readableByAPeer(app.processId()));
        stop(app);
    }
};

QTEST_GUILESS_MAIN(TrayProcessTest)
#include "TrayProcessTest.moc"
