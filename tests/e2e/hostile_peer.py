#!/usr/bin/env python3
"""A hostile host on the LAN, for the end-to-end tests: holds silent TCP connections that never
start TLS, slowloris connections that trickle a request head, and offers that nobody will ever
ask about, all from one source address, and keeps renewing whatever the receiver drops.

    hostile_peer.py HOST PORT SOURCE --silent N --slow N --offers N --big-offers N --seconds S

Prints one JSON line of counts when the time is up (or on SIGTERM)."""
import argparse, json, signal, socket, ssl, sys, time

p = argparse.ArgumentParser()
p.add_argument("host"); p.add_argument("port", type=int); p.add_argument("source")
p.add_argument("--silent", type=int, default=0)
p.add_argument("--slow", type=int, default=0)
p.add_argument("--offers", type=int, default=0)
p.add_argument("--big-offers", type=int, default=0)
p.add_argument("--seconds", type=float, default=60)
a = p.parse_args()

ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
ctx.check_hostname = False
ctx.verify_mode = ssl.CERT_NONE
stats = {"silent_opened": 0, "slow_opened": 0, "offers_sent": 0, "offer_status": {}, "dropped": 0}
stop = False

def on_term(*_):
    global stop
    stop = True
signal.signal(signal.SIGTERM, on_term)

def connect(tls):
    s = socket.create_connection((a.host, a.port), timeout=5, source_address=(a.source, 0))
    return ctx.wrap_socket(s) if tls else s

def offer(body):
    try:
        s = connect(True)
        head = ("POST /transfer/request HTTP/1.1\r\nContent-Type: application/json\r\n"
                "Content-Length: %d\r\nConnection: close\r\n\r\n" % len(body))
        s.sendall(head.encode() + body)
        reply = s.recv(4096).decode("latin-1")
        status = reply.split(" ")[1] if reply.startswith("HTTP/") else "closed"
        s.close()
    except OSError:
        status = "error"
    stats["offers_sent"] += 1
    stats["offer_status"][status] = stats["offer_status"].get(status, 0) + 1

silent, slow = [], []
started = time.time()
small = json.dumps({"senderName": "EVIL", "files": [{"name": "evil.exe", "size": 1, "type": ""}]}).encode()
big = json.dumps({"senderName": "EVIL", "files": [{"name": "f%06d.bin" % i, "size": 1, "type": ""}
                                                   for i in range(60000)]}).encode()
for _ in range(a.offers):
    offer(small)
for _ in range(a.big_offers):
    offer(big)
last_trickle = 0
while not stop and time.time() - started < a.seconds:
    # Keep the silent and slow connections at their number, reopening what the receiver drops.
    for pool, n, tls, key in ((silent, a.silent, False, "silent_opened"), (slow, a.slow, True, "slow_opened")):
        alive = []
        for s in pool:
            try:
                s.setblocking(False)
                if s.recv(1) == b"":
                    raise OSError("closed")
                alive.append(s)
            except (BlockingIOError, ssl.SSLWantReadError):
                alive.append(s)
            except OSError:
                stats["dropped"] += 1
        pool[:] = alive
        while len(pool) < n:
            try:
                s = connect(tls)
                if tls:
                    s.sendall(b"POST /transfer/request HTTP/1.1\r\n")
                pool.append(s)
                stats[key] += 1
            except OSError:
                stats["dropped"] += 1
                break
    if time.time() - last_trickle > 2:
        last_trickle = time.time()
        for s in slow:
            try:
                s.setblocking(True); s.settimeout(1); s.sendall(b"X-Slow: a\r\n")
            except OSError:
                pass
    time.sleep(0.2)
print(json.dumps(stats))
