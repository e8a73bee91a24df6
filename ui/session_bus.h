#pragma once

namespace ventora::ui {

// Keeps Qt from starting a D-Bus session bus. Without a session bus in the environment, libdbus starts
// one through dbus-launch on the X display the first time Qt asks for it, leaving a daemon behind after
// the game has ended (and, where dbus-launch is missing, leaking the buffer of its failed attempt). The
// game needs no bus, so with none set it is told that there is none. Call before QApplication.
void keepFromStartingASessionBus();

} // namespace ventora::ui
