#pragma once
// Access keys for the entries of one menu, as a pure function of their
// captions: each caption without one gets the first letter or digit that no
// entry before it took, a word's first letter rather than one inside a word.
// A caption whose letters are all taken shares its first letter: pressing it
// then steps through the entries that share it, and Enter runs the one reached.
#include <QStringList>

// The captions with "&" before each one's access key. Captions that already
// hold a "&" keep theirs (and their key counts as taken); empty captions
// (separators) stay empty.
QStringList withAccessKeys(const QStringList &captions);
