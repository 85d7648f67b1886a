#ifndef ANIMATION_GEOMVIEW_H
#define ANIMATION_GEOMVIEW_H

// Animation order of the geomview output: same menu line as the VRML one, but nothing is
// drawn (asked to draw, it says so), nothing is chosen and nothing is saved.

#include "output/OrdreVisu.h"

class Isovaleurs_geomview;
class ChoixDesMaillages_vrml;
class Deformees_geomview;

class Animation_geomview : public OrdreVisu
{
 public:
  Animation_geomview();
  Animation_geomview(const Animation_geomview&) = default;
  Animation_geomview& operator=(const Animation_geomview&) = default;
  ~Animation_geomview() override = default;

  // Prints that the animation is not available for geomview.
  void ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int, bool, const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override;
  // Nothing to choose: the order stays inactive.
  void ChoixOrdre() override {}
  // No block for this order.
  void Lecture_parametres_OrdreVisu(UtilLecture&) override {}
  // Writes nothing; says that the parameters are not saved.
  void Ecriture_parametres_OrdreVisu(UtilLecture&) override;

  // Links kept to the other orders of the geomview manager; not owned.
  void Jonction_isovaleur(const Isovaleurs_geomview* iso) { isovaleurs = iso; }
  void Jonction_ChoixDesMaillages(const ChoixDesMaillages_vrml* choix) { choix_mail = choix; }
  void Jonction_Deformees_geomview(const Deformees_geomview* def) { deformees = def; }
  // Empties the shared lists of coordinate sets (a new main file starts).
  void Init_liste_coordonnee() { Mise_zero_coordo(); }

 private:
  const Isovaleurs_geomview* isovaleurs = nullptr;     // not owned
  const ChoixDesMaillages_vrml* choix_mail = nullptr;  // not owned
  const Deformees_geomview* deformees = nullptr;       // not owned
};

#endif
