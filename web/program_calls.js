// Calls of the page's own scripts into the program that may wait for the browser (its Web
// Crypto). The program's stack can wait for one thing at a time: while the program runs,
// they are done on its own stack before and after each of its waits (web_main.cpp), which
// asking wakes; once it has ended, on a stack of their own.
const programCalls = {
  asked: new Set(),  // the names of the program's exports that do what was asked
  busy: false,       // one runs on a stack of its own
  again: new Set(),

  // name: the export that does what is waiting in its own queue.
  ask(name) {
    this.asked.add(name);
    if (!('exitStatus' in document.documentElement.dataset)) {
      webPage.wake();
      return;
    }
    if (this.busy) {
      this.again.add(name);
      return;
    }
    this.busy = true;
    ccall(name, null, [], [], { async: true }).then(() => {
      this.busy = false;
      const next = [...this.again];
      this.again.clear();
      next.forEach((other) => this.ask(other));
    });
  },
};

// What was asked while the program was ending is done once it has.
addEventListener('schroefmaat-ended', () => setTimeout(() => programCalls.asked.forEach((name) => programCalls.ask(name)), 0));
