#ifndef GRANDEUR_OUTILS_H
#define GRANDEUR_OUTILS_H

// Checks shared by the value classes of typed quantities (included by their .cc only).

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "quantities/TypeQuelconque.h"

namespace GrandeurOutils {

// a as an object of the class of moi; a value of another class stops the run with the
// assignment message (affectation) or the operation message, then the line `ou`.
template <class C>
const C& MemeClasse(const TypeQuelconque::Grandeur& a, const C& moi, bool affectation, const char* ou)
{
  if (a.Type_grandeurAssocie() != moi.Type_grandeurAssocie() ||
      a.Type_structure_grandeurAssocie() != moi.Type_structure_grandeurAssocie() ||
      a.Type_enumGrandeurParticuliere() != moi.Type_enumGrandeurParticuliere())
  {
    std::cout << (affectation ? "\n erreur a l'affectation: type de l'objet: " : "\n erreur sur le : type de l'objet: ")
              << ou;
    Sortie(1);
  }
  return static_cast<const C&>(a);
}

// Reads the keyword of a creation or keyword text; another word stops the run.
inline void MotCle(std::istream& ent, const char* attendu, const char* ou)
{
  std::string mot;
  ent >> mot;
  if (mot != attendu)
  {
    std::cout << "\n erreur en lecteur, on attendait le mot cle: " << attendu << " " << ou;
    Sortie(1);
  }
}

// A name written as one word of a creation text: an empty name or one holding a blank
// would be read back as another field, so it stops the run with `ou` (class::writer).
inline void VerifieMot(const std::string& nom, const char* ou)
{
  if (nom.empty() || nom.find_first_of(" \t\n\r\f\v") != std::string::npos)
  {
    std::cout << "\n erreur en ecriture, le nom de reference doit etre un seul mot: '" << nom << "'" << ou;
    Sortie(1);
  }
}

// Sets the computation precision on the stream (left set) and returns it.
inline std::ostream& Precision(std::ostream& sort)
{
  sort.precision(ParaGlob::NbdigdoCA());
  return sort;
}

}  // namespace GrandeurOutils

#endif
