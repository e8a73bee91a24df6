#include "ui/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

namespace ventora::ui {

void keepFromStartingASessionBus() {
    // An address of an unknown kind: a connection fails at once, and nothing is launched.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
}

} // namespace ventora::ui
