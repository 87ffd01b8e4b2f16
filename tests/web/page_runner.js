// SPDX-License-Identifier: MIT
// The user of tests/web/page_driver.py, run in the calculator's page through
// the browser's automation (Selenium's asynchronous script: the last argument
// is the callback): it presses a run of sequences as a user does and reads
// what the page shows, all in one call. A key is a click on the key's button;
// a text is the display selected whole and the text typed over it by the
// browser's own editing (insertText: beforeinput and input, as a paste
// makes them; an empty text deletes the selection); each box is read (its
// kind, title and text) and closed by a click on its OK, and the next step
// waits for the dialog's close event, after which the calculator has heard
// of it. Nothing here calls the program: the page's own handlers do.
//
// arguments: sequences (each a list of {key: caption} or {text: string}),
// trace (a display line after every step) and the nag's text. The first
// sequence runs on the calculator as the page started it; before each later
// one the calculator is brought back to that state by the user's own way: AC,
// and if the sequence nagged, divisions by zero until ＝ gives up and clears
// everything, its count of nags too.
// Answer: {answers: [[line, ...], ...]}, with {error, clearing} where it had
// to stop (a key not there, a box that stayed open, a calculator not
// cleared): the last answer is then the sequence it stopped in, unless it
// stopped while clearing the calculator after it.
/* exported PressSequences */
async function PressSequences(sequences, trace, nag) {
  "use strict";
  var form = document.querySelector("#dentaku .client");
  var display = form && form.querySelector("input");
  var keys = {};
  (form ? form.querySelectorAll("button") : [])
      .forEach(function(button) { keys[button.textContent] = button; });

  function OpenBox() {
    var box = document.querySelector("dialog.box");
    return box && box.open ? box : null;
  }

  // Every open box read and closed by its OK, in order (closing one may open
  // the next); each as the driver writes it, its title when not the page's.
  async function CloseBoxes(lines) {
    for (var box; (box = OpenBox());) {
      var title = box.querySelector("#box-title").textContent;
      var text = box.querySelector("#box-text").textContent;
      lines.push((box.classList.contains("error") ? "error: " : "message: ") + text);
      if (title != document.title)
        lines.push("box title: " + title);
      var ok = box.querySelector(".buttons button");
      if (!ok || ok.textContent != "OK")
        throw new Error("the box has no OK: " + text);
      var closed =
          new Promise(function(resolve) { box.addEventListener("close", resolve, {once : true}); });
      ok.click();
      if (box.open)
        throw new Error("the box stayed open after OK: " + text);
      await closed;
    }
  }

  function Click(caption) {
    var key = keys[caption];
    if (!key)
      throw new Error("no key " + caption);
    key.click();
  }

  function Edit(text) {
    display.focus();
    display.select();
    if (!document.execCommand(text ? "insertText" : "delete", false, text))
      throw new Error("the display took no edit");
  }

  // AC clears all but the nags counted, and a nag always leaves its text on
  // the display: after a sequence that never showed it, AC alone brings the
  // calculator back as new. Else giving up clears everything, but on an
  // operator key that key's operation is left pending: the ladder gives up
  // on ＝ alone. After AC, ＝ gives up at once if five nags are counted, else
  // does nothing; 6 ÷ 0 ＝ is refused, and each ＝ after it demands AC, then
  // nags, then gives up.
  var clearing = [ "AC", "＝", "6", "÷", "0", "＝" ];
  async function Fresh(nagged) {
    if (!nagged) {
      Click("AC");
      if (OpenBox() || display.value != "0")
        throw new Error("AC did not clear the display: " + display.value);
      return;
    }
    var before = null;
    for (var i = 0; i < 20; ++i) {
      var caption = clearing[Math.min(i, clearing.length - 1)];
      Click(caption);
      if (OpenBox()) {
        var lines = [];
        await CloseBoxes(lines);
        if (caption != "＝" || lines.length != 1 || !lines[0].startsWith("message: ") ||
            display.value != "0" || (i > clearing.length && before != nag))
          throw new Error("the clearing ladder ended on " + caption + " in " + lines +
                          ", display " + display.value + " after " + before);
        return;
      }
      before = display.value;
    }
    throw new Error("the clearing ladder never gave up");
  }

  async function Run() {
    var answers = [], clearing = false;
    try {
      if (!display)
        throw new Error("no display");
      var nagged = false;
      for (var s = 0; s < sequences.length; ++s) {
        clearing = s > 0;
        if (clearing)
          await Fresh(nagged);
        clearing = false;
        nagged = false;
        var lines = [];
        answers.push(lines);
        var steps = sequences[s];
        for (var i = 0; i < steps.length; ++i) {
          if ("text" in steps[i])
            Edit(steps[i].text);
          else
            Click(steps[i].key);
          await CloseBoxes(lines);
          nagged = nagged || display.value == nag;
          if (trace)
            lines.push("display: " + display.value);
        }
        if (!trace)
          lines.push("display: " + display.value);
      }
    } catch (e) {
      return {error : String(e && e.message || e), clearing : clearing, answers : answers};
    }
    return {answers : answers};
  }
  return Run();
}
/* global arguments */
PressSequences(arguments[0], arguments[1], arguments[2]).then(arguments[arguments.length - 1]);
