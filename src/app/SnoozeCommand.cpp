/*
 * Carries out the snooze, wake and snoozed commands against the snooze file at its standard path.
 * runSnoozeCommand builds one SnoozeStore and sends the arguments to a handler chosen by the
 * command word. Each handler checks its arguments before reading the file, then loads the entries
 * through loadSnoozed, which warns about an unreadable file and carries on with an empty set. The
 * two changing commands save the whole set back before they report. Usage problems go through
 * usageError and save failures through failure, so their exit statuses come from those helpers.
 */
#include "app/SnoozeCommand.h"

#include "app/ListReport.h"
#include "models/WebAddress.h"
#include "state/SnoozeStore.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace quorril {

namespace {

/// The stored entries; an unreadable file is said once and read as none, as the tray does.
SnoozedEntries loadSnoozed(const SnoozeStore &store, const CommandLineContext &ctx) {
    // An empty optional means the file could not be read. The command still goes on with an empty
    // set, so a snooze after this saves a file holding only the new entry.
    const std::optional<SnoozedEntries> stored = store.load();
    if (!stored)
        *ctx.err << "quorril: "
                 << QCoreApplication::translate("SnoozeCommand",
                                                "warning: %1 is unreadable; nothing is snoozed, "
                                                "and the next change rewrites it")
                        .arg(store.filePath())
                 << '\n';
    return stored.value_or(SnoozedEntries{});
}

// Converted to local time before formatting, so the printed moment reads on the user's own clock.
QString untilWhen(const SnoozedEntry &entry) {
    return entry.until.toLocalTime().toString(Qt::ISODate);
}

/// The snooze's end in the list of snoozed entries.
QString untilText(const SnoozedEntry &entry) {
    //: When a snoozed entry comes back, in the list of snoozed entries
    if (entry.untilChange())
        return QCoreApplication::translate("SnoozeCommand", "until it changes");
    //: When a snoozed entry comes back, in the list of snoozed entries: %1 is a date and time
    return QCoreApplication::translate("SnoozeCommand", "until %1").arg(untilWhen(entry));
}

/// The address, or a usage message naming the accepted form.
std::optional<QString> badAddress(const QString &command, const QString &url) {
    // The sense is inverted: the optional holds a message only when the address is rejected, and
    // nullopt means the address is fine.
    if (openableWebAddress(url))
        return std::nullopt;
    //: %1 is the command (snooze or wake); "Copy URL" is the tray menu's command
    return QCoreApplication::translate("SnoozeCommand",
                                       "%1: '%2' is not a web address; give the entry's address "
                                       "as the menu's \"Copy URL\" gives it, starting with "
                                       "http:// or https://")
        .arg(command, url);
}

// Any --for options are taken out of the list first; whatever is left must be exactly the address.
// Without --for, length keeps its default-constructed value.
int snooze(QStringList args, const CommandLineContext &ctx, const SnoozeStore &store) {
    SnoozeLength length;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString text;
        if (args[i] == QLatin1String("--for")) {
            if (i + 1 >= args.size())
                return usageError(ctx, QCoreApplication::translate(
                                           "SnoozeCommand", "snooze: --for needs a duration: %1")
                                           .arg(snoozeDurationForms()));
            text = args.takeAt(i + 1);
        } else if (args[i].startsWith(QLatin1String("--for="))) {
            // Six characters skip "--for=", so "--for=3d" gives "3d".
            text = args[i].mid(6);
        } else {
            continue;
        }
        args.removeAt(i--);
        // When --for is given more than once, each value is parsed, and the last valid one is the
        // length used.
        length = parseSnoozeDuration(text);
        if (!length)
            return usageError(ctx, QCoreApplication::translate(
                                       "SnoozeCommand", "snooze: '%1' is not a duration; give %2")
                                       .arg(text, snoozeDurationForms()));
    }
    if (args.size() != 1)
        return usageError(ctx, args.isEmpty()
                                   ? QCoreApplication::translate(
                                         "SnoozeCommand", "snooze needs the address of an entry")
                                   : QCoreApplication::translate("SnoozeCommand",
                                                                 "snooze: unexpected argument '%1'")
                                         .arg(args.value(1)));
    const QString url = args.first();
    if (const auto message = badAddress(QStringLiteral("snooze"), url))
        return usageError(ctx, *message);

    const SnoozedEntries next =
        snoozeEntry(loadSnoozed(store, ctx), url, length, ctx.clock->now(), {});
    // save returns error text only on failure. Nothing is printed as snoozed unless the file was
    // written.
    if (const auto failed = store.save(next))
        return failure(ctx, QCoreApplication::translate("SnoozeCommand", "could not save %1: %2")
                                .arg(store.filePath(), *failed));
    // The entry is read back from the saved set, so the message shows the end time snoozeEntry
    // actually stored.
    const SnoozedEntry &entry = next[url];
    if (entry.untilChange())
        //: %1 is the entry's address
        *ctx.out << QCoreApplication::translate("SnoozeCommand", "Snoozed %1 until it changes.")
                        .arg(url);
    else
        //: %1 is the entry's address, %2 a date and time
        *ctx.out << QCoreApplication::translate("SnoozeCommand", "Snoozed %1 until %2.")
                        .arg(url, untilWhen(entry));
    *ctx.out << '\n';
    // An empty title is taken to mean the tray has not listed this address yet, so the user is
    // told when the snooze takes effect.
    if (entry.title.isEmpty())
        *ctx.out << QCoreApplication::translate("SnoozeCommand",
                                                "Quorril has not listed it yet: it is hidden once "
                                                "a refresh lists it, and forgotten at a refresh "
                                                "that finds it no longer awaits your review.")
                 << '\n';
    // Both streams are flushed because loadSnoozed may have written its warning to err.
    ctx.out->flush();
    ctx.err->flush();
    return kExitSuccess;
}

// Takes no options: exactly one argument, the address.
int wake(const QStringList &args, const CommandLineContext &ctx, const SnoozeStore &store) {
    if (args.size() != 1)
        return usageError(
            ctx,
            args.isEmpty()
                ? QCoreApplication::translate("SnoozeCommand", "wake needs the address of an entry")
                : QCoreApplication::translate("SnoozeCommand", "wake: unexpected argument '%1'")
                      .arg(args.value(1)));
    const QString &url = args.first();
    if (const auto message = badAddress(QStringLiteral("wake"), url))
        return usageError(ctx, *message);
    SnoozedEntries snoozed = loadSnoozed(store, ctx);
    // A missing address fails without rewriting the file. An unreadable file reads as empty, so in
    // that case every wake reports "not snoozed".
    if (!snoozed.remove(url))
        return failure(ctx,
                       QCoreApplication::translate("SnoozeCommand", "%1 is not snoozed").arg(url));
    if (const auto failed = store.save(snoozed))
        return failure(ctx, QCoreApplication::translate("SnoozeCommand", "could not save %1: %2")
                                .arg(store.filePath(), *failed));
    //: %1 is the entry's address, no longer snoozed
    *ctx.out << QCoreApplication::translate("SnoozeCommand", "Woke %1.").arg(url) << '\n';
    ctx.out->flush();
    return kExitSuccess;
}

// --json may appear more than once and anywhere; any other leftover argument is a usage error.
int listSnoozed(QStringList args, const CommandLineContext &ctx, const SnoozeStore &store) {
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    if (!args.isEmpty())
        return usageError(
            ctx, QCoreApplication::translate("SnoozeCommand", "snoozed: unexpected argument '%1'")
                     .arg(args[0]));
    // What is due has woken, whether or not a tray has written so yet.
    const SnoozedEntries current =
        applySnoozes(loadSnoozed(store, ctx), {}, ctx.clock->now()).snoozed;
    // Printed in the order snoozedInOrder gives, for the text and JSON forms alike.
    const QList<SnoozedEntry> snoozed = snoozedInOrder(current);
    if (json) {
        *ctx.out << QString::fromUtf8(
            QJsonDocument(snoozedJson(snoozed)).toJson(QJsonDocument::Indented));
    } else if (snoozed.isEmpty()) {
        *ctx.out << QCoreApplication::translate("SnoozeCommand", "Nothing is snoozed.") << '\n';
    } else {
        // One line per entry: the address, two spaces, the end, and the title after two more
        // spaces when it has one.
        for (const SnoozedEntry &entry : snoozed) {
            *ctx.out << entry.url << "  " << untilText(entry);
            if (!entry.title.isEmpty())
                *ctx.out << "  " << entry.title;
            *ctx.out << '\n';
        }
    }
    ctx.out->flush();
    ctx.err->flush();
    return kExitSuccess;
}

} // namespace

// Any word other than "snooze" or "wake" falls through to the listing, so the caller must pass
// only these three commands.
int runSnoozeCommand(const QString &command, QStringList arguments,
                     const CommandLineContext &context) {
    const SnoozeStore store(SnoozeStore::standardFilePath());
    if (command == QLatin1String("snooze"))
        return snooze(std::move(arguments), context, store);
    if (command == QLatin1String("wake"))
        return wake(arguments, context, store);
    return listSnoozed(std::move(arguments), context, store);
}

} // namespace quorril
