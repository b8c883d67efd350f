// Whether the text typed in the teacher panel is the teacher's code: the program's own check
// (teacher_code_check.cpp), against the hash it holds. The check may wait for the browser's
// crypto, so the answer is a promise (program_calls.js). Before the program has read its
// settings, nothing matches.
const panelCodeChecks = [];  // { typed: the text in the program's memory, resolve }

teacherPanel.codeMatches = (text) => new Promise((resolve) => {
  if (!runtimeInitialized) {
    resolve(false);
    return;
  }
  panelCodeChecks.push({ typed: allocateUTF8(text), resolve });
  programCalls.ask('webCheckPanelCodes');
});
