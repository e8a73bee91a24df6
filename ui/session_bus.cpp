#include "ui/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

namespace ventora::ui {

void doNotStartASessionBus() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
}

} // namespace ventora::ui
