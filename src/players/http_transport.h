#pragma once
// What carries the online list's requests. It lives in a module of its own
// (libmarblix-network.so) with Qt Network and the libraries behind it (Kerberos, proxy
// discovery, compression), which the game then loads at its first request instead of at start.
#include <QByteArray>
#include <QString>
#include <QUrl>

// One finished request: ok when a whole, well-framed answer with a 2xx status arrived.
struct HttpAnswer {
    bool ok = false;
    int status = 0; // 0: no HTTP answer at all
    QByteArray body;
};

class HttpTransport {
  public:
    virtual ~HttpTransport() = default;
    // One GET (no body) or form POST, waited for in a nested event loop; the whole request
    // ends within `timeoutMs`, and an answer body over `maxAnswerBytes` fails as soon as it
    // is announced or received. Redirections are followed for a GET only.
    virtual HttpAnswer run(const QUrl& url, const QByteArray* body, int timeoutMs,
                           qint64 maxAnswerBytes, int maxRedirects) = 0;
};

// The module's entry points, looked up by these names.
using MakeHttpTransport = HttpTransport* (*)();
using HardwareAddress = QString (*)();
inline constexpr char MakeHttpTransportName[] = "marblix_make_http_transport";
inline constexpr char HardwareAddressName[] = "marblix_hardware_address";

// The entry points in use: by default those of the module, found when first needed; a program
// that links the transport itself (the tests) hands its own.
struct NetworkFunctions {
    MakeHttpTransport make = nullptr;
    HardwareAddress hardwareAddress = nullptr;
};
void useNetworkFunctions(const NetworkFunctions& functions);
