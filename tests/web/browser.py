# SPDX-License-Identifier: MIT
"""One headless Chromium (Debian's, through its chromedriver and Selenium)
and one static server on 127.0.0.1 for a whole run of browser tests or of the
start-up benchmark. Run with Debian's Python (/usr/bin/python3), which has
python3-selenium.

Chromium is started so that it reaches no other host: no background
networking, no component updates, no sync, no QUIC, every host name but
127.0.0.1 unresolvable, and a fresh profile. Everything started here is
ended by close(), and a time limit (SIGALRM) ends the run if it hangs."""
import contextlib
import functools
import http.server
import signal
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves a directory, never from a cache (each load is a first visit),
    with the .wasm type browsers need to compile while loading."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


class TimeLimit(Exception):
    pass


@contextlib.contextmanager
def time_limit(seconds):
    def expire(*_):
        raise TimeLimit(f"time limit of {seconds} s reached")
    previous = signal.signal(signal.SIGALRM, expire)
    signal.alarm(seconds)
    try:
        yield
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGALRM, previous)


class Browser:
    def __init__(self, served_dir):
        handler = functools.partial(QuietHandler, directory=str(served_dir))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.base = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.profile = tempfile.TemporaryDirectory(prefix="dentaku-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--no-first-run", "--disable-quic",
                         "--disable-default-apps", "--disable-extensions",
                         "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                         f"--user-data-dir={self.profile.name}", "--window-size=1024,768",
                         "--lang=ja"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        try:
            self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        except Exception:
            self.server.shutdown()
            self.profile.cleanup()
            raise
        self.driver.set_script_timeout(20)
        self.driver.set_page_load_timeout(20)

    def url(self, path=""):
        return self.base + path

    def viewport(self, width, height, mobile=False):
        """The page's viewport in CSS pixels, as a screen of that size shows it."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})

    def console_errors(self):
        """The console's errors since the last call."""
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def close(self):
        try:
            self.driver.quit()  # ends chromedriver and the browser it started
        finally:
            self.server.shutdown()
            self.server.server_close()
            self.profile.cleanup()
