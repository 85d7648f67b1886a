#ifndef VISUALISATION_GID_H
#define VISUALISATION_GID_H

// Manager of the GiD output. It owns the seven orders of the format (initial mesh,
// iso-values, deformed mesh, increment choice, mesh choice, visu, end), runs their
// initialisation, the console menu, their execution for each drawn increment (in that
// fixed order: the mesh order publishes the numbering the others use), the heads of the
// mesh file <root>_Gid.msh and of the result file <root>_Gid.res, and its own block of the
// .CVisu file.

#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "output/GestionVisuMinimal.h"
#include "output/OrdreVisu.h"
#include "output/vrml/Fin_vrml.h"

class Deformees_Gid;
class Isovaleurs_Gid;
class Mail_initiale_Gid;

// The order whose choice ends the menu and starts drawing; does nothing else.
class Visuali_Gid : public OrdreVisu
{
 public:
  Visuali_Gid();
  ~Visuali_Gid() override = default;
  void ExeOrdre(ParaGlob*, const Tableau<int>&, LesMaillages*, bool, LesReferences*, LesLoisDeComp*,
                DiversStockage*, Charge*, LesCondLim*, LesContacts*, Resultats*, UtilLecture&, EnumTypeIncre,
                int, bool, const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&) override
  {
  }
  void Lecture_parametres_OrdreVisu(UtilLecture&) override {}
  void Ecriture_parametres_OrdreVisu(UtilLecture&) override {}
};

// The order whose choice ends the interactive post-processing: the common end order.
class Fin_Gid : public Fin_vrml
{
 public:
  Fin_Gid() = default;
  ~Fin_Gid() override = default;
};

class Visualisation_Gid : public GestionVisuMinimal
{
 public:
  // ent: the command-file reader (not owned); null for the manager of a copied algorithm,
  // which then writes nothing.
  explicit Visualisation_Gid(UtilLecture* ent = nullptr);

  // Draws one increment: every order in list order, then an end of line to each file.
  void Visu(ParaGlob*, LesMaillages*, LesReferences*, LesLoisDeComp*, DiversStockage*, Charge*, LesCondLim*,
            LesContacts*, Resultats*, OrdreVisu::EnumTypeIncre, int incre,
            const std::map<std::string, const double*>&, const List_io<TypeQuelconque>&);
  // Heads of the two files; a new output pass starts here. Files that already hold
  // something were started by another algorithm of the same calculation (a new output
  // closes them first): they keep their heads, mesh and sets of points.
  void Contexte_debut_visualisation();
  void Contexte_fin_visualisation() {}
  // The block "debut_visualisation_Gid" ... "fin_visualisation_Gid" of the .CVisu file.
  void Lecture_parametres_OrdreVisu(UtilLecture& entreePrinc);
  void Ecriture_parametres_OrdreVisu(UtilLecture& entreePrinc);

  // True when GiD output is asked (menu opened or block read).
  bool Visu_Gid_valide() const { return valide; }

  // The orders (owned by the manager).
  Mail_initiale_Gid& MailInitial() const { return *mailInit_Gid; }
  Isovaleurs_Gid& Isovaleurs() const { return *iso_Gid; }
  Deformees_Gid& Deformees() const { return *deformee_Gid; }

 private:
  // The GiD files of an earlier pass are closed before the menu, so that each pass starts
  // them afresh.
  void Avant_menu() override;

  bool fichiers_commences = false;            // another algorithm already drew into the files
  Mail_initiale_Gid* mailInit_Gid = nullptr;  // links into the list, not owned
  Isovaleurs_Gid* iso_Gid = nullptr;
  Deformees_Gid* deformee_Gid = nullptr;
};

#endif
