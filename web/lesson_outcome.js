// @ts-check
// Each lesson's outcome as the program hands it over, in parts (web/page_boundary.h), sent on
// as one 'schroefmaat-lesson-outcome' event (scorm_runtime.js reports it).
schroefmaat.lessonOutcome = {
  /** @type {{ lesson: number, score: number, scoreText: string, masteryScore: number, interactions: LessonInteraction[] } | null} */
  parts: null,

  /** @param {number} lesson @param {number} score @param {string} scoreText @param {number} masteryScore */
  begin(lesson, score, scoreText, masteryScore) {
    this.parts = { lesson, score, scoreText, masteryScore, interactions: [] };
  },

  /** @param {string} id @param {string} studentResponse @param {string} correctResponse @param {boolean} correct */
  interaction(id, studentResponse, correctResponse, correct) {
    this.parts?.interactions.push({ id, studentResponse, correctResponse, correct });
  },

  end() {
    dispatchEvent(new CustomEvent('schroefmaat-lesson-outcome', { detail: this.parts }));
  },
};
