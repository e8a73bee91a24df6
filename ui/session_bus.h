#pragma once

namespace ventora::ui {

// Keeps the program from starting a D-Bus session bus of its own. Qt asks the session bus for the
// accessibility bus and for a global menu; where none is set, the bus library would start one with
// dbus-launch, which then outlives the program. "disabled:" is the bus library's own address for "no
// session bus here"; a bus that is set is left as it is. Call before the QApplication is created.
void doNotStartASessionBus();

} // namespace ventora::ui
