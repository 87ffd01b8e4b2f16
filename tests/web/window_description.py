# SPDX-License-Identifier: MIT
"""The window description (src/app/Unit1.ui) as the browser tests and the
start-up benchmark need it: the form and its controls with their rectangles,
captions, accessible names and tab order; a static page of the same controls
with no script (the benchmark's floor)."""
import html
import xml.etree.ElementTree as ET


def Describe(ui_path):
    """{caption, width, height, controls: [{kind, name, x, y, width, height,
    caption, accessibleName, accessibleDescription, tabIndex}]}."""
    root = ET.parse(ui_path).getroot()
    form = root.find("widget")

    def prop(widget, name, kind="string"):
        node = widget.find(f"property[@name='{name}']/{kind}")
        return node.text if node is not None else None

    def rect(widget):
        r = widget.find("property[@name='geometry']/rect")
        return {k: int(r.find(k).text) for k in ("x", "y", "width", "height")}

    tab_order = [t.text for t in root.findall("tabstops/tabstop")]
    controls = []
    for widget in form.findall("widget"):
        name = widget.get("name")
        controls.append({
            "kind": "edit" if widget.get("class") == "TEdit" else "button",
            "name": name,
            **rect(widget),
            "caption": prop(widget, "text") or "",
            "accessibleName": prop(widget, "accessibleName") or "",
            "accessibleDescription": prop(widget, "accessibleDescription") or "",
            "tabIndex": tab_order.index(name) + 1 if name in tab_order else 0,
        })
    size = rect(form)
    return {"caption": prop(form, "windowTitle"), "width": size["width"],
            "height": size["height"], "controls": controls}


def FloorPage(description, title="dentaku"):
    """The same window, caption and controls as plain HTML and CSS: no script."""
    rows = []
    for c in description["controls"]:
        style = f"left:{c['x']}px;top:{c['y']}px;width:{c['width']}px;height:{c['height']}px"
        label = html.escape(c["accessibleName"], quote=True)
        if c["kind"] == "edit":
            rows.append(f'<input type="text" id="{c["name"]}" style="{style}" '
                        f'tabindex="{c["tabIndex"]}" aria-label="{label}" value="0">')
        else:
            rows.append(f'<button type="button" id="{c["name"]}" style="{style}" '
                        f'tabindex="{c["tabIndex"]}" aria-label="{label}">'
                        f'{html.escape(c["caption"])}</button>')
    controls = "\n".join(rows)
    return f"""<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{html.escape(title)}</title>
<link rel="icon" href="data:,">
<link rel="stylesheet" href="dentaku.css">
</head>
<body>
<div class="window" id="window">
  <div class="caption" id="caption">{html.escape(description["caption"])}</div>
  <div class="client" id="client" style="width:{description["width"]}px;height:{description["height"]}px">
{controls}
  </div>
</div>
</body>
</html>
"""

