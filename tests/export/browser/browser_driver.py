#!/usr/bin/python3
"""Drives an exported question page in headless Chromium and reports what it
saw as one JSON object on standard output; the test program judges it.

    browser_driver.py page PAGE.html [--screenshot OUT.png --width W --answer N,...]
    browser_driver.py scorm PAGE.html HOST.html
    browser_driver.py overlap PAGE.html
    browser_driver.py targets PAGE.html
    browser_driver.py scorm-again PAGE.html RUNTIME.js [--resume SUSPEND_DATA] [--screenshot OUT.png --width W]
    browser_driver.py scorm-all RUNTIME.js PAGE.html...
    browser_driver.py h5p-layout LIBRARIES STYLES CONTENT.h5p... [--widths W,W] [--screenshot OUT.png]
    browser_driver.py lesson PAGE.html [--screenshot OUT.png --width W]
    browser_driver.py scorm-lesson PAGE.html RUNTIME.js
    browser_driver.py h5p-set LIBRARIES PLAYER CONTENT.h5p [--screenshot OUT.png]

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
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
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
            # Box 1 given the entry of another label with the same text (3).
            box(driver, 1).click()
            option_for(driver, 3).click()
            out["afterSameWord"] = state(driver)
            # Box 2 given another label's word (0).
            box(driver, 2).click()
            option_for(driver, 0).click()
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


def load_sco(driver, page):
    """Puts the page into the host's frame as its document, so that it shares
    the host's origin and finds its API object there, as in a platform, and
    switches to the frame once it has loaded."""
    html = Path(page).read_text(encoding="utf-8")
    driver.execute_script(
        "const f = document.getElementById('sco');"
        "window.loaded = false; f.onload = () => { window.loaded = true; };"
        "f.srcdoc = arguments[0];", html)
    for _ in range(200):
        if driver.execute_script("return window.loaded"):
            break
        time.sleep(0.05)
    driver.switch_to.frame(driver.find_element(By.ID, "sco"))


def run_scorm(page, host):
    out = {}
    with tempfile.TemporaryDirectory() as profile:
        driver = start(profile)
        try:
            url = Path(host).resolve().as_uri()
            driver.get_log("performance")
            driver.get(url)
            load_sco(driver, page)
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


def probe_targets(driver):
    """Presses the middle and the corners (1 px in) of the 44 x 44 pixel square
    centred on every box, each a real mouse click at that place of the window,
    and reports the box whose list opened for each press (-1 for none)."""
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    count = len(driver.find_elements(By.CSS_SELECTOR, ".box"))
    seen = []
    for i in range(count):
        hits = []
        size = None
        for dx, dy in ((0, 0), (-21, -21), (21, -21), (-21, 21), (21, 21)):
            x, y, w, h = driver.execute_script(
                "const r = document.querySelectorAll('.box')[arguments[0]].getBoundingClientRect();"
                "return [r.left + r.width / 2, r.top + r.height / 2, r.width, r.height];", i)
            size = [w, h]
            action = ActionBuilder(driver)
            action.pointer_action.move_to_location(int(round(x + dx)), int(round(y + dy)))
            action.pointer_action.click()
            action.perform()
            opened = driver.execute_script(
                "const l = document.getElementById('list');"
                "return l.hidden ? -1 : +l.getAttribute('aria-label').replace(/\\D+/g, '') - 1;")
            hits.append(opened)
            keys(driver, Keys.ESCAPE)
        seen.append({"size": size, "hits": hits})
    return seen


def run_targets(page):
    out = {}
    with tempfile.TemporaryDirectory() as profile:
        driver = start(profile)
        try:
            driver.get(Path(page).resolve().as_uri())
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 375, "height": 800, "deviceScaleFactor": 1, "mobile": True})
            time.sleep(0.3)
            out["phone"] = probe_targets(driver)
        finally:
            driver.quit()
    return out


# A platform's frame around the SCO: scorm-again's SCORM 1.2 runtime as the
# API object, every call recorded with its result and the error code after it.
SCORM_HOST = """<!DOCTYPE html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><script src="%s"></script></head><body style="margin:0">
<script>
window.calls = [];
window.API = new Scorm12API({autocommit: false, logLevel: 5});
const resume = %s;
if (typeof resume === "string") API.loadFromJSON({core: {entry: "resume"}, suspend_data: resume});
else if (resume !== null) API.loadFromJSON(resume);
for (const name of ["LMSInitialize", "LMSFinish", "LMSGetValue", "LMSSetValue", "LMSCommit"]) {
  const call = API[name].bind(API);
  API[name] = function () {
    const result = call.apply(null, arguments);
    calls.push([name].concat([].slice.call(arguments)).concat([String(result), String(API.LMSGetLastError())]));
    return result;
  };
}
</script><iframe id="sco" style="border:0;width:100%%;height:90vh"></iframe></body></html>"""


def cmi_values(driver):
    """The runtime's data model as it would send it to the platform (write-only
    elements included)."""
    return driver.execute_script("""
const cmi = JSON.parse(JSON.stringify(API.cmi));
const interactions = cmi.interactions || {};
const list = [];
for (let i = 0; interactions[i] !== undefined; i++) {
  const it = interactions[i];
  list.push({id: it.id, type: it.type, result: it.result, response: it.student_response,
             pattern: it.correct_responses && it.correct_responses[0] ? it.correct_responses[0].pattern : null});
}
return {"cmi.core.lesson_location": cmi.core.lesson_location, "cmi.core.score.raw": cmi.core.score.raw, "cmi.core.score.min": cmi.core.score.min,
        "cmi.core.score.max": cmi.core.score.max, "cmi.core.lesson_status": cmi.core.lesson_status,
        "cmi.core.session_time": cmi.core.session_time, "cmi.core.exit": cmi.core.exit,
        "cmi.suspend_data": cmi.suspend_data, interactions: list};""")


def leave(driver):
    driver.execute_script("document.getElementById('sco').srcdoc = '<p>next</p>';")
    for _ in range(100):
        if any(c[0] == "LMSFinish" for c in driver.execute_script("return window.calls")):
            break
        time.sleep(0.05)


def open_sco(driver, folder, runtime, page, resume, n=0):
    host = Path(folder) / ("host%d.html" % n)
    host.write_text(SCORM_HOST % (Path(runtime).resolve().as_uri(), json.dumps(resume)), encoding="utf-8")
    driver.get(host.as_uri())
    load_sco(driver, page)


def run_scorm_all(runtime, pages):
    """Each page in turn, in one browser: every box with its own word, then
    the page is left."""
    out = []
    with tempfile.TemporaryDirectory() as folder:
        driver = start(folder + "/profile")
        try:
            for n, page in enumerate(pages):
                open_sco(driver, folder, runtime, page, None, n)
                initial = state(driver)
                for i, b in enumerate(initial["boxes"]):
                    if b["word"]:
                        box(driver, i).click()
                        option_for(driver, i).click()
                answered = state(driver)
                driver.switch_to.default_content()
                leave(driver)
                out.append({"page": page, "answered": answered, "valuesLeft": cmi_values(driver),
                            "calls": driver.execute_script("return window.calls")})
        finally:
            driver.quit()
    return {"runs": out}


def run_scorm_again(page, runtime, resume=None, screenshot=None, width=1000):
    out = {}
    with tempfile.TemporaryDirectory() as folder:
        driver = start(folder + "/profile", width)
        try:
            if width < 500:
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": width, "height": 700, "deviceScaleFactor": 1, "mobile": True})
            open_sco(driver, folder, runtime, page, resume)
            out["initial"] = state(driver)
            if screenshot:
                for i in (0, 1):
                    box(driver, i).click()
                    option_for(driver, i).click()
                driver.switch_to.default_content()
                driver.save_screenshot(screenshot)
                return out
            if resume is not None:
                return out
            # Box 1 with its word, box 2 with the entry of the other label of
            # its word (label 4), box 3 with a wrong word.
            for b, entry in ((0, 0), (1, 3), (2, 0)):
                box(driver, b).click()
                option_for(driver, entry).click()
            out["answered"] = state(driver)
            driver.switch_to.default_content()
            out["valuesAnswered"] = cmi_values(driver)
            driver.switch_to.frame(driver.find_element(By.ID, "sco"))
            driver.find_element(By.ID, "reset").click()
            out["reset"] = state(driver)
            driver.switch_to.default_content()
            out["valuesReset"] = cmi_values(driver)
            driver.switch_to.frame(driver.find_element(By.ID, "sco"))
            box(driver, 0).click()
            option_for(driver, 0).click()
            driver.switch_to.default_content()
            leave(driver)
            out["valuesLeft"] = cmi_values(driver)
            out["calls"] = driver.execute_script("return window.calls")
        finally:
            driver.quit()
    return out


# DragQuestion's task as its code lays it out (the task area at a width, its
# font scaled with it, the elements and zones placed in percent and sized in
# em) under its own style sheets and the player's, with the exported content.
H5P_LAYOUT = """<!DOCTYPE html><html class="h5p-iframe"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="stylesheet" href="%(styles)s/h5p.css"><link rel="stylesheet" href="%(styles)s/h5p-fonts.css">
<link rel="stylesheet" href="%(libs)s/H5P.DragQuestion-1.14/css/dragquestion.css">
<link rel="stylesheet" href="%(libs)s/H5P.AdvancedText-1.1/text.css">
</head><body><div class="h5p-content"><div class="h5p-container h5p-dragquestion">
<div class="h5p-question-content"><div class="h5p-inner" id="task"></div></div></div></div>
<script>
const content = %(content)s, folder = %(folder)s;
const task = document.getElementById('task');
function layOut() {
  const size = content.question.settings.size;
  const width = Math.min(size.width, document.documentElement.clientWidth - 20);
  task.style.width = width + 'px';
  task.style.height = (width * size.height / size.width) + 'px';
  task.style.fontSize = (16 * width / size.width) + 'px';
  task.style.backgroundImage = 'url("' + folder + '/' + content.question.settings.background.path + '")';
}
layOut();
content.question.task.dropZones.forEach((z, i) => {
  const e = document.createElement('div');
  e.className = 'h5p-dropzone';
  e.dataset.zone = i;
  e.style.cssText = `left:${z.x}%%;top:${z.y}%%;width:${z.width}em;height:${z.height}em`;
  e.innerHTML = '<div class="h5p-inner" style="background:none"></div>';
  task.appendChild(e);
});
content.question.task.elements.forEach((el, i) => {
  const e = document.createElement('div');
  e.className = 'h5p-draggable h5p-advanced-text';
  e.dataset.element = i;
  e.style.cssText = `left:${el.x}%%;top:${el.y}%%;width:${el.width}em;height:${el.height}em`;
  e.innerHTML = el.type.params.text;
  task.appendChild(e);
});
// A word dropped on a zone goes 2 pixels (autoAlignSpacing) in from its corner.
window.drop = function (element, zone) {
  const z = content.question.task.dropZones[zone], size = content.question.settings.size;
  const e = task.querySelector(`[data-element="${element}"]`);
  e.style.left = (z.x + 2 / size.width * 100) + '%%';
  e.style.top = (z.y + 2 / size.height * 100) + '%%';
  e.classList.add('h5p-dropped');
};
</script></body></html>"""

H5P_MEASURE = """
const task = document.getElementById('task').getBoundingClientRect();
const rect = e => { const r = e.getBoundingClientRect(); return [r.left - task.left, r.top - task.top, r.right - task.left, r.bottom - task.top]; };
return {task: [task.width, task.height],
        elements: [...document.querySelectorAll('[data-element]')].map(e => ({rect: rect(e), text: e.textContent,
          overflow: [e.scrollWidth - e.clientWidth, e.scrollHeight - e.clientHeight]})),
        zones: [...document.querySelectorAll('[data-zone]')].map(rect)};
"""


def run_h5p_layout(libraries, styles, files, widths, screenshot=None):
    import zipfile
    runs = []
    with tempfile.TemporaryDirectory() as folder:
        driver = start(folder + "/profile")
        try:
            for n, h5p in enumerate(files):
                unpacked = Path(folder) / ("h5p%d" % n)
                with zipfile.ZipFile(h5p) as archive:
                    archive.extractall(unpacked)
                content = json.loads((unpacked / "content" / "content.json").read_text(encoding="utf-8"))
                page = unpacked / "task.html"
                page.write_text(H5P_LAYOUT % {"styles": Path(styles).resolve().as_uri(),
                                              "libs": Path(libraries).resolve().as_uri(),
                                              "content": json.dumps(content),
                                              "folder": json.dumps((unpacked / "content").as_uri())},
                                encoding="utf-8")
                for width in widths:
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": width, "height": 900, "deviceScaleFactor": 1,
                                            "mobile": width < 500})
                    driver.get(page.as_uri())
                    driver.execute_async_script("document.fonts.ready.then(() => arguments[0]())")
                    run = {"file": h5p, "width": width, "start": driver.execute_script(H5P_MEASURE), "dropped": []}
                    # Every word onto the zones it is right for.
                    for z, zone in enumerate(content["question"]["task"]["dropZones"]):
                        element = int(zone["correctElements"][0])
                        driver.execute_script("drop(arguments[0], arguments[1])", element, z)
                        run["dropped"].append({"zone": z, "element": element,
                                               "layout": driver.execute_script(H5P_MEASURE)})
                    if screenshot:
                        driver.save_screenshot(screenshot)
                    runs.append(run)
        finally:
            driver.quit()
    return {"runs": runs}


# The lesson's own controls and what they show: its title, the question's
# place, Previous and Next, the lesson's progress bar, the overview, and the
# shown question's language, direction and where its instructions start.
LESSON_JS = """
const nav = document.getElementById('lesson');
const bar = document.getElementById('lesson-progress');
const main = document.getElementById('question');
const ins = document.getElementById('instructions');
let inset = null;
if (ins.textContent && !ins.hidden) {
  const range = document.createRange();
  range.selectNodeContents(ins);
  const t = range.getBoundingClientRect(), e = ins.getBoundingClientRect();
  inset = {left: t.left - e.left, right: e.right - t.right};
}
return {shown: !nav.hidden && nav.offsetParent !== null,
        title: document.getElementById('lesson-title').textContent, docTitle: document.title,
        position: document.getElementById('position').textContent,
        previousDisabled: document.getElementById('previous').disabled,
        nextDisabled: document.getElementById('next').disabled,
        now: +bar.getAttribute('aria-valuenow'), max: +bar.getAttribute('aria-valuemax'),
        overview: [...document.querySelectorAll('#overview button')].map(b => ({
          label: b.getAttribute('aria-label'), state: b.className, current: b.getAttribute('aria-current') === 'step',
          size: [b.offsetWidth, b.offsetHeight]})),
        lang: main.lang, dir: getComputedStyle(ins).direction, inset: inset};
"""


def lesson_state(driver):
    return {"lesson": driver.execute_script(LESSON_JS), "question": state(driver)}


def answer_all(driver):
    """Every box of the question shown with its own word."""
    for i, b in enumerate(state(driver)["boxes"]):
        if b["word"] and not b["shown"]:
            box(driver, i).click()
            option_for(driver, i).click()


def run_lesson(page, screenshot=None, width=1000):
    out = {}
    with tempfile.TemporaryDirectory() as profile:
        driver = start(profile, width)
        try:
            url = Path(page).resolve().as_uri()
            driver.get_log("performance")
            driver.get(url)
            out["start"] = lesson_state(driver)
            count = len(out["start"]["lesson"]["overview"])
            if screenshot:
                if width < 500:
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": width, "height": 800, "deviceScaleFactor": 1, "mobile": True})
                    time.sleep(0.3)
                answer_all(driver)
                driver.find_element(By.ID, "next").click()
                driver.save_screenshot(screenshot)
                return out
            # Each question answered in turn, moving on with Next.
            out["answered"] = []
            for k in range(count):
                out["answered"].append({"before": lesson_state(driver)})
                answer_all(driver)
                out["answered"][-1]["after"] = lesson_state(driver)
                if k + 1 < count:
                    driver.find_element(By.ID, "next").click()
            # Back to the first through the overview: its answers are kept.
            driver.find_elements(By.CSS_SELECTOR, "#overview button")[0].click()
            out["back"] = lesson_state(driver)
            # Previous from the second.
            driver.find_element(By.ID, "next").click()
            driver.find_element(By.ID, "previous").click()
            out["previous"] = lesson_state(driver)
            # Reset empties the question shown, not the others.
            driver.find_element(By.ID, "reset").click()
            out["reset"] = lesson_state(driver)
            answer_all(driver)
            out["end"] = lesson_state(driver)
            # A phone's width.
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": 375, "height": 800, "deviceScaleFactor": 1, "mobile": True})
            time.sleep(0.3)
            for k in range(count):
                driver.find_elements(By.CSS_SELECTOR, "#overview button")[k].click()
                out.setdefault("narrow", []).append({
                    "state": lesson_state(driver),
                    "scroll": driver.execute_script(
                        "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")})
            out["requests"] = requests(driver, url)
            out["alert"] = alert_text(driver)
        finally:
            driver.quit()
    return out


def run_scorm_lesson(page, runtime):
    """Two sessions under scorm-again: the first answers the first question,
    the second's only box and one box of the third, and is left on the third;
    the second comes back with what the first left and finishes the lesson."""
    out = {}
    with tempfile.TemporaryDirectory() as folder:
        driver = start(folder + "/profile")
        try:
            open_sco(driver, folder, runtime, page, None, 0)
            out["first"] = lesson_state(driver)
            answer_all(driver)
            driver.find_element(By.ID, "next").click()
            answer_all(driver)
            driver.find_element(By.ID, "next").click()
            box(driver, 0).click()
            option_for(driver, 0).click()
            out["firstLeft"] = lesson_state(driver)
            driver.switch_to.default_content()
            leave(driver)
            out["valuesFirst"] = cmi_values(driver)
            out["callsFirst"] = driver.execute_script("return window.calls")
            kept = driver.execute_script("return {location: API.cmi.core.lesson_location, suspend: API.cmi.suspend_data}")

            # The platform starts the SCO again in a new page, resuming.
            open_sco(driver, folder, runtime, page, {"core": {"entry": "resume", "lesson_location": kept["location"]},
                                                     "suspend_data": kept["suspend"]}, 1)
            out["resumed"] = lesson_state(driver)
            driver.find_elements(By.CSS_SELECTOR, "#overview button")[0].click()
            out["resumedFirst"] = lesson_state(driver)
            for k in range(len(out["resumed"]["lesson"]["overview"])):
                driver.find_elements(By.CSS_SELECTOR, "#overview button")[k].click()
                answer_all(driver)
            out["finished"] = lesson_state(driver)
            driver.switch_to.default_content()
            leave(driver)
            out["valuesSecond"] = cmi_values(driver)
            out["callsSecond"] = driver.execute_script("return window.calls")
        finally:
            driver.quit()
    return out


# h5p-standalone showing unpacked H5P content, the libraries beside it.
H5P_PLAYER_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><link rel="icon" href="data:,">
<meta name="viewport" content="width=device-width, initial-scale=1"></head><body>
<div id="h5p"></div>
<script src="/player/main.bundle.js"></script>
<script>
window.failed = null; window.ready = false;
new H5PStandalone.H5P(document.getElementById('h5p'), {
  h5pJsonPath: '/content', librariesPath: '/libraries',
  frameJs: '/player/frame.bundle.js', frameCss: '/player/styles/h5p.css'
}).then(() => { window.ready = true; }, e => { window.failed = String(e); });
</script></body></html>"""

# The question the set shows, its zones and the words not yet placed.
H5P_SHOWN = """
const shown = [...document.querySelectorAll('.question-container')].filter(c => c.offsetParent !== null);
if (!shown.length) return null;
const c = shown[0];
return {index: [...document.querySelectorAll('.question-container')].indexOf(c),
        zones: c.querySelectorAll('.h5p-dropzone').length,
        words: [...c.querySelectorAll('.h5p-draggable')].map(d => (d.querySelector('p') || d).textContent.trim())};
"""


def wait_for(driver, script, seconds=30):
    for _ in range(int(seconds / 0.05)):
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.05)
    return None


def drag(driver, element, target):
    ActionChains(driver).click_and_hold(element).move_by_offset(4, 4).move_to_element(target) \
        .move_by_offset(1, 1).release().pause(0.2).perform()


def run_h5p_set(libraries, player, h5p, screenshot=None):
    import functools
    import http.server
    import threading
    import zipfile
    out = {}
    with tempfile.TemporaryDirectory() as root:
        with zipfile.ZipFile(h5p) as archive:
            archive.extractall(Path(root) / "content")
        content = json.loads((Path(root) / "content" / "content" / "content.json").read_text(encoding="utf-8"))
        os.symlink(Path(libraries).resolve(), Path(root) / "libraries")
        os.symlink(Path(player).resolve(), Path(root) / "player")
        (Path(root) / "index.html").write_text(H5P_PLAYER_PAGE, encoding="utf-8")

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=root))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        driver = start(root + "/profile", 1000, 2400)
        try:
            driver.get("http://127.0.0.1:%d/index.html" % server.server_address[1])
            if not wait_for(driver, "return window.ready || window.failed"):
                out["failed"] = "the player did not start"
                return out
            out["failed"] = driver.execute_script("return window.failed")
            if out["failed"]:
                return out
            driver.switch_to.frame(driver.find_element(By.CSS_SELECTOR, "iframe.h5p-iframe"))
            wait_for(driver, "return window.H5P && H5P.instances && H5P.instances.length > 0")
            out["library"] = driver.execute_script("return H5P.instances[0].libraryInfo.versionedNameNoSpaces")
            out["questions"] = []
            count = len(content["questions"])
            for k in range(count):
                shown = wait_for(driver, H5P_SHOWN)
                placed = 0
                task = content["questions"][k]["params"]["question"]["task"]
                for z, zone in enumerate(task["dropZones"]):
                    element = int(zone["correctElements"][0])
                    text = task["elements"][element]["type"]["metadata"]["title"]
                    source = driver.execute_script("""
const c = [...document.querySelectorAll('.question-container')].filter(c => c.offsetParent !== null)[0];
return [...c.querySelectorAll('.h5p-draggable')].find(d => (d.querySelector('p') || d).textContent.trim() === arguments[0]
  && !d.classList.contains('h5p-dropped'));""", text)
                    target = driver.execute_script("""
const c = [...document.querySelectorAll('.question-container')].filter(c => c.offsetParent !== null)[0];
return c.querySelectorAll('.h5p-dropzone')[arguments[0]];""", z)
                    if source and target:
                        drag(driver, source, target)
                        placed += 1
                out["questions"].append({"shown": shown, "placed": placed,
                                         "score": driver.execute_script(
                                             "return H5P.instances[0].getScore()")})
                # Next, or on the last question Finish, once the set shows it.
                button = "next" if k + 1 < count else "finish"
                press = ("const c = [...document.querySelectorAll('.question-container')]"
                         ".filter(c => c.offsetParent !== null)[0];"
                         "const b = c && c.querySelector('.h5p-question-%s');"
                         "if (!b || b.offsetParent === null) return false; b.click(); return true;" % button)
                if not wait_for(driver, press, 10):
                    out["missingButton"] = button
                    break
            results = wait_for(driver, "const r = document.querySelector('.questionset-results');"
                                       "return r && r.offsetParent !== null ? r.innerText : null")
            out["results"] = results
            out["score"] = driver.execute_script("return H5P.instances[0].getScore()")
            out["maxScore"] = driver.execute_script("return H5P.instances[0].getMaxScore()")
            if screenshot:
                driver.save_screenshot(screenshot)
            out["console"] = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        finally:
            driver.quit()
            server.shutdown()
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
    elif mode == "targets":
        result = run_targets(page)
    elif mode == "scorm-again":
        options = dict(zip(argv[4::2], argv[5::2]))
        result = run_scorm_again(page, argv[3], options.get("--resume"), options.get("--screenshot"),
                                 int(options.get("--width", 1000)))
    elif mode == "scorm-all":
        result = run_scorm_all(page, argv[3:])
    elif mode == "lesson":
        options = dict(zip(argv[3::2], argv[4::2]))
        result = run_lesson(page, options.get("--screenshot"), int(options.get("--width", 1000)))
    elif mode == "scorm-lesson":
        result = run_scorm_lesson(page, argv[3])
    elif mode == "h5p-set":
        options = dict(zip(argv[5::2], argv[6::2]))
        result = run_h5p_set(page, argv[3], argv[4], options.get("--screenshot"))
    elif mode == "h5p-layout":
        files = [a for a in argv[4:] if a.endswith(".h5p")]
        options = dict(zip([a for a in argv[4:] if not a.endswith(".h5p")][0::2],
                           [a for a in argv[4:] if not a.endswith(".h5p")][1::2]))
        widths = [int(w) for w in options.get("--widths", "1000,375").split(",")]
        result = run_h5p_layout(page, argv[3], files, widths, options.get("--screenshot"))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    json.dump(result, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
