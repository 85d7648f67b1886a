#ifndef COORDONNEELECTURE_H
#define COORDONNEELECTURE_H

// Checked reading of the reals of points and vectors: each real is one whole word of the
// input, a finite number ("1,5", "abc", "nan", "1e400" are refused).

#include <iosfwd>
#include <string>

class UtilLecture;

namespace CoordonneeLecture {

// True when the whole word is one finite real, then put in x; x is untouched otherwise.
bool Reel(const std::string& mot, double& x);

// Reads the next word of the stream into mot and checks it as Reel does.
bool LitReel(std::istream& ent, std::string& mot, double& x);

// Restart form: n reals from the stream into t. A missing or bad one prints which
// component it is and the line `ou` followed by `nom`, then stops the run (Sortie(1)); t
// may then be partly written.
void LitFlot(std::istream& ent, double* t, int n, const char* ou, const char* nom = "");

// Command file: n reals (n at most 3) from the current record of the reader into t, all or none. A
// missing or bad one prints which component it is, the reader's state under the title
// `ou`, and throws UtilLecture::ErrNouvelleDonnee(-1).
void LitEnregistrement(UtilLecture& entreePrinc, double* t, int n, const char* ou);

// Console: n reals (n at most 3) typed on standard input into t, all or none, then the rest of the
// line is dropped. A bad word is reported and the whole point asked for again. At the end
// of the input t keeps its values and false is returned. A pending interrupt is handled
// after each word (the polling point of a prompt).
bool LitConsole(double* t, int n);

}  // namespace CoordonneeLecture

#endif
