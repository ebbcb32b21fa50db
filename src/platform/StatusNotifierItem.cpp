/*
 * Puts the application's tray item on the D-Bus session bus. StatusNotifierItem holds the item's
 * state and owns a private adaptor that exports it as org.kde.StatusNotifierItem properties. Each
 * property read is served live from the item. The adaptor forwards host calls back into the item,
 * tagged with the caller's unique bus name. start() must be called before anything is visible; it
 * takes a per-process bus name, exports the object, and registers with the watcher now and
 * whenever a watcher takes the name again. Icon changes are turned into pixmaps only when a host
 * reads them, and NewIcon signals are throttled to one per kNewIconInterval milliseconds.
 */
#include "platform/StatusNotifierItem.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QtEndian>

#include <utility>

namespace quorril {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
// A spinning icon changes many times a second; hosts that redraw on each change fall behind.
constexpr int kNewIconInterval = 300;

void registerTypes() {
    // The lambda runs once per process, so each later item construction skips re-registering the
    // marshalling types the adaptor's properties need.
    static const bool registered = [] {
        qDBusRegisterMetaType<StatusNotifierPixmap>();
        qDBusRegisterMetaType<StatusNotifierPixmaps>();
        qDBusRegisterMetaType<StatusNotifierToolTip>();
        return true;
    }();
    Q_UNUSED(registered);
}

/// org.kde.StatusNotifierItem on the bus, read from the item it belongs to.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ emptyText)
    Q_PROPERTY(quorril::StatusNotifierPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ emptyText)
    Q_PROPERTY(quorril::StatusNotifierPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ emptyText)
    Q_PROPERTY(quorril::StatusNotifierPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ emptyText)
    Q_PROPERTY(quorril::StatusNotifierToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(QString IconThemePath READ emptyText)
    Q_PROPERTY(QString IconAccessibleDesc READ iconAccessibleDesc)
    Q_PROPERTY(QString AttentionAccessibleDesc READ emptyText)
public:
    explicit StatusNotifierItemAdaptor(StatusNotifierItem *item)
        : QDBusAbstractAdaptor(item)
        , m_item(item) {
        // Only the signals connected below reach the bus; NewTitle, NewAttentionIcon,
        // NewOverlayIcon and NewStatus are declared for the interface but nothing here emits them.
        setAutoRelaySignals(false);
        connect(item, &StatusNotifierItem::newIcon, this, &StatusNotifierItemAdaptor::NewIcon);
        connect(item, &StatusNotifierItem::newToolTip, this,
                &StatusNotifierItemAdaptor::NewToolTip);
    }

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return m_item->id(); }
    QString title() const { return m_item->title(); }
    // Status is always Active, so hosts never hide the item or switch it to an attention state.
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString emptyText() const { return {}; }
    // Goes through the item's lazily rebuilt cache, so a host reading the icon pays for the
    // conversion only after a change.
    StatusNotifierPixmaps iconPixmap() const { return m_item->pixmaps(); }
    StatusNotifierPixmaps noPixmaps() const { return {}; }
    StatusNotifierToolTip toolTip() const { return m_item->toolTip(); }
    // A click is for the application's window; the menu opens on a right click.
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return m_item->menu(); }
    QString iconAccessibleDesc() const { return m_item->accessibleDescription(); }

public Q_SLOTS:
    // Host-supplied coordinates are ignored; both clicks lead to the same activated signal.
    void Activate(int x, int y) {
        Q_UNUSED(x);
        Q_UNUSED(y);
        m_item->activate(caller());
    }
    void SecondaryActivate(int x, int y) {
        Q_UNUSED(x);
        Q_UNUSED(y);
        m_item->activate(caller());
    }
    // On Wayland only a window given a token by the compositor may take the focus: hosts hand
    // one over just before Activate.
    void ProvideXdgActivationToken(const QString &token) {
        // Only stored here; whether it is used depends on the same caller activating next.
        m_item->offerActivationToken(token, caller());
    }
    // Hosts draw the exported menu themselves; a menu of our own would float free of the panel.
    void ContextMenu(int x, int y) {
        Q_UNUSED(x);
        Q_UNUSED(y);
    }
    // Scrolling on the item does nothing.
    void Scroll(int delta, const QString &orientation) {
        Q_UNUSED(delta);
        Q_UNUSED(orientation);
    }

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString &status);

private:
    // Valid only while a bus call is being dispatched; the item reads it from its QDBusContext.
    QString caller() const { return m_item->busCaller(); }

    StatusNotifierItem *m_item;
};

} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierPixmap &pixmap) {
    // Marshalled as a structure of width, height and bytes in that order; the reader below must
    // keep the same order to match (iiay).
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierPixmap &pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &toolTip) {
    // Field order icon name, pixmaps, title, description gives the (sa(iiay)ss) signature hosts
    // expect.
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.description;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.description;
    argument.endStructure();
    return argument;
}

StatusNotifierPixmaps statusNotifierPixmaps(const QIcon &icon, const QList<int> &fallbackSizes) {
    StatusNotifierPixmaps pixmaps;
    // A null icon gives an empty list, which hosts read as no picture.
    if (icon.isNull())
        return pixmaps;
    QList<int> sizes;
    // Only widths are taken, and each picture is drawn square at that size.
    for (const QSize &size : icon.availableSizes())
        sizes << size.width();
    if (sizes.isEmpty())
        sizes = fallbackSizes;
    for (const int size : std::as_const(sizes)) {
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        // A size the icon cannot draw is skipped rather than sent as an empty picture.
        if (image.isNull())
            continue;
        StatusNotifierPixmap pixmap{image.width(), image.height(), {}};
        // Four bytes per pixel, e.g. a 22×22 picture gives 1936 bytes.
        pixmap.bytes.resize(qsizetype(image.width()) * image.height() * 4);
        auto *out = reinterpret_cast<quint32 *>(pixmap.bytes.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        pixmaps << pixmap;
    }
    return pixmaps;
}

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QString id, QString title,
                                       QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_id(std::move(id))
    , m_title(std::move(title))
    , m_iconTimer(new QTimer(this)) {
    registerTypes();
    // The adaptor's parent is this item, so it is deleted with it; it must exist before
    // registerObject so ExportAdaptors finds it.
    new StatusNotifierItemAdaptor(this);
    // Single-shot: one pending timeout stands for every icon change made while it runs.
    m_iconTimer->setSingleShot(true);
    connect(m_iconTimer, &QTimer::timeout, this, &StatusNotifierItem::announceIcon);
}

StatusNotifierItem::~StatusNotifierItem() {
    // Nothing was registered unless start() succeeded, so there is nothing to release.
    if (!m_started)
        return;
    m_bus.unregisterObject(kItemPath);
    m_bus.unregisterService(m_serviceName);
}

bool StatusNotifierItem::start() {
    // Repeated calls are harmless and report success.
    if (m_started)
        return true;
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    // One name per process ("-1" is a fixed instance number), so two running copies do not
    // collide.
    m_serviceName =
        QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());
    if (!m_bus.registerService(m_serviceName) ||
        !m_bus.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors)) {
        Log::category(u"app").error("Could not put the tray item on the session bus");
        // Covers the case where the name was taken but exporting the object failed, so no
        // half-registered name stays on the bus.
        m_bus.unregisterService(m_serviceName);
        return false;
    }
    m_started = true;
    // Created only after a successful start, and set up before the presence check below, so an
    // owner change from here on reaches the lambda.
    m_watcher = new QDBusServiceWatcher(kWatcherService, m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                setWatcherPresent(!newOwner.isEmpty());
                // A new watcher, or the same panel started again: it knows nothing of us.
                if (!newOwner.isEmpty())
                    registerWithWatcher();
            });
    // Covers a watcher that was already running when start() was called; the owner-change signal
    // only reports later changes.
    setWatcherPresent(m_bus.interface()->isServiceRegistered(kWatcherService));
    if (m_watcherPresent)
        registerWithWatcher();
    return true;
}

void StatusNotifierItem::setWatcherPresent(bool present) {
    // watcherPresenceChanged is emitted only on an actual change, not on every owner change or
    // re-registration.
    if (present == m_watcherPresent)
        return;
    m_watcherPresent = present;
    Q_EMIT watcherPresenceChanged(present);
}

void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kWatcherService, QStringLiteral("/StatusNotifierWatcher"), kWatcherService,
        QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    // Asynchronous, so start() does not block on a slow or stuck watcher; the pending-call watcher
    // is parented to the item.
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher *w) {
        // A refusal is only logged; the next owner change of the watcher name triggers a new
        // attempt.
        if (w->isError())
            Log::category(u"app").error("The tray host did not take the tray item: %s",
                                        w->error().message());
        // Each call's watcher deletes itself once answered.
        w->deleteLater();
    });
}

void StatusNotifierItem::setIcon(const QIcon &icon) {
    m_icon = icon;
    // The pixmaps are rebuilt on the next host read, not here, so rapid icon changes cost nothing
    // until a host asks.
    m_pixmapsStale = true;
    scheduleNewIcon();
}

const StatusNotifierPixmaps &StatusNotifierItem::pixmaps() const {
    if (m_pixmapsStale) {
        // These fallback sizes are used only when the icon lists none of its own.
        m_pixmaps = statusNotifierPixmaps(m_icon, {16, 22, 24, 32, 48, 64});
        m_pixmapsStale = false;
    }
    return m_pixmaps;
}

void StatusNotifierItem::scheduleNewIcon() {
    // A pending timer already covers this change, because hosts read the latest icon when it
    // fires.
    if (m_iconTimer->isActive())
        return;
    // Before the first announcement `since` equals the interval, so the first change is announced
    // at once; e.g. 100 ms after the last one, the timer waits 200 ms.
    const qint64 since = m_sinceNewIcon.isValid() ? m_sinceNewIcon.elapsed() : kNewIconInterval;
    if (since >= kNewIconInterval)
        announceIcon();
    else
        m_iconTimer->start(int(kNewIconInterval - since));
}

void StatusNotifierItem::announceIcon() {
    // Restarted on every announcement, so the throttle measures from the latest signal, not the
    // first change.
    m_sinceNewIcon.start();
    // Hosts read the latest icon when told, so the last change always arrives.
    Q_EMIT newIcon();
}

void StatusNotifierItem::setToolTip(const QString &text) {
    // An unchanged text sends no signal to hosts.
    if (text == m_toolTip)
        return;
    m_toolTip = text;
    Q_EMIT newToolTip();
}

void StatusNotifierItem::setAccessibleDescription(const QString &description) {
    if (description == m_accessibleDescription)
        return;
    m_accessibleDescription = description;
    // Hosts read the description again with the icon.
    scheduleNewIcon();
}

QString StatusNotifierItem::busCaller() const {
    // Qt sets the context of an adaptor's call on the object it adapts.
    return calledFromDBus() ? message().service() : QString();
}

void StatusNotifierItem::offerActivationToken(const QString &token, const QString &sender) {
    // A later offer replaces an earlier one, even from another host.
    m_activationToken = token;
    m_activationTokenSender = sender;
}

void StatusNotifierItem::activate(const QString &sender) {
    // Only the host that activates the item may hand over the token for it.
    if (m_activationTokenSender != sender)
        m_activationToken.clear();
    // The sender is cleared so a later activation from the same host cannot reuse the stored
    // pairing.
    m_activationTokenSender.clear();
    // Handlers call takeActivationToken synchronously inside this emit; the token is cleared right
    // after, so it never outlives one activation.
    Q_EMIT activated();
    m_activationToken.clear();
}

QString StatusNotifierItem::takeActivationToken() {
    // Returns the token and leaves it empty, so a second call in the same activation gets an empty
    // string.
    return std::exchange(m_activationToken, QString());
}

StatusNotifierToolTip StatusNotifierItem::toolTip() const {
    // No icon name or pictures of its own; hosts show the title with the text set by setToolTip
    // beneath it.
    return {QString(), {}, m_title, m_toolTip};
}

} // namespace quorril

#include "StatusNotifierItem.moc"
