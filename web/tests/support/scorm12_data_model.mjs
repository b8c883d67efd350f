// What a SCORM 1.2 content object may write, checked against the data model itself, not
// against a stand-in LMS (they accept much that a strict platform refuses). Calls are
// { name, args, result } in the order made.

const decimal = /^-?(\d+(\.\d*)?|\.\d+)$/;
const timespan = /^(\d{2,4}):([0-5]\d):([0-5]\d)(\.\d{1,2})?$/;
const time = /^([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(\.\d{1,2})?$/;
const identifier = /^[!-~]{1,255}$/;
const interactionTypes = ['true-false', 'choice', 'fill-in', 'matching', 'performance', 'sequencing', 'likert', 'numeric'];

const isDecimal = (value) => decimal.test(value);
const isScore = (value) => value === '' || (isDecimal(value) && Number(value) >= 0 && Number(value) <= 100 && !/\.\d{3}/.test(value));
const oneOf = (...words) => (value) => words.includes(value);

// Writable elements: a pattern of the name and the rule for the value.
const writable = [
  [/^cmi\.core\.lesson_status$/, oneOf('passed', 'completed', 'failed', 'incomplete', 'browsed')],
  [/^cmi\.core\.exit$/, oneOf('time-out', 'suspend', 'logout', '')],
  [/^cmi\.core\.score\.(raw|min|max)$/, isScore],
  [/^cmi\.core\.session_time$/, (value) => timespan.test(value)],
  [/^cmi\.core\.lesson_location$/, (value) => value.length <= 255],
  [/^cmi\.suspend_data$/, (value) => value.length <= 4096],
  [/^cmi\.comments$/, (value) => value.length <= 4096],
  [/^cmi\.interactions\.\d+\.id$/, (value) => identifier.test(value)],
  [/^cmi\.interactions\.\d+\.time$/, (value) => time.test(value)],
  [/^cmi\.interactions\.\d+\.type$/, oneOf(...interactionTypes)],
  [/^cmi\.interactions\.\d+\.weighting$/, isDecimal],
  [/^cmi\.interactions\.\d+\.latency$/, (value) => timespan.test(value)],
  [/^cmi\.interactions\.\d+\.result$/, (value) => oneOf('correct', 'wrong', 'unanticipated', 'neutral')(value) || isDecimal(value)],
  [/^cmi\.interactions\.\d+\.student_response$/, (value) => value.length <= 255],
  [/^cmi\.interactions\.\d+\.correct_responses\.\d+\.pattern$/, (value) => value.length <= 255],
  [/^cmi\.interactions\.\d+\.objectives\.\d+\.id$/, (value) => identifier.test(value)],
];

const readable = /^cmi\.(core\.(student_id|student_name|lesson_location|credit|lesson_status|entry|score\.(raw|min|max)|total_time|lesson_mode)|suspend_data|launch_data|comments|comments_from_lms|student_data\.(mastery_score|max_time_allowed|time_limit_action)|student_preference\.\w+|interactions\._count|objectives\._count|core\._children)$/;

// Problems found, as sentences; none when the calls keep to the model.
export function dataModelProblems(calls) {
  const problems = [];
  const names = calls.map((call) => call.name);
  const once = (name) => names.filter((n) => n === name).length === 1;
  if (names[0] !== 'LMSInitialize' || !once('LMSInitialize')) problems.push('LMSInitialize is not the first call, once');
  if (names.at(-1) !== 'LMSFinish' || !once('LMSFinish')) problems.push('LMSFinish is not the last call, once');
  if (!names.includes('LMSCommit')) problems.push('no LMSCommit');
  for (const { name, args } of calls)
    if (['LMSInitialize', 'LMSCommit', 'LMSFinish'].includes(name) && (args.length !== 1 || args[0] !== ''))
      problems.push(`${name} takes one empty string, got ${JSON.stringify(args)}`);

  // Interactions: n and m may only be the next index; a numeric one's answers are numbers.
  const interactions = [];
  for (const { name, args, result } of calls) {
    if (name === 'LMSGetValue' && !readable.test(args[0])) problems.push(`${args[0]} cannot be read`);
    if (name !== 'LMSSetValue') continue;
    const [element, value] = args;
    if (typeof value !== 'string') problems.push(`${element}: the value ${JSON.stringify(value)} is no string`);
    const rule = writable.find(([pattern]) => pattern.test(element));
    if (!rule) problems.push(`${element} cannot be written`);
    else if (!rule[1](String(value))) problems.push(`${element} = ${JSON.stringify(value)} is not of its type`);
    if (String(result) !== 'true') problems.push(`${element} = ${JSON.stringify(value)} was refused`);
    const part = /^cmi\.interactions\.(\d+)\.(.*)$/.exec(element);
    if (!part) continue;
    const n = Number(part[1]);
    if (n > interactions.length) problems.push(`${element}: interaction ${n} before ${interactions.length}`);
    interactions[n] ??= { patterns: 0 };
    const interaction = interactions[n];
    const field = part[2];
    const pattern = /^correct_responses\.(\d+)\.pattern$/.exec(field);
    if (pattern && Number(pattern[1]) !== interaction.patterns++) problems.push(`${element}: not the next correct response`);
    if (field === 'type') interaction.type = value;
    if (interaction.type === 'numeric' && (field === 'student_response' || pattern) && !isDecimal(value))
      problems.push(`${element} = ${JSON.stringify(value)}: a numeric interaction's answer is a number`);
    if (field !== 'id' && interaction.id === undefined) problems.push(`${element} before the interaction's id`);
    if (field === 'id') interaction.id = value;
  }
  return problems;
}

// The last value each element was given.
export function lastValues(calls) {
  const values = {};
  for (const { name, args } of calls) if (name === 'LMSSetValue') values[args[0]] = args[1];
  return values;
}
