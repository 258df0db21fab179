#!/usr/bin/python3
"""Plays the web game in Debian's Chromium, headless, as a phone would: a 390x844 viewport
at 3x with touch, driven over the DevTools protocol. Loads the page, waits for the splash and
the first game, plays a tile by a touch drag, reloads and finds the progress kept, then the
same in Arabic, then offline once the service worker holds the game. Saves screenshots and
prints the first visit's transfer size and the time to the first frame.

    tools/web/phone_test.py URL SHOTS_DIR [SERVED_URL]

SERVED_URL: the page where a dominoes-server answers on its origin; the page must play
against that server there.

Exit status 0 when every check passed."""

import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import struct
import urllib.request
import zlib

import websocket

WIDTH, HEIGHT, SCALE = 390, 844, 3
REFERENCE = (1242, 2208)


def chromium_path():
    for name in (os.environ.get("CHROMIUM", ""), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    sys.exit("test-web: no Chromium found (install the chromium package, or set CHROMIUM)")


class Browser:
    """One headless Chromium with a profile of its own, and its first page."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="dominoes-chromium-")
        args = [chromium_path(), "--headless=new", "--remote-debugging-port=0", "--user-data-dir=" + self.profile,
                "--no-first-run", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--autoplay-policy=user-gesture-required", "--window-size=%d,%d" % (WIDTH, HEIGHT), "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium will not start as root without it
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = None
        deadline = time.time() + 30
        while time.time() < deadline and port is None:
            line = self.process.stderr.readline()
            m = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if m:
                port = int(m.group(1))
        if port is None:
            self.close()
            sys.exit("test-web: Chromium did not start")
        # Chromium's own log is not ours to read; drain it so it never blocks.
        subprocess.Popen(["cat"], stdin=self.process.stderr, stdout=subprocess.DEVNULL)
        self.port = port
        pages = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port))
        page = next(p for p in pages if p["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def console(self):
        """The page's console lines and uncaught errors so far."""
        lines = []
        for e in self.events:
            if e.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"]))
            elif e.get("method") == "Runtime.exceptionThrown":
                d = e["params"]["exceptionDetails"]
                lines.append("uncaught: " + d.get("exception", {}).get("description", d.get("text", "")))
        return lines

    def close(self):
        try:
            self.process.terminate()
            self.process.wait(10)
        except Exception:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    def pump(self, seconds):
        """Reads events for a while (the page keeps running meanwhile)."""
        end = time.time() + seconds
        self.ws.settimeout(0.05)
        try:
            while time.time() < end:
                try:
                    self.events.append(json.loads(self.ws.recv()))
                except websocket.WebSocketTimeoutException:
                    pass
        finally:
            self.ws.settimeout(60)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        return result.get("result", {}).get("value")

    def wait_for(self, expression, seconds, what):
        end = time.time() + seconds
        while time.time() < end:
            try:
                value = self.evaluate(expression)
            except RuntimeError:  # the page is between two documents
                value = None
            if value:
                return value
            self.pump(0.1)
        raise AssertionError("timed out waiting for " + what)

    def reload(self):
        """Reloads the page and waits for the new one's first frame."""
        self.evaluate("window.dominoesOldPage = true")
        self.call("Page.reload")
        return self.wait_for("!window.dominoesOldPage && window.dominoesPage && window.dominoesPage.firstFrameMs",
                             60, "the first frame after a reload")

    def second_page_text(self, url):
        """Opens url in another tab of the same browser; its cover's text after a moment."""
        target = self.call("Target.createTarget", url=url)["targetId"]
        other = websocket.create_connection("ws://127.0.0.1:%d/devtools/page/%s" % (self.port, target), timeout=30,
                                            suppress_origin=True)
        try:
            time.sleep(3)
            other.send(json.dumps({"id": 1, "method": "Runtime.evaluate", "params": {
                "expression": "document.getElementById('cover').className + '|' + "
                              "document.getElementById('message').textContent", "returnByValue": True}}))
            while True:
                message = json.loads(other.recv())
                if message.get("id") == 1:
                    return message.get("result", {}).get("result", {}).get("value", "")
        finally:
            other.close()
            self.call("Target.closeTarget", targetId=target)

    def shot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        print("test-web: screenshot " + path)


def read_png(data):
    """Width, height and rows of RGB(A) bytes of an 8-bit, non-interlaced PNG (Chromium's)."""
    pos, chunks, width, height, channels = 8, [], 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(b"".join(chunks)), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def playable_slot(browser, slots):
    """The hand's brightest tile: the game greys the tiles that cannot be played."""
    left, top = to_page(0, 1990)
    data = base64.b64decode(browser.call("Page.captureScreenshot", format="png", clip={
        "x": 0, "y": top - 2, "width": WIDTH, "height": 4, "scale": 1})["data"])
    width, height, channels, rows = read_png(data)
    def brightness(x):
        px = int(to_page(x, 1990)[0] / WIDTH * width)
        total = 0
        for dx in range(-3, 4):
            pixel = rows[height // 2][(px + dx) * channels:(px + dx) * channels + 3]
            total += sum(pixel)
        return total
    return max(slots, key=brightness)


def to_page(x, y):
    """Reference units (top left origin) to CSS pixels of the letterboxed canvas."""
    scale = min(WIDTH / REFERENCE[0], HEIGHT / REFERENCE[1])
    return (WIDTH - REFERENCE[0] * scale) / 2 + x * scale, (HEIGHT - REFERENCE[1] * scale) / 2 + y * scale


def touch(browser, kind, x, y):
    px, py = to_page(x, y)
    points = [] if kind == "touchEnd" else [{"x": px, "y": py, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
    browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)


def tap(browser, x, y):
    touch(browser, "touchStart", x, y)
    browser.pump(0.08)
    touch(browser, "touchEnd", x, y)
    browser.pump(0.1)


def drag(browser, x1, y1, x2, y2, seconds=0.5, steps=15):
    touch(browser, "touchStart", x1, y1)
    browser.pump(0.05)
    for i in range(1, steps + 1):
        t = i / steps
        touch(browser, "touchMove", x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
        browser.pump(seconds / steps)
    touch(browser, "touchEnd", x2, y2)
    browser.pump(0.1)


def press(browser, key, code):
    for kind in ("keyDown", "keyUp"):
        browser.call("Input.dispatchKeyEvent", type=kind, key=key, code="Key" + key.upper(),
                     windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)
        browser.pump(0.1)


def frame_times(browser, seconds):
    """The page's frame intervals over a while, in milliseconds: the median and the 95th centile."""
    return browser.evaluate("""new Promise(function (done) {
        var times = [], last = 0, end = performance.now() + %d;
        function frame(t) {
          if (last) times.push(t - last);
          last = t;
          if (t < end) requestAnimationFrame(frame);
          else { times.sort(function (a, b) { return a - b; });
                 done([times[Math.floor(times.length / 2)], times[Math.floor(times.length * 0.95)]]); }
        }
        requestAnimationFrame(frame);
      })""" % (seconds * 1000))


def as_phone(browser):
    browser.call("Network.enable")
    browser.call("Page.enable")
    browser.call("Runtime.enable")
    browser.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=SCALE,
                 mobile=True, screenOrientation={"type": "portraitPrimary", "angle": 0})
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    browser.call("Emulation.setUserAgentOverride",
                 userAgent="Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                           "Chrome/120.0 Mobile Safari/537.36")


def transferred(browser):
    """Bytes that crossed the network for this page, as the browser counts them (compressed)."""
    return browser.evaluate("performance.getEntriesByType('navigation').concat("
                            "performance.getEntriesByType('resource'))"
                            ".reduce(function(s, e) { return s + (e.transferSize || 0); }, 0)")


def first_game(browser, url, shots, tag):
    """Opens the page on a fresh profile: the splash, the first game, a tile played by touch."""
    browser.events.clear()
    browser.call("Page.navigate", url=url)
    first = browser.wait_for("window.dominoesPage && window.dominoesPage.firstFrameMs", 60, "the first frame")
    browser.shot(os.path.join(shots, tag + "01_splash.png"))
    # The splash hands a new player straight to the first game: the shuffle, the deal, and
    # the welcome's three tips before the first turn.
    browser.pump(8)
    browser.shot(os.path.join(shots, tag + "02_deal.png"))
    for y in (988, 668, 1528):
        tap(browser, 851, y)
        browser.pump(1.3)
    before = browser.evaluate("window.dominoesPage.persisted")
    # The tile the game lights up (the double six opens), dragged onto the table.
    slot = playable_slot(browser, [621 + 110 * (i - 3) for i in range(7)])
    drag(browser, slot, 1990, 621, 960)
    browser.pump(1.0)
    browser.shot(os.path.join(shots, tag + "03_tile_played.png"))
    browser.pump(4)
    browser.shot(os.path.join(shots, tag + "04_game_in_progress.png"))
    median, slow = frame_times(browser, 3)
    print("test-web: %sframes in the game: %.1f ms median, %.1f ms at the 95th centile" % (tag, median, slow))
    # The rest of the game won at once (the debug key W): the win screen, then the result screen.
    press(browser, "w", 87)
    browser.pump(2)
    browser.shot(os.path.join(shots, tag + "05_win.png"))
    browser.pump(8)
    browser.shot(os.path.join(shots, tag + "06_result.png"))
    return first, before


def check(condition, message, failures):
    print("test-web: %s %s" % ("ok  " if condition else "FAIL", message))
    if not condition:
        failures.append(message)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    url, shots = sys.argv[1].rstrip("/") + "/", sys.argv[2]
    served = sys.argv[3].rstrip("/") + "/" if len(sys.argv) == 4 else None
    os.makedirs(shots, exist_ok=True)
    failures = []
    for tag, query in (("en_", "?seed=7&country=US&debug-keys=1"), ("ar_", "?seed=7&country=JO&debug-keys=1")):
        browser = Browser()
        try:
            as_phone(browser)
            first, saves_before = first_game(browser, url + query, shots, tag)
            size = transferred(browser)
            print("test-web: %s first visit: %.1f MB transferred, first frame %.2f s after navigation"
                  % (tag.rstrip("_"), size / 1e6, first / 1000))
            check(size <= 12e6, "%sfirst visit transfers at most 12 MB" % tag, failures)
            check(first <= 3000, "%sfirst frame within 3 s" % tag, failures)
            # Something the game saved has reached IndexedDB since the tile was played.
            browser.wait_for("window.dominoesPage.persisted > %d" % (saves_before or 0), 20, "a save")
            moves_db = browser.evaluate("FS.stat('/data/prefs.db').size")
            check(bool(moves_db), "%sthe store is in the data folder" % tag, failures)
            browser.reload()
            kept = browser.evaluate("(function(){try{return FS.stat('/data/prefs.db').size}catch(e){return 0}})()")
            check(bool(kept) and kept >= moves_db, "%sprogress kept over a reload (%s bytes)" % (tag, kept), failures)
            browser.pump(8)
            browser.shot(os.path.join(shots, tag + "07_menu_after_reload.png"))
            if tag == "en_":
                # The phone's back gesture is the game's back key: on the main menu it asks to quit.
                browser.evaluate("history.back()")
                browser.pump(2)
                browser.shot(os.path.join(shots, "en_08_back_gesture.png"))
                # A second tab on the same origin says the game is open elsewhere.
                text = browser.second_page_text(url + query)
                check("hidden" not in text.split("|")[0] and "another tab" in text,
                      "a second tab says the game is open elsewhere (%s)" % text.split("|")[-1], failures)
                # Offline: the service worker answers for the network.
                browser.wait_for("navigator.serviceWorker.controller !== null || "
                                 "navigator.serviceWorker.ready.then(function(){return true})", 20,
                                 "the service worker")
                browser.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                             uploadThroughput=-1)
                offline = browser.reload()
                check(bool(offline), "plays offline once the service worker holds the game", failures)
                browser.pump(3)
                browser.shot(os.path.join(shots, "en_09_offline.png"))
        except AssertionError as e:
            check(False, tag + str(e), failures)
        finally:
            with open(os.path.join(shots, tag + "console.log"), "w") as log:
                log.write("\n".join(browser.console()) + "\n")
            browser.close()
    if served:
        browser = Browser()
        try:
            as_phone(browser)
            browser.call("Page.navigate", url=served + "?seed=7&country=US")
            browser.wait_for("window.dominoesPage && window.dominoesPage.firstFrameMs", 60, "the first frame")
            browser.pump(8)
            browser.shot(os.path.join(shots, "served_01_first_game.png"))
            origin = served.rstrip("/")
            check(any(line == "Backend: playing against " + origin for line in browser.console()),
                  "served by a game server, the page plays against it", failures)
        except AssertionError as e:
            check(False, "served: " + str(e), failures)
        finally:
            browser.close()
    if failures:
        print("test-web: %d check(s) failed" % len(failures))
        return 1
    print("test-web: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
