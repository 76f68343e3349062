// The network module: the online list's transport on Qt Network (players/http_transport.h).
#include "players/http_transport_qt.h"

extern "C" Q_DECL_EXPORT HttpTransport* marblix_make_http_transport() {
    return makeQtHttpTransport();
}

extern "C" Q_DECL_EXPORT QString marblix_hardware_address() {
    return firstHardwareAddress();
}
