#!/usr/bin/env python3
# Swaps a row's stand-in view (a bare placeholder object or a handler without the shared shape)
# for the one add-row-model-view.py makes, and can give the new view a display kind that script
# does not offer (an NPC).
#   replace-row-model-view.py [--drop PATH]... [--clear FIELD] [--display KIND] -- ARGS OF add-row-model-view.py
# --drop removes the object at PATH, --clear empties the row's FIELD (a list field is then refilled
# in the order the script is run), --display sets the new view's DisplayType afterwards.
import json, os, subprocess, sys
args = sys.argv[1:]
if '--' not in args: raise SystemExit('usage: replace-row-model-view.py [options] -- TEMPLATE ROW_TYPE PARENT ...')
cut = args.index('--')
opts, rest = args[:cut], args[cut + 1:]
drops, clear, display = [], None, None
while opts:
    flag, value, opts = opts[0], opts[1], opts[2:]
    if flag == '--drop': drops.append(value)
    elif flag == '--clear': clear = value
    elif flag == '--display': display = value
    else: raise SystemExit('unknown option ' + flag)
path, rowType, parent = rest[0], rest[1], rest[2]

def load():
    text = open(path).read()
    return text, json.loads(text)

def save(text, d):
    out = json.dumps(d, indent=1)
    if text.endswith('\n'): out += '\n'
    open(path, 'w').write(out)

def find(node, p):
    if not p: return node
    head, _, tail = p.partition('/')
    for c in node.get('children', []):
        if c.get('name') == head: return find(c, tail)
    raise SystemExit('no ' + p)

text, d = load()
for p in drops:
    holder, _, name = p.rpartition('/')
    home = find(d, holder)
    kept = [c for c in home.get('children', []) if c.get('name') != name]
    if len(kept) == len(home.get('children', [])): raise SystemExit('no ' + p)
    home['children'] = kept
if clear:
    for comp in d['components']:
        if comp['type'] == rowType: comp.setdefault('fields', {}).pop(clear, None)
save(text, d)
subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'add-row-model-view.py')] + rest,
               check=True)
if display:
    text, d = load()
    model = find(d, (parent + '/' if parent else '') + 'Model')
    for comp in model['components']:
        if comp['type'] == 'QmObjectHandler': comp['fields']['DisplayType'] = display
    save(text, d)
