#ifndef VISUALISATION_GEOMVIEW_H
#define VISUALISATION_GEOMVIEW_H

// Manager of the geomview output (OOGL objects in <root>_princ.oogl, legend in
// <root>_legende.oogl, both opened by the reader). It owns the geomview orders, runs
// their initialisation, the console menu and their drawing of each chosen increment,
// writes the head of the main file and reads and writes its own block of the .CVisu file.
// The head and end of the whole .CVisu file are the VRML manager's.

#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "output/GestionVisuMinimal.h"
#include "output/OrdreVisu.h"

class Animation_geomview;
class ChoixDesMaillages_vrml;
class Deformees_geomview;
class Fin_geomview;
class Frontiere_initiale_geomview;
class Increment_vrml;
class Isovaleurs_geomview;
class Mail_initiale_geomview;

// The order whose choice ends the menu and starts drawing; does nothing else.
class Visuali_geomview : public OrdreVisu
{
 public:
  Visuali_geomview();
  Visuali_geomview(const Visuali_geomview&) = default;
  ~Visuali_geomview() override = default;
  void ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int, bool, const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override
  {
  }
  void Lecture_parametres_OrdreVisu(UtilLecture&) override {}
  void Ecriture_parametres_OrdreVisu(UtilLecture&) override {}
};

class Visualisation_geomview : public GestionVisuMinimal
{
 public:
  // ent: the command-file reader (not owned); null for the manager of a copied
  // algorithm, which keeps its orders but writes nothing.
  explicit Visualisation_geomview(UtilLecture* ent = nullptr);

  // Head of the main geomview file; a new output: no animation, shared coordinate sets emptied.
  // A main file that already holds something (another algorithm of the same calculation drew
  // into it) keeps it and gets no second head.
  void Contexte_debut_visualisation();
  // Draws one increment: every order in list order, the animation order last at the last
  // increment when an animation is possible; then both geomview files get an end of line.
  void Visu(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
            LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre, int incre,
            const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&);
  // Nothing is added at the end of an output.
  void Contexte_fin_visualisation() {}
  // The block "debut_visualisation_geomview" ... "fin_visualisation_geomview" of the .CVisu
  // file. A record of the block that no order takes is skipped with a warning; the block
  // ends at its end keyword, at "fin_fichier_commande_visu" or at the end of the file.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc);
  // Written only for a validated manager.
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc);
  // True when the geomview output is asked (menu used or block read).
  bool Visu_geomview_valide() const { return valide; }

  // The orders (owned by the manager).
  Mail_initiale_geomview& MailInitial() const { return *mailInit; }
  Frontiere_initiale_geomview& Frontiere() const { return *frontiere; }
  Deformees_geomview& Deformees() const { return *deformee; }
  ChoixDesMaillages_vrml& ChoixMaillages() const { return *choix_mail; }
  Increment_vrml& ChoixIncrements() const { return *choix_inc; }

 private:
  // The geomview files of an earlier pass are closed before the menu: the caller reopens
  // them emptied.
  void Avant_menu() override;

  Mail_initiale_geomview* mailInit = nullptr;  // links into the list, not owned
  Frontiere_initiale_geomview* frontiere = nullptr;
  Isovaleurs_geomview* isovaleur = nullptr;
  Deformees_geomview* deformee = nullptr;
  Animation_geomview* anim = nullptr;
  bool animation = false;                       // an animation over the drawn increments is possible
};

#endif
