#include "views/menubar/PullRequestMenu.h"

#include "views/PlainText.h"
#include "views/Symbols.h"
#include "views/menubar/PullRequestEntry.h"

#include <QMenu>

namespace quorril {

QString menuItemText(const QString &text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QMenu *addPullRequestEntry(QMenu &menu, const PullRequest &pr, bool showRepoName,
                           const UrlOpener &openUrl, QClipboard *clipboard) {
    auto *submenu = new QMenu(menuItemText(entryTitle(pr, showRepoName)), &menu);
    if (pr.isDraft())
        submenu->setIcon(symbolIcon(u"pencil.and.outline"));
    submenu->menuAction()->setToolTip(plainToolTip(pr.title()));
    submenu->setAccessibleName(entryAccessibilityLabel(pr));
    menu.addMenu(submenu);

    for (const QString &line : entryDetailLines(pr))
        submenu->addAction(menuItemText(line))->setEnabled(false);
    submenu->addSeparator();
    QAction *open = submenu->addAction(symbolIcon(u"safari"), QStringLiteral("Open in Browser"));
    QObject::connect(open, &QAction::triggered, submenu,
                     [pr, openUrl] { openPullRequest(pr, openUrl); });
    QAction *copy = submenu->addAction(symbolIcon(u"doc.on.doc"), QStringLiteral("Copy URL"));
    QObject::connect(copy, &QAction::triggered, submenu,
                     [pr, clipboard] { copyPullRequestURL(pr, clipboard); });
    return submenu;
}

} // namespace quorril
