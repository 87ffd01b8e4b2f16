#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The browser tests: one headless Chromium for the whole run.

Usage: tests/web/run.py [--out DIR] [--time-limit SECONDS] [-k NAME]

The page under test is the page shell (src/platform/ui/web/page), with the
window built from src/app/Unit1.ui through the page's API, copied into
DIR/prototype (build-web/tests/web by default); the screenshot lands in DIR.
Each test is a function test_NAME(browser, description); a failing one is
reported with its message and the run goes on; the exit status is 1 if any
failed. Run with Debian's /usr/bin/python3 (python3-selenium)."""
import argparse
import pathlib
import shutil
import sys
import time
import traceback

from selenium.common.exceptions import JavascriptException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))
import browser as browser_module  # noqa: E402
import window_description  # noqa: E402

PAGE_SOURCE = ROOT / "src/platform/ui/web/page"


def assemble_prototype(out, description):
    """The page shell with the window built by a script from the description."""
    target = out / "prototype"
    if target.exists():
        shutil.rmtree(target)
    shutil.copytree(PAGE_SOURCE, target)
    (target / "build-window.js").write_text(window_description.BuildScript(description),
                                            encoding="utf-8")
    index = target / "index.html"
    page = index.read_text(encoding="utf-8")
    script = '<script src="dentaku-page.js"></script>'
    index.write_text(page.replace(script, script + '\n<script src="build-window.js"></script>'),
                     encoding="utf-8")
    return target


def load(b, viewport=(1024, 768), mobile=False):
    b.viewport(*viewport, mobile=mobile)
    b.driver.get(b.url("prototype/index.html"))
    b.driver.execute_script("window.clicks = window.clicks || [];")


def rects(b):
    """Each control's rectangle relative to the client area, in CSS pixels of
    the unscaled window (divided by the window's scale)."""
    return b.driver.execute_script("""
        var client = document.getElementById('client').getBoundingClientRect();
        var scale = client.width / document.getElementById('client').offsetWidth;
        var out = {};
        document.querySelectorAll('#client > *').forEach(function (e) {
          var r = e.getBoundingClientRect();
          out[e.id] = [Math.round((r.left - client.left) / scale),
                       Math.round((r.top - client.top) / scale),
                       Math.round(r.width / scale), Math.round(r.height / scale)];
        });
        return {scale: scale, rects: out, windowWidth:
                document.getElementById('window').getBoundingClientRect().width};""")


def eventually(b, script, seconds=5):
    """Whether script comes to return true within seconds (a dialog's close
    event, for one, comes in a task of its own)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if b.driver.execute_script(script):
            return True
        time.sleep(0.02)
    return False


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def test_controls_at_the_descriptions_rectangles(b, description):
    load(b)
    got = rects(b)
    expect(abs(got["scale"] - 1) < 1e-9, f"scaled by {got['scale']} on a 1024 px screen")
    for c in description["controls"]:
        want = [c["x"], c["y"], c["width"], c["height"]]
        expect(got["rects"][c["name"]] == want,
               f"{c['name']} at {got['rects'][c['name']]}, described at {want}")
    captions = b.driver.execute_script(
        "return Array.from(document.querySelectorAll('#client > button'), e => e.textContent);")
    expect(captions == [c["caption"] for c in description["controls"] if c["kind"] == "button"],
           f"captions {captions}")
    expect(b.driver.title == "dentaku", f"title {b.driver.title!r}")
    caption = b.driver.find_element(By.ID, "caption").text
    expect(caption == description["caption"], f"window caption {caption!r}")


def test_accessible_names_and_descriptions(b, description):
    load(b)
    for c in description["controls"]:
        e = b.driver.find_element(By.ID, c["name"])
        expect(e.accessible_name == c["accessibleName"],
               f"{c['name']}: accessible name {e.accessible_name!r}")
        expect(e.get_attribute("aria-description") == c["accessibleDescription"],
               f"{c['name']}: description {e.get_attribute('aria-description')!r}")


def test_tab_order_is_the_descriptions(b, description):
    load(b)
    order = sorted((c for c in description["controls"] if c["tabIndex"]),
                   key=lambda c: c["tabIndex"])
    b.driver.find_element(By.ID, order[0]["name"]).click()
    seen = [b.driver.switch_to.active_element.get_attribute("id")]
    for _ in order[1:]:
        ActionChains(b.driver).send_keys(Keys.TAB).perform()
        seen.append(b.driver.switch_to.active_element.get_attribute("id"))
    expect(seen == [c["name"] for c in order], f"tab order {seen}")


def test_keys_take_enter_space_and_clicks(b, description):
    load(b)
    key = b.driver.find_element(By.ID, "Button2")
    key.click()
    ActionChains(b.driver).send_keys(Keys.SPACE).send_keys(Keys.ENTER).perform()
    clicks = b.driver.execute_script("return window.clicks;")
    expect(clicks == ["Button2"] * 3, f"clicks {clicks}")


def test_fits_a_phone_screen_by_scaling_as_a_whole(b, description):
    load(b, viewport=(360, 740), mobile=True)
    got = rects(b)
    expect(got["windowWidth"] <= 360.5, f"window {got['windowWidth']} px wide on a 360 px screen")
    for c in description["controls"]:
        want = [c["x"], c["y"], c["width"], c["height"]]
        expect(got["rects"][c["name"]] == want,
               f"{c['name']} reflowed: {got['rects'][c['name']]}, described at {want}")


def show_box(b, kind, text):
    b.driver.execute_script(
        "window.boxClosed = false;"
        "dentaku.showBox(arguments[0], 'dentaku', arguments[1])"
        ".then(function () { window.boxClosed = true; });", kind, text)


def test_error_box_is_a_modal_alert_with_plain_text(b, description):
    load(b)
    b.driver.find_element(By.ID, "Button5").click()
    text = "'<b>1</b>&amp;' は浮動小数点数ではありません."
    show_box(b, "error", text)
    box = b.driver.find_element(By.ID, "box")
    expect(box.get_attribute("open") is not None, "box not open")
    expect(box.get_attribute("role") == "alertdialog", "box is not an alert dialog")
    expect(b.driver.find_element(By.ID, "box-text").text == text,
           f"text {b.driver.find_element(By.ID, 'box-text').text!r}")
    expect(not b.driver.find_elements(By.CSS_SELECTOR, "#box-text *"), "markup in the box text")
    expect(b.driver.find_element(By.ID, "box-icon").is_displayed(), "no error icon")
    expect(b.driver.switch_to.active_element.get_attribute("id") == "box-ok", "focus not on OK")
    b.driver.save_screenshot(str(b.out / "box.png"))
    # Nothing outside takes input: a click on a key, and Tab stays in the box.
    key = b.driver.find_element(By.ID, "Button7")
    ActionChains(b.driver).move_to_element(key).click().perform()
    ActionChains(b.driver).send_keys(Keys.TAB).perform()
    expect(b.driver.execute_script("return window.clicks;") == ["Button5"],
           "a key took a click behind the box")
    expect(b.driver.switch_to.active_element.get_attribute("id") == "box-ok",
           "Tab left the box")
    ActionChains(b.driver).send_keys(Keys.ENTER).perform()
    expect(eventually(b, "return window.boxClosed;"), "Enter did not close the box")
    expect(b.driver.switch_to.active_element.get_attribute("id") == "Button5",
           "focus did not go back to the key")
    expect(b.driver.execute_script("return window.clicks;") == ["Button5"],
           "Enter on OK reached the key behind")


def test_message_box_closes_on_escape_without_icon(b, description):
    load(b)
    b.driver.find_element(By.ID, "Edit1").click()
    show_box(b, "message", "(゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ")
    expect(not b.driver.find_element(By.ID, "box-icon").is_displayed(), "icon on a message box")
    ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
    expect(eventually(b, "return window.boxClosed;"), "Escape did not close the box")
    expect(b.driver.switch_to.active_element.get_attribute("id") == "Edit1",
           "focus did not go back to the display")


def test_requests_no_other_host_and_logs_no_error(b, description):
    load(b)
    hosts = b.driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => new URL(e.name).host);")
    expect(all(h.startswith("127.0.0.1:") for h in hosts), f"requests to {hosts}")
    b.driver.save_screenshot(str(b.out / "screenshot.png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "build-web/tests/web")
    parser.add_argument("--time-limit", type=int, default=240)
    parser.add_argument("-k", dest="only", default="")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    description = window_description.Describe(ROOT / "src/app/Unit1.ui")
    served = assemble_prototype(args.out, description).parent
    tests = [(name, f) for name, f in globals().items()
             if name.startswith("test_") and args.only in name]
    failed = []
    started = time.monotonic()
    with browser_module.time_limit(args.time_limit):
        b = browser_module.Browser(served)
        b.out = args.out
        try:
            for name, test in tests:
                try:
                    test(b, description)
                    errors = b.console_errors()
                    expect(not errors, f"console errors: {errors}")
                    print(f"ok   {name}")
                except (AssertionError, JavascriptException) as e:
                    failed.append(name)
                    print(f"FAIL {name}: {e}")
                except Exception:
                    failed.append(name)
                    print(f"FAIL {name}:\n{traceback.format_exc()}")
        finally:
            b.close()
    print(f"{len(tests) - len(failed)} of {len(tests)} browser tests passed "
          f"in {time.monotonic() - started:.1f} s; screenshots in {args.out}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
