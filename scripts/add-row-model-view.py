#!/usr/bin/env python3
# Gives a list-row template the model view the item rows carry: a UI-layer "Model" child with
# the object handler fitted into the row's icon and drawn after a widget of the row, and the
# row's handler field pointing at it. One way of making it, so the rows' views do not drift.
#   add-row-model-view.py TEMPLATE ROW_TYPE PARENT_PATH ICON_PATH AFTER_WIDGET_PATH FIELD [KIND [RECT]]
# A FIELD ending in [] is a list of views: the new one is appended, so run it in the list's order.
# KIND is FieldObject (items, the default), Pet or CustomCharWithID (bodies). RECT, as WxH@X,Y, first
# makes ICON_PATH as a bare picture rectangle under its parent, for rows that have no icon to fit
# a body into.
import json, sys
path, rowType, parent, icon, bg, field = sys.argv[1:7]
kind = sys.argv[7] if len(sys.argv) > 7 else 'FieldObject'
rect = sys.argv[8] if len(sys.argv) > 8 else None
if kind not in ('FieldObject', 'Pet', 'CustomCharWithID'): raise SystemExit('unknown kind ' + kind)
text = open(path).read()
d = json.loads(text)
def find(node, p):
    if not p: return node
    head, _, rest = p.partition('/')
    for c in node.get('children', []):
        if c.get('name') == head: return find(c, rest)
    raise SystemExit('no ' + p)
if rect:
    size, _, at = rect.partition('@')
    w, h = (int(v) for v in size.split('x'))
    x, y = (int(v) for v in at.split(','))
    holder, _, name = icon.rpartition('/')
    home = find(d, holder)
    if any(c.get('name') == name for c in home.get('children', [])): raise SystemExit(path + ' already has ' + icon)
    home.setdefault('children', []).append({"name": name, "position": [x, y, 0],
        "components": [{"type": "UIWidget", "fields": {"width": w, "height": h, "depth": 2}}]})
# Pooled, under the view, clipped by the list and fitted into the rectangle, whatever it shows.
handler = {"DisplayType": kind, "SpawnOption": 71, "TransformRect": {"ref": icon}, "TargetNGUIRectKind": "Small"}
block = {"name": "Model", "layer": "UI", "components": [
    {"type": "QmObjectHandler", "fields": handler},
    {"type": "QmUISortingOrderSetting", "fields": {"m_SettingType": "Widget_Front", "m_Widget": {"ref": bg}}}]}
target = find(d, parent)
find(d, icon)
if any(c.get('name') == 'Model' for c in target.get('children', [])): raise SystemExit(path + ' already has a model view')
target.setdefault('children', []).append(block)
rows = [c for c in d['components'] if c['type'] == rowType]
if not rows: raise SystemExit('no ' + rowType + ' on the root of ' + path)
comp = rows[0]
ref = {"ref": (parent + '/' if parent else '') + 'Model'}
if field.endswith('[]'):
    comp.setdefault('fields', {}).setdefault(field[:-2], []).append(ref)
else:
    comp.setdefault('fields', {})[field] = ref
out = json.dumps(d, indent=1)
if text.endswith('\n'): out += '\n'
open(path, 'w').write(out)
