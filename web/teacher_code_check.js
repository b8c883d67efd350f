// Whether the text typed in the teacher panel is the teacher's code: the program's own check
// (teacher_code_check.cpp), against the hash it holds. Before the program has read its
// settings, nothing matches.
teacherPanel.codeMatches = (text) => {
  if (!runtimeInitialized) return false;
  // Cut to the room the program gives it, which is more than any code: a long text cannot match.
  const bytes = Array.from(text.slice(0, _webTypedCodeRoom()), (character) => (character <= '~' ? character.charCodeAt(0) : 63));
  HEAPU8.set(bytes.concat(0), _webTypedCode());
  return _webTypedCodeMatches() !== 0;
};
