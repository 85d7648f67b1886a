#ifndef FIN_GEOMVIEW_H
#define FIN_GEOMVIEW_H

// The order whose choice ends the interactive geomview post-processing; does nothing else.

#include "output/OrdreVisu.h"

// PROVISOIRE: derives from OrdreVisu with the texts of the VRML end order until Fin_vrml
// is merged; it then derives from Fin_vrml and keeps its texts.
class Fin_geomview : public OrdreVisu
{
 public:
  Fin_geomview()
    : OrdreVisu(".............arret de la visualisation interactive", "met fin à la visualisation interactive ", "f")
  {
  }
  Fin_geomview(const Fin_geomview&) = default;
  ~Fin_geomview() override = default;
  void ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int, bool, const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override
  {
  }
  void Lecture_parametres_OrdreVisu(UtilLecture&) override {}
  void Ecriture_parametres_OrdreVisu(UtilLecture&) override {}
};

#endif
