#ifndef LISTEALERTESCVISU_H
#define LISTEALERTESCVISU_H

// Alert list of a deformed-shape block of a .CVisu file, shared by the output formats:
//   deb_list_alerte
//   <minimum> <maximum> <name>      (one range per record)
//   fin_list_alerte

#include <functional>
#include <list>
#include <string>

#include "containers/Basiques.h"

class UtilLecture;

class ListeAlertesCVisu
{
 public:
  // Check of one record (bounds a and b, name): true with the bounds in x and y to keep
  // it, false to pass it with a message; it may throw to refuse the block.
  using Controle = std::function<bool(const std::string& a, const std::string& b, const std::string& nom,
                                      double& x, double& y)>;

  // The current record holds "deb_list_alerte": reads the list and leaves the record after
  // "fin_list_alerte" current. A list with a range replaces bornes and noms; a name met
  // again is passed with a message. Throws UtilLecture::ErrNouvelEnregCVisu beyond nb_max
  // records.
  static void Lecture(UtilLecture& ent, long nb_max, std::list<DeuxDoubles>& bornes, std::list<std::string>& noms,
                      const Controle& controle);
  // The whole word as a finite real.
  static bool Reel(const std::string& mot, double& x);
};

#endif
