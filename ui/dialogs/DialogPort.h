#pragma once

class wxWindow;

// Lets a dialog's own painting reach the area under its child controls, which
// the transparent labels rely on. What that takes differs by toolkit port.
void AllowPaintingUnderChildren(wxWindow& dialog);

// Draws the parent's painted background under a label before the label draws
// itself, on ports whose child windows hide the parent's painting.
void PaintUnderLabel(wxWindow& label, class wxDC& dc);
