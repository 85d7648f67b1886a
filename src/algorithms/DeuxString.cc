/*
 * Writes a pair of names as one tagged line and reads it back word by word, so a name must hold no
 * blank to survive the round trip.
 */
#include "algorithms/DeuxString.h"

#include <iostream>

#include "frame/Sortie.h"

namespace
{
const std::string& Mot(const std::string& nom)
{
  // Static, because the caller receives a reference that must outlive the call.
  static const std::string vide("_");
  return nom.empty() ? vide : nom;
}
void Lit(std::istream& ent, std::string& nom)
{
  ent >> nom;
  if (nom == "_") nom.clear();
}
}  // namespace

std::ostream& operator<<(std::ostream& sort, const AlgoriDeuxString& a)
{
  sort << "Algori::DeuxString " << Mot(a.nom1) << " " << Mot(a.nom2) << "\n";
  return sort;
}

std::istream& operator>>(std::istream& ent, AlgoriDeuxString& a)
{
  std::string mot;
  ent >> mot;
  if (mot != "Algori::DeuxString") SortieMotInattendu(mot, "Algori::DeuxString");
  Lit(ent, a.nom1);
  Lit(ent, a.nom2);
  return ent;
}
