#pragma once

/// Makes the controls known to assistive technology (screen readers through
/// AT-SPI) as they are, with actions that do what a click does:
/// - each TdxfCheckBox and TdxfColorButton gets an accessible interface with
///   its caption as name, its role, states and actions;
/// - the toolkit's buttons get ButtonAccessible, its list widgets and the
///   drop-down lists of its combo boxes ItemListAccessible, and its message
///   boxes MessageBoxAccessible;
/// - each LinkLabel is a link (LinkAccessible), pressed as a click opens it;
/// - a plain widget made a window of its own is a frame (Window), where the
///   toolkit would call it a filler (Client).
/// An interface is made when first asked for and kept, so this must run
/// before the first control is made: the application calls it at its start,
/// and the painted controls when they are made. Calling it again does
/// nothing.
void installControlsAccessibility();
