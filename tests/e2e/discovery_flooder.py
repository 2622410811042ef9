#!/usr/bin/env python3
"""Floods the discovery port with datagrams from forged source addresses (raw IPv4, root only),
for the discovery flood end-to-end test.

    discovery_flooder.py announce DEST --sources N --first A.B.C.D --rate R --seconds S
        [--impostor NAME] [--out FILE]
        Announcements with a fingerprint and a fresh name each, from N addresses counted up from
        A.B.C.D, R datagrams a second in all; every fourth one carries NAME (another device's
        name with this flood's fingerprint) when given.
    discovery_flooder.py garbage DEST --sources N --first A.B.C.D --rate R --seconds S [--out FILE]
        One-byte datagrams, each from the next of N addresses, round and round.

Writes one JSON line of counts to FILE (or stdout) at the end."""
import argparse, ipaddress, json, socket, struct, time

p = argparse.ArgumentParser()
p.add_argument("mode", choices=["announce", "garbage"])
p.add_argument("dest")
p.add_argument("--port", type=int, default=53317)
p.add_argument("--sources", type=int, required=True)
p.add_argument("--first", required=True)
p.add_argument("--rate", type=float, required=True)
p.add_argument("--seconds", type=float, required=True)
p.add_argument("--impostor")
p.add_argument("--out")
a = p.parse_args()


def usable(n):
    # Neither a network nor a broadcast address of any /24: the kernel drops those as sources.
    return n & 0xFF not in (0, 255)


sources = []
n = int(ipaddress.IPv4Address(a.first))
while len(sources) < a.sources:
    if usable(n):
        sources.append(socket.inet_aton(str(ipaddress.IPv4Address(n))))
    n += 1
dest = socket.inet_aton(a.dest)

raw = socket.socket(socket.AF_INET, socket.SOCK_RAW, socket.IPPROTO_RAW)  # we write the IP header
raw.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)


def packet(source, payload, ident):
    udp = struct.pack("!HHHH", 40000 + ident % 20000, a.port, 8 + len(payload), 0) + payload
    # Length, checksum and (when 0) id are filled in by the kernel for IPPROTO_RAW.
    ip = struct.pack("!BBHHHBBH4s4s", 0x45, 0, 20 + len(udp), 0, 0, 64, socket.IPPROTO_UDP, 0, source, dest)
    return ip + udp


fingerprint = ":".join(["E7"] * 32)
sent = 0
impostors = 0
interval = 1.0 / a.rate
started = time.monotonic()
next_at = started
while time.monotonic() - started < a.seconds:
    source = sources[sent % len(sources)]
    if a.mode == "garbage":
        payload = b"x"
    else:
        name = "FLOOD-%d" % sent
        if a.impostor and sent % 4 == 0:
            name = a.impostor
            impostors += 1
        payload = json.dumps({"type": "LUMARO_DISCOVER", "name": name, "color": 2, "port": 53318,
                              "fingerprint": fingerprint, "version": "1.0.0",
                              "platform": "windows"}).encode()
    raw.sendto(packet(source, payload, sent), (a.dest, 0))
    sent += 1
    next_at += interval
    delay = next_at - time.monotonic()
    if delay > 0:
        time.sleep(delay)

report = json.dumps({"mode": a.mode, "sent": sent, "sources": len(sources), "impostors": impostors,
                     "seconds": round(time.monotonic() - started, 2)})
if a.out:
    with open(a.out, "w") as f:
        f.write(report + "\n")
else:
    print(report)
