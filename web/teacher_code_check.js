// Whether the text typed in the teacher panel is the teacher's code: the program's own check
// (teacher_code_check.cpp), against the hash it holds. Before the program has read its
// settings, nothing matches.
teacherPanel.codeMatches = (text) => {
  if (!runtimeInitialized) return false;
  const typed = allocateUTF8(text);
  const right = Boolean(_webTeacherCodeMatches(typed));
  _free(typed);
  return right;
};
