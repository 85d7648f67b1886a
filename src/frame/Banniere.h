#ifndef BANNIERE_H
#define BANNIERE_H

// The framed text block that identifies the program: printed at start-up, written at
// the head of every restart file and into built command files (every line begins with
// '#', so a command file reads it as comments), and skipped when a restart file is read.

#include <iosfwd>
#include <string>

template <class T>
class Tableau;

class Banniere
{
 public:
  Banniere() = delete;

  // Writes the 16 lines of the banner and its closing line to sort.
  static void Sortie_banniere(std::ostream& sort);
  // The same on standard output.
  static void Sortie_banniere();
  // Reads back and discards what Sortie_banniere wrote, word by word; the stream is
  // left on the first word that follows.
  static void Passage_lecture_banniere(std::istream& ent);
  // The one-line notice of the program, for the heads of the output files.
  static std::string CopiPirate();

 private:
  // The 16 lines, each a line break followed by 71 characters framed by '#'; built on
  // first use.
  static const Tableau<std::string>& la_banniere();
  // Number of words that Sortie_banniere writes.
  static int Nombre_de_mots();
};

#endif
