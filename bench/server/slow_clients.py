#!/usr/bin/env python3
"""Abusive clients for the score-server benchmark; runs until killed (SIGTERM).

  slow_clients.py slow   PORT COUNT   connections that send a request line a byte every few
                                      seconds and never finish it; reopened when closed
  slow_clients.py bodies PORT COUNT   uploads that announce 512 KB, send 507 KB and wait

Connections come from 127.0.x.y, ten per source address, like many clients on one machine.
Prints how many are open every few seconds to standard error.
"""
import selectors
import signal
import socket
import sys
import time

mode, port, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
selector = selectors.DefaultSelector()
running = True


def stop(*_):
    global running
    running = False


signal.signal(signal.SIGTERM, stop)
signal.signal(signal.SIGINT, stop)


def source(i):
    n = i // 10 + 1
    return ("127.0.%d.%d" % (n // 250 + 10, n % 250 + 1), 0)


class Client:
    def __init__(self, index):
        self.index = index
        self.sock = None
        self.opened_at = 0.0
        self.next_send = 0.0
        self.pending = b""

    def open(self, now):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.setblocking(False)
        try:
            self.sock.bind(source(self.index))
            self.sock.connect_ex(("127.0.0.1", port))
        except OSError:
            self.sock.close()
            self.sock = None
            return
        self.opened_at = now
        if mode == "slow":
            self.pending = b"GET /Score/getScore.php?level=0&m=1A2B3C4D HTTP/1.1\r\nX-a: "
            self.next_send = now + 0.2
        else:
            self.pending = (b"POST /Score/setScore.php HTTP/1.1\r\nContent-Length: 524288\r\n\r\n"
                            + b"a" * (507 * 1024))
            self.next_send = now + 0.05
        selector.register(self.sock, selectors.EVENT_READ, self)

    def close(self):
        if self.sock:
            selector.unregister(self.sock)
            self.sock.close()
            self.sock = None

    def tick(self, now):
        if self.sock is None:
            # Reopened when the server has closed it, at most once a second.
            if now - self.opened_at >= 1.0:
                self.open(now)
            return
        if not self.pending or now < self.next_send:
            return
        piece = self.pending[:1] if mode == "slow" else self.pending
        try:
            sent = self.sock.send(piece)
        except BlockingIOError:
            sent = 0
        except OSError:
            self.close()
            return
        self.pending = self.pending[sent:]
        if mode == "slow":
            self.next_send = now + 3.0
            if not self.pending:
                self.pending = b"a"
        else:
            self.next_send = now + 0.05


clients = [Client(i) for i in range(count)]
last_report = 0.0
while running:
    now = time.monotonic()
    for client in clients:
        client.tick(now)
    for key, _ in selector.select(timeout=0.05):
        client = key.data
        try:
            data = client.sock.recv(65536)
        except OSError:
            data = b""
        if not data:
            client.close()
    if now - last_report >= 5:
        last_report = now
        print("%s: %d open" % (mode, sum(1 for c in clients if c.sock)), file=sys.stderr)
for client in clients:
    client.close()
