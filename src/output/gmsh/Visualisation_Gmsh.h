#ifndef VISUALISATION_GMSH_H
#define VISUALISATION_GMSH_H

// Manager of the Gmsh output. It owns the seven orders that write the Gmsh files of a
// calculation (initial mesh, iso-values, deformed shape, increment choice, mesh choice,
// visu, end), runs their initialisation, the console menu, their execution for each drawn
// increment (in that fixed order: the mesh order publishes the node offsets the others
// use), the heads of the files and its own block of the .CVisu file. It keeps the list of
// output quantity names, one result file each, that the caller opens before drawing.

#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "output/OrdreVisu.h"
#include "output/vrml/Fin_vrml.h"

class ChoixDesMaillages_vrml;
class Deformees_Gmsh;
class Increment_vrml;
class Isovaleurs_Gmsh;
class Mail_initiale_Gmsh;

// The order whose choice ends the menu and starts drawing; does nothing else.
class Visuali_Gmsh : public OrdreVisu
{
 public:
  Visuali_Gmsh();
  Visuali_Gmsh(const Visuali_Gmsh&) = default;
  ~Visuali_Gmsh() override = default;
  void ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int, bool, const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override
  {
  }
  void Lecture_parametres_OrdreVisu(UtilLecture&) override {}
  void Ecriture_parametres_OrdreVisu(UtilLecture&) override {}
};

// The order whose choice ends the interactive post-processing: the common end order, with
// its texts.
class Fin_Gmsh : public Fin_vrml
{
 public:
  Fin_Gmsh() = default;
  Fin_Gmsh(const Fin_Gmsh&) = default;
  ~Fin_Gmsh() override = default;
};

class Visualisation_Gmsh
{
 public:
  // ent: the command-file reader (not owned); null for the manager of a copied algorithm,
  // which then writes no file head itself.
  explicit Visualisation_Gmsh(UtilLecture* ent = nullptr);
  // The orders point into the manager: it is never copied.
  Visualisation_Gmsh(const Visualisation_Gmsh&) = delete;
  Visualisation_Gmsh& operator=(const Visualisation_Gmsh&) = delete;
  // Deletes the orders.
  ~Visualisation_Gmsh();

  // Node order of each Gmsh element code 1 to 19: entry j of row t is the position, in an
  // element's node table, of the node that Gmsh expects at position j. Built on first use.
  static const Tableau<Tableau<int> >& Tab_GmshKor();

  // Keeps a copy of the increments of the restart file and gives it to the increment choice.
  void List_increment_disponible(std::list<int>& list_incre);
  // Number of meshes; the mesh choice is reset to all of them.
  void List_maillage_disponible(int nb_maille);
  // Console choice of the increments used for the initialisation.
  const std::list<int>& List_balaie_init();
  // Every available increment imposed as the choice (the list received is not consulted);
  // the increment-choice block of the .CVisu file may replace it later.
  const std::list<int>& List_balaie_init(const std::list<int>& list_impose);
  // Increments to draw.
  const std::list<int>& List_balaie() const;
  // Initialisation of every order; unless re-initialising (last argument), the list of
  // output names is rebuilt.
  void Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
                      LesCondLim*, LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre, int incre,
                      const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&,
                      bool reinitialisation);
  // Console menu of orders: -1 when the end order was chosen, 0 when drawing is to start.
  // The Gmsh files of an earlier pass are closed first, so that each pass starts them afresh.
  int OrdresPossible();
  // Draws one increment: every order in list order.
  void Visu(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
            LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre, int incre,
            const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&);
  // Heads of the mesh file and of every open result file.
  void Contexte_debut_visualisation();
  void Contexte_fin_visualisation() {}
  // The manager's block "debut_visualisation_Gmsh" ... "fin_visualisation_Gmsh" of the .CVisu
  // file; the reading always rebuilds the list of output names.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc);
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc);

  // True when Gmsh output is asked (menu opened or block read).
  bool Visu_Gmsh_valide() const { return activ_sort_Gmsh; }
  // One result file per name; names are safe as parts of file names.
  const std::list<std::string>& NomsTousLesGrandeursSortie() const { return noms_grandeurs_sortie; }
  // First order whose command word is in the answer, or null.
  OrdreVisu* Existe(const std::string& reponse) const;
  // The menu of orders.
  void Affiche_options() const;

  // The orders (owned by the manager).
  Mail_initiale_Gmsh& MailInitial() const { return *mailInit_Gmsh; }
  Isovaleurs_Gmsh& Isovaleurs() const { return *iso_Gmsh; }
  Deformees_Gmsh& Deformees() const { return *deformee_Gmsh; }

 private:
  UtilLecture* entreePrinc;          // the command-file reader; not owned, may be null
  std::list<OrdreVisu*> ordres;      // the seven orders, in list order; owned
  Fin_Gmsh* fin_o = nullptr;                     // links into the list, not owned
  Mail_initiale_Gmsh* mailInit_Gmsh = nullptr;
  Visuali_Gmsh* visuali = nullptr;
  Increment_vrml* choix_inc = nullptr;
  Deformees_Gmsh* deformee_Gmsh = nullptr;
  ChoixDesMaillages_vrml* choix_mail = nullptr;
  Isovaleurs_Gmsh* iso_Gmsh = nullptr;
  std::list<int> list_incre;                     // increments of the restart file (copy)
  const std::list<int>* list_balaie = nullptr;   // the increment choice's list; not owned
  int nb_maillage = 0;                           // meshes available
  bool animation = false;                        // passed to the orders; Gmsh has no animation
  bool activ_sort_Gmsh = false;                  // Gmsh output validated
  std::list<std::string> noms_grandeurs_sortie;  // output quantity names

  // Names the orders give now: iso-values, deformed shape, separate references.
  std::list<std::string> NomsDesOrdres() const;
};

#endif
