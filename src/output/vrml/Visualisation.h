#ifndef VISUALISATION_H
#define VISUALISATION_H

// Manager of the VRML output. It owns the VRML orders (initial mesh, isovalues, deformed
// meshes, increment choice, mesh choice, animation, visu, end), runs their console menu,
// has them initialise themselves over the saved increments, drives the drawing of each
// chosen increment into the main VRML file (<root>_princ.wrl), writes that file's header
// and, at the end, seven view points placed from the box of everything drawn. It reads
// and writes its block of the .CVisu file, and writes the head and the end of the whole
// .CVisu file around the blocks of every format.

#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "geometry/Vecteur.h"
#include "output/GestionVisuMinimal.h"
#include "output/OrdreVisu.h"

class Animation_vrml;
class ChoixDesMaillages_vrml;
class Deformees_vrml;
class Fin_vrml;
class Increment_vrml;
class Isovaleurs_vrml;
class Mail_initiale_vrml;
class Visuali_vrml;

class Visualisation : public GestionVisuMinimal
{
 public:
  // lect: the reader that holds every output stream (not owned); null for the manager of a
  // copied algorithm, which then writes nothing.
  explicit Visualisation(UtilLecture* lect = nullptr);

  // The console and imposed forms of the common frame stay available.
  using GestionVisuMinimal::List_balaie_init;
  // Increments used for the initialisation and drawn: 0 the increment block on the current
  // .CVisu record, 1 the console choice, -1 the increment 0 and the last one; any other
  // value gives every recorded increment and changes nothing.
  const std::list<int>& List_balaie_init(int cas);
  // True once the VRML output was asked (menu, or a block read without failure).
  bool Visu_vrml_valide() const { return valide; }

  // Header of the main VRML file; a new file: no animation yet, shared coordinate sets
  // emptied. A main file that already holds something (another algorithm of the same
  // calculation drew into it) keeps it and gets no second header.
  void Contexte_debut_visualisation();
  // Draws one increment: every order in list order, the animation at the last increment
  // when it is possible, and the box of the drawn meshes.
  void Visu(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
            LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre type_incre, int incre,
            const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&);
  // The view points at the end of the main VRML file.
  void Contexte_fin_visualisation();
  // Grows the box of everything drawn with the box b (minimum, then maximum).
  void Calcul_maxi_boite(const Tableau<Vecteur>& b);
  // Seven view points from the box; default ones when nothing was drawn or the box has no size.
  void DefinitionViewPoint();
  const Tableau<Vecteur>& Boite() const { return boite; }

  // Block "debut_visualisation_vrml" ... "fin_visualisation_vrml" of the .CVisu file. A
  // record no order takes is passed over with a warning; the block ends at its end keyword,
  // or with a warning at the end keyword of the file or at the end of the file.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc);
  // Written only when the VRML output is validated.
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc);
  // Head and end of the whole .CVisu file, around the blocks of every format.
  static void EcritDebut_fichier_OrdreVisu(UtilLecture& entreePrinc);
  static void EcritFin_fichier_OrdreVisu(UtilLecture& entreePrinc);

  // A text safe inside a VRML string: quotes, backslashes and control characters become '_'.
  static std::string Texte_sur(const std::string& texte);

  // The orders (owned by the manager).
  Mail_initiale_vrml& MailInitial() const { return *mailInit; }
  Deformees_vrml& Deformees() const { return *deformee; }
  Increment_vrml& ChoixIncrements() const { return *choix_inc; }
  ChoixDesMaillages_vrml& ChoixMaillages() const { return *choix_mail; }
  Isovaleurs_vrml& Isovaleurs() const { return *iso; }

 private:
  // The VRML files of an earlier pass are closed before the menu: the caller reopens them
  // emptied.
  void Avant_menu() override;
  // Links into the list (not owned).
  Deformees_vrml* deformee = nullptr;
  Animation_vrml* anim = nullptr;
  Isovaleurs_vrml* iso = nullptr;
  Mail_initiale_vrml* mailInit = nullptr;
  OrdreVisu* anim_o = nullptr;             // the animation order seen as an order
  Tableau<Vecteur> boite;                  // box of everything drawn: minimum, maximum
  bool animation = false;                  // an animation over the drawn increments is possible
};

#endif
