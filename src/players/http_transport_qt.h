#pragma once
// The online list's transport on Qt Network; built into the network module and into the
// tests.
#include "players/http_transport.h"

HttpTransport* makeQtHttpTransport();
// The MacId source: the hardware address of the first network interface that is not
// loopback and has a non-zero address, as "aa:bb:…"; empty when there is none.
QString firstHardwareAddress();
