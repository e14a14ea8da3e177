#include "InputMethodChoice.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <cstring>

#include <wayland-client.h>

namespace {
struct Globals {
    bool seat = false;
    bool textInput = false;
};

void announceGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    const QByteArrayView name(interface);
    if (name == "wl_seat")
        globals->seat = true;
    // The protocols Qt 6.4 builds its Wayland input context on.
    else if (name == "zwp_text_input_manager_v1" || name == "zwp_text_input_manager_v2" ||
             name == "zwp_text_input_manager_v4" || name == "qt_text_input_method_manager_v1")
        globals->textInput = true;
}

void removeGlobal(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {announceGlobal, removeGlobal};

// The platform asked for on the command line or in the environment; empty when Qt chooses.
QByteArray requestedPlatform(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QByteArray(argv[i + 1]);
    return qgetenv("QT_QPA_PLATFORM");
}

// What the compositor offers, when one answers.
bool readGlobals(Globals* globals)
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, globals);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered;
}
} // namespace

void InputMethodChoice::applyBeforeApplication(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_IM_MODULE"))
        return;
    const QByteArray platform = requestedPlatform(argc, argv);
    if (!platform.isEmpty() && !platform.contains("wayland"))
        return;
    // A socket handed over by the compositor can be connected only once, and that is Qt's.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return;
    Globals globals;
    if (readGlobals(&globals) && globals.textInput && !globals.seat)
        qputenv("QT_IM_MODULE", "compose");
}
