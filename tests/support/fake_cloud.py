#!/usr/bin/env python3
"""A scripted stand-in for the cloud service and for Google's OAuth endpoints, over HTTPS on
127.0.0.1 with a certificate the test made. It answers only what the test told it to expect and
records every other request as unexpected, so a test can fail on any request it did not plan.

    fake_cloud.py CERT KEY

stdout: "READY <port>", then one "REQ <json>" per request as it arrives, and answers to commands.
stdin, one JSON command per line:
    {"cmd": "expect", "rules": [rule, ...]}   -> "OK"
    {"cmd": "report"}                         -> "REPORT <json>" (unexpected requests, unused rules)
    {"cmd": "reset"}                          -> "OK"

A rule: {"method", "path", "query": {subset}, "times": n (default 1, -1 for any number),
         "require": {"auth": "Bearer …" or null for none, "json": {subset}},
         "respond": {"status", "json" | "text" | "bytes": n | "file": path, "headers": {},
                     "delay": s, "drop": true, "chunk": n, "chunkDelay": s, "noLength": true,
                     "cutAt": n, "cutHow": "close" | "reset" | "tls"},
         "special": "authorize" | "token" (the OAuth provider; see below)}
"""
import base64
import hashlib
import json
import secrets
import socket
import socketserver
import ssl
import struct
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

lock = threading.Lock()
rules = []        # each: dict with "left" (remaining uses)
unexpected = []   # descriptions of requests nobody planned, or that broke a requirement
codes = {}        # authorization code -> what the token endpoint must see
out_lock = threading.Lock()


def emit(line):
    with out_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def subset(expected, actual):
    if isinstance(expected, dict):
        return isinstance(actual, dict) and all(k in actual and subset(v, actual[k]) for k, v in expected.items())
    return expected == actual


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def handle_any(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length) if length else b""
        body = None
        ctype = self.headers.get("Content-Type") or ""
        if raw:
            if "json" in ctype:
                try:
                    body = json.loads(raw)
                except ValueError:
                    body = raw.decode("utf-8", "replace")
            elif "x-www-form-urlencoded" in ctype:
                body = dict(urllib.parse.parse_qsl(raw.decode(), keep_blank_values=True))
            else:
                body = raw.decode("utf-8", "replace")
        seen = {"method": self.command, "path": url.path, "query": query, "body": body,
                "auth": self.headers.get("Authorization"), "contentType": ctype}
        emit("REQ " + json.dumps(seen))

        rule = None
        with lock:
            for r in rules:
                if r["left"] == 0 or r.get("method", "GET") != self.command or r["path"] != url.path:
                    continue
                if not subset(r.get("query", {}), query):
                    continue
                rule = r
                if r["left"] > 0:
                    r["left"] -= 1
                break
        if rule is None:
            with lock:
                unexpected.append("%s %s" % (self.command, self.path))
            return self.answer(599, {"error": "unexpected request"})

        need = rule.get("require", {})
        problem = None
        if "auth" in need and need["auth"] != seen["auth"]:
            problem = "Authorization was %r, expected %r" % (seen["auth"], need["auth"])
        if "json" in need and not subset(need["json"], body):
            problem = "body %r does not hold %r" % (body, need["json"])
        if "absent" in need and isinstance(body, dict) and any(k in body for k in need["absent"]):
            problem = "body %r holds one of %r" % (body, need["absent"])
        if problem:
            with lock:
                unexpected.append("%s %s: %s" % (self.command, url.path, problem))
            return self.answer(598, {"error": problem})

        special = rule.get("special")
        if special == "authorize":
            return self.authorize(rule, query)
        if special == "token":
            return self.token(rule, body if isinstance(body, dict) else {})
        return self.respond(rule.get("respond", {}))

    # The provider's consent page: approves (or denies) at once and sends the browser back.
    def authorize(self, rule, q):
        problem = None
        if q.get("response_type") != "code":
            problem = "response_type %r" % q.get("response_type")
        elif q.get("code_challenge_method") != "S256" or len(q.get("code_challenge", "")) != 43:
            problem = "no S256 code challenge"
        elif q.get("client_id") != rule.get("clientId"):
            problem = "client_id %r" % q.get("client_id")
        elif not q.get("redirect_uri", "").startswith(("http://127.0.0.1:", "http://localhost:")):
            problem = "redirect_uri %r is not a loopback address" % q.get("redirect_uri")
        elif not q.get("state"):
            problem = "no state"
        if problem:
            with lock:
                unexpected.append("authorize: " + problem)
            return self.answer(400, {"error": problem})
        if rule.get("outcome") == "deny":
            params = {"error": "access_denied", "state": q["state"]}
        else:
            code = "4/" + secrets.token_urlsafe(12)  # Google's codes hold a "/"
            with lock:
                codes[code] = {"challenge": q["code_challenge"], "redirect": q["redirect_uri"],
                               "client": q["client_id"], "rule": rule}
            params = {"code": code, "state": q["state"], "scope": q.get("scope", "")}
        location = q["redirect_uri"] + ("&" if "?" in q["redirect_uri"] else "?") + urllib.parse.urlencode(params)
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def token(self, rule, form):
        grant = form.get("grant_type")
        if grant == "authorization_code":
            with lock:
                issued = codes.pop(form.get("code", ""), None)
            problem = None
            if issued is None:
                problem = "unknown code %r" % form.get("code")
            elif form.get("redirect_uri") != issued["redirect"]:
                problem = "redirect_uri differs"
            elif form.get("client_id") != issued["client"]:
                problem = "client_id differs"
            elif b64url(hashlib.sha256(form.get("code_verifier", "").encode()).digest()) != issued["challenge"]:
                problem = "code_verifier does not match the challenge"
            if problem:
                with lock:
                    unexpected.append("token: " + problem)
                return self.answer(400, {"error": "invalid_grant", "error_description": problem})
            answer = {"access_token": "ya29." + secrets.token_urlsafe(8), "token_type": "Bearer",
                      "expires_in": 3599, "scope": "openid email profile"}
            if issued["rule"].get("idToken"):
                answer["id_token"] = issued["rule"]["idToken"]
            if issued["rule"].get("refreshToken"):
                answer["refresh_token"] = issued["rule"]["refreshToken"]
            return self.answer(200, answer)
        if grant == "refresh_token":
            if form.get("refresh_token") != rule.get("refreshToken"):
                return self.answer(400, {"error": "invalid_grant"})
            answer = {"access_token": "ya29." + secrets.token_urlsafe(8), "token_type": "Bearer", "expires_in": 3599}
            if rule.get("idToken"):
                answer["id_token"] = rule["idToken"]
            return self.answer(200, answer)
        return self.answer(400, {"error": "unsupported_grant_type"})

    def respond(self, plan):
        if plan.get("delay"):
            time.sleep(plan["delay"])
        if plan.get("drop"):
            self.close_connection = True
            self.connection.shutdown(2)
            return
        status = plan.get("status", 200)
        headers = dict(plan.get("headers", {}))
        if "json" in plan:
            data = json.dumps(plan["json"]).encode()
            headers.setdefault("Content-Type", "application/json")
        elif "text" in plan:
            data = plan["text"].encode()
            headers.setdefault("Content-Type", "text/plain")
        elif "file" in plan:
            with open(plan["file"], "rb") as f:
                data = f.read()
            headers.setdefault("Content-Type", "application/octet-stream")
        elif "bytes" in plan:
            n = plan["bytes"]
            data = (bytes(range(256)) * (n // 256 + 1))[:n]
            headers.setdefault("Content-Type", "application/octet-stream")
        else:
            data = b""
        self.send_response(status)
        for k, v in headers.items():
            self.send_header(k, v)
        if plan.get("noLength"):
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        cut = plan.get("cutAt")
        sent = data if cut is None else data[:cut]
        chunk = plan.get("chunk") or len(sent) or 1
        for i in range(0, len(sent), chunk):
            self.wfile.write(sent[i:i + chunk])
            self.wfile.flush()
            if plan.get("chunkDelay"):
                time.sleep(plan["chunkDelay"])
        if cut is not None:
            self.hang_up(plan.get("cutHow", "close"))

    # Ends the connection in the middle of the body: a plain TCP close (no TLS close_notify), a
    # TCP reset, or a clean TLS close_notify followed by the TCP close.
    def hang_up(self, how):
        self.close_connection = True
        sock = self.connection
        if how == "reset":
            # A reset throws away what the client has not read yet: let it read the head and the
            # first bytes, so that the reset lands in the middle of the body.
            time.sleep(0.3)
            sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.rfile.close()  # the last other user of the descriptor
            sock.close()
            return
        if how == "tls":
            sock.settimeout(5)
            try:
                sock = sock.unwrap()
            except (OSError, ValueError):
                pass
        try:
            sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def answer(self, status, obj):
        self.respond({"status": status, "json": obj})

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = handle_any


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that hang up early are part of the tests


def commands():
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        cmd = json.loads(line)
        with lock:
            if cmd["cmd"] == "expect":
                for r in cmd["rules"]:
                    r = dict(r)
                    r["left"] = r.get("times", 1)
                    rules.append(r)
                reply = "OK"
            elif cmd["cmd"] == "reset":
                rules.clear()
                unexpected.clear()
                codes.clear()
                reply = "OK"
            elif cmd["cmd"] == "report":
                unused = ["%s %s" % (r.get("method", "GET"), r["path"]) for r in rules if r["left"] > 0]
                reply = "REPORT " + json.dumps({"unexpected": unexpected, "unused": unused})
            else:
                reply = "ERROR unknown command"
        emit(reply)
    server.shutdown()


context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server = Server(("127.0.0.1", 0), Handler)
server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=commands, daemon=True).start()
emit("READY %d" % server.server_address[1])
server.serve_forever()
