#ifndef ANIMATION_VRML_H
#define ANIMATION_VRML_H

// Animation order of the VRML output (command "ani"). At the last drawn increment of a
// sweep where an animation is possible, appends to the main VRML file a clock, one
// coordinate interpolator per mesh that morphs the base shape through the coordinate
// sets recorded by the deformed-mesh order, and, with isovalues, one scalar interpolator
// per increment that makes only the shapes of the current increment opaque.

#include "output/OrdreVisu.h"

class Isovaleurs_vrml;
class ChoixDesMaillages_vrml;
class Deformees_vrml;

class Animation_vrml : public OrdreVisu
{
 public:
  Animation_vrml();
  Animation_vrml(const Animation_vrml&) = default;
  Animation_vrml& operator=(const Animation_vrml&) = default;
  ~Animation_vrml() override = default;

  // Writes the animation on the main VRML stream, when the order is active and the
  // animation flag is true. Stops the run when fewer coordinate sets than drawn meshes
  // were recorded.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int incre, bool animation, const std::map<std::string, const double*>&,
                const List_io<TypeQuelconque>&) override;
  // Dialogue of the parameters (ends at the end of input), then the order is active.
  void ChoixOrdre() override;
  // Reads the block "debut_animation" ... "fin_animation" when the current record opens
  // it; a bad value keeps the previous one with a message, an unknown record is skipped
  // with a warning; the block ends at its end keyword, at the end of the manager's block
  // or at the end of the file.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;

  // Links to the other orders of the VRML manager, which outlive this order; not owned.
  void Jonction_isovaleur(const Isovaleurs_vrml* iso) { isovaleurs = iso; }
  void Jonction_ChoixDesMaillages(const ChoixDesMaillages_vrml* choix) { choix_mail = choix; }
  void Jonction_Deformees_vrml(const Deformees_vrml* def) { deformees = def; }
  // Empties the shared lists of coordinate sets (a new main file starts).
  void Init_liste_coordonnee() { Mise_zero_coordo(); }

  double CycleInterval() const { return cycleInterval; }
  bool Loop() const { return loop; }
  double StartTime() const { return startTime; }
  double StopTime() const { return stopTime; }
  bool Debut_auto() const { return debut_auto; }
  double Inter_2pas() const { return inter_2pas; }

 private:
  double cycleInterval = 8.;  // duration of one cycle, seconds
  bool loop = false;          // the clock loops continuously
  double startTime = 1.;      // start time of the clock, absolute
  double stopTime = 0.;       // stop time of the clock, absolute
  bool debut_auto = false;    // automatic start through a second clock
  double inter_2pas = 2.;     // with an automatic start, time between two cycles

  const Isovaleurs_vrml* isovaleurs = nullptr;       // isovalue order; not owned
  const ChoixDesMaillages_vrml* choix_mail = nullptr;  // mesh choice; not owned
  const Deformees_vrml* deformees = nullptr;         // deformed-mesh order; not owned

  // Reads the records of the block after its general line; true when its end keyword
  // was read.
  bool LectureBloc(UtilLecture& entreePrinc);
};

#endif
