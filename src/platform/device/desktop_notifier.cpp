/*
 * Keeps notes by slot and hands each to the desktop over D-Bus when it falls due. The public calls
 * only alter the shared state under the mutex and wake the thread, which does the bus work in its
 * loop. The thread is the last member, so it starts once the state exists, and is stopped and
 * joined before that state is destroyed. Notes still waiting then are not shown.
 */
#include "platform/device/desktop_notifier.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using Clock = std::chrono::system_clock;

namespace {

constexpr const char* serviceName = "org.freedesktop.Notifications";
constexpr const char* servicePath = "/org/freedesktop/Notifications";
constexpr int replyMilliseconds = 1000;
constexpr std::chrono::hours longestSleep{1};

using Message = std::unique_ptr<DBusMessage, void (*)(DBusMessage*)>;

void AppendText(DBusMessageIter& to, const char* text) {
    // D-Bus strings must be valid UTF-8, so a text that is not is sent as an empty one.
    const char* valid = dbus_validate_utf8(text, nullptr) ? text : "";
    dbus_message_iter_append_basic(&to, DBUS_TYPE_STRING, &valid);
}

template <class F>
void AppendContainer(DBusMessageIter& to, int type, const char* signature, F fill) {
    DBusMessageIter inner;
    dbus_message_iter_open_container(&to, type, signature, &inner);
    fill(inner);
    dbus_message_iter_close_container(&to, &inner);
}

// A hint is a dictionary entry of a name and a variant. The containers nest, and each must be
// closed before its parent takes anything more, which AppendContainer ensures by closing after the
// fill.
void AppendFlagHint(DBusMessageIter& hints, const char* name, dbus_bool_t value) {
    AppendContainer(hints, DBUS_TYPE_DICT_ENTRY, nullptr, [&](DBusMessageIter& hint) {
        AppendText(hint, name);
        AppendContainer(hint, DBUS_TYPE_VARIANT, "b", [&](DBusMessageIter& variant) {
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &value);
        });
    });
}

// The desktop's notification service on the session bus.
class NotificationBus {
public:
    ~NotificationBus() {
        // A private connection belongs to its opener, and libdbus wants it closed before the last
        // reference goes.
        if (connection) {
            dbus_connection_close(connection);
            dbus_connection_unref(connection);
        }
    }

    void Show(const DesktopNotifier::Note& note) {
        const dbus_uint32_t replacesNone = 0;
        const dbus_int32_t usualDuration = -1;
        const Message reply = Call("Notify", [&](DBusMessageIter& arguments) {
            AppendText(arguments, "Glimmerfen");
            dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNone);
            AppendText(arguments, "applications-games");
            AppendText(arguments, note.title.c_str());
            AppendText(arguments, note.message.c_str());
            AppendContainer(arguments, DBUS_TYPE_ARRAY, "s", [](DBusMessageIter& /* actions */) {});
            AppendContainer(arguments, DBUS_TYPE_ARRAY, "{sv}",
                            [&](DBusMessageIter& hints) { AppendFlagHint(hints, "suppress-sound", !note.sound); });
            dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &usualDuration);
        });
        dbus_uint32_t id = 0;
        // With no reply, or an error in place of an id, nothing is noted, so CloseShown has only
        // ids that the service gave out.
        if (reply && dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID))
            shown.push_back(id);
    }

    void CloseShown() {
        // The list is emptied as it is taken, so a second clearing does not ask for the same ids
        // again.
        for (const dbus_uint32_t id : std::exchange(shown, {})) {
            Call("CloseNotification", [&](DBusMessageIter& arguments) {
                dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &id);
            });
        }
    }

private:
    Message Call(const char* method, const std::function<void(DBusMessageIter&)>& appendArguments) {
        // The connection is opened on the first call and kept; while it cannot be had, each later
        // call tries again.
        if (!connection)
            connection = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
        if (!connection)
            return {nullptr, dbus_message_unref};
        // By default libdbus ends the whole process when a bus connection from
        // dbus_bus_get_private is lost.
        dbus_connection_set_exit_on_disconnect(connection, false);

        const Message call(dbus_message_new_method_call(serviceName, servicePath, serviceName, method),
                           dbus_message_unref);
        DBusMessageIter arguments;
        dbus_message_iter_init_append(call.get(), &arguments);
        appendArguments(arguments);
        // Blocks the calling thread for up to a second, and gives null on an error or when time
        // runs out.
        return {dbus_connection_send_with_reply_and_block(connection, call.get(), replyMilliseconds, nullptr),
                dbus_message_unref};
    }

    DBusConnection* connection = nullptr;
    std::vector<dbus_uint32_t> shown;
};

} // namespace

template <class F>
void DesktopNotifier::Change(F change) {
    const std::lock_guard lock(mutex);
    change();
    // The flag outlasts the notification: a change made while the thread is busy on the bus is
    // still seen at its next wait.
    changed = true;
    wake.notify_one();
}

void DesktopNotifier::Schedule(int slot, Note note) {
    Change([&] { waiting[slot] = std::move(note); });
}

void DesktopNotifier::Cancel(int slot) {
    Change([&] { waiting.erase(slot); });
}

void DesktopNotifier::ClearShown() {
    Change([&] { mustClear = true; });
}

// The bus is never called under the lock, so a slow desktop cannot hold up a frame.
void DesktopNotifier::Run(std::stop_token stop) {
    NotificationBus bus;
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        // With nothing waiting this is the end iterator, and the sleep is bounded by an hour
        // instead.
        const auto next = std::ranges::min_element(waiting, {}, [](const auto& entry) { return entry.second.due; });
        const Clock::time_point due = next == waiting.end() ? Clock::now() + longestSleep : next->second.due;
        // Each pass does one thing and then looks at the state afresh. Clearing goes before
        // showing, so a note that is due at the same moment appears after the clearing and stays.
        if (std::exchange(mustClear, false)) {
            lock.unlock();
            bus.CloseShown();
        } else if (next != waiting.end() && due <= Clock::now()) {
            // Taken out of the map before the lock is released, so it is shown once, and a new
            // note for that slot can be scheduled meanwhile.
            const Note note = std::move(waiting.extract(next).mapped());
            lock.unlock();
            bus.Show(note);
        } else {
            // Reset under the lock under which the state was just read, so no change slips between
            // the look and the wait. The wait ends on a change, a stop request or the due time.
            changed = false;
            wake.wait_until(lock, stop, due, [this] { return changed; });
        }
    }
}
