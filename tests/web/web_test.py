#!/usr/bin/env python3
"""The web player's tests: the page built into BUILD_DIR is served on 127.0.0.1 and played
in headless Chromium.

  web_test.py BUILD_DIR walk SCRIPT        plays a walkthrough script in the page; passes
                                           when the page reports that it passed
  web_test.py BUILD_DIR screens PLAYER     pictures of the title and of the Hall, taken of
                                           the page and by the desktop player offscreen at
                                           the same frame, differ by less than the threshold
  web_test.py BUILD_DIR reload             a page played into the Hall with an item in the
                                           bag is loaded again and resumes there, bag and all
  web_test.py BUILD_DIR tabs               a second tab of the game says the game is open
                                           in another one and plays nothing
  web_test.py BUILD_DIR pointer            a tap of the browser's pointer on the title's Agree
                                           reaches the game, and the page loaded again finds it stored
  web_test.py BUILD_DIR background         a page hidden is the game going to the background:
                                           what it writes then reaches IndexedDB
  web_test.py BUILD_DIR sound              the title's music waits for the first tap (as
                                           browsers require) and plays through WebAudio after it
"""
import contextlib
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import page_server  # noqa: E402
import png_image  # noqa: E402

# The page's picture and the desktop's are drawn by different rasterisers (WebGL against
# SDL's software renderer, stb_truetype's glyphs against FreeType's hinted ones): a
# picture scaled up may take its texels a pixel apart, blends round apart by a step or two,
# glyph edges differ. Measured: 6.0 (title) and 4.5 (Hall) of 255 per pixel, 16.5 at most
# over a block. Allowed: the mean difference of a pixel's channels, and the largest mean
# difference of a block of BLOCK x BLOCK pixels, which stays small however the texels
# fall but not when anything is missing, moved or of another colour.
SCREEN_THRESHOLD = 8.0
BLOCK = 12
BLOCK_THRESHOLD = 32.0
# The moments compared: (name, scene, frames).
SCREENS = [("title", "Welcome", 30), ("hall", "Hall", 90)]


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def show(result):
    status, text, log = result
    print(text.rstrip())
    if log.strip():
        print("-- the page's log:\n" + log.rstrip())


@contextlib.contextmanager
def served(build):
    """The page served from `build` and a browser with a profile of its own, both closed after."""
    with tempfile.TemporaryDirectory() as profile:
        server, tab = page_server.PageServer(build), browser.Browser(profile)
        try:
            yield server, tab
        finally:
            tab.close()
            server.close()


def play(tab, server, session, query, timeout=900):
    url = server.url(query)
    if session is None:
        session = tab.open(url)
    else:
        tab.navigate(session, url)
    result = tab.wait_done(session, timeout)
    if result is None:
        fail(f"{url} gave no result within {timeout} s")
    return session, result


def walk(build, script):
    with served(build) as (server, tab):
        _, result = play(tab, server, None, f"script={script}")
    show(result)
    if result[0] != 0 or " passed: " not in result[1]:
        fail(f"{script} did not pass in the page")
    print(f"PASS: {script} played to its end in the page")


def screens(build, player):
    failed = []
    with tempfile.TemporaryDirectory() as folder:
        for name, scene, frames in SCREENS:
            desktop, page = os.path.join(folder, f"{name}-desktop.png"), os.path.join(folder, f"{name}-page.png")
            data = os.path.join(folder, f"data-{name}")
            run = subprocess.run([player, "--content", CONTENT, "--headless", "--data", data, "--language", "en",
                                  "--scene", scene, "--frames", str(frames), "--at-frame", str(frames),
                                  "--screenshot", desktop], capture_output=True, text=True, timeout=300)
            if run.returncode != 0:
                fail(f"the desktop player could not take its picture of {name}:\n{run.stdout}{run.stderr}")
            with served(build) as (server, tab):
                session, result = play(tab, server, None, f"scene={scene}&frames={frames}&language=en")
                if result[0] != 0:
                    show(result)
                    fail(f"the page did not play {scene} for {frames} frames")
                tab.screenshot(session, page)
            page_picture, desktop_picture = png_image.read_png(page), png_image.read_png(desktop)
            difference = png_image.mean_difference(page_picture, desktop_picture)
            block = png_image.largest_block_difference(page_picture, desktop_picture, BLOCK)
            print(f"{name}: {scene} after {frames} frames, mean difference {difference:.2f} of 255 "
                  f"(allowed {SCREEN_THRESHOLD}), {block:.1f} at most in a block of {BLOCK} x {BLOCK} "
                  f"(allowed {BLOCK_THRESHOLD})")
            if difference >= SCREEN_THRESHOLD or block >= BLOCK_THRESHOLD:
                failed.append(name)
            keep = os.environ.get("ESCAPE_WEB_SCREENS")
            if keep:
                os.makedirs(keep, exist_ok=True)
                for picture in (desktop, page):
                    with open(picture, "rb") as src, open(os.path.join(keep, os.path.basename(picture)), "wb") as dst:
                        dst.write(src.read())
    if failed:
        fail(f"the page's pictures of {', '.join(failed)} differ from the desktop's")
    print("PASS: the page draws the title and the Hall as the desktop does")


def reload(build):
    with served(build) as (server, tab):
        session, first = play(tab, server, None, "script=/tests/walks/reload-1-save.walk&stored")
        show(first)
        if first[0] != 0:
            fail("the first page did not play into the Hall")
        _, second = play(tab, server, session, "script=/tests/walks/reload-2-resume.walk&stored")
        show(second)
        if second[0] != 0:
            fail("the page loaded again did not resume the saved level with the bag")
    print("PASS: a page loaded again resumes the saved level with the bag")


def tabs(build):
    with served(build) as (server, tab):
        first = tab.open(server.url("scene=Welcome"))
        if not tab.wait_for(first, "document.body && document.body.dataset.started === 'true'", 120):
            fail("the first tab did not start the game")
        first_started = tab.wait_done(tab.open(server.url("scene=Welcome&frames=1")), 120)
        if first_started is None:
            fail("the second tab gave no result")
        show(first_started)
        if first_started[0] == 0 or "another tab" not in first_started[1]:
            fail("a second tab of the game played instead of saying the game is open in another tab")
    print("PASS: a second tab says the game is open in another tab")


def pointer(build):
    with served(build) as (server, tab):
        session = tab.open(server.url(""))
        if not tab.wait_for(session, "document.body && document.body.dataset.started === 'true'", 120):
            fail("the game did not start")
        # The title has started once it asks for its music.
        if not tab.wait_for(session, "!!Module.escapeAudio && Module.escapeAudio.voices.size > 0", 30):
            fail("the title did not start")
        # The title's Agree button, in the page's pixels (the screen is shown at its own size).
        for kind in ("mousePressed", "mouseReleased"):
            tab.call("Input.dispatchMouseEvent", {"type": kind, "x": 165, "y": 637, "button": "left", "clickCount": 1},
                     session)
        # The data folder is stored about once a second while the game plays: the second
        # store from now began after the game had the tap.
        count = int(tab.evaluate(session, "document.body.dataset.stored || '0'"))
        if not tab.wait_for(session, f"Number(document.body.dataset.stored || '0') >= {count + 2}", 30):
            fail("the data folder was not stored while the game played")
        _, result = play(tab, server, session, "script=/tests/walks/agreed.walk&stored")
        show(result)
        if result[0] != 0:
            fail("a tap of the browser's pointer on Agree did not reach the game, or its save was not stored")
    print("PASS: the browser's pointer is finger 0 where the screen shows it, and what it did is stored")


STORED_FILES = ("new Promise((done) => { const open = indexedDB.open('/data'); open.onerror = () => done('[]'); "
                "open.onsuccess = () => { const keys = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA')"
                ".getAllKeys(); keys.onsuccess = () => done(JSON.stringify(keys.result)); }; })")


def background(build):
    with served(build) as (server, tab):
        session = tab.open(server.url("scene=Hall"))
        if not tab.wait_for(session, "!!Module.escapeAudio && Module.escapeAudio.voices.size > 0", 120):
            fail("the Hall did not start")
        room_states = "/data/PmData.Qiro"
        if tab.evaluate(session, f"FS.analyzePath('{room_states}').exists"):
            fail(f"{room_states} was written before the page was hidden; this test would prove nothing")
        # The page is hidden, as when the user switches to another tab or app.
        count = int(tab.evaluate(session, "document.body.dataset.stored || '0'"))
        tab.evaluate(session, "Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => 'hidden'}); "
                              "document.dispatchEvent(new Event('visibilitychange')); true")
        if not tab.wait_for(session, f"Number(document.body.dataset.stored || '0') > {count}", 30):
            fail("the data folder was not stored when the page was hidden")
        stored = json.loads(tab.call("Runtime.evaluate", {"expression": STORED_FILES, "awaitPromise": True,
                                                           "returnByValue": True}, session)["result"]["value"])
        print(f"stored in IndexedDB: {stored}")
        if room_states not in stored:
            fail(f"the room states the game writes when it goes to the background ({room_states}) were not stored")
    print("PASS: a hidden page is the game going to the background: it writes its room states and the page stores them")


def sound(build):
    voices = ("JSON.stringify(Module.escapeAudio && Module.escapeAudio.context ? {state: Module.escapeAudio.context.state, "
              "voices: Array.from(Module.escapeAudio.voices.values()).map((v) => ({started: !!v.source, loop: v.loop}))} : null)")
    with served(build) as (server, tab):
        session = tab.open(server.url(""))
        if not tab.wait_for(session, "document.body && document.body.dataset.started === 'true'", 120):
            fail("the game did not start")
        # The title's music is asked for at once; the browser lets it sound only after a gesture.
        if not tab.wait_for(session, "!!Module.escapeAudio && Module.escapeAudio.voices.size > 0", 30):
            fail(f"no voice was asked for: {tab.evaluate(session, voices)}")
        before = json.loads(tab.evaluate(session, voices))
        print(f"before the first tap: {before}")
        if before["state"] == "running" or any(v["started"] for v in before["voices"]):
            fail("sound started before the first tap")
        for kind in ("mousePressed", "mouseReleased"):
            tab.call("Input.dispatchMouseEvent", {"type": kind, "x": 5, "y": 5, "button": "left", "clickCount": 1},
                     session)
        if not tab.wait_for(session, "Module.escapeAudio.context.state === 'running' && "
                                     "Array.from(Module.escapeAudio.voices.values()).some((v) => v.loop && !!v.source)", 30):
            fail(f"the music did not start after the first tap: {tab.evaluate(session, voices)}")
        print(f"after it: {tab.evaluate(session, voices)}")
    print("PASS: the title's music waits for the first tap and plays after it")


CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build, command, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not os.path.isfile(os.path.join(build, "escape.wasm")):
        fail(f"{build} has no web player (escape.wasm)")
    if browser.chromium() is None:
        fail("no chromium on PATH")
    if command == "walk" and len(rest) == 1:
        walk(build, rest[0])
    elif command == "screens" and len(rest) == 1:
        screens(build, rest[0])
    elif command == "reload" and not rest:
        reload(build)
    elif command == "tabs" and not rest:
        tabs(build)
    elif command == "sound" and not rest:
        sound(build)
    elif command == "pointer" and not rest:
        pointer(build)
    elif command == "background" and not rest:
        background(build)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
