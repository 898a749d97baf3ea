"use strict";
// The answering view of one picture question: the boxes and lines over the
// picture at the view's geometry (canvas pixels scaled with the page width),
// the word list, the progress bar, Reset, and when the page runs inside a
// learning platform, the score sent through the SCORM 1.2 API.
(function () {
  var q = JSON.parse(document.getElementById("data").textContent);
  var texts = q.texts;
  // A translated text with %1, %2 ... filled in, in one pass.
  function say(text) {
    var args = arguments;
    return text.replace(/%(\d)/g, function (m, n) { return n < args.length ? String(args[n]) : m; });
  }
  var stage = document.getElementById("stage");
  var list = document.getElementById("list");
  var progress = document.getElementById("progress");
  var fill = progress.querySelector(".fill");
  var count = document.getElementById("count");
  var reset = document.getElementById("reset");
  var picture = document.getElementById("picture");
  var cw = Math.max(q.canvas.w, 1), ch = Math.max(q.canvas.h, 1);
  var SVG = "http://www.w3.org/2000/svg";
  var boxes = [];
  var answerable = 0;
  var openBox = -1;
  var active = -1;

  // A text in the page's language with %1 and %2 put in, in one pass.
  function say(text) {
    var args = arguments;
    return text.replace(/%([12])/g, function (m, n) { return String(args[+n]); });
  }

  function pctX(v) { return (v / cw * 100) + "%"; }
  function pctY(v) { return (v / ch * 100) + "%"; }

  document.title = q.title;
  document.getElementById("instructions").textContent = q.instructions;
  stage.style.aspectRatio = cw + " / " + ch;
  // Small questions grow with the page up to twice their size.
  stage.style.maxWidth = (cw * 2) + "px";
  if (picture) {
    picture.style.left = pctX(q.margins.l);
    picture.style.top = pctY(q.margins.t);
    picture.style.width = ((cw - q.margins.l - q.margins.r) / cw * 100) + "%";
    picture.style.height = ((ch - q.margins.t - q.margins.b) / ch * 100) + "%";
  }

  // Lines in canvas pixels, stretched with the stage; their width stays 2 px.
  var svg = document.createElementNS(SVG, "svg");
  svg.setAttribute("class", "lines");
  svg.setAttribute("viewBox", "0 0 " + cw + " " + ch);
  svg.setAttribute("preserveAspectRatio", "none");
  svg.setAttribute("aria-hidden", "true");
  stage.appendChild(svg);

  var font = q.font;
  var labels = picture ? q.labels : [];
  labels.forEach(function (label, i) {
    var b = label.box;
    var line = document.createElementNS(SVG, "line");
    line.setAttribute("x1", Math.trunc((b[0] + b[2]) / 2));
    line.setAttribute("y1", Math.trunc((b[1] + b[3]) / 2));
    line.setAttribute("x2", label.target[0]);
    line.setAttribute("y2", label.target[1]);
    line.setAttribute("stroke", q.lineColour);
    line.setAttribute("stroke-width", "2");
    svg.appendChild(line);

    var box = document.createElement("div");
    box.className = "box";
    box.setAttribute("role", "button");
    box.tabIndex = 0;
    box.style.left = pctX(b[0]);
    box.style.top = pctY(b[1]);
    box.style.width = ((b[2] - b[0]) / cw * 100) + "%";
    box.style.minHeight = ((b[3] - b[1]) / cw * 100) + "cqw";
    box.style.background = q.fillColour;
    box.style.color = font.colour;
    box.style.fontFamily = font.family;
    // The label font at the view's scale: its pixel size times width / canvas width.
    box.style.fontSize = (font.px * 100 / cw) + "cqw";
    box.style.lineHeight = String(font.lineHeight);
    box.style.fontWeight = font.bold ? "bold" : "normal";
    box.style.fontStyle = font.italic ? "italic" : "normal";
    box.style.textDecoration = [font.underline ? "underline" : "", font.strike ? "line-through" : ""].join(" ").trim() || "none";
    var word = document.createElement("span");
    word.className = "word";
    word.textContent = label.text;
    box.appendChild(word);
    box.addEventListener("keydown", function (e) {
      if (e.key === "Enter" || e.key === " " || e.key === "Spacebar") { e.preventDefault(); openList(i); }
    });
    stage.appendChild(box);
    boxes.push({ el: box, text: label.text, answered: false });
  });

  // A press belongs to the first box in label order under it, as in the
  // viewer, although later boxes are drawn over earlier ones. Beside the
  // boxes, every box answers presses in an area of at least 44 x 44 CSS
  // pixels centred on it, so that the small boxes of a question shown at a
  // phone's width are still targets a finger can hit; where two such areas
  // meet, the box nearer to the press has it. The boxes themselves stay
  // where they are drawn, on their lines.
  var TARGET = 44;
  function boxAt(x, y) {
    var k, r;
    for (k = 0; k < boxes.length; k++) {
      r = boxes[k].el.getBoundingClientRect();
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return k;
    }
    var best = -1, bestDistance = Infinity;
    for (k = 0; k < boxes.length; k++) {
      r = boxes[k].el.getBoundingClientRect();
      var cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
      var hw = Math.max(r.width, TARGET) / 2, hh = Math.max(r.height, TARGET) / 2;
      if (x < cx - hw || x >= cx + hw || y < cy - hh || y >= cy + hh) continue;
      var dx = Math.max(r.left - x, 0, x - r.right), dy = Math.max(r.top - y, 0, y - r.bottom);
      var distance = dx * dx + dy * dy;
      if (distance < bestDistance) { best = k; bestDistance = distance; }
    }
    return best;
  }
  function press(e) {
    var k = boxAt(e.clientX, e.clientY);
    if (k < 0) return;
    e.preventDefault();
    e.stopPropagation();
    openList(k);
  }
  stage.addEventListener("click", press);
  stage.addEventListener("contextmenu", press);

  // The word list: every label text in label order, duplicates kept; a label
  // without text has no entry and its box can never be answered.
  var options = [];
  labels.forEach(function (label, i) {
    if (!label.text) return;
    answerable++;
    var li = document.createElement("li");
    li.setAttribute("role", "option");
    li.id = "word-" + i;
    li.textContent = label.text;
    li.style.fontFamily = font.family;
    li.addEventListener("mousedown", function (e) { e.preventDefault(); });
    li.addEventListener("click", function (e) { e.stopPropagation(); choose(i); });
    li.addEventListener("mousemove", function () { setActive(options.indexOf(li)); });
    list.appendChild(li);
    options.push(li);
  });
  options.forEach(function (li, n) { li.dataset.tag = li.id.slice(5); li.dataset.n = n; });

  var words = [];
  labels.forEach(function (label) { words.push(label.text + "; "); });
  document.querySelector("#words p").textContent = words.join("");

  function answeredCount() {
    var n = 0;
    boxes.forEach(function (b) { if (b.answered) n++; });
    return n;
  }

  function describe(i) {
    var b = boxes[i];
    var name = say(texts.box, i + 1, boxes.length);
    b.el.setAttribute("aria-label", b.answered ? say(texts.answered, name, b.text) : say(texts.empty, name));
    b.el.classList.toggle("answered", b.answered);
  }

  function update() {
    var n = answeredCount();
    progress.setAttribute("aria-valuenow", String(n));
    progress.setAttribute("aria-valuemax", String(boxes.length));
    progress.setAttribute("aria-valuetext", say(texts.progress, n, boxes.length));
    fill.style.width = (boxes.length ? n / boxes.length * 100 : 0) + "%";
    count.textContent = n + " / " + boxes.length;
    reset.disabled = n === 0;
    boxes.forEach(function (b, i) { describe(i); });
  }

  function setActive(n) {
    if (!options.length) return;
    active = (n + options.length) % options.length;
    options.forEach(function (li, k) {
      li.classList.toggle("active", k === active);
      li.setAttribute("aria-selected", k === active ? "true" : "false");
    });
    list.setAttribute("aria-activedescendant", options[active].id);
    options[active].scrollIntoView({ block: "nearest" });
  }

  function openList(i) {
    if (!options.length) return;
    closeList(false);
    openBox = i;
    var box = boxes[i].el;
    box.classList.add("open");
    box.setAttribute("aria-expanded", "true");
    // Words already placed are ticked: one entry of a word for each box of
    // that word answered, the first ones in the list.
    var placed = {};
    boxes.forEach(function (b) { if (b.answered) placed[b.text] = (placed[b.text] || 0) + 1; });
    options.forEach(function (li) {
      var text = boxes[+li.dataset.tag].text;
      var ticked = placed[text] > 0;
      if (ticked) placed[text]--;
      li.setAttribute("aria-checked", ticked ? "true" : "false");
    });
    list.setAttribute("aria-label", say(texts.wordsFor, i + 1));
    list.hidden = false;
    list.tabIndex = -1;
    var r = box.getBoundingClientRect();
    var host = list.offsetParent ? list.offsetParent.getBoundingClientRect() : { left: 0, top: 0 };
    var w = list.offsetWidth, h = list.offsetHeight;
    var vw = document.documentElement.clientWidth, vh = window.innerHeight;
    var left = Math.min(Math.max(r.left, 4), Math.max(4, vw - w - 4));
    var top = r.bottom + 2;
    if (top + h > vh && r.top - h - 2 >= 0) top = r.top - h - 2;
    list.style.left = (left - host.left) + "px";
    list.style.top = (top - host.top) + "px";
    setActive(0);
    list.focus({ preventScroll: true });
  }

  function closeList(refocus) {
    if (openBox < 0) return;
    // Hiding the focused list moves the focus, which calls this again: the
    // list counts as closed before that happens.
    var was = openBox;
    openBox = -1;
    var box = boxes[was].el;
    box.classList.remove("open");
    box.removeAttribute("aria-expanded");
    if (refocus) box.focus();
    list.hidden = true;
    list.removeAttribute("aria-activedescendant");
  }

  // A word fills a box when its text is the box's text (of two labels with
  // the same word, either entry fills either box); any other word changes
  // nothing.
  function choose(tag) {
    var i = openBox;
    closeList(true);
    if (i < 0 || !boxes[tag] || boxes[tag].text !== boxes[i].text || boxes[i].answered) return;
    boxes[i].answered = true;
    update();
    lms.answered(i);
  }

  list.addEventListener("keydown", function (e) {
    if (e.key === "ArrowDown" || e.key === "Down") { e.preventDefault(); setActive(active + 1); }
    else if (e.key === "ArrowUp" || e.key === "Up") { e.preventDefault(); setActive(active - 1); }
    else if (e.key === "Home") { e.preventDefault(); setActive(0); }
    else if (e.key === "End") { e.preventDefault(); setActive(options.length - 1); }
    else if (e.key === "Enter" || e.key === " ") { e.preventDefault(); if (active >= 0) choose(+options[active].dataset.tag); }
    else if (e.key === "Escape" || e.key === "Esc") { e.preventDefault(); closeList(true); }
    else if (e.key === "Tab") { closeList(false); }
  });
  list.addEventListener("focusout", function (e) {
    if (!list.contains(e.relatedTarget)) closeList(false);
  });
  document.addEventListener("click", function () { closeList(false); });
  window.addEventListener("resize", function () { closeList(false); });

  reset.addEventListener("click", function () {
    closeList(false);
    var emptied = [];
    boxes.forEach(function (b, i) { if (b.answered) emptied.push(i); b.answered = false; });
    update();
    lms.reset(emptied);
  });

  // ---- SCORM 1.2: the platform's API object, looked for in the frames above
  // this page and in the window that opened it. What the platform holds
  // follows what the pupil sees: the score and status after every change,
  // one interaction per box filled (and one with no response for each box
  // that Reset empties), the boxes filled kept in suspend_data so that a
  // pupil who comes back finds them filled, and the session's time and
  // exit when the page is left.
  var lms = (function () {
    var none = { answered: function () {}, reset: function () {} };
    if (!q.scorm) return none;
    function find(win) {
      for (var hops = 0; win && hops < 12; hops++) {
        try { if (win.API && typeof win.API.LMSInitialize === "function") return win.API; } catch (e) { /* another origin */ }
        var up;
        try { up = win.parent; } catch (e) { up = null; }
        if (!up || up === win) break;
        win = up;
      }
      return null;
    }
    var api = find(window);
    if (!api) { try { if (window.opener) api = find(window.opener); } catch (e) { api = null; } }
    if (!api) return none;
    if (String(api.LMSInitialize("")) !== "true") return none;
    var started = Date.now();
    var interactions = 0;
    var finished = false;
    function pad(n, width) { n = String(n); while (n.length < (width || 2)) n = "0" + n; return n; }
    function set(name, value) { api.LMSSetValue(name, String(value)); }
    function get(name) { return String(api.LMSGetValue(name)); }
    function complete() { return answeredCount() === boxes.length; }
    function score() {
      var n = answeredCount();
      set("cmi.core.score.raw", boxes.length ? Math.round(n * 100 / boxes.length) : 100);
      set("cmi.core.lesson_status", complete() ? "completed" : "incomplete");
      var filled = [];
      boxes.forEach(function (b, i) { if (b.answered) filled.push(i + 1); });
      set("cmi.suspend_data", filled.join(","));
    }
    function interaction(i, response) {
      var n = "cmi.interactions." + (interactions++) + ".";
      var t = new Date();
      set(n + "id", "box" + (i + 1));
      set(n + "type", "fill-in");
      set(n + "time", pad(t.getHours()) + ":" + pad(t.getMinutes()) + ":" + pad(t.getSeconds()));
      set(n + "correct_responses.0.pattern", boxes[i].text.slice(0, 255));
      set(n + "student_response", response.slice(0, 255));
      set(n + "result", response ? "correct" : "neutral");
    }
    // A pupil coming back finds the boxes filled that were filled when the
    // page was left.
    if (get("cmi.core.entry") === "resume") {
      get("cmi.suspend_data").split(",").forEach(function (v) {
        var b = boxes[parseInt(v, 10) - 1];
        if (b && b.text) b.answered = true;
      });
      interactions = Math.max(parseInt(get("cmi.interactions._count"), 10) || 0, 0);
      update();
    }
    set("cmi.core.score.min", 0);
    set("cmi.core.score.max", 100);
    score();
    api.LMSCommit("");
    // SCORM 1.2 time spans: hours (at least two digits), minutes, seconds
    // with hundredths.
    function span(ms) {
      var cs = Math.floor(ms / 10);
      var h = Math.floor(cs / 360000), m = Math.floor(cs / 6000) % 60, sec = Math.floor(cs / 100) % 60;
      return pad(Math.min(h, 9999)) + ":" + pad(m) + ":" + pad(sec) + "." + pad(cs % 100);
    }
    function finish() {
      if (finished) return;
      finished = true;
      set("cmi.core.session_time", span(Date.now() - started));
      // An unfinished question is suspended, so that the platform resumes it.
      set("cmi.core.exit", complete() ? "" : "suspend");
      api.LMSCommit("");
      api.LMSFinish("");
    }
    window.addEventListener("pagehide", finish);
    window.addEventListener("beforeunload", finish);
    return {
      answered: function (i) {
        interaction(i, boxes[i].text);
        score();
        api.LMSCommit("");
      },
      reset: function (emptied) {
        emptied.forEach(function (i) { interaction(i, ""); });
        score();
        api.LMSCommit("");
      }
    };
  })();

  // The instructions stand in the band above the picture, as in the viewer,
  // while they fit there; on a narrow page they go above the question
  // instead of being covered by the picture.
  var instructions = document.getElementById("instructions");
  function placeInstructions() {
    if (!instructions.textContent) { instructions.hidden = true; return; }
    stage.insertBefore(instructions, stage.firstChild);
    var band = stage.clientWidth * Math.max(q.margins.t, 0) / cw;
    if (picture && instructions.offsetHeight > band) stage.parentNode.insertBefore(instructions, stage);
  }
  placeInstructions();
  if (window.ResizeObserver) new ResizeObserver(placeInstructions).observe(stage);
  window.addEventListener("beforeprint", placeInstructions);

  update();
})();
