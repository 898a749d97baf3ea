#!/usr/bin/python3
"""Drives an exported question page in headless Chromium and reports what it
saw as one JSON object on standard output; the test program judges it.

    browser_driver.py page PAGE.html [--screenshot OUT.png --width W --answer N,...]
    browser_driver.py scorm PAGE.html HOST.html
    browser_driver.py overlap PAGE.html

Exit status 77 when Chromium is not installed (the test is skipped); a
missing chromedriver or Selenium beside an installed Chromium is a failure.
Run it with Debian's /usr/bin/python3, which has python3-selenium."""

import json
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

CHROMIUM = shutil.which("chromium") or shutil.which("chromium-browser")
DRIVER = shutil.which("chromedriver") or (
    "/usr/bin/chromedriver" if os.path.exists("/usr/bin/chromedriver") else None)
if not CHROMIUM:
    print("chromium is not installed", file=sys.stderr)
    sys.exit(77)
if not DRIVER:
    print("chromium is installed but chromedriver is not (Debian package chromium-driver)", file=sys.stderr)
    sys.exit(1)
try:
    from selenium import webdriver
    from selenium.common.exceptions import UnexpectedAlertPresentException, NoAlertPresentException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    print("chromium is installed but Selenium is not (Debian package python3-selenium)", file=sys.stderr)
    sys.exit(1)


def start(profile, width=1000, height=900):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for arg in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run",
                "--disable-dev-shm-usage", "--user-data-dir=" + profile,
                "--window-size=%d,%d" % (width, height), "--force-device-scale-factor=1",
                "--hide-scrollbars"):
        options.add_argument(arg)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service(executable_path=DRIVER), options=options)
    driver.set_page_load_timeout(60)
    return driver


STATE_JS = """
const stage = document.getElementById('stage').getBoundingClientRect();
const bar = document.getElementById('progress');
const boxes = [...document.querySelectorAll('.box')].map(b => {
  const r = b.getBoundingClientRect();
  const w = b.querySelector('.word');
  return {label: b.getAttribute('aria-label'), role: b.getAttribute('role'),
          word: w.textContent, shown: getComputedStyle(w).visibility === 'visible',
          rect: [r.left - stage.left, r.top - stage.top, r.right - stage.left, r.bottom - stage.top]};
});
const list = document.getElementById('list');
const a = document.activeElement;
return {stage: [stage.left, stage.top, stage.width, stage.height],
        now: +bar.getAttribute('aria-valuenow'), max: +bar.getAttribute('aria-valuemax'),
        barRole: bar.getAttribute('role'), boxes: boxes,
        listOpen: !list.hidden, listRole: list.getAttribute('role'),
        options: [...list.querySelectorAll('li')].map(li => ({text: li.textContent,
                   role: li.getAttribute('role'), checked: li.getAttribute('aria-checked') === 'true',
                   active: li.classList.contains('active')})),
        focus: a ? (a.getAttribute('aria-label') || a.id || a.tagName) : null,
        resetName: document.getElementById('reset').textContent,
        resetDisabled: document.getElementById('reset').disabled,
        images: document.images.length};
"""


def state(driver):
    return driver.execute_script(STATE_JS)


def box(driver, i):
    return driver.find_elements(By.CSS_SELECTOR, ".box")[i]


def option_for(driver, label):
    return driver.find_element(By.ID, "word-%d" % label)


def keys(driver, *sequence):
    chain = ActionChains(driver)
    for k in sequence:
        chain.send_keys(k)
    chain.pause(0.05).perform()


def requests(driver, page_url):
    """Every request Chromium made besides loading the page itself."""
    seen = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message.get("method") == "Network.requestWillBeSent":
            url = message["params"]["request"]["url"]
            if url != page_url and not url.startswith(("data:", "chrome:", "devtools:")):
                seen.append(url)
    seen += driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)"
        ".filter(n => !n.startsWith('data:'))")
    return seen


def alert_text(driver):
    try:
        alert = driver.switch_to.alert
        text = alert.text
        alert.dismiss()
        return text
    except NoAlertPresentException:
        return None


def run_page(page, screenshot=None, width=1000, answer=()):
    out = {}
    with tempfile.TemporaryDirectory() as profile:
        driver = start(profile, width)
        try:
            url = Path(page).resolve().as_uri()
            driver.get_log("performance")  # what the fresh tab did itself
            driver.get(url)
            time.sleep(0.3)
            out["alertOnLoad"] = alert_text(driver)
            out["initial"] = state(driver)
            if screenshot:
                if width < 500:  # narrower than a headless window gets
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": width, "height": 700, "deviceScaleFactor": 1, "mobile": True})
                    time.sleep(0.3)
                for i in answer:
                    box(driver, i).click()
                    option_for(driver, i).click()
                driver.save_screenshot(screenshot)
                out["requests"] = requests(driver, url)
                return out

            # The mouse: box 0, its own word.
            box(driver, 0).click()
            out["listAfterClick"] = state(driver)
            option_for(driver, 0).click()
            out["afterRight"] = state(driver)
            # Box 1 given the entry of another label (label 3, maybe the same text).
            box(driver, 1).click()
            option_for(driver, 3).click()
            out["afterWrong"] = state(driver)

            # The keyboard only: Tab from the start of the page to box 2.
            # From the Reset button, the first control of the page.
            driver.execute_script("document.getElementById('reset').focus()")
            tabs = []
            for _ in range(8):
                keys(driver, Keys.TAB)
                tabs.append(state(driver)["focus"])
                if tabs[-1] and tabs[-1].startswith("Box 3 "):
                    break
            out["tabs"] = tabs
            out["focusOutline"] = driver.execute_script(
                "const s = getComputedStyle(document.activeElement);"
                "return [s.outlineStyle, s.outlineWidth];")
            ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).pause(0.05).perform()
            out["afterShiftTab"] = state(driver)["focus"]
            keys(driver, Keys.SPACE)
            out["afterSpace"] = state(driver)
            keys(driver, Keys.ESCAPE)
            out["afterEscape"] = state(driver)
            keys(driver, Keys.TAB)
            keys(driver, Keys.ENTER)
            out["afterEnter"] = state(driver)
            target = [o["text"] for o in out["afterEnter"]["options"]]
            position = driver.execute_script(
                "return [...document.querySelectorAll('#list li')].findIndex(li => li.id === 'word-2')")
            for _ in range(position):
                keys(driver, Keys.ARROW_DOWN)
            out["beforeChoosing"] = state(driver)
            keys(driver, Keys.ENTER)
            out["afterKeyboard"] = state(driver)
            out["optionTexts"] = target

            driver.find_element(By.ID, "reset").click()
            out["afterReset"] = state(driver)

            # A phone's width.
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 375, "height": 800, "deviceScaleFactor": 1, "mobile": True})
            time.sleep(0.3)
            out["narrow"] = state(driver)
            out["narrowScroll"] = driver.execute_script(
                "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
            out["alertAtEnd"] = alert_text(driver)
            out["requests"] = requests(driver, url)
        except UnexpectedAlertPresentException as e:
            out["alert"] = str(e)
        finally:
            driver.quit()
    return out


def run_scorm(page, host):
    out = {}
    with tempfile.TemporaryDirectory() as profile:
        driver = start(profile)
        try:
            url = Path(host).resolve().as_uri()
            driver.get_log("performance")
            driver.get(url)
            html = Path(page).read_text(encoding="utf-8")
            # The page goes in as the frame's document, so that it shares the
            # host's origin and finds its API object there, as in a platform.
            driver.execute_script(
                "const f = document.getElementById('sco');"
                "window.loaded = false; f.onload = () => { window.loaded = true; };"
                "f.srcdoc = arguments[0];", html)
            for _ in range(100):
                if driver.execute_script("return window.loaded"):
                    break
                time.sleep(0.05)
            driver.switch_to.frame(driver.find_element(By.ID, "sco"))
            out["initial"] = state(driver)
            for i in (0, 1):
                box(driver, i).click()
                option_for(driver, i).click()
            out["answered"] = state(driver)
            driver.switch_to.default_content()
            out["callsAnswered"] = driver.execute_script("return window.calls")
            out["values"] = driver.execute_script("return window.values")
            # Leaving the page.
            driver.execute_script("document.getElementById('sco').srcdoc = '<p>next</p>';")
            for _ in range(100):
                if any(c[0] == "LMSFinish" for c in driver.execute_script("return window.calls")):
                    break
                time.sleep(0.05)
            out["calls"] = driver.execute_script("return window.calls")
            out["requests"] = requests(driver, url)
        finally:
            driver.quit()
    return out


def run_overlap(page):
    """Presses the middle of where the first two boxes overlap."""
    out = {}
    with tempfile.TemporaryDirectory() as profile:
        driver = start(profile)
        try:
            driver.get(Path(page).resolve().as_uri())
            stage = driver.find_element(By.ID, "stage")
            x, y = driver.execute_script("""
const s = document.getElementById('stage').getBoundingClientRect();
const [a, b] = [...document.querySelectorAll('.box')].map(e => e.getBoundingClientRect());
const l = Math.max(a.left, b.left), r = Math.min(a.right, b.right);
const t = Math.max(a.top, b.top), u = Math.min(a.bottom, b.bottom);
return [(l + r) / 2 - (s.left + s.width / 2), (t + u) / 2 - (s.top + s.height / 2)];""")
            ActionChains(driver).move_to_element_with_offset(stage, int(x), int(y)).click().perform()
            out["opened"] = state(driver)
        finally:
            driver.quit()
    return out


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    mode, page = argv[1], argv[2]
    if mode == "page":
        screenshot, width, answer = None, 1000, ()
        rest = argv[3:]
        while rest:
            flag, value = rest[0], rest[1]
            rest = rest[2:]
            if flag == "--screenshot":
                screenshot = value
            elif flag == "--width":
                width = int(value)
            elif flag == "--answer":
                answer = [int(v) for v in value.split(",") if v]
        result = run_page(page, screenshot, width, answer)
    elif mode == "overlap":
        result = run_overlap(page)
    elif mode == "scorm":
        result = run_scorm(page, argv[3])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    json.dump(result, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
