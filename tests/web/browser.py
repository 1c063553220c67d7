"""Headless Chromium driving pages of the web player, for the web tests and scripts/web.

The browser is spoken to over its DevTools protocol on a pipe (no port is opened): pages
are opened at 540 x 960 CSS pixels, one device pixel each, the page's result is waited
for (the module marks the body done once it has written it and stored the data folder)
and read from the page, and pictures of the page are taken. A profile folder kept across
Browser objects keeps the pages' storage, as a user's browser does across visits.
"""
import base64
import json
import os
import shutil
import subprocess
import time

WIDTH, HEIGHT = 540, 960


def chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    def __init__(self, profile):
        to_browser_read, self._write = os.pipe()
        self._read, from_browser_write = os.pipe()
        args = [chromium(), "--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--remote-debugging-pipe", f"--user-data-dir={profile}", f"--window-size={WIDTH},{HEIGHT}",
                "--hide-scrollbars", "--mute-audio", "about:blank"]
        # Root can run Chromium only without its sandbox; nobody else needs that.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")

        def pipes():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self._process = subprocess.Popen(args, preexec_fn=pipes, close_fds=False, stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._next_id = 0
        self._buffer = b""

    def _send(self, method, params=None, session=None):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._write, json.dumps(message).encode() + b"\0")
        return self._next_id

    def call(self, method, params=None, session=None):
        wanted = self._send(method, params, session)
        while True:
            while b"\0" not in self._buffer:
                chunk = os.read(self._read, 1 << 20)
                if not chunk:
                    raise RuntimeError(f"the browser closed while {method} was pending")
                self._buffer += chunk
            raw, self._buffer = self._buffer.split(b"\0", 1)
            message = json.loads(raw)
            if message.get("id") != wanted:
                continue  # an event, or the answer to a call nobody waits for
            if "error" in message:
                raise RuntimeError(f"{method}: {message['error']}")
            return message.get("result", {})

    def open(self, url):
        """A new tab on `url`; returns its session."""
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False}, session)
        self.call("Page.navigate", {"url": url}, session)
        return session

    def navigate(self, session, url, timeout=60):
        """Loads `url` in the tab anew: a new document, the same storage."""
        self.call("Page.navigate", {"url": url}, session)
        deadline = time.monotonic() + timeout
        while self.evaluate(session, "document.URL") != url and time.monotonic() < deadline:
            time.sleep(0.1)

    def evaluate(self, session, expression):
        answer = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True}, session)
        return answer.get("result", {}).get("value")

    def wait_for(self, session, expression, timeout):
        """True once `expression` is true in the page; False after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(session, expression):
                return True
            time.sleep(0.2)
        return False

    def wait_done(self, session, timeout=900):
        """The page's result as (status, text, log) once it has one; None on timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(session, "!!document.getElementById('result') && "
                                      "document.getElementById('result').dataset.status !== undefined"):
                status = self.evaluate(session, "document.getElementById('result').dataset.status")
                text = self.evaluate(session, "document.getElementById('result').textContent")
                log = self.evaluate(session, "(document.getElementById('log') || {}).textContent || ''")
                return int(status), text, log
            time.sleep(0.2)
        return None

    def page_text(self, session, element):
        return self.evaluate(session, f"(document.getElementById('{element}') || {{}}).textContent || ''")

    def screenshot(self, session, file):
        data = self.call("Page.captureScreenshot", {"format": "png"}, session)["data"]
        with open(file, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self._send("Browser.close")
            self._process.wait(timeout=20)
        except (OSError, subprocess.TimeoutExpired):
            self._process.kill()
            self._process.wait()
        os.close(self._write)
        os.close(self._read)
