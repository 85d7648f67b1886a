/*
 * Writes and reads two of the small records as blank-separated words. Names are checked on output
 * because extraction stops at white space, so an empty or split name would shift the values read
 * after it.
 */
#include "containers/Basiques.h"

#include <istream>
#include <ostream>

#include "containers/Tableau.h"

std::ostream& operator<<(std::ostream& sort, const Deux_String& a)
{
  // Both names are checked before the first output, so a refused name leaves no half-written pair.
  TableauErreur::VerifieMot(a.nom1, "operator << (ostream & sort , const Deux_String & a) \n");
  TableauErreur::VerifieMot(a.nom2, "operator << (ostream & sort , const Deux_String & a) \n");
  sort << a.nom1 << " " << a.nom2 << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Deux_String& a)
{
  ent >> a.nom1 >> a.nom2;
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const String_et_entier& a)
{
  TableauErreur::VerifieMot(a.nom1, "operator << (ostream & sort , const String_et_entier & a) \n");
  sort << a.nom1 << " " << a.n << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, String_et_entier& a)
{
  ent >> a.nom1 >> a.n;
  return ent;
}
