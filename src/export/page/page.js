"use strict";
// The answering view of picture questions: the boxes and lines over the
// picture at the view's geometry (canvas pixels scaled with the page width),
// the word list, the progress bar and Reset. A lesson shows its questions one
// at a time with Previous, Next and an overview of which are done, keeps each
// question's answers while the pupil moves between them, and shows the
// lesson's progress. When the page runs inside a learning platform, the
// score goes to it through the SCORM 1.2 API.
(function () {
  var data = JSON.parse(document.getElementById("data").textContent);
  var texts = data.texts;
  var questions = data.questions;
  var lesson = data.lesson; // null for a page of one question

  // A text in the page's language with %1, %2 ... filled in, in one pass.
  function say(text) {
    var args = arguments;
    return text.replace(/%(\d)/g, function (m, n) { return +n < args.length ? String(args[+n]) : m; });
  }

  var main = document.getElementById("question");
  var stage = document.getElementById("stage");
  var list = document.getElementById("list");
  var progress = document.getElementById("progress");
  var fill = progress.querySelector(".fill");
  var count = document.getElementById("count");
  var reset = document.getElementById("reset");
  var instructions = document.getElementById("instructions");
  var wordsText = document.querySelector("#words p");
  var SVG = "http://www.w3.org/2000/svg";
  var TARGET = 44;

  // The pictures wait in a hidden holder; the one of the question shown is
  // moved onto the stage.
  var pictures = questions.map(function (x, k) { return document.getElementById("picture-" + k); });
  // Which boxes of each question are filled: kept while the pupil moves
  // between the questions of a lesson.
  var filled = questions.map(function (q) { return q.labels.map(function () { return false; }); });
  var current = -1;  // the question shown
  var q = null;      // its data
  var cw = 1, ch = 1;
  var picture = null;
  var boxes = [];    // {el, text, answered}: the shown question's boxes
  var options = [];  // the word list's entries
  var openBox = -1;
  var active = -1;

  // A label without text has no entry in the word list: its box can never
  // be filled and does not count.
  function answerable(k) {
    var n = 0;
    questions[k].labels.forEach(function (l) { if (l.text) n++; });
    return questions[k].pictured ? n : 0;
  }
  function filledCount(k) {
    var n = 0;
    questions[k].labels.forEach(function (l, i) { if (l.text && filled[k][i]) n++; });
    return questions[k].pictured ? n : 0;
  }
  function lessonTotals() {
    var t = { filled: 0, answerable: 0 };
    questions.forEach(function (x, k) { t.filled += filledCount(k); t.answerable += answerable(k); });
    return t;
  }

  function pctX(v) { return (v / cw * 100) + "%"; }
  function pctY(v) { return (v / ch * 100) + "%"; }

  // ---- one question in the view

  function takeDown() {
    closeList(false);
    main.insertBefore(instructions, stage);
    while (stage.firstChild) stage.removeChild(stage.firstChild);
    while (list.firstChild) list.removeChild(list.firstChild);
    boxes = [];
    options = [];
  }

  function show(k) {
    takeDown();
    current = k;
    q = questions[k];
    cw = Math.max(q.canvas.w, 1);
    ch = Math.max(q.canvas.h, 1);
    main.lang = q.lang;
    main.dir = q.dir;
    instructions.textContent = q.instructions;
    stage.style.aspectRatio = cw + " / " + ch;
    // Small questions grow with the page up to twice their size.
    stage.style.maxWidth = (cw * 2) + "px";
    picture = pictures[k];
    if (picture) {
      picture.style.left = pctX(q.margins.l);
      picture.style.top = pctY(q.margins.t);
      picture.style.width = ((cw - q.margins.l - q.margins.r) / cw * 100) + "%";
      picture.style.height = ((ch - q.margins.t - q.margins.b) / ch * 100) + "%";
      stage.appendChild(picture);
    }

    // Lines in canvas pixels, stretched with the stage; their width stays 2 px.
    var svg = document.createElementNS(SVG, "svg");
    svg.setAttribute("class", "lines");
    svg.setAttribute("viewBox", "0 0 " + cw + " " + ch);
    svg.setAttribute("preserveAspectRatio", "none");
    svg.setAttribute("aria-hidden", "true");
    stage.appendChild(svg);

    var font = q.font;
    var labels = q.pictured ? q.labels : [];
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
      boxes.push({ el: box, text: label.text, answered: filled[k][i] });
    });

    // The word list: every label text in label order, duplicates kept.
    labels.forEach(function (label, i) {
      if (!label.text) return;
      var li = document.createElement("li");
      li.setAttribute("role", "option");
      li.id = "word-" + i;
      li.textContent = label.text;
      li.style.fontFamily = font.family;
      li.dataset.tag = String(i);
      li.addEventListener("mousedown", function (e) { e.preventDefault(); });
      li.addEventListener("click", function (e) { e.stopPropagation(); choose(i); });
      li.addEventListener("mousemove", function () { setActive(options.indexOf(li)); });
      list.appendChild(li);
      options.push(li);
    });

    var words = [];
    q.labels.forEach(function (label) { words.push(label.text + "; "); });
    wordsText.textContent = words.join("");

    placeInstructions();
    // Another question's bar is not animated from the last one's.
    fill.style.transition = "none";
    update();
    void fill.offsetWidth;
    fill.style.transition = "";
  }

  // A press belongs to the first box in label order under it, as in the
  // viewer, although later boxes are drawn over earlier ones. Beside the
  // boxes, every box answers presses in an area of at least 44 x 44 CSS
  // pixels centred on it, so that the small boxes of a question shown at a
  // phone's width are still targets a finger can hit; where two such areas
  // meet, the box nearer to the press has it. The boxes themselves stay
  // where they are drawn, on their lines.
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

  function describe(i) {
    var b = boxes[i];
    var name = say(texts.box, i + 1, boxes.length);
    b.el.setAttribute("aria-label", b.answered ? say(texts.answered, name, b.text) : say(texts.empty, name));
    b.el.classList.toggle("answered", b.answered);
  }

  function update() {
    var n = filledCount(current), max = answerable(current);
    progress.setAttribute("aria-valuenow", String(n));
    progress.setAttribute("aria-valuemax", String(max));
    progress.setAttribute("aria-valuetext", say(texts.progress, n, max));
    fill.style.width = (max ? n / max * 100 : 0) + "%";
    count.textContent = n + " / " + max;
    var any = false;
    boxes.forEach(function (b, i) { if (b.answered) any = true; describe(i); });
    reset.disabled = !any;
    if (lesson) updateLesson();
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
    list.hidden = true;
    list.removeAttribute("aria-activedescendant");
    if (!boxes[was]) return;
    var box = boxes[was].el;
    box.classList.remove("open");
    box.removeAttribute("aria-expanded");
    if (refocus) box.focus();
  }

  // A word fills a box when its text is the box's text (of two labels with
  // the same word, either entry fills either box); any other word changes
  // nothing.
  function choose(tag) {
    var i = openBox;
    closeList(true);
    if (i < 0 || !boxes[tag] || boxes[tag].text !== boxes[i].text || boxes[i].answered) return;
    boxes[i].answered = true;
    filled[current][i] = true;
    update();
    lms.answered(current, i);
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

  // Reset empties the question shown.
  reset.addEventListener("click", function () {
    closeList(false);
    var emptied = [];
    boxes.forEach(function (b, i) { if (b.answered) emptied.push(i); b.answered = false; filled[current][i] = false; });
    update();
    lms.reset(current, emptied);
  });

  // The instructions stand in the band above the picture, as in the viewer,
  // while they fit there; on a narrow page they go above the question
  // instead of being covered by the picture.
  function placeInstructions() {
    instructions.hidden = !instructions.textContent;
    if (instructions.hidden) return;
    stage.insertBefore(instructions, stage.firstChild);
    var band = stage.clientWidth * Math.max(q.margins.t, 0) / cw;
    if (picture && instructions.offsetHeight > band) main.insertBefore(instructions, stage);
  }
  if (window.ResizeObserver) new ResizeObserver(function () { if (q) placeInstructions(); }).observe(stage);
  window.addEventListener("beforeprint", function () { if (q) placeInstructions(); });

  // ---- the lesson: Previous, Next, the overview and the lesson's progress

  var nav = document.getElementById("lesson");
  var previous = document.getElementById("previous");
  var next = document.getElementById("next");
  var position = document.getElementById("position");
  var lessonBar = document.getElementById("lesson-progress");
  var lessonFill = lessonBar.querySelector(".fill");
  var lessonCount = document.getElementById("lesson-count");
  var overview = document.getElementById("overview");
  var steps = [];

  function updateLesson() {
    var t = lessonTotals();
    lessonBar.setAttribute("aria-valuenow", String(t.filled));
    lessonBar.setAttribute("aria-valuemax", String(t.answerable));
    lessonBar.setAttribute("aria-valuetext", say(texts.progress, t.filled, t.answerable));
    lessonFill.style.width = (t.answerable ? t.filled / t.answerable * 100 : 0) + "%";
    lessonCount.textContent = t.filled + " / " + t.answerable;
    position.textContent = say(texts.position, current + 1, questions.length);
    previous.disabled = current === 0;
    next.disabled = current === questions.length - 1;
    steps.forEach(function (button, k) {
      var n = filledCount(k), max = answerable(k);
      var state = n === max ? "done" : n > 0 ? "partly" : "";
      button.className = state;
      var what = n === max ? texts.questionDone : say(texts.questionPart, n, max);
      button.setAttribute("aria-label", say(texts.questionState, k + 1, questions[k].title, what));
      if (k === current) button.setAttribute("aria-current", "step");
      else button.removeAttribute("aria-current");
    });
  }

  function go(k) {
    if (k < 0 || k >= questions.length || k === current) return;
    show(k);
    lms.moved(k);
  }

  if (lesson) {
    nav.hidden = false;
    document.getElementById("lesson-title").textContent = lesson.title;
    questions.forEach(function (x, k) {
      var li = document.createElement("li");
      var button = document.createElement("button");
      button.type = "button";
      button.textContent = String(k + 1);
      button.title = x.title;
      button.addEventListener("click", function () { go(k); });
      li.appendChild(button);
      overview.appendChild(li);
      steps.push(button);
    });
    previous.addEventListener("click", function () { go(current - 1); });
    next.addEventListener("click", function () { go(current + 1); });
  }
  document.title = lesson ? lesson.title : questions[0].title;

  // ---- SCORM 1.2: the platform's API object, looked for in the frames above
  // this page and in the window that opened it. What the platform holds
  // follows what the pupil sees: the score and status after every change,
  // one interaction per box filled (and one with no response for each box
  // that Reset empties), the boxes filled kept in suspend_data (and the
  // question shown in lesson_location) so that a pupil who comes back finds
  // them as they were, and the session's time and exit when the page is left.
  var lms = (function () {
    var none = { answered: function () {}, reset: function () {}, moved: function () {}, resumed: function () { return 0; } };
    if (!data.scorm) return none;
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
    var resumeAt = 0;
    function pad(n, width) { n = String(n); while (n.length < (width || 2)) n = "0" + n; return n; }
    function set(name, value) { api.LMSSetValue(name, String(value)); }
    function get(name) { return String(api.LMSGetValue(name)); }
    function complete() { var t = lessonTotals(); return t.filled === t.answerable; }

    // The boxes filled: "1,3" for a page of one question; for a lesson, one
    // group of hexadecimal digits per question, joined by dots, each digit
    // four boxes (bit 1 the first of them), so that a lesson of many boxes
    // stays well inside SCORM 1.2's 4096 characters.
    function kept() {
      if (!lesson) {
        var list = [];
        filled[0].forEach(function (f, i) { if (f) list.push(i + 1); });
        return list.join(",");
      }
      return filled.map(function (boxes) {
        var digits = "";
        for (var i = 0; i < boxes.length; i += 4) {
          var v = 0;
          for (var b = 0; b < 4; b++) if (boxes[i + b]) v |= 1 << b;
          digits += v.toString(16);
        }
        return digits.replace(/0+$/, "");
      }).join(".");
    }
    function restore(text) {
      if (!lesson) {
        text.split(",").forEach(function (v) {
          var i = parseInt(v, 10) - 1;
          if (questions[0].labels[i] && questions[0].labels[i].text) filled[0][i] = true;
        });
        return;
      }
      text.split(".").forEach(function (digits, k) {
        if (!questions[k]) return;
        for (var d = 0; d < digits.length; d++) {
          var v = parseInt(digits.charAt(d), 16) || 0;
          for (var b = 0; b < 4; b++) {
            var i = d * 4 + b;
            if (v & (1 << b) && questions[k].labels[i] && questions[k].labels[i].text) filled[k][i] = true;
          }
        }
      });
    }
    function score() {
      var t = lessonTotals();
      set("cmi.core.score.raw", t.answerable ? Math.round(t.filled * 100 / t.answerable) : 100);
      set("cmi.core.lesson_status", complete() ? "completed" : "incomplete");
      set("cmi.suspend_data", kept());
    }
    function interaction(k, i, response) {
      var n = "cmi.interactions." + (interactions++) + ".";
      var t = new Date();
      set(n + "id", lesson ? "question" + (k + 1) + "_box" + (i + 1) : "box" + (i + 1));
      set(n + "type", "fill-in");
      set(n + "time", pad(t.getHours()) + ":" + pad(t.getMinutes()) + ":" + pad(t.getSeconds()));
      set(n + "correct_responses.0.pattern", questions[k].labels[i].text.slice(0, 255));
      set(n + "student_response", response.slice(0, 255));
      set(n + "result", response ? "correct" : "neutral");
    }
    // A pupil coming back finds the boxes filled that were filled when the
    // page was left, at the question shown then.
    if (get("cmi.core.entry") === "resume") {
      restore(get("cmi.suspend_data"));
      if (lesson) {
        var at = parseInt(get("cmi.core.lesson_location"), 10) - 1;
        if (at >= 0 && at < questions.length) resumeAt = at;
      }
      interactions = Math.max(parseInt(get("cmi.interactions._count"), 10) || 0, 0);
    }
    set("cmi.core.score.min", 0);
    set("cmi.core.score.max", 100);
    score();
    if (lesson) set("cmi.core.lesson_location", resumeAt + 1);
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
      // An unfinished activity is suspended, so that the platform resumes it.
      set("cmi.core.exit", complete() ? "" : "suspend");
      api.LMSCommit("");
      api.LMSFinish("");
    }
    window.addEventListener("pagehide", finish);
    window.addEventListener("beforeunload", finish);
    return {
      answered: function (k, i) {
        interaction(k, i, questions[k].labels[i].text);
        score();
        api.LMSCommit("");
      },
      reset: function (k, emptied) {
        emptied.forEach(function (i) { interaction(k, i, ""); });
        score();
        api.LMSCommit("");
      },
      moved: function (k) {
        set("cmi.core.lesson_location", k + 1);
        api.LMSCommit("");
      },
      resumed: function () { return resumeAt; }
    };
  })();

  show(lms.resumed());
})();
