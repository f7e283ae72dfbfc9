#!/usr/bin/env bash
# Fails, naming the file and line, where a file includes one of a layer above its own:
#   TEAMCAL's layers include only downward: module -> requests -> core -> data;
#   the platform (platform/, host/) includes no deliverable (groupsched/, admin/, mailsvc/, mailmodule/);
#   every TEAMCAL source lives in one of its four layer folders.
# An include is taken as the project path it names ("groupsched/data/...") or, when it names none,
# as a path beside the including file ("../core/x.h").
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

outside=$(find groupsched -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \) \
          -not -path 'groupsched/data/*' -not -path 'groupsched/core/*' \
          -not -path 'groupsched/requests/*' -not -path 'groupsched/module/*')
if [ -n "$outside" ]; then
  printf '%s: lies in no layer of groupsched (data, core, requests, module)\n' $outside
  exit 1
fi

grep -rnE --include='*.h' --include='*.hpp' --include='*.c' --include='*.cc' --include='*.cpp' \
     '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' groupsched platform host |
awk '
function normal(path,   parts, n, i, out, k) {
    n = split(path, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (k > 0) k--; continue }
        out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
}
function dir(path) { sub(/\/[^\/]*$/, "", path); return path }
# The rank of a TEAMCAL layer, -1 for a path outside them.
function layer(path) {
    if (path ~ /^groupsched\/data\//) return 0
    if (path ~ /^groupsched\/core\//) return 1
    if (path ~ /^groupsched\/requests\//) return 2
    if (path ~ /^groupsched\/module\//) return 3
    return -1
}
function platform(path) { return path ~ /^(platform|host)\// }
function deliverable(path) { return path ~ /^(groupsched|admin|mailsvc|mailmodule)\// }
BEGIN { name[0] = "data"; name[1] = "core"; name[2] = "requests"; name[3] = "module"; bad = 0 }
{
    file = $0; sub(/:.*/, "", file)
    line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
    target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    if (target !~ /^(groupsched|admin|mailsvc|mailmodule|platform|host)\//)
        target = normal(dir(file) "/" target)
    from = layer(file); to = layer(target)
    if (from >= 0 && to > from) {
        printf "%s:%s: includes %s, of %s, a layer above %s\n", file, line, target, name[to], name[from]
        bad = 1
    }
    if (platform(file) && deliverable(target)) {
        printf "%s:%s: includes %s: the platform includes no deliverable\n", file, line, target
        bad = 1
    }
}
END { exit bad }
'
echo "layers: no include runs upward"
