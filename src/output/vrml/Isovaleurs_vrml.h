#ifndef ISOVALEURS_VRML_H
#define ISOVALEURS_VRML_H

// Isovalue order of the VRML output (command "iso"): one nodal degree of freedom chosen
// per mesh; at each drawn increment the order keeps the table of its nodal values; when
// it draws, it turns every table into a table of colours through its colour scale and
// writes a colour legend. The deformed-mesh order takes the colours through List_couleur().

#include <iosfwd>
#include <list>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "output/OrdreVisu.h"
#include "output/vrml/Rgb.h"
#include "output/vrml/Spectre.h"

class Isovaleurs_vrml : public OrdreVisu
{
 public:
  Isovaleurs_vrml();
  Isovaleurs_vrml(const Isovaleurs_vrml&) = default;
  Isovaleurs_vrml& operator=(const Isovaleurs_vrml&) = default;
  ~Isovaleurs_vrml() override = default;

  // At the first and last increments of the initialisation list, lists the quantities
  // available per mesh; then the base initialisation and one variation flag per mesh.
  void Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
                      LesCondLim*, LesContacts*, Resultats*, EnumTypeIncre, int incre,
                      const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&, bool) override;
  // Collects the values of the drawn meshes, one table per drawn (increment, mesh): the
  // lists start again at the first drawn mesh of the first increment, and a mesh whose
  // quantity was never chosen gets zeros. At the last increment (at the first when no
  // animation is possible), after each mesh, colours every table and writes the legend.
  void ExeOrdre(ParaGlob*, const Tableau<int>& tab_mail, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int incre, bool animation, const std::map<std::string, const double*>&,
                const List_io<TypeQuelconque>&) override;
  // The order's console menu; ends at "0", "f", "fin" or the end of input, the order active.
  void ChoixOrdre() override;
  // Reads the block "debut_isovaleur_vrml" ... "fin_isovaleur_vrml" when the current record
  // opens it. Values out of range keep their previous value, with a message; an unknown
  // record is skipped with a warning; the block ends at its end keyword, at the end of
  // the manager's block or at the end of the file; a failure restores the settings.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  const char* Mot_debut_CVisu() const override;
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc) override;
  // Writes the colour legend (a VRML 2.0 document) on the VRML legend stream.
  virtual void Sortie_dessin_legende(UtilLecture& entreePrinc);

  // One colour table per value table (per drawn mesh and increment, in the drawing order).
  const std::list<Tableau<Rgb> >& List_couleur() const { return list_couleur; }

  // Dialogue of the general parameters.
  void ParametresGeneraux();
  // Dialogue choosing the quantity of each mesh.
  void ChoixIsovaleur();
  // Fills the quantities available per mesh.
  void Init_liste_isovaleur(LesMaillages* lesMail, LesContacts* lesContacts);
  // Transfer to the nodes of quantities at integration points: not available, no effect.
  void TransfertGrandeursPtIntegAuNoeud() {}

  // Read-only views, for the other orders and the tests.
  const Spectre& Spectre_courant() const { return spectre; }
  int Nb_iso_val() const { return nb_iso_val; }
  int Choix_min_max() const { return choix_min_max; }
  bool Choix_peau() const { return choix_peau; }
  bool Choix_legende() const { return choix_legende; }
  bool Tenseur_en_absolue() const { return tenseur_en_absolue_; }
  double ValMini() const { return valMini; }
  double ValMaxi() const { return valMaxi; }
  double Pour_legende_min() const { return pour_legende_min; }
  double Pour_legende_max() const { return pour_legende_max; }
  const Tableau<Ddl_enum_etendu>& Tab_ddl() const { return tab_ddl; }
  const Tableau<bool>& Tab_valeur() const { return tab_valeur; }
  const std::list<Tableau<double> >& List_valeurs() const { return list_valeurs; }
  const Tableau<List_io<Ddl_enum_etendu> >& Ddl_dispo() const { return ddl_dispo; }

 protected:
  // Writes the legend document on the given stream (shared by the VRML and geomview forms).
  void Ecrit_legende(std::ostream& sort);

 private:
  bool choix_peau = true;           // skin only: kept, edited and saved
  bool choix_legende = true;        // legend wanted: kept, edited and saved
  int choix_min_max = 1;            // range of the scale: 0 fixed, 1 global, 2 per table in %, 3 global in %
  double valMini = 0., valMaxi = 0.;  // running extremes of the drawn values (modes 1 to 3)
  double pour_legende_min = 0.;     // lower bound of the scale, % of [valMini, valMaxi]
  double pour_legende_max = 100.;   // upper bound of the scale, % of [valMini, valMaxi]
  int nb_iso_val;                   // number of values shown in the legend
  bool tenseur_en_absolue_ = true;  // quantities in the absolute frame
  Tableau<List_io<Ddl_enum_etendu> > ddl_dispo;  // per mesh, the quantities that can be drawn
  Tableau<Ddl_enum_etendu> tab_ddl;              // per mesh, the chosen quantity
  Tableau<bool> tab_valeur;                      // per mesh: value at t+dt (true) or change since 0
  std::list<Tableau<double> > list_valeurs;      // nodal values per drawn (mesh, increment)
  std::list<Tableau<Rgb> > list_couleur;         // colours of list_valeurs at the last colouring
  Spectre spectre;                               // the colour scale

  // Range dialogue of the general parameters (choice 2).
  void DialogueMinMax();
  // Spectrum dialogue (choice 5).
  void DialogueSpectre();
  // Percentages dialogue (choices 6 and 8) for the mode given.
  void DialoguePourcentages(int mode);
  // Number of legend values (choice 9).
  void DialogueNbIsoVal();
  // Reads the records of the block after its general line; true when its end keyword
  // was read.
  bool LectureBloc(UtilLecture& entreePrinc);
  // Bounds [valMini, valMaxi] too close: message, and they become [0, 1].
  void Garde_min_max(const char* debut_message);
};

#endif
