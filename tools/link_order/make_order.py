#!/usr/bin/env python3
# Makes the client's symbol order (one mangled name a line, in the order a run first calls them)
# from callgrind outputs of a Release client, so the linker lays the code a run executes side by
# side and a run faults in fewer pages of code. A name the list lacks is placed after it, so a
# stale list costs memory, never correctness.
#   valgrind --tool=callgrind --dump-instr=no --compress-strings=no --compress-pos=no \
#     --demangle=no --callgrind-out-file=cg.out build/release/qmclient --headless --frames 1800 \
#     --data-root DIR
#   python3 tools/link_order/make_order.py cg.out [more.out ...] > tools/link_order/qmclient.order
import re
import sys

seen, names = set(), []
for path in sys.argv[1:]:
    obj = None
    for line in open(path, errors="replace"):
        if line.startswith("ob="):
            obj = line[3:].strip()
        elif line.startswith("fn=") and obj and "qmclient" in obj:
            name = re.sub(r"'\d+$", "", line[3:].strip())
            if name not in seen:
                seen.add(name)
                names.append(name)
sys.stdout.write("\n".join(names) + "\n")
