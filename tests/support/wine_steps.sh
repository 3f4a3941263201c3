# Steps the test scripts share for the Windows programs they start under wine; sourced.

# windows_path <absolute path>: the path's name on drive Z:, which a Wine prefix maps to the root.
# Not asked of winepath: every Wine program started is one more chance to meet a busy machine,
# where a Wine process now and then ends as it starts and says so on its output.
windows_path() {
  local path=$1
  printf 'Z:%s\n' "${path//\//\\}"
}

# with_verdict <verdict file> <command...>: the generator tool's verdict (tests/wizardgen's gencode),
# from the file it writes as it ends where there is one: Wine kills a process that has told its
# server it ended and is still there a moment later, which a busy machine can make of a process
# ending well.
with_verdict() {
  local end=$1 verdict
  shift
  rm -f "$end"
  "$@" </dev/null
  verdict=$?
  [ ! -s "$end" ] || verdict=$(<"$end")
  return "$verdict"
}
