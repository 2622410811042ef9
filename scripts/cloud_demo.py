#!/usr/bin/env python3
"""Opens the application on a cloud receive route against tests/support/fake_cloud.py, for looking
at the cloud screens by hand. Run it inside a private network namespace, for example through
/work/shared/tools/shot or `unshare --net bash -c 'ip link set lo up; ...'`.

    cloud_demo.py BUILD_DIR SCENARIO [LANG]

SCENARIO: normal, burn, password, scheduled, expired, burned, cancelled, notfound, multi.
"""
import datetime
import json
import os
import signal
import subprocess
import sys
import tempfile

build, scenario = sys.argv[1], sys.argv[2]
lang = sys.argv[3] if len(sys.argv) > 3 else "en"
here = os.path.dirname(os.path.abspath(__file__))
work = tempfile.mkdtemp(prefix="lumaro-demo-")
cert, key = os.path.join(work, "cert.pem"), os.path.join(work, "key.pem")
subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                "-addext", "subjectAltName=IP:127.0.0.1"], check=True, capture_output=True)
cloud = subprocess.Popen([sys.executable, os.path.join(here, "..", "tests", "support", "fake_cloud.py"), cert, key],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
port = int(cloud.stdout.readline().split()[1])
base = "https://127.0.0.1:%d" % port

now = datetime.datetime.now(datetime.timezone.utc)
iso = lambda d: d.isoformat().replace("+00:00", "Z")
code = "MANGO-" + scenario.upper()[:4]
transfer = {"fileName": "Holiday photos – Lisbon 2026.zip", "fileSize": 48234496, "fileType": "application/zip",
            "senderName": "Mira", "expiresAt": iso(now + datetime.timedelta(hours=5, minutes=12))}
ok = lambda t: {"status": 200, "json": {"success": True, "transfer": t}}
rules = []
if scenario == "normal":
    rules.append({"path": "/api/transfer/" + code, "times": -1, "respond": ok(transfer)})
elif scenario == "burn":
    t = dict(transfer, fileName="IMG_0042.JPG", fileType="image/jpeg", fileSize=3400000, burnAfterDownload=True,
             isEncrypted=True)
    rules.append({"path": "/api/transfer/" + code, "times": -1, "respond": ok(t)})
elif scenario == "password":
    t = dict(transfer, fileName="Quarterly report.pdf", fileType="application/pdf", hasPassword=True,
             isPasswordProtected=True)
    rules.append({"path": "/api/transfer/" + code, "times": -1, "respond": ok(t)})
elif scenario == "scheduled":
    rules.append({"path": "/api/transfer/" + code, "times": -1,
                  "respond": {"status": 423, "json": {"code": "LOCKED",
                                                      "unlockTime": iso(now + datetime.timedelta(hours=2, minutes=5))}}})
elif scenario in ("expired", "burned", "cancelled"):
    body = {"error": scenario}
    if scenario == "expired":
        body["transfer"] = transfer
    rules.append({"path": "/api/transfer/" + code, "times": -1, "respond": {"status": 410, "json": body}})
elif scenario == "notfound":
    rules.append({"path": "/api/transfer/" + code, "times": -1, "respond": {"status": 404, "json": {"error": "x"}}})
elif scenario == "multi":
    rules.append({"path": "/api/transfer/" + code, "times": -1, "respond": ok(dict(transfer, fileName="3 files"))})
    files = [{"downloadUrl": base + "/files/%d" % i, "fileName": "part%d.bin" % i, "fileSize": 4000000} for i in range(3)]
    rules.append({"method": "POST", "path": "/api/transfer/%s/download" % code,
                  "respond": {"status": 200, "json": {"isMultiFile": True, "files": files}}})
    for i in range(3):
        rules.append({"path": "/files/%d" % i, "respond": {"bytes": 4000000, "chunk": 200000, "chunkDelay": 0.1}})
    rules.append({"method": "POST", "path": "/api/transfer/%s/confirm-download" % code, "respond": {"json": {}}})
cloud.stdin.write(json.dumps({"cmd": "expect", "rules": rules}) + "\n")
cloud.stdin.flush()
cloud.stdout.readline()

# The language is the stored preference, as the settings screen would leave it.
os.makedirs(os.path.join(work, ".config", "Lumaro", "Lumaro"), exist_ok=True)
with open(os.path.join(work, ".config", "Lumaro", "Lumaro", "preferences.json"), "w") as f:
    json.dump({"lumaro_language": lang}, f)
env = dict(os.environ, LUMARO_CLOUD_API_URL=base, LUMARO_CLOUD_CA_FILE=cert, LUMARO_DEV_ROUTES="1",
           HOME=work, XDG_CONFIG_HOME=work + "/.config",
           LUMARO_SECURE_STORE_FILE_ONLY="1")
app = subprocess.Popen([os.path.join(build, "src", "app", "lumaro"), "--route", "/recipient/" + code], env=env)
signal.signal(signal.SIGTERM, lambda *_: app.terminate())
try:
    app.wait()
finally:
    cloud.stdin.close()
    cloud.wait(timeout=5)
