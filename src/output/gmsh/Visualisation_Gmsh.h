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
#include "output/GestionVisuMinimal.h"
#include "output/OrdreVisu.h"
#include "output/vrml/Fin_vrml.h"

class Deformees_Gmsh;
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

class Visualisation_Gmsh : public GestionVisuMinimal
{
 public:
  // ent: the command-file reader (not owned); null for the manager of a copied algorithm,
  // which then writes no file head itself.
  explicit Visualisation_Gmsh(UtilLecture* ent = nullptr);

  // Node order of each Gmsh element code 1 to 19: entry j of row t is the position, in an
  // element's node table, of the node that Gmsh expects at position j. Built on first use.
  static const Tableau<Tableau<int> >& Tab_GmshKor();

  // Initialisation of every order; unless re-initialising (last argument), the list of
  // output names is rebuilt.
  void Initialisation(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*,
                      LesCondLim*, LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre, int incre,
                      const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&,
                      bool reinitialisation);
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
  bool Visu_Gmsh_valide() const { return valide; }
  // One result file per name; names are safe as parts of file names.
  const std::list<std::string>& NomsTousLesGrandeursSortie() const { return noms_grandeurs_sortie; }

  // The orders (owned by the manager).
  Mail_initiale_Gmsh& MailInitial() const { return *mailInit_Gmsh; }
  Isovaleurs_Gmsh& Isovaleurs() const { return *iso_Gmsh; }
  Deformees_Gmsh& Deformees() const { return *deformee_Gmsh; }

 private:
  // The Gmsh files of an earlier pass are closed before the menu, so that each pass
  // starts them afresh; after it, the names the orders give now are added.
  void Avant_menu() override;
  void Apres_menu() override;
  // Names the orders give now: iso-values, deformed shape, separate references.
  std::list<std::string> NomsDesOrdres() const;

  Mail_initiale_Gmsh* mailInit_Gmsh = nullptr;   // links into the list, not owned
  Deformees_Gmsh* deformee_Gmsh = nullptr;
  Isovaleurs_Gmsh* iso_Gmsh = nullptr;
  bool animation = false;                        // passed to the orders; Gmsh has no animation
  std::list<std::string> noms_grandeurs_sortie;  // output quantity names
};

#endif
