#!/usr/bin/env python3
"""A hostile host (or a crowd of them) on the LAN, for the end-to-end tests and benchmarks: holds
silent TCP connections that never start TLS, slowloris connections that trickle a request head,
offers that nobody will ever ask about, and can start TLS handshakes as fast as it can. Every
connection is spread over the given source addresses, and whatever the receiver drops is renewed.

    hostile_peer.py HOST PORT SOURCE[,SOURCE...|FIRST-LAST] [--silent N] [--slow N] [--offers N]
                    [--big-offers N] [--offer-mib M] [--offer-every S] [--flood] [--procs N]
                    [--seconds S]

SOURCE may be a list (127.0.0.2,127.0.0.3) or a range of IPv4 addresses (127.0.0.10-127.0.0.49).
--offer-every S sends the big offers again every S seconds (each round from the next address).
--flood opens TLS connections one after another for the whole time, from --procs processes.
Everything stops by itself after --seconds (or on SIGTERM); prints one JSON line of counts."""
import argparse, ipaddress, json, os, signal, socket, ssl, time

p = argparse.ArgumentParser()
p.add_argument("host"); p.add_argument("port", type=int); p.add_argument("source")
p.add_argument("--silent", type=int, default=0)
p.add_argument("--slow", type=int, default=0)
p.add_argument("--offers", type=int, default=0)
p.add_argument("--big-offers", type=int, default=0)
p.add_argument("--offer-mib", type=float, default=0)
p.add_argument("--offer-every", type=float, default=0)
p.add_argument("--flood", action="store_true")
p.add_argument("--procs", type=int, default=1)
p.add_argument("--seconds", type=float, default=60)
a = p.parse_args()

def addresses(ranges):
    out = []
    for part in ranges.split(","):
        if "-" in part:
            first, last = (ipaddress.IPv4Address(x) for x in part.split("-"))
            out += [str(ipaddress.IPv4Address(n)) for n in range(int(first), int(last) + 1)]
        else:
            out.append(part)
    return out

sources = addresses(a.source)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
ctx.check_hostname = False
ctx.verify_mode = ssl.CERT_NONE
stats = {"silent_opened": 0, "slow_opened": 0, "offers_sent": 0, "offer_status": {}, "dropped": 0,
         "handshakes": 0, "refused": 0}
stop = False
turn = 0

def on_term(*_):
    global stop
    stop = True
signal.signal(signal.SIGTERM, on_term)

def next_source():
    global turn
    turn += 1
    return sources[turn % len(sources)]

def connect(tls, source=None):
    s = socket.create_connection((a.host, a.port), timeout=5, source_address=(source or next_source(), 0))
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

def flood():
    # One process: a TLS handshake, then the next, for the whole time.
    source = sources[0]
    while not stop and time.time() - started < a.seconds:
        try:
            s = connect(True, source)
            s.close()
            stats["handshakes"] += 1
        except OSError:
            stats["refused"] += 1

started = time.time()
if a.flood:
    children = []
    for _ in range(a.procs - 1):
        r, w = os.pipe()
        pid = os.fork()
        if pid == 0:
            os.close(r)
            flood()
            os.write(w, json.dumps(stats).encode())
            os._exit(0)
        os.close(w)
        children.append((pid, r))
    flood()
    for pid, _ in children:
        os.kill(pid, signal.SIGTERM)
    for pid, r in children:
        part = json.loads(os.read(r, 65536) or b"{}")
        os.waitpid(pid, 0)
        for k in ("handshakes", "refused"):
            stats[k] += part.get(k, 0)
    print(json.dumps(stats))
    raise SystemExit(0)

small = json.dumps({"senderName": "EVIL", "files": [{"name": "evil.exe", "size": 1, "type": ""}]}).encode()
entries = int(a.offer_mib * 1048576 / 46) if a.offer_mib else 60000
big = json.dumps({"senderName": "EVIL", "files": [{"name": "f%06d.bin" % i, "size": 1, "type": ""}
                                                   for i in range(entries)]}).encode()
for _ in range(a.offers):
    offer(small)
for _ in range(a.big_offers):
    offer(big)
last_offers = time.time()
silent, slow = [], []
last_trickle = 0
while not stop and time.time() - started < a.seconds:
    if a.offer_every and time.time() - last_offers >= a.offer_every:
        last_offers = time.time()
        for _ in range(a.big_offers):
            offer(big)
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
        failures = 0
        while len(pool) < n and not stop and failures < 8:
            try:
                s = connect(tls)
                if tls:
                    s.sendall(b"POST /transfer/request HTTP/1.1\r\n")
                pool.append(s)
                stats[key] += 1
            except OSError:
                stats["dropped"] += 1
                failures += 1
    if time.time() - last_trickle > 2:
        last_trickle = time.time()
        for s in slow:
            try:
                s.setblocking(True); s.settimeout(1); s.sendall(b"X-Slow: a\r\n")
            except OSError:
                pass
    time.sleep(0.2)
print(json.dumps(stats))
