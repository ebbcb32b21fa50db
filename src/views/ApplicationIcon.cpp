/*
 * Returns the icon-theme icon named after the application id, falling back to the SVG of that name
 * built into the program's resources.
 */
#include "views/ApplicationIcon.h"

#include "Version.h"

static void initApplicationResources() {
    Q_INIT_RESOURCE(application);
}

namespace quorril {

QIcon applicationIcon() {
    // A static initialiser registers those resources once, on the first call.
    static const bool initialised = (initApplicationResources(), true);
    Q_UNUSED(initialised);
    const QString name = QString::fromLatin1(kApplicationId);
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/application/%1.svg").arg(name)));
}

} // namespace quorril
