#!/usr/bin/env python3
"""Builds zip archives for the bundle tests, hostile ones included, with Python's own zipfile.

    make_zip.py OUT.zip  < [{"name": ..., "text": ... | "size": n, "symlink": target,
                            "declare": n (size written into the headers, whatever the content)}]
"""
import json
import struct
import sys
import zipfile

out = sys.argv[1]
entries = json.load(sys.stdin)
with zipfile.ZipFile(out, "w", compression=zipfile.ZIP_DEFLATED) as z:
    for e in entries:
        info = zipfile.ZipInfo(e["name"])
        info.compress_type = zipfile.ZIP_DEFLATED
        if "symlink" in e:
            info.create_system = 3
            info.external_attr = (0o120777 << 16)
            z.writestr(info, e["symlink"])
        else:
            info.create_system = 3
            info.external_attr = (0o100644 << 16)
            data = e["text"].encode() if "text" in e else b"x" * e.get("size", 0)
            z.writestr(info, data)

# Lie about sizes where asked: both the local header and the central directory say "declare".
declared = {e["name"].encode(): e["declare"] for e in entries if "declare" in e}
if declared:
    data = bytearray(open(out, "rb").read())
    i = 0
    while True:
        i = data.find(b"PK\x03\x04", i)
        if i < 0:
            break
        n = struct.unpack_from("<H", data, i + 26)[0]
        name = bytes(data[i + 30:i + 30 + n])
        if name in declared:
            struct.pack_into("<I", data, i + 22, declared[name])
        i += 4
    i = 0
    while True:
        i = data.find(b"PK\x01\x02", i)
        if i < 0:
            break
        n = struct.unpack_from("<H", data, i + 28)[0]
        name = bytes(data[i + 46:i + 46 + n])
        if name in declared:
            struct.pack_into("<I", data, i + 24, declared[name])
        i += 4
    open(out, "wb").write(bytes(data))
