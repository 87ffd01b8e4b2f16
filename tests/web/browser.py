# SPDX-License-Identifier: MIT
"""One browser and one static server on 127.0.0.1 for a whole run of browser
tests or of the start-up benchmark, in one of three engines, all from Debian:

  chromium  Debian's chromium through its chromedriver (python3-selenium);
  firefox   firefox-esr over WebDriver BiDi, through puppeteer-core from npm
            (tests/web/firefox.mjs, installed by `npm ci` in tests/web);
  webkit    MiniBrowser of libwebkit2gtk-4.1-0 through webkit2gtk-driver's
            WebKitWebDriver (python3-selenium), on an Xvfb display of its own.

Each reaches no host but 127.0.0.1 and starts with a fresh profile. The three
are driven through the same few calls (Engine); what only Chromium can do is
reached through Engine.cdp, which the others do not have. The server counts
the requests for each path (with its query) and the bodies it sends, serves the site under any folder
/fresh-NAME/ too (a page no service worker controls yet), can hold a file back
or fail it (Server.hold, Server.fail), and puts a hook first in the head
of every HTML page it serves that posts the page's console errors and warnings
(and its uncaught errors and policy violations) back to it, so that every
engine's console is read the same way, WebKit's driver having no log (what
the browser itself says, such as an unused preload, no hook sees: Chromium's
log adds it there). Run with Debian's Python
(/usr/bin/python3), which has python3-selenium.

Everything started here is ended by close(), by PID, and a time limit
(SIGALRM) ends the run if it hangs."""
import collections
import contextlib
import email.utils
import http.server
import json
import os
import pathlib
import re
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.parse

HERE = pathlib.Path(__file__).resolve().parent
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
FIREFOX = "/usr/bin/firefox-esr"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
ENGINES = ("chromium", "firefox", "webkit")

# Put first in every page served: the console's errors and warnings, uncaught
# errors and refused loads, posted to the server as they come.
CONSOLE_HOOK = b"""<script>(function () {
  function Send(level, parts) {
    try {
      navigator.sendBeacon("/.console", JSON.stringify({level: level, page: location.href,
        text: Array.prototype.map.call(parts, String).join(" ")}));
    } catch (e) {}
  }
  ["error", "warn"].forEach(function (level) {
    var original = console[level];
    console[level] = function () { Send(level, arguments); return original.apply(console, arguments); };
  });
  addEventListener("error", function (e) {
    Send("error", [e.message || "failed to load " + (e.target && (e.target.src || e.target.href))]);
  }, true);
  addEventListener("unhandledrejection", function (e) { Send("error", [e.reason]); });
  document.addEventListener("securitypolicyviolation", function (e) {
    Send("error", ["refused by " + e.violatedDirective + ": " + e.blockedURI]);
  });
})();</script>
"""


class Server(http.server.ThreadingHTTPServer):
    """Serves a directory on 127.0.0.1, counting each path's requests and
    keeping the pages' console messages; stop() makes it refuse connections
    (the network gone) until start() again."""

    def __init__(self, directory, head=b""):
        self.directory = str(directory)
        self.head = CONSOLE_HOOK + head
        self.requests = collections.Counter()
        self.console = []
        self.held = {}     # path: threading.Event, set when it may go
        self.link = None   # a slow link (Link) all answers share, or None
        self.sent = collections.Counter()  # each path's bytes sent (bodies)
        self.downloads = collections.Counter()  # each path's bodies sent (not a 304)
        self.store = False  # True: answers may be kept in an HTTP cache, revalidated
        self.failing = {}  # path: "missing", "broken" or "refused"
        self.lock = threading.Lock()
        super().__init__(("127.0.0.1", 0), QuietHandler)
        self.port = self.server_address[1]
        self.thread = None
        self.start()

    def start(self):
        if self.thread is None:
            if self.socket.fileno() < 0:  # reopened on the same port
                super().__init__(("127.0.0.1", self.port), QuietHandler)
            self.thread = threading.Thread(target=self.serve_forever, daemon=True)
            self.thread.start()

    def stop(self):
        if self.thread is not None:
            self.shutdown()
            self.server_close()
            self.thread = None

    def hold(self, path):
        """path answered only once release(path) is called (or after a minute)."""
        with self.lock:
            self.held[path] = threading.Event()

    def release(self, path):
        with self.lock:
            event = self.held.pop(path, None)
        if event:
            event.set()

    def fail(self, path, how):
        """path answered as how says: "missing" (404), "broken" (not what it
        should be) or "refused" (the connection closed unanswered); None: as usual."""
        with self.lock:
            if how:
                self.failing[path] = how
            else:
                self.failing.pop(path, None)

    def take_console(self):
        with self.lock:
            out, self.console = self.console, []
        return out


class Link:
    """A slow link: one bandwidth shared by every answer, a chunk at a time,
    and a round trip before each answer starts."""

    def __init__(self, kbit_per_second, round_trip_ms):
        self.rate = kbit_per_second * 1000 / 8  # bytes a second
        self.round_trip = round_trip_ms / 1000
        self.lock = threading.Lock()
        self.free_at = 0.0

    def send(self, out, data, chunk=1460):
        for at in range(0, len(data), chunk):
            part = data[at:at + chunk]
            with self.lock:
                start = max(time.monotonic(), self.free_at)
                self.free_at = start + len(part) / self.rate
                done = self.free_at
            time.sleep(max(0.0, done - time.monotonic()))
            out.write(part)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Never from a cache (each load is a first visit, unless a service worker
    answers), with the .wasm type browsers need to compile while loading."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=args[2].directory, **kwargs)

    def translate_path(self, path):
        return super().translate_path(re.sub(r"^/fresh-[^/]*/", "/", path))

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        with self.server.lock:
            self.server.requests[self.path] += 1
            held = self.server.held.get(path)
            failing = self.server.failing.get(path)
        if held:
            held.wait(60)
        if self.server.link:
            time.sleep(self.server.link.round_trip)
        if failing == "refused":
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        if failing:
            body = b"not found" if failing == "missing" else b"\0asm but not really"
            self.send_response(404 if failing == "missing" else 200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        if path.endswith(".html") or path.endswith("/"):
            file = pathlib.Path(self.translate_path(path))
            if file.is_dir():
                file = file / "index.html"
            if file.is_file():
                modified = email.utils.formatdate(int(file.stat().st_mtime), usegmt=True)
                if self.server.store and self.headers.get("If-Modified-Since") == modified:
                    self.send_response(304)
                    self.end_headers()
                    return
                page = file.read_bytes()
                at = page.find(b"<head>") + len(b"<head>") if b"<head>" in page else 0
                body = page[:at] + self.server.head + page[at:]
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Last-Modified", modified)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.send_body(body)
                return
        super().do_GET()

    def send_body(self, body):
        with self.server.lock:
            self.server.sent[urllib.parse.urlsplit(self.path).path] += len(body)
            self.server.downloads[urllib.parse.urlsplit(self.path).path] += 1
        try:
            if self.server.link:
                self.server.link.send(self.wfile, body)
            else:
                self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser stopped reading (a load it gave up)

    def copyfile(self, source, outputfile):
        self.send_body(source.read())

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path == "/.console":
            with self.server.lock:
                self.server.console.append(json.loads(body.decode("utf-8", "replace")))
        self.send_response(204)
        self.end_headers()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache" if self.server.store else "no-store")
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


def end(process, grace=10):
    """Ends a process this module started, by its PID: asks, then kills."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(grace)


# Key names are the DOM's (KeyboardEvent.key); a chord is a tuple of them, a
# string is typed as text.
def selenium_keys():
    from selenium.webdriver.common.keys import Keys
    return {"Enter": Keys.ENTER, "Escape": Keys.ESCAPE, "Tab": Keys.TAB, "Shift": Keys.SHIFT,
            "Control": Keys.CONTROL, "ArrowUp": Keys.ARROW_UP, "ArrowDown": Keys.ARROW_DOWN,
            "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT, "Delete": Keys.DELETE,
            "Backspace": Keys.BACKSPACE, "End": Keys.END, " ": Keys.SPACE}


class Engine:
    """One browser, driven the same way in every engine."""
    name = None

    def __init__(self, served_dir, head=b""):
        self.server = Server(served_dir, head)
        self.base = f"http://127.0.0.1:{self.server.port}/"

    def url(self, path=""):
        return self.base + path

    def wait_frames(self):
        """Two animation frames: what a click changed is on the screen."""
        self.js_async("var done = arguments[arguments.length - 1];"
                      "requestAnimationFrame(function () { requestAnimationFrame(done); });")

    def insert_text(self, text):
        """text put in the focused field as the user's typing or pasting would."""
        self.js("document.execCommand('insertText', false, arguments[0])", text)

    def console(self):
        """The console's errors and warnings since the last call, as (level, text)."""
        return [(m["level"], m["text"]) for m in self.server.take_console()]


class SeleniumEngine(Engine):
    def get(self, url):
        self.driver.get(url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        return self.driver.execute_async_script(script, *args)

    def click(self, element_id):
        from selenium.webdriver.common.by import By
        self.driver.find_element(By.ID, element_id).click()

    def keys(self, *chords):
        from selenium.webdriver.common.action_chains import ActionChains
        names = selenium_keys()
        for chord in chords:
            actions = ActionChains(self.driver)
            if isinstance(chord, str):
                actions.send_keys(chord)
            else:
                held = [k for k in chord if k in ("Shift", "Control")]
                for key in held:
                    actions.key_down(names[key])
                actions.send_keys(*[names.get(k, k) for k in chord if k not in held])
                for key in reversed(held):
                    actions.key_up(names[key])
            actions.perform()

    def screenshot(self, path):
        self.wait_frames()
        self.driver.save_screenshot(str(path))


class Chromium(SeleniumEngine):
    name = "chromium"
    # Its command line, but for the profile.
    arguments = ("--headless=new", "--no-sandbox", "--disable-gpu",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--no-first-run", "--disable-quic",
                 "--disable-default-apps", "--disable-extensions",
                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                 "--window-size=1024,768", "--lang=ja")

    def __init__(self, served_dir, head=b""):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        super().__init__(served_dir, head)
        self.profile = tempfile.TemporaryDirectory(prefix="dentaku-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in self.arguments + (f"--user-data-dir={self.profile.name}",):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        try:
            self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        except Exception:
            self.server.stop()
            self.profile.cleanup()
            raise
        self.driver.set_script_timeout(20)
        self.driver.set_page_load_timeout(20)

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def insert_text(self, text):
        self.cdp("Input.insertText", {"text": text})

    def viewport(self, width, height):
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def console(self):
        # Chromium's own log also has what the browser says (a refused load,
        # an unused preload), which no hook in the page sees.
        log = [("error" if e["level"] == "SEVERE" else "warn", e["message"])
               for e in self.driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        return log + super().console()

    def close(self):
        try:
            self.driver.quit()  # ends chromedriver and the browser it started
        finally:
            self.server.stop()
            self.profile.cleanup()


class WebKit(SeleniumEngine):
    """MiniBrowser full-screen on an Xvfb screen of 1024 x 768; without
    --full-screen its window is never narrower than 447 px."""
    name = "webkit"

    def __init__(self, served_dir, head=b""):
        from selenium import webdriver
        super().__init__(served_dir, head)
        self.xvfb = None
        self.driver = None
        try:
            self.display, self.xvfb = start_xvfb(1024, 768)
            options = webdriver.WebKitGTKOptions()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            options.add_argument("--full-screen")
            environment = os.environ.get("DISPLAY")
            os.environ["DISPLAY"] = self.display
            try:
                self.driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
            finally:
                if environment is None:
                    os.environ.pop("DISPLAY", None)
                else:
                    os.environ["DISPLAY"] = environment
            self.driver.set_script_timeout(20)
            self.driver.set_page_load_timeout(20)
        except Exception:
            self.close()
            raise

    def viewport(self, width, height):
        self.driver.set_window_rect(0, 0, width, height)

    def close(self):
        try:
            if self.driver is not None:
                self.driver.quit()  # ends WebKitWebDriver and MiniBrowser
        finally:
            end(self.xvfb)
            self.server.stop()


def start_xvfb(width, height):
    """An Xvfb display of its own: (":N", process)."""
    read, write = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                f"{width}x{height}x24", "-nolisten", "tcp"],
                               pass_fds=(write,), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        end(process)
        raise RuntimeError("Xvfb did not start")
    return ":" + number, process


class Firefox(Engine):
    """firefox-esr through tests/web/firefox.mjs (puppeteer-core over
    WebDriver BiDi), one JSON command a line; prefs, Firefox's own settings
    beside the profile's."""
    name = "firefox"

    def __init__(self, served_dir, head=b"", prefs=None):
        super().__init__(served_dir, head)
        if not (HERE / "node_modules/puppeteer-core").is_dir():
            self.server.stop()
            raise RuntimeError("puppeteer-core is missing: run `npm ci` in tests/web")
        self.bridge = subprocess.Popen(
            ["node", str(HERE / "firefox.mjs")], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            env=dict(os.environ, DENTAKU_FIREFOX=FIREFOX, DENTAKU_FIREFOX_PREFS=json.dumps(prefs or {})),
            text=True, encoding="utf-8",
            start_new_session=True)
        self.browser_pid = None
        try:
            first = self.bridge.stdout.readline()
            if not first:
                raise RuntimeError("firefox.mjs did not start Firefox")
            self.browser_pid = json.loads(first)["pid"]
        except Exception:
            self.close()
            raise

    def call(self, op, **arguments):
        self.bridge.stdin.write(json.dumps({"op": op, **arguments}) + "\n")
        self.bridge.stdin.flush()
        answer = json.loads(self.bridge.stdout.readline() or '{"error": "firefox.mjs ended"}')
        if "error" in answer:
            raise RuntimeError(f"Firefox, {op}: {answer['error']}")
        return answer["value"]

    def get(self, url):
        self.call("get", url=url)

    def js(self, script, *args):
        return self.call("js", script=script, args=list(args))

    def js_async(self, script, *args):
        return self.call("jsAsync", script=script, args=list(args))

    def click(self, element_id):
        self.call("click", id=element_id)

    def keys(self, *chords):
        self.call("keys", chords=[c if isinstance(c, str) else list(c) for c in chords])

    def screenshot(self, path):
        self.wait_frames()
        self.call("screenshot", file=str(path))

    def viewport(self, width, height):
        self.call("viewport", width=width, height=height)

    def console(self):
        own = [(m["level"], m["text"]) for m in self.call("console")
               if m["level"] in ("error", "warn", "warning")]
        return own + super().console()

    def close(self):
        try:
            if self.bridge.poll() is None:
                try:
                    self.call("quit")
                except Exception:
                    pass
                try:
                    self.bridge.wait(15)
                except subprocess.TimeoutExpired:
                    pass
        finally:
            end(self.bridge)
            if self.browser_pid:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(self.browser_pid, 0)
                    os.kill(self.browser_pid, signal.SIGKILL)
            self.server.stop()


def Browser(served_dir, engine="chromium", head=b""):
    """The engine's browser and a server of served_dir; head (HTML) goes at the
    head of every page served, after the console's hook."""
    return {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}[engine](served_dir, head)
