#pragma once

/// Makes the painted controls known to assistive technology (screen readers
/// through AT-SPI): each TdxfCheckBox and TdxfColorButton gets an accessible
/// interface with its caption as name, its role, states and actions. The
/// controls call it when created; calling it again does nothing.
void installControlsAccessibility();
