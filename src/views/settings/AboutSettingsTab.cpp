/*
 * Builds the About tab as three form sections: an identity section with the application icon (when
 * one is set), the name and a two-column grid of version and application identifier; a Support
 * section with a link button; and a closing line describing the app. The Support section appears
 * only when supportPageUrl accepts services.supportAddress. A click on the link goes through
 * services.openUrl rather than opening the address directly.
 */
#include "views/settings/AboutSettingsTab.h"

#include "Version.h"
#include "views/settings/AboutText.h"
#include "views/settings/FormSection.h"
#include "views/settings/TextStyle.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorril {

namespace {

// Used both for text and, with empty text, for the icon, so both are centred the same way.
QLabel *centred(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

AboutSettingsTab::AboutSettingsTab(SettingsServices services, QWidget *parent)
    : QWidget(parent) {
    FormPage *page = FormPage::filling(this);

    // No title and no description: the section only groups the icon, name and facts.
    FormSection *identity = page->addSection({}, {});
    identity->content()->setSpacing(16);
    const QIcon appIcon = QApplication::windowIcon();
    // With no window icon set, no icon label is created at all and the name heads the section.
    if (!appIcon.isNull()) {
        auto *icon = centred({}, identity);
        icon->setObjectName(QStringLiteral("applicationIcon"));
        icon->setPixmap(appIcon.pixmap(64, 64));
        icon->setContentsMargins(0, 16, 0, 0);
        identity->content()->addWidget(icon);
    }
    QLabel *name = centred(QStringLiteral("Quorril"), identity);
    setTextFont(name, TextFont::title2Semibold);
    identity->content()->addWidget(name);

    auto *facts = new QGridLayout;
    facts->setVerticalSpacing(8);
    facts->setContentsMargins(16, 0, 16, 0);
    // Puts the title in column 0 and the value in column 1, right-aligned and selectable with the
    // mouse so it can be copied; row 0 is the version and row 1 the identifier.
    const auto addFact = [&](int row, const QString &title, QLabel *value) {
        facts->addWidget(new QLabel(title, identity), row, 0);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setTextColour(value, TextColour::secondary);
        facts->addWidget(value, row, 1);
    };
    // An empty constant reads "Unknown", so an empty build number gives a version label such as
    // "1.2.0 (Unknown)".
    auto *version = new QLabel(
        versionText(QString::fromUtf8(kVersion), QString::fromUtf8(kBuildNumber)), identity);
    version->setObjectName(QStringLiteral("versionText"));
    //: About tab: the application's version and build number follow
    addFact(0, tr("Version"), version);
    auto *applicationId = new QLabel(QString::fromLatin1(kApplicationId), identity);
    setTextFont(applicationId, TextFont::caption);
    addFact(1, tr("Application ID"), applicationId);
    identity->content()->addLayout(facts);

    // An address that is not http or https with a host yields no URL, and the whole section is
    // left out.
    if (const std::optional<QUrl> support = supportPageUrl(services.supportAddress)) {
        FormSection *section = page->addSection(
            //: About tab: section on supporting the application's development with money
            tr("Support"), tr("If you find this app useful, consider supporting its development!"));
        //: Button that opens the developer's donation page
        auto *link = new QPushButton(tr("Buy Me a Coffee"), section);
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        const QPixmap cup =
            symbolPixmap(u"cup.and.saucer.fill", 16, textColour(link, TextColour::orange));
        link->setIcon(QIcon(cup));
        link->setStyleSheet(QStringLiteral("text-align: left;"));
        section->content()->addWidget(link);
        // The opener and the URL are copied into the lambda, so the click does not depend on
        // services after the constructor returns; with this as the context, the connection ends
        // when the tab is destroyed.
        const UrlOpener openUrl = services.openUrl;
        const QUrl url = *support;
        connect(link, &QPushButton::clicked, this, [openUrl, url] { openUrl(url); });
    }

    // Titled but with no description; the single wrapped line below fills it.
    FormSection *about = page->addSection(tr("About"), {});
    QLabel *line = centred(
        tr("A menu bar app for tracking pull requests across GitHub, GitLab, and Gitea."), about);
    line->setWordWrap(true);
    line->setContentsMargins(0, 8, 0, 8);
    setTextFont(line, TextFont::caption);
    setTextColour(line, TextColour::secondary);
    about->content()->addWidget(line);
}

} // namespace quorril
