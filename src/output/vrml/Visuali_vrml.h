#ifndef VISUALI_VRML_H
#define VISUALI_VRML_H

// The order of the VRML menu (command "visu") whose choice ends the questions and starts
// the drawing; it does nothing else.

#include "output/OrdreVisu.h"

class Visuali_vrml : public OrdreVisu
{
 public:
  Visuali_vrml();
  Visuali_vrml(const Visuali_vrml&) = default;
  Visuali_vrml& operator=(const Visuali_vrml&) = default;
  ~Visuali_vrml() override = default;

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
