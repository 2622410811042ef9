#!/usr/bin/env python3
"""A well-behaved mobile-flavour device as far as the wire goes, whose peer list is hostile: it
announces its own certificate's fingerprint from SOURCE every second and serves TLS on
SOURCE:PORT, answering GET /discovery/peers with ENTRIES (a JSON array of peer entries). Meanwhile
it listens on every extra address:port given with --trap and counts the connections that arrive
there: a device that takes the list at its word would dial them.

    gossip_list_peer.py SOURCE BROADCAST PORT CERT KEY ENTRIES --trap ADDR:PORT... --seconds S --out FILE

Writes one JSON line to FILE when the time is up (or on SIGTERM): the requests it answered (with
the X-Lumaro-Fingerprint each carried) and the connections each trap saw."""
import argparse, hashlib, json, os, select, signal, socket, ssl, time

p = argparse.ArgumentParser()
p.add_argument("source"); p.add_argument("broadcast"); p.add_argument("port", type=int)
p.add_argument("cert"); p.add_argument("key"); p.add_argument("entries")
p.add_argument("--name", default="LIST-PEER")
p.add_argument("--trap", action="append", default=[])
p.add_argument("--seconds", type=float, default=60)
p.add_argument("--out", required=True)
a = p.parse_args()

stop = False
def on_term(*_):
    global stop
    stop = True
signal.signal(signal.SIGTERM, on_term)

der = ssl.PEM_cert_to_DER_cert(open(a.cert).read())
fingerprint = ":".join("%02X" % b for b in hashlib.sha256(der).digest())
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(a.cert, a.key)

def listener(address, port):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind((address, port))
    s.listen(16)
    return s

server = listener(a.source, a.port)
traps = {}
for t in a.trap:
    host, port = t.rsplit(":", 1)
    traps[listener(host, int(port))] = t
stats = {"fingerprint": fingerprint, "requests": [], "trapped": {t: 0 for t in a.trap}}
udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
udp.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
udp.bind((a.source, 0))
datagram = json.dumps({"type": "LUMARO_DISCOVER", "name": a.name, "color": 1, "port": a.port,
                       "fingerprint": fingerprint, "version": "1.0.0", "platform": "android"}).encode()
body = json.dumps({"peers": json.loads(a.entries)}).encode()

def serve(conn):
    conn.settimeout(5)
    try:
        tls = ctx.wrap_socket(conn, server_side=True)
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = tls.recv(4096)
            if not chunk:
                return
            head += chunk
        lines = head.split(b"\r\n")
        asked = ""
        for line in lines[1:]:
            if line.lower().startswith(b"x-lumaro-fingerprint:"):
                asked = line.split(b":", 1)[1].strip().decode()
        stats["requests"].append({"line": lines[0].decode(), "fingerprint": asked})
        tls.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: %d\r\n"
                    b"Connection: close\r\n\r\n" % len(body) + body)
        tls.close()
    except (OSError, ssl.SSLError):
        conn.close()

started = time.time()
last_announce = 0.0
while not stop and time.time() - started < a.seconds:
    if time.time() - last_announce >= 1.0:
        udp.sendto(datagram, (a.broadcast, 53317))
        last_announce = time.time()
    ready, _, _ = select.select([server] + list(traps), [], [], 0.2)
    for s in ready:
        conn, _ = s.accept()
        if s is server:
            serve(conn)
        else:
            stats["trapped"][traps[s]] += 1
            conn.close()
    # Readers poll this file: replace it whole so that none reads it half-written.
    with open(a.out + ".tmp", "w") as f:
        f.write(json.dumps(stats) + "\n")
    os.replace(a.out + ".tmp", a.out)
