/*
 * Holds the stopping messages of the vectors and their text input and output. The public stream
 * operators forward to the templates Ecrit and Lit, which share one format, so a vector written by
 * one can be read back by the other.
 */
#include "Resolin/sparse/MV_Vector.h"

#include <iomanip>
#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

namespace MV_Vector_ {

void Arret(const char* message)
{
  std::cout << message;
  Sortie(1);
}

void Tailles_differentes(const char* op)
{
  std::cout << "Incompatible vector lengths in " << op << ".\n";
  Sortie(1);
}

}  // namespace MV_Vector_

namespace {

template <class T>
std::ostream& Ecrit(std::ostream& s, const MV_Vector<T>& a, bool reel)
{
  s << "\n MV_Vector<> taille= " << a.size() << " ";
  for (int i = 0; i < a.size(); ++i)
  {
    if (reel) s << std::setprecision(ParaGlob::NbdigdoCA());
    s << a(i) << " ";
  }
  s << "\n";
  return s;
}

template <class T>
std::istream& Lit(std::istream& s, MV_Vector<T>& a)
{
  std::string mot;
  s >> mot;
  if (mot != "MV_Vector<>") SortieMotInattendu(mot, "MV_Vector<>");
  int n = 0;
  // The word before the size, "taille=" in the written form, is read but not compared.
  s >> mot >> n;
  if (!s || n < 0)
  {
    std::cout << "\n erreur en lecture d'un MV_Vector<>, la taille lue n'est pas valide "
              << "\n operator >> (istream & ent, MV_Vector<> & v) \n";
    Sortie(1);
  }
  // Skipping newsize for an equal size lets a reference vector be read in place; with another
  // size, newsize stops the run on a reference.
  if (n != a.size()) a.newsize(n);
  for (int i = 0; i < n; ++i) s >> a(i);
  return s;
}

}  // namespace

std::ostream& operator<<(std::ostream& s, const MV_Vector<double>& a) { return Ecrit(s, a, true); }
std::ostream& operator<<(std::ostream& s, const MV_Vector<int>& a) { return Ecrit(s, a, false); }
std::istream& operator>>(std::istream& s, MV_Vector<double>& a) { return Lit(s, a); }
std::istream& operator>>(std::istream& s, MV_Vector<int>& a) { return Lit(s, a); }
