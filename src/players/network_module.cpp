// The network module: the online list's transport on Qt Network (players/http_transport.h).
#include "components/game_module.h"
#include "players/http_transport_qt.h"

MARBLIX_GAME_MODULE

extern "C" Q_DECL_EXPORT HttpTransport* marblix_make_http_transport() {
    return makeQtHttpTransport();
}

extern "C" Q_DECL_EXPORT QString marblix_hardware_address() {
    return firstHardwareAddress();
}
