#!/usr/bin/env python3
"""A device that announces a fingerprint its TLS server does not have, for the gossip end-to-end
test. It broadcasts a discovery datagram from SOURCE every second, serves TLS on SOURCE:PORT with
its own (other) certificate, and records every connection and every byte that arrives after the
handshake. A pinned gossip client must connect, see the wrong certificate and send nothing.

    gossip_fake_peer.py SOURCE BROADCAST PORT CERT KEY --fingerprint FP --seconds S --out FILE

Writes one JSON line of counts to FILE when the time is up (or on SIGTERM)."""
import argparse, json, select, signal, socket, ssl, time

p = argparse.ArgumentParser()
p.add_argument("source"); p.add_argument("broadcast"); p.add_argument("port", type=int)
p.add_argument("cert"); p.add_argument("key")
p.add_argument("--fingerprint", required=True)
p.add_argument("--name", default="FAKE-PEER")
p.add_argument("--seconds", type=float, default=60)
p.add_argument("--out", required=True)
a = p.parse_args()

stats = {"connections": 0, "handshakes": 0, "bytes": 0, "first_bytes": ""}
stop = False

def on_term(*_):
    global stop
    stop = True
signal.signal(signal.SIGTERM, on_term)

ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(a.cert, a.key)
listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind((a.source, a.port))
listener.listen(16)
udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
udp.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
udp.bind((a.source, 0))
datagram = json.dumps({"type": "LUMARO_DISCOVER", "name": a.name, "color": 1, "port": a.port,
                       "fingerprint": a.fingerprint, "version": "1.0.0", "platform": "android"}).encode()

def serve(conn):
    stats["connections"] += 1
    conn.settimeout(5)
    try:
        tls = ctx.wrap_socket(conn, server_side=True)
    except (OSError, ssl.SSLError):
        conn.close()
        return
    stats["handshakes"] += 1
    try:
        while True:
            chunk = tls.recv(65536)
            if not chunk:
                break
            stats["bytes"] += len(chunk)
            if len(stats["first_bytes"]) < 200:
                stats["first_bytes"] += chunk[:200].decode("latin-1")
    except (OSError, ssl.SSLError):
        pass
    tls.close()

started = time.time()
last_announce = 0.0
while not stop and time.time() - started < a.seconds:
    if time.time() - last_announce >= 1.0:
        udp.sendto(datagram, (a.broadcast, 53317))
        last_announce = time.time()
    ready, _, _ = select.select([listener], [], [], 0.2)
    if ready:
        conn, _ = listener.accept()
        serve(conn)

with open(a.out, "w") as f:
    f.write(json.dumps(stats) + "\n")
