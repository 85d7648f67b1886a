#ifndef FIN_VRML_H
#define FIN_VRML_H

// The order (command "f") whose choice ends an interactive post-processing menu; it does
// nothing else. It is also the base of the end orders of the other formats, which keep
// its three texts.

#include "output/OrdreVisu.h"

class Fin_vrml : public OrdreVisu
{
 public:
  Fin_vrml();
  Fin_vrml(const Fin_vrml&) = default;
  Fin_vrml& operator=(const Fin_vrml&) = default;
  ~Fin_vrml() override = default;

  void ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int, bool, const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override
  {
  }
  // No parameter: nothing is read or written in the .CVisu file.
  void Lecture_parametres_OrdreVisu(UtilLecture&) override {}
  void Ecriture_parametres_OrdreVisu(UtilLecture&) override {}
};

#endif
