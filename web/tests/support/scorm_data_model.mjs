// What a SCORM content object may write, checked against the data model of its version
// itself (1.2, or 2004 4th edition), not against a stand-in LMS (they accept much that a
// strict platform refuses). Calls are { name, args, result } in the order made.

const decimal = /^-?(\d+(\.\d*)?|\.\d+)$/;
const identifier = /^[!-~]{1,255}$/;
const isDecimal = (value) => decimal.test(value);
const oneOf = (...words) => (value) => words.includes(value);
const upTo = (length) => (value) => value.length <= length;

// 1.2: scores out of 100 with at most two decimals, times as HHHH:MM:SS.SS.
const timespan = /^(\d{2,4}):([0-5]\d):([0-5]\d)(\.\d{1,2})?$/;
const time = /^([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(\.\d{1,2})?$/;
const isScore12 = (value) => value === '' || (isDecimal(value) && Number(value) >= 0 && Number(value) <= 100 && !/\.\d{3}/.test(value));
const interactionTypes12 = ['true-false', 'choice', 'fill-in', 'matching', 'performance', 'sequencing', 'likert', 'numeric'];

// 2004: reals (10,7) with digits on both sides of a point, durations as ISO 8601 with at
// most two decimals of seconds.
const real = (value) => /^-?\d{1,10}(\.\d{1,7})?$/.test(value);
const duration = /^P(?=\d|T\d)(\d+Y)?(\d+M)?(\d+D)?(T(?=\d)(\d+H)?(\d+M)?(\d+(\.\d{1,2})?S)?)?$/;
const longIdentifier = /^(?!urn:[^:]*:)[!-~]{1,4000}$/;
const interactionTypes2004 = [...interactionTypes12, 'long-fill-in', 'other'];
const numericRange = /^(-?\d+(\.\d+)?)?\[:\](-?\d+(\.\d+)?)?$/;

export const scormModels = {
  '1.2': {
    initialize: 'LMSInitialize', getValue: 'LMSGetValue', setValue: 'LMSSetValue', commit: 'LMSCommit', finish: 'LMSFinish',
    writable: [
      [/^cmi\.core\.lesson_status$/, oneOf('passed', 'completed', 'failed', 'incomplete', 'browsed')],
      [/^cmi\.core\.exit$/, oneOf('time-out', 'suspend', 'logout', '')],
      [/^cmi\.core\.score\.(raw|min|max)$/, isScore12],
      [/^cmi\.core\.session_time$/, (value) => timespan.test(value)],
      [/^cmi\.core\.lesson_location$/, upTo(255)],
      [/^cmi\.suspend_data$/, upTo(4096)],
      [/^cmi\.comments$/, upTo(4096)],
      [/^cmi\.interactions\.\d+\.id$/, (value) => identifier.test(value)],
      [/^cmi\.interactions\.\d+\.time$/, (value) => time.test(value)],
      [/^cmi\.interactions\.\d+\.type$/, oneOf(...interactionTypes12)],
      [/^cmi\.interactions\.\d+\.weighting$/, isDecimal],
      [/^cmi\.interactions\.\d+\.latency$/, (value) => timespan.test(value)],
      [/^cmi\.interactions\.\d+\.result$/, (value) => oneOf('correct', 'wrong', 'unanticipated', 'neutral')(value) || isDecimal(value)],
      [/^cmi\.interactions\.\d+\.student_response$/, upTo(255)],
      [/^cmi\.interactions\.\d+\.correct_responses\.\d+\.pattern$/, upTo(255)],
      [/^cmi\.interactions\.\d+\.objectives\.\d+\.id$/, (value) => identifier.test(value)],
    ],
    readable: /^cmi\.(core\.(student_id|student_name|lesson_location|credit|lesson_status|entry|score\.(raw|min|max)|total_time|lesson_mode)|suspend_data|launch_data|comments|comments_from_lms|student_data\.(mastery_score|max_time_allowed|time_limit_action)|student_preference\.\w+|interactions\._count|objectives\._count|core\._children)$/,
    response: 'student_response',
    numericAnswer: isDecimal,
    numericPattern: isDecimal,
  },
  '2004': {
    initialize: 'Initialize', getValue: 'GetValue', setValue: 'SetValue', commit: 'Commit', finish: 'Terminate',
    writable: [
      [/^cmi\.completion_status$/, oneOf('completed', 'incomplete', 'not attempted', 'unknown')],
      [/^cmi\.success_status$/, oneOf('passed', 'failed', 'unknown')],
      [/^cmi\.exit$/, oneOf('time-out', 'suspend', 'logout', 'normal', '')],
      [/^cmi\.score\.scaled$/, (value) => real(value) && Number(value) >= -1 && Number(value) <= 1],
      [/^cmi\.score\.(raw|min|max)$/, real],
      [/^cmi\.progress_measure$/, (value) => real(value) && Number(value) >= 0 && Number(value) <= 1],
      [/^cmi\.session_time$/, (value) => duration.test(value)],
      [/^cmi\.location$/, upTo(1000)],
      [/^cmi\.suspend_data$/, upTo(64000)],
      [/^cmi\.interactions\.\d+\.id$/, (value) => longIdentifier.test(value)],
      [/^cmi\.interactions\.\d+\.type$/, oneOf(...interactionTypes2004)],
      [/^cmi\.interactions\.\d+\.weighting$/, real],
      [/^cmi\.interactions\.\d+\.latency$/, (value) => duration.test(value)],
      [/^cmi\.interactions\.\d+\.result$/, (value) => oneOf('correct', 'incorrect', 'unanticipated', 'neutral')(value) || real(value)],
      [/^cmi\.interactions\.\d+\.learner_response$/, upTo(4000)],
      [/^cmi\.interactions\.\d+\.correct_responses\.\d+\.pattern$/, upTo(4000)],
      [/^cmi\.interactions\.\d+\.description$/, upTo(250)],
      [/^cmi\.interactions\.\d+\.objectives\.\d+\.id$/, (value) => longIdentifier.test(value)],
    ],
    readable: /^cmi\.(_version|learner_id|learner_name|launch_data|scaled_passing_score|entry|mode|credit|completion_status|success_status|completion_threshold|progress_measure|score\.(scaled|raw|min|max)|total_time|location|suspend_data|max_time_allowed|time_limit_action|learner_preference\.\w+|interactions\._count|objectives\._count)$/,
    response: 'learner_response',
    numericAnswer: real,
    // A numeric answer's right range, min[:]max, and only one of them.
    numericPattern: (value, index) => index === 0 && numericRange.test(value),
  },
};

// Problems found, as sentences; none when the calls keep to the model. Interactions are
// numbered on from the _count read at the start.
export function dataModelProblems(calls, version = '1.2') {
  const model = scormModels[version];
  const problems = [];
  const names = calls.map((call) => call.name);
  const once = (name) => names.filter((n) => n === name).length === 1;
  if (names[0] !== model.initialize || !once(model.initialize)) problems.push(`${model.initialize} is not the first call, once`);
  if (names.at(-1) !== model.finish || !once(model.finish)) problems.push(`${model.finish} is not the last call, once`);
  if (!names.includes(model.commit)) problems.push(`no ${model.commit}`);
  for (const { name, args } of calls)
    if ([model.initialize, model.commit, model.finish].includes(name) && (args.length !== 1 || args[0] !== ''))
      problems.push(`${name} takes one empty string, got ${JSON.stringify(args)}`);

  // Interactions: n and m may only be the next index; a numeric one's answers are numbers.
  const interactions = [];
  let first = 0;
  for (const { name, args, result } of calls) {
    if (name === model.getValue && !model.readable.test(args[0])) problems.push(`${args[0]} cannot be read`);
    if (name === model.getValue && args[0] === 'cmi.interactions._count') first = Number(result) || 0;
    if (name !== model.setValue) continue;
    const [element, value] = args;
    if (typeof value !== 'string') problems.push(`${element}: the value ${JSON.stringify(value)} is no string`);
    const rule = model.writable.find(([pattern]) => pattern.test(element));
    if (!rule) problems.push(`${element} cannot be written`);
    else if (!rule[1](String(value))) problems.push(`${element} = ${JSON.stringify(value)} is not of its type`);
    if (String(result) !== 'true') problems.push(`${element} = ${JSON.stringify(value)} was refused`);
    const part = /^cmi\.interactions\.(\d+)\.(.*)$/.exec(element);
    if (!part) continue;
    const n = Number(part[1]) - first;
    if (n < 0 || n > interactions.length) problems.push(`${element}: interaction ${part[1]} before ${first + interactions.length}`);
    interactions[n] ??= { patterns: 0 };
    const interaction = interactions[n];
    const field = part[2];
    const pattern = /^correct_responses\.(\d+)\.pattern$/.exec(field);
    if (pattern && Number(pattern[1]) !== interaction.patterns++) problems.push(`${element}: not the next correct response`);
    if (field === 'type') interaction.type = value;
    if (interaction.type === 'numeric' && field === model.response && !model.numericAnswer(value))
      problems.push(`${element} = ${JSON.stringify(value)}: a numeric interaction's answer is a number`);
    if (interaction.type === 'numeric' && pattern && !model.numericPattern(value, Number(pattern[1])))
      problems.push(`${element} = ${JSON.stringify(value)}: not a numeric interaction's right answer`);
    if (field !== 'id' && interaction.id === undefined) problems.push(`${element} before the interaction's id`);
    if (field === 'id') interaction.id = value;
  }
  // 2004's scaled score is the raw one within min and max.
  const values = lastValues(calls);
  if (version === '2004' && values['cmi.score.scaled'] !== undefined) {
    const [raw, min, max] = ['raw', 'min', 'max'].map((field) => Number(values[`cmi.score.${field}`]));
    if (!(Math.abs(Number(values['cmi.score.scaled']) - (raw - min) / (max - min)) < 1e-4))
      problems.push(`cmi.score.scaled ${values['cmi.score.scaled']} is not the raw score ${raw} within ${min} to ${max}`);
  }
  return problems;
}

// The last value each element was given.
export function lastValues(calls) {
  const values = {};
  for (const { name, args } of calls) if (name === 'LMSSetValue' || name === 'SetValue') values[args[0]] = args[1];
  return values;
}
