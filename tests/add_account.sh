# shellcheck shell=bash
# Sourced by the tests that make real accounts.
# add_account NAME USERADD-OPTIONS...: makes the account, trying again for a few seconds,
# since another test may hold the lock on the account files for a moment.
add_account() {
  local name=$1 error
  shift
  for _ in $(seq 20); do
    error=$(useradd "$@" "$name" 2>&1) && return 0
    sleep 0.2
  done
  echo "FAIL: useradd $name: $error"
  return 1
}
