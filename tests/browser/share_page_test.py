#!/usr/bin/env python3
"""The link-share page in a real browser: headless Chromium driven over WebDriver against
`lumaro-cli share`. One browser session for every case; every wait is on a condition.

Usage: share_page_test.py BUILD_DIR [--shots DIR]
With --shots it also saves screenshots of the page (phone and desktop sizes; en, de, ar).
"""
import hashlib
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import zipfile

try:
    from selenium import webdriver
    from selenium.common.exceptions import NoAlertPresentException
    from selenium.webdriver.common.by import By
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    # Debian's python3-selenium belongs to Debian's interpreter, which another python3 on the
    # PATH may hide.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    print("python3-selenium is not installed: skipped")
    sys.exit(77)

XSS_NAME = "<img src=x onerror=alert(1)>.txt"
WAIT = 60  # seconds: generous for a loaded 2-core machine; the waits end as soon as they hold


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def sha(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class Share:
    """One `lumaro-cli share --json` process and the events it printed."""

    def __init__(self, cli, env, args):
        self.port = free_port()
        self.proc = subprocess.Popen([cli, "share", "--json", "--port", str(self.port)] + args,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, text=True)
        self.events = []
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("share did not start: " + self.proc.stderr.read())
        first = json.loads(line)
        assert first["event"] == "sharing", first
        self.link = first["link"]
        self.pin = first["pin"]
        self.fingerprint = first["fingerprint"]
        # The link names this device's LAN address; in the test namespace that is loopback.
        assert self.link.startswith("https://127.0.0.1:%d/share/" % self.port), self.link

    def stop(self):
        """Ends the share as Ctrl-C would and returns its remaining events."""
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGINT)
        out, err = self.proc.communicate(timeout=WAIT)
        events = [json.loads(l) for l in out.splitlines() if l.strip()]
        assert self.proc.returncode == 0, (self.proc.returncode, err)
        assert events and events[-1]["event"] == "stopped", events
        return events


def make_tree(root):
    files = {
        "Photos/beach.jpg": os.urandom(700 * 1024 + 13),
        "Photos/2024/süd & nord.png": os.urandom(90 * 1000),
        "Photos/empty.txt": b"",
        "note.txt": "hello, browser\n".encode(),
        XSS_NAME: b"just a name",
    }
    for rel, data in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    return files


def browser(download_dir):
    options = webdriver.ChromeOptions()
    for arg in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                # the self-signed certificate of the device (the test's browser only)
                "--ignore-certificate-errors", "--window-size=1280,900", "--no-first-run"):
        options.add_argument(arg)
    options.add_experimental_option("prefs", {"download.default_directory": download_dir,
                                              "download.prompt_for_download": False,
                                              "intl.accept_languages": "en"})
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": download_dir})
    driver.execute_cdp_cmd("Network.enable", {})
    return driver


def set_language(driver, tag):
    driver.execute_cdp_cmd("Network.setExtraHTTPHeaders", {"headers": {"Accept-Language": tag}})


def no_alert(driver):
    try:
        driver.switch_to.alert
        return False
    except NoAlertPresentException:
        return True


def wait_download(folder, name):
    path = os.path.join(folder, name)

    def done(_):
        return os.path.exists(path) and not any(f.endswith(".crdownload") for f in os.listdir(folder))

    WebDriverWait(None, WAIT, poll_frequency=0.1).until(done, "download of %s" % name)
    return path


def check_listing_and_downloads(driver, share, tree, downloads):
    driver.get(share.link)
    WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.CSS_SELECTOR, ".item .name"))
    names = [e.text for e in driver.find_elements(By.CSS_SELECTOR, ".item .name")]
    assert sorted(names) == sorted(tree), names
    sizes = [e.text for e in driver.find_elements(By.CSS_SELECTOR, ".item .size")]
    assert len(sizes) == len(names) and all(sizes), sizes
    assert len(driver.find_elements(By.CSS_SELECTOR, ".item svg.icon")) == len(names)
    assert driver.find_element(By.ID, "fingerprint").text == share.fingerprint

    # The hostile name is text: no element was made of it and no script ran.
    assert XSS_NAME in names
    assert driver.find_elements(By.TAG_NAME, "img") == []
    assert no_alert(driver)
    assert driver.execute_script("return document.querySelectorAll('[onerror]').length") == 0

    # One file by its button, byte for byte.
    row = [r for r in driver.find_elements(By.CSS_SELECTOR, ".item")
           if r.find_element(By.CSS_SELECTOR, ".name").text == "Photos/beach.jpg"][0]
    row.find_element(By.CSS_SELECTOR, "a.button").click()
    got = wait_download(downloads, "beach.jpg")
    assert sha(got) == hashlib.sha256(tree["Photos/beach.jpg"]).hexdigest()

    # Everything as one archive that unpacks to the same tree.
    driver.find_element(By.ID, "download-all").click()
    archive = wait_download(downloads, "shared-files.zip")
    with zipfile.ZipFile(archive) as z:
        assert z.testzip() is None
        unpacked = {i.filename: z.read(i) for i in z.infolist()}
    assert unpacked.keys() == tree.keys(), sorted(unpacked)
    for name, data in tree.items():
        assert unpacked[name] == data, name
    assert no_alert(driver)


def check_pin(driver, cli, env):
    # A wrong PIN is refused, then the address is locked out, and while locked out the right
    # PIN is refused too.
    share = Share(cli, env, ["--pin", "--text", "behind a PIN"])
    try:
        driver.get(share.link)
        WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.ID, "pin"))
        assert "behind a PIN" not in driver.page_source
        wrong = "0000" if share.pin != "0000" else "1111"
        messages = []
        for attempt in range(5):
            field = driver.find_element(By.ID, "pin")
            field.clear()
            field.send_keys(wrong)
            driver.find_element(By.ID, "pin-submit").click()
            WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.ID, "pin-error"))
            messages.append(driver.find_element(By.ID, "pin-error").text)
        assert messages[:4] == ["Wrong PIN."] * 4, messages
        assert messages[4].startswith("Too many wrong PINs"), messages
        field = driver.find_element(By.ID, "pin")
        field.clear()
        field.send_keys(share.pin)
        driver.find_element(By.ID, "pin-submit").click()
        WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.ID, "pin-error"))
        assert driver.find_element(By.ID, "pin-error").text.startswith("Too many wrong PINs")
        assert "behind a PIN" not in driver.page_source
    finally:
        share.stop()

    # The right PIN opens the share; a text comes with a copy button.
    share = Share(cli, env, ["--pin", "--text", "the <b>secret</b> text"])
    try:
        driver.get(share.link)
        WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.ID, "pin"))
        driver.find_element(By.ID, "pin").send_keys(share.pin)
        driver.find_element(By.ID, "pin-submit").click()
        WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.ID, "shared-text"))
        assert driver.find_element(By.ID, "shared-text").text == "the <b>secret</b> text"
        assert driver.find_elements(By.TAG_NAME, "b") == []
        origin = share.link.split("/share/")[0]
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        driver.find_element(By.ID, "copy").click()
        WebDriverWait(driver, WAIT).until(lambda d: d.find_element(By.ID, "copy").text == "Copied")
        copied = driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, () => done(null));")
        assert copied in (None, "the <b>secret</b> text"), copied
    finally:
        share.stop()


def shots(driver, share, pin_share, folder):
    os.makedirs(folder, exist_ok=True)
    for lang in ("en", "de", "ar"):
        set_language(driver, lang)
        for label, (w, h) in (("phone", (390, 844)), ("desktop", (1280, 900))):
            driver.set_window_size(w, h)
            driver.get(share.link)
            WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.CSS_SELECTOR, ".item"))
            driver.save_screenshot(os.path.join(folder, "page-%s-%s.png" % (lang, label)))
        driver.set_window_size(390, 844)
        driver.get(pin_share.link)
        WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.ID, "pin"))
        driver.save_screenshot(os.path.join(folder, "pin-%s-phone.png" % lang))
    # Dark, as a browser set to a dark theme shows it.
    set_language(driver, "en")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    for label, (w, h) in (("phone", (390, 844)), ("desktop", (1280, 900))):
        driver.set_window_size(w, h)
        driver.get(share.link)
        WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.CSS_SELECTOR, ".item"))
        driver.save_screenshot(os.path.join(folder, "page-en-dark-%s.png" % label))
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    driver.set_window_size(1280, 900)


def main():
    build = os.path.abspath(sys.argv[1])
    shot_dir = sys.argv[sys.argv.index("--shots") + 1] if "--shots" in sys.argv else None
    cli = os.path.join(build, "src", "cli", "lumaro-cli")
    if not shutil.which("chromium") or not (shutil.which("chromedriver") or os.path.exists("/usr/bin/chromedriver")):
        print("chromium or chromium-driver is not installed: skipped")
        return 77
    work = tempfile.mkdtemp(prefix="lumaro-browser-")
    env = dict(os.environ)
    # A device of its own: identity and settings in the temporary folder.
    env.update(HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"),
               XDG_CACHE_HOME=os.path.join(work, "cache"), LUMARO_SECURE_STORE_FILE_ONLY="1")
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    picked = os.path.join(work, "picked")
    tree = make_tree(picked)
    driver = None
    share = None
    try:
        started = time.monotonic()
        driver = browser(downloads)
        share = Share(cli, env, [os.path.join(picked, "Photos"), os.path.join(picked, "note.txt"),
                                 os.path.join(picked, XSS_NAME)])
        check_listing_and_downloads(driver, share, tree, downloads)
        check_pin(driver, cli, env)
        if shot_dir:
            pin_share = Share(cli, env, ["--pin", "--text", "x"])
            try:
                shots(driver, share, pin_share, shot_dir)
            finally:
                pin_share.stop()
        events = share.stop()
        share = None
        finished = [e for e in events if e["event"] == "download" and e["state"] == "done"]
        assert {e["item"] for e in finished} == {"Photos/beach.jpg", ""}, events
        assert all(e["address"] == "127.0.0.1" for e in finished)
        print("browser cases passed in %.1f s" % (time.monotonic() - started))
        return 0
    finally:
        if share:
            share.proc.kill()
            share.proc.wait()
        if driver:
            driver.quit()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
