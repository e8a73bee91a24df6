#pragma once

// The table protocol's version, alone in its header so that the window and the load tool, which do not
// link the server's code, speak the version the server does. It changes whenever a message's meaning does.
namespace ventora::net {

constexpr int ProtocolVersion = 3;

} // namespace ventora::net
