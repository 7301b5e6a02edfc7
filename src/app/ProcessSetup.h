#pragma once

// What the program settles for its whole process at start-up, before any
// window is made.

// Writes past the file-size limit (ulimit -f) then fail with EFBIG and are
// told as any write that fails; by default the signal SIGXFSZ ends the
// program on the spot, without a word, and what it was saving is lost.
void ignoreFileSizeSignal();

// Qt's own dialogs keep what they remember (the file dialog's places and
// history, the colour dialog's custom colours) through QSettings, in
// QtProject.conf of the learner's configuration folder: a file outside the
// places the program keeps its files. The program keeps none of it: the
// user-scope settings are sent where nothing can be made, so they are neither
// read nor written. The dialogs live for the whole run, so within a run they
// still remember.
void keepToolkitSettingsUnwritten();
