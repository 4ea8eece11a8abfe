#pragma once
// This workstation's IPv4 address, as the login records it in usuonline and the main window's login check looks
// for it.

#include <QString>

namespace tavoren {

// The host name (at most 64 characters) resolved to IPv4 addresses; the last one, as dotted text. '' when the
// name cannot be resolved.
QString ObterIPMaquina();

} // namespace tavoren
