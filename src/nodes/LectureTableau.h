#ifndef LECTURETABLEAU_H
#define LECTURETABLEAU_H

// Reading of the counted text form of a table ("Tableau :taille= n" then the n entries)
// in the restart readers of nodes and references, with every check made here, whatever
// the shared reader of Tableau does: the count is refused before anything is sized when
// it is negative or above what the record may hold, and the entries are read one by one
// before the table is sized, so that a damaged count costs no more than the entries the
// record really holds. The callers print their own message when a reading fails.

#include <iostream>
#include <istream>
#include <limits>
#include <string>
#include <vector>

#include "containers/Tableau.h"

namespace LectureTableau {

// Bound of a count that the format does not limit.
constexpr int sans_borne = std::numeric_limits<int>::max();

// Reads the head; its count in n. False when its two words are not "Tableau :taille=" or
// the count cannot be read (the stream is then failed; a wrong word is told on the
// console), or when the count lies outside 0..max (the stream stays good).
inline bool Entete(std::istream& ent, int max, int& n)
{
  n = -1;
  for (const char* attendu : {"Tableau", ":taille="})
  {
    std::string mot;
    ent >> mot;
    if (mot != attendu)
    {
      if (ent)
        std::cout << "\n on attendait le mot cle " << attendu << " et on a lu " << mot;
      ent.setstate(std::ios::failbit);
      return false;
    }
  }
  ent >> n;
  return bool(ent) && n >= 0 && n <= max;
}

// Reads n entries with the entry's own reader, then sizes tab to n and fills it. False
// when the input ends before an entry or an entry cannot be read; tab is then left as it
// was. (An entry reader that meets a wrong word stops the run itself.)
template <class T>
bool Entrees(std::istream& ent, int n, Tableau<T>& tab)
{
  std::vector<T> lus;
  for (int k = 0; k < n; ++k)
  {
    ent >> std::ws;
    if (ent.eof()) return false;
    T x{};
    ent >> x;
    if (!ent) return false;
    lus.push_back(x);
  }
  tab.Change_taille(n);
  for (int k = 0; k < n; ++k) tab(k + 1) = lus[k];
  return true;
}

}  // namespace LectureTableau

#endif
