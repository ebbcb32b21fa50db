/*
 * Stands in for the keyring's prompt dialogs by registering a GObject prompt type that implements
 * the gcr prompt interface and handing it to a gcr system prompter that owns the prompter's name
 * on the session bus. Each prompt keeps the properties the keyring sets, and ask() opens a GTask
 * that stays pending until answerQuestion or abandonQuestion completes it. The one
 * FakeKeyringPrompter, reached through g_instance, hears of each shown prompt in promptShown and
 * answers it at once or holds it according to the configured Reply. It also hears, through
 * dispose, of prompts closed while still waiting.
 */
#include "FakeKeyringPrompter.h"

#define GCR_API_SUBJECT_TO_CHANGE
#include <gcr/gcr-base.h>

#include <QtGlobal>

namespace quorril::test {

namespace {

// Set by the constructor and cleared by the destructor; prompt callbacks check it, so prompts that
// outlive the prompter still finish.
FakeKeyringPrompter *g_instance = nullptr;

// One prompt window: its texts and choices as the keyring sets them, and the question it waits
// to have answered.
struct HeldPrompt {
    // Must stay first so that a HeldPrompt pointer is also its GObject pointer, which the cast in
    // asHeld relies on.
    GObject parent;
    // Maps a property name to a heap GValue; the table frees both.
    GHashTable *properties;
    // The pending task of the current ask, owned here until it returns; null when nothing waits.
    GTask *question;
    // The last password given, kept for passwordFinish to return; replaced on the next answer and
    // freed at finalize.
    gchar *password;
};

struct HeldPromptClass {
    GObjectClass parent;
};

// Kept so that dispose and finalize can chain up to GObject.
GObjectClass *g_parentClass = nullptr;

// The interface's properties, numbered from 1 in this order.
constexpr const char *kPropertyNames[] = {"title",          "message",           "description",
                                          "warning",        "choice-label",      "choice-chosen",
                                          "password-new",   "password-strength", "caller-window",
                                          "continue-label", "cancel-label"};

HeldPrompt *asHeld(gpointer object) {
    return reinterpret_cast<HeldPrompt *>(object);
}

// Destroy function for the table values: unsets the GValue, then frees its allocation.
void freeValue(gpointer value) {
    g_value_unset(static_cast<GValue *>(value));
    g_free(value);
}

void instanceInit(GTypeInstance *instance, gpointer) {
    HeldPrompt *self = asHeld(instance);
    self->properties = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, freeValue);
    self->question = nullptr;
    self->password = nullptr;
}

// Ignores the property id and stores a copy under the name; replace frees any earlier value for
// that name.
void setProperty(GObject *object, guint, const GValue *value, GParamSpec *spec) {
    auto *copy = g_new0(GValue, 1);
    g_value_init(copy, spec->value_type);
    g_value_copy(value, copy);
    g_hash_table_replace(asHeld(object)->properties, g_strdup(spec->name), copy);
    g_object_notify(object, spec->name);
}

// A property never set reads as its pspec default.
void getProperty(GObject *object, guint, GValue *value, GParamSpec *spec) {
    const auto *stored =
        static_cast<const GValue *>(g_hash_table_lookup(asHeld(object)->properties, spec->name));
    g_value_copy(stored ? stored : g_param_spec_get_default_value(spec), value);
}

/// Ends the waiting question; without a password the user cancelled.
void answerQuestion(HeldPrompt *self, const char *password) {
    // Taking the task out first makes a repeated answer a no-op.
    GTask *question = std::exchange(self->question, nullptr);
    if (!question)
        return;
    g_free(self->password);
    self->password = g_strdup(password);
    // TRUE means an answer was given, so passwordFinish returns the stored password and
    // confirmFinish CONTINUE; FALSE gives null and CANCEL.
    g_task_return_boolean(question, password != nullptr);
    // Releases the reference that g_task_new handed to the prompt in ask.
    g_object_unref(question);
}

/// Ends the waiting question unanswered: the prompt went away under it.
void abandonQuestion(HeldPrompt *self) {
    GTask *question = std::exchange(self->question, nullptr);
    if (!question)
        return;
    // A cancellation error makes the finish functions report failure and pass that error on.
    g_task_return_new_error(question, G_IO_ERROR, G_IO_ERROR_CANCELLED, "The prompt was closed");
    g_object_unref(question);
}

void dispose(GObject *object) {
    HeldPrompt *self = asHeld(object);
    // The system prompter disposes a prompt when the keyring closes it.
    if (self->question) {
        if (g_instance)
            g_instance->promptClosed(self);
        abandonQuestion(self);
    }
    g_parentClass->dispose(object);
}

void finalize(GObject *object) {
    HeldPrompt *self = asHeld(object);
    g_hash_table_destroy(self->properties);
    g_free(self->password);
    g_parentClass->finalize(object);
}

// Overrides the interface's properties with ids 1 to 11 in kPropertyNames order; the accessors
// ignore the id and go by name.
void classInit(gpointer klass, gpointer) {
    g_parentClass = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
    GObjectClass *objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    objectClass->dispose = dispose;
    objectClass->finalize = finalize;
    guint id = 1;
    for (const char *name : kPropertyNames)
        g_object_class_override_property(objectClass, id++, name);
}

// Shared by password and confirm prompts. An earlier question is first ended without a password,
// so each prompt has at most one pending task.
void ask(GcrPrompt *prompt, GCancellable *cancellable, GAsyncReadyCallback callback,
         gpointer data) {
    HeldPrompt *self = asHeld(prompt);
    answerQuestion(self, nullptr);
    self->question = g_task_new(prompt, cancellable, callback, data);
    // With no prompter instance the task stays pending until dispose abandons it.
    if (g_instance)
        g_instance->promptShown(self);
}

// A cancelled or abandoned question returns null and sets error; an answered one returns the
// password, which the prompt keeps owning.
const gchar *passwordFinish(GcrPrompt *prompt, GAsyncResult *result, GError **error) {
    if (!g_task_propagate_boolean(G_TASK(result), error))
        return nullptr;
    return asHeld(prompt)->password;
}

GcrPromptReply confirmFinish(GcrPrompt *, GAsyncResult *result, GError **error) {
    return g_task_propagate_boolean(G_TASK(result), error) ? GCR_PROMPT_REPLY_CONTINUE
                                                           : GCR_PROMPT_REPLY_CANCEL;
}

void interfaceInit(gpointer iface, gpointer) {
    auto *prompt = static_cast<GcrPromptIface *>(iface);
    prompt->prompt_password_async = ask;
    prompt->prompt_password_finish = passwordFinish;
    prompt->prompt_confirm_async = ask;
    prompt->prompt_confirm_finish = confirmFinish;
}

// Registers the type on first use only; the static keeps later calls from registering it again.
GType heldPromptType() {
    static GType type = 0;
    if (type == 0) {
        type = g_type_register_static_simple(G_TYPE_OBJECT, "QuorrilTestHeldPrompt",
                                             sizeof(HeldPromptClass), classInit, sizeof(HeldPrompt),
                                             instanceInit, GTypeFlags(0));
        const GInterfaceInfo info{interfaceInit, nullptr, nullptr};
        g_type_add_interface_static(type, GCR_TYPE_PROMPT, &info);
    }
    return type;
}

} // namespace

// Prompt objects find the prompter through g_instance, so only one may exist.
FakeKeyringPrompter::FakeKeyringPrompter() {
    if (g_instance)
        qFatal("one keyring prompter per process");
    g_instance = this;
    GError *error = nullptr;
    GDBusConnection *connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!connection)
        qFatal("no session bus for the prompter: %s", error->message);
    m_connection = connection;
    GcrSystemPrompter *prompter =
        gcr_system_prompter_new(GCR_SYSTEM_PROMPTER_SINGLE, heldPromptType());
    // The prompter creates HeldPrompt objects for the prompts it shows, one prompt at a time.
    gcr_system_prompter_register(prompter, connection);
    m_prompter = prompter;
    // Owned at once, so the bus never starts the desktop's own prompter.
    GVariant *reply = g_dbus_connection_call_sync(
        connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName",
        g_variant_new("(su)", "org.gnome.keyring.SystemPrompter",
                      guint32(4) /* DBUS_NAME_FLAG_DO_NOT_QUEUE */),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (!reply)
        qFatal("cannot own the prompter's name: %s", error->message);
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    // The request refuses to queue, so any reply other than primary owner means another prompter
    // holds the name, and the process stops.
    if (result != 1 /* DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER */)
        qFatal("another prompter owns the name");
}

// Unregisters without waiting, then drops the references taken in the constructor; clearing
// g_instance leaves later prompt callbacks nobody to report to.
FakeKeyringPrompter::~FakeKeyringPrompter() {
    auto *prompter = static_cast<GcrSystemPrompter *>(m_prompter);
    gcr_system_prompter_unregister(prompter, FALSE);
    g_object_unref(prompter);
    g_object_unref(m_connection);
    g_instance = nullptr;
}

FakeKeyringPrompter *FakeKeyringPrompter::instance() {
    return g_instance;
}

void FakeKeyringPrompter::setReply(Reply reply, QByteArray password) {
    m_reply = reply;
    m_password = std::move(password);
}

bool FakeKeyringPrompter::waiting() const {
    return m_waiting != nullptr;
}

void FakeKeyringPrompter::answer(const QByteArray &password) {
    reply(password);
}

void FakeKeyringPrompter::dismiss() {
    reply(std::nullopt);
}

void FakeKeyringPrompter::promptShown(void *prompt) {
    ++m_shown;
    // Set before replying, because reply() stops the process when no prompt is waiting.
    m_waiting = prompt;
    switch (m_reply) {
    case Reply::hold:
        break;
    case Reply::dismiss:
        dismiss();
        break;
    case Reply::password:
        answer(m_password);
        break;
    }
}

void FakeKeyringPrompter::promptClosed(void *prompt) {
    // Ignores any prompt other than the one held now, such as one already answered.
    if (prompt != m_waiting)
        return;
    m_waiting = nullptr;
    ++m_closedWhileWaiting;
}

void FakeKeyringPrompter::reply(const std::optional<QByteArray> &password) {
    if (!m_waiting)
        qFatal("no prompt waits for an answer");
    // m_waiting is cleared before answering; a null password completes the question as cancelled.
    HeldPrompt *prompt = asHeld(std::exchange(m_waiting, nullptr));
    answerQuestion(prompt, password ? password->constData() : nullptr);
}

} // namespace quorril::test
